#pragma once

#include "VorlenkUI/Commands/RefreshMark.h"
#include "VorlenkUI/ListModel/FilterSummary.h"
#include "VorlenkUI/Navigation/ViewPage.h"

#include <QHash>
#include <QSet>
#include <memory>
#include <optional>

namespace vorlenk {

// What the command layer remembers of pages off screen: a refresh mark per page whose cached data was
// read while hidden, the pages read so, and the last filter summary of each page while it was on screen.
struct PageMemo {
    QHash<ViewPage, std::shared_ptr<RefreshMark>> refreshMarks{};
    QSet<ViewPage> hiddenReads{};
    QHash<ViewPage, std::optional<FilterSummary>> summaries{};

    RefreshMark& refreshMark(const ViewPage& page) {
        auto found = refreshMarks.find(page);
        if (found == refreshMarks.end())
            found = refreshMarks.insert(page, std::make_shared<RefreshMark>());
        return **found;
    }
};

} // namespace vorlenk
