/*
 * Lays out task rows by comparing row addresses, so that parents need no id look-up. Both
 * functions hand the work to the shared layout: rows() supplies the listing test, the resolve step
 * and the row builders, and sections() runs rows() once for each task list of the grouped page.
 */
#include "VorlenkCore/Lists/Grouping/SnapshotDisplayRows.h"

#include "VorlenkCore/Lists/Grouping/SharedRowsLayout.h"

namespace vorlenk {

std::vector<SharedDisplayRow> SnapshotDisplayRows::rows(const TaskRows& tasks, const FindParent& findParent,
                                                        const LiveRow& liveRow) {
    // The layout asks whether a subtask's parent is listed and, when it is not, resolves that same parent
    // next: the parent found for the one is kept for the other.
    Parent current;
    const auto listing = [&]() -> std::function<bool(size_t)> {
        auto listed = std::make_shared<QSet<const TaskItem*>>();
        listed->reserve(qsizetype(tasks.size()));
        for (const TaskRows::Row& row : tasks.rows()) {
            listed->insert(row.get());
        }
        return [listed, &tasks, &findParent, &current](size_t index) {
            // The test leaves its finding in `current`, which resolve reads for the same subtask,
            // so it has to run first. An address outside the set means the parent is not on this
            // page, and a null one counts as not listed.
            current = findParent(tasks.row(index));
            return current.address && listed->contains(current.address);
        };
    };
    const ContextParents::ResolveRow resolve = [&](const ID<TaskItem>&) -> TaskRows::Row {
        // A null row makes the layout show the subtask alone, without a context parent.
        return current.isLive ? liveRow(current.address) : nullptr;
    };
    std::vector<SharedDisplayRow> rows;
    rows.reserve(tasks.size());
    SharedRowsLayout::arrange<TaskRows::Row>(
        tasks, listing, resolve,
        [&](size_t index) {
            rows.push_back(SharedDisplayRow{SharedTask(tasks.row(index)), false});
        },
        [&](TaskRows::Row parent) {
            rows.push_back(SharedDisplayRow{SharedTask(std::move(parent)), true});
        });
    return rows;
}

std::vector<GroupedSharedRows> SnapshotDisplayRows::sections(const GroupedTasks& grouped,
                                                             const FindParent& findParent,
                                                             const LiveRow& liveRow) {
    return SharedRowsLayout::sections(grouped, [&](const TaskRows& tasks) {
        return SnapshotDisplayRows::rows(tasks, findParent, liveRow);
    });
}

} // namespace vorlenk
