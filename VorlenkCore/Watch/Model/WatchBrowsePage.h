#pragma once

#include "VorlenkCore/Watch/Model/WatchBrowseSection.h"
#include "VorlenkCore/Watch/Model/WatchProjectRow.h"
#include "VorlenkCore/Watch/Model/WatchTagRow.h"

#include <optional>
#include <vector>

namespace vorlenk {

// The page of a list, plan, tag, area, project, forecast day or the logbook on the watch.
struct WatchBrowsePage {
    QString title{};
    std::vector<WatchProjectRow> projects{};
    std::vector<WatchTagRow> tags{};
    std::vector<WatchBrowseSection> sections{};
    // Rows the row limit left out: the rest of the page is on the phone.
    qint64 moreOnPhone = 0;
    // "#" and six hexadecimal digits when present.
    std::optional<QString> cueColor{};

    // No projects, no tags and no section with rows or logged projects.
    bool isEmpty() const;
    // Every row's task, sections in order, duplicates kept.
    std::vector<ID<TaskItem>> rowIds() const;

    bool operator==(const WatchBrowsePage&) const = default;
};

} // namespace vorlenk
