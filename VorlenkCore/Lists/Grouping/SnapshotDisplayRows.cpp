#include "VorlenkCore/Lists/Grouping/SnapshotDisplayRows.h"

#include "VorlenkCore/Lists/Grouping/SharedRowsLayout.h"

namespace vorlenk {

std::vector<SharedDisplayRow> SnapshotDisplayRows::rows(const TaskRows& tasks,
                                                        const ContextParents::ResolveRow& resolve,
                                                        const ParentAddress& parentAddress) {
    const auto listing = [&]() -> std::function<bool(size_t)> {
        auto listed = std::make_shared<QSet<const TaskItem*>>();
        listed->reserve(qsizetype(tasks.size()));
        for (const TaskRows::Row& row : tasks.rows()) {
            listed->insert(row.get());
        }
        return [listed, &tasks, &parentAddress](size_t index) {
            const TaskItem* parent = parentAddress(tasks.row(index));
            return parent && listed->contains(parent);
        };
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
                                                             const ContextParents::ResolveRow& resolve,
                                                             const ParentAddress& parentAddress) {
    return SharedRowsLayout::sections(grouped, [&](const TaskRows& tasks) {
        return SnapshotDisplayRows::rows(tasks, resolve, parentAddress);
    });
}

} // namespace vorlenk
