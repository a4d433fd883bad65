#include "VorlenkCore/Watch/Model/WatchBrowsePage.h"

#include <algorithm>

namespace vorlenk {

bool WatchBrowsePage::isEmpty() const {
    return projects.empty() && tags.empty() &&
           std::all_of(sections.begin(), sections.end(),
                       [](const WatchBrowseSection& s) { return s.isEmpty(); });
}

std::vector<ID<TaskItem>> WatchBrowsePage::rowIds() const {
    std::vector<ID<TaskItem>> ids;
    for (const WatchBrowseSection& section : sections) {
        for (const WatchBrowseRow& row : section.rows)
            ids.push_back(row.id);
    }
    return ids;
}

} // namespace vorlenk
