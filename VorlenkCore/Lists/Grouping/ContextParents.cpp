#include "VorlenkCore/Lists/Grouping/ContextParents.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace vorlenk {

namespace {

struct ParentSlot {
    std::optional<TaskItem> parent;
    std::vector<const TaskItem*> children;
};

// Reads any list of tasks, plain or shared rows.
template <class Tasks>
std::vector<DisplayRow> makeDisplayRows(const Tasks& tasks, const ContextParents::Resolve& resolve) {
    std::vector<DisplayRow> rows;
    const bool anySubtask = std::any_of(tasks.cbegin(), tasks.cend(),
                                        [](const TaskItem& task) { return task.parentId.has_value(); });
    if (!anySubtask) {
        rows.reserve(tasks.size());
        for (const TaskItem& task : tasks) {
            rows.push_back(DisplayRow{task, false});
        }
        return rows;
    }

    QSet<ID<TaskItem>> listed;
    listed.reserve(qsizetype(tasks.size()));
    for (const TaskItem& task : tasks) {
        listed.insert(task.id);
    }
    std::vector<ParentSlot> parentSlots;
    QHash<ID<TaskItem>, size_t> slotOfParent;
    for (const TaskItem& task : tasks) {
        if (!task.parentId) {
            parentSlots.push_back(ParentSlot{std::nullopt, {&task}});
            continue;
        }
        const ID<TaskItem>& parentId = *task.parentId;
        if (listed.contains(parentId)) {
            continue; // shown under its parent's own row
        }
        if (const auto entry = slotOfParent.constFind(parentId); entry != slotOfParent.cend()) {
            parentSlots[*entry].children.push_back(&task);
            continue;
        }
        std::optional<TaskItem> parent = resolve ? resolve(parentId) : std::nullopt;
        if (!parent) {
            // Not recorded: a later sibling asks again and also stands alone.
            parentSlots.push_back(ParentSlot{std::nullopt, {&task}});
            continue;
        }
        slotOfParent.insert(parentId, parentSlots.size());
        parentSlots.push_back(ParentSlot{std::move(parent), {&task}});
    }

    for (ParentSlot& entry : parentSlots) {
        if (entry.parent) {
            rows.push_back(DisplayRow{std::move(*entry.parent), true});
        }
        for (const TaskItem* child : entry.children) {
            rows.push_back(DisplayRow{*child, false});
        }
    }
    return rows;
}

} // namespace

std::vector<DisplayRow> ContextParents::displayRows(const std::vector<TaskItem>& tasks,
                                                    const Resolve& resolve) {
    return makeDisplayRows(tasks, resolve);
}

std::vector<DisplayRow> ContextParents::displayRows(const TaskRows& tasks, const Resolve& resolve) {
    return makeDisplayRows(tasks, resolve);
}

} // namespace vorlenk
