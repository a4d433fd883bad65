#include "VorlenkCore/Lists/Grouping/ContextParents.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace vorlenk {

namespace {

// A resolved parent (a plain task or a shared row; either tests false when missing) and the positions of
// the listed tasks shown under it.
template <class Parent> struct ParentSlot {
    Parent parent{};
    std::vector<size_t> children;
};

// Lays out any list of tasks, plain or shared rows: `child(i)` emits the listed task at position i and
// `parent(p)` a context parent.
template <class Parent, class Tasks, class Resolve, class EmitChild, class EmitParent>
void arrange(const Tasks& tasks, const Resolve& resolve, const EmitChild& child, const EmitParent& parent) {
    const size_t count = tasks.size();
    bool anySubtask = false;
    for (size_t index = 0; index < count && !anySubtask; ++index) {
        anySubtask = tasks[index].parentId.has_value();
    }
    if (!anySubtask) {
        for (size_t index = 0; index < count; ++index) {
            child(index);
        }
        return;
    }

    QSet<ID<TaskItem>> listed;
    listed.reserve(qsizetype(count));
    for (size_t index = 0; index < count; ++index) {
        listed.insert(tasks[index].id);
    }
    std::vector<ParentSlot<Parent>> parentSlots;
    QHash<ID<TaskItem>, size_t> slotOfParent;
    for (size_t index = 0; index < count; ++index) {
        const TaskItem& task = tasks[index];
        if (!task.parentId) {
            parentSlots.push_back(ParentSlot<Parent>{Parent{}, {index}});
            continue;
        }
        const ID<TaskItem>& parentId = *task.parentId;
        if (listed.contains(parentId)) {
            continue; // shown under its parent's own row
        }
        if (const auto entry = slotOfParent.constFind(parentId); entry != slotOfParent.cend()) {
            parentSlots[*entry].children.push_back(index);
            continue;
        }
        Parent found = resolve ? resolve(parentId) : Parent{};
        if (!found) {
            // Not recorded: a later sibling asks again and also stands alone.
            parentSlots.push_back(ParentSlot<Parent>{Parent{}, {index}});
            continue;
        }
        slotOfParent.insert(parentId, parentSlots.size());
        parentSlots.push_back(ParentSlot<Parent>{std::move(found), {index}});
    }

    for (ParentSlot<Parent>& entry : parentSlots) {
        if (entry.parent) {
            parent(std::move(entry.parent));
        }
        for (const size_t index : entry.children) {
            child(index);
        }
    }
}

template <class Tasks>
std::vector<DisplayRow> makeDisplayRows(const Tasks& tasks, const ContextParents::Resolve& resolve) {
    std::vector<DisplayRow> rows;
    rows.reserve(tasks.size());
    arrange<std::optional<TaskItem>>(
        tasks, resolve,
        [&](size_t index) {
            rows.push_back(DisplayRow{tasks[index], false});
        },
        [&](std::optional<TaskItem> parent) {
            rows.push_back(DisplayRow{std::move(*parent), true});
        });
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

std::vector<SharedDisplayRow> ContextParents::sharedRows(const TaskRows& tasks, const ResolveRow& resolve) {
    std::vector<SharedDisplayRow> rows;
    rows.reserve(tasks.size());
    arrange<TaskRows::Row>(
        tasks, resolve,
        [&](size_t index) {
            rows.push_back(SharedDisplayRow{SharedTask(tasks.row(index)), false});
        },
        [&](TaskRows::Row parent) {
            rows.push_back(SharedDisplayRow{SharedTask(std::move(parent)), true});
        });
    return rows;
}

} // namespace vorlenk
