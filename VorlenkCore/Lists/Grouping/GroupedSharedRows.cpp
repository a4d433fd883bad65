/*
 * Leaves the section layout to SharedRowsLayout and supplies only the row maker, which holds
 * resolve by reference and so must not outlive the call.
 */
#include "VorlenkCore/Lists/Grouping/GroupedSharedRows.h"

#include "VorlenkCore/Lists/Grouping/SharedRowsLayout.h"

namespace vorlenk {

std::vector<GroupedSharedRows> GroupedSharedRows::sections(const GroupedTasks& grouped,
                                                           const ContextParents::ResolveRow& resolve) {
    return SharedRowsLayout::sections(
        grouped, [&resolve](const TaskRows& tasks) { return ContextParents::sharedRows(tasks, resolve); });
}

} // namespace vorlenk
