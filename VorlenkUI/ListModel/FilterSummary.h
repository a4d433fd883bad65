#pragma once

#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkUI/ListModel/ListModel.h"

#include <QString>
#include <QStringList>

namespace vorlenk {

class WorkspaceStore;

// What a page's filters hide: how many task rows, and one short phrase per active filter.
struct FilterSummary {
    qint64 hidden = 0;
    QStringList parts{};

    // Task and absent-parent rows; headers, projects, context parents, subtasks, logged rows and projected
    // occurrences do not count.
    static qint64 taskRowCount(const ListModel& model);
    // Flagged, overdue, the view filter, one tag, the area (only without a project), the project; a tag,
    // area or project the store no longer has gets a phrase without its name. Main thread only.
    static QStringList phrases(const ListFilters& filters, const WorkspaceStore& store);

    bool operator==(const FilterSummary&) const = default;
};

} // namespace vorlenk
