#pragma once

#include "VorlenkUI/Commands/ListScrollMemory.h"
#include "VorlenkUI/Commands/RefreshMark.h"
#include "VorlenkUI/ListModel/FilterSummary.h"
#include "VorlenkUI/Navigation/ViewPage.h"

#include <QHash>
#include <QSet>
#include <memory>
#include <optional>

namespace vorlenk {

// What the command layer remembers of pages off screen: a refresh mark per page whose cached data was
// read while hidden, the pages read so, the last filter summary of each page while it was on screen, and
// where each page's list was scrolled to.
struct PageMemo {
    QHash<ViewPage, std::shared_ptr<RefreshMark>> refreshMarks{};
    QSet<ViewPage> hiddenReads{};
    QHash<ViewPage, std::optional<FilterSummary>> summaries{};
    // Where each page's list stood when it left the screen; kept when the window lets the page go.
    QHash<ViewPage, ListScrollMemory> scroll{};

    RefreshMark& refreshMark(const ViewPage& page) {
        auto found = refreshMarks.find(page);
        if (found == refreshMarks.end())
            found = refreshMarks.insert(page, std::make_shared<RefreshMark>());
        return **found;
    }
};

} // namespace vorlenk
