#pragma once

#include "VorlenkCore/Lists/Grouping/GroupedSharedRows.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <QHash>
#include <QSet>
#include <functional>
#include <vector>

// The layouts the grouping types share: context parents over any list of tasks, and the sections of a
// grouped page. For the grouping sources only.
namespace vorlenk::SharedRowsLayout {

// A resolved parent (a plain task or a shared row; either tests false when missing) and the positions of
// the listed tasks shown under it.
template <class Parent> struct ParentSlot {
    Parent parent{};
    std::vector<size_t> children;
};

// Whether the parent of the subtask at a position is listed, knowing the listed tasks by id.
template <class Tasks> std::function<bool(size_t)> listedById(const Tasks& tasks) {
    auto listed = std::make_shared<QSet<ID<TaskItem>>>();
    listed->reserve(qsizetype(tasks.size()));
    for (size_t index = 0; index < tasks.size(); ++index) {
        listed->insert(tasks[index].id);
    }
    return [listed, &tasks](size_t index) { return listed->contains(*tasks[index].parentId); };
}

// Lays out any list of tasks, plain or shared rows: `child(i)` emits the listed task at position i and
// `parent(p)` a context parent. `listing()` makes the test of whether a subtask's parent is listed, asked
// only when there is a subtask.
template <class Parent, class Tasks, class Listing, class Resolve, class EmitChild, class EmitParent>
void arrange(const Tasks& tasks, const Listing& listing, const Resolve& resolve, const EmitChild& child,
             const EmitParent& parent) {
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

    const std::function<bool(size_t)> parentIsListed = listing();
    std::vector<ParentSlot<Parent>> parentSlots;
    QHash<ID<TaskItem>, size_t> slotOfParent;
    for (size_t index = 0; index < count; ++index) {
        const TaskItem& task = tasks[index];
        if (!task.parentId) {
            parentSlots.push_back(ParentSlot<Parent>{Parent{}, {index}});
            continue;
        }
        const ID<TaskItem>& parentId = *task.parentId;
        if (parentIsListed(index)) {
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

// The sections of a grouped page, `rows(tasks)` making the rows of each: a loose section first (even
// without rows); then project and area sections that have rows, an area whose own rows are empty still
// heading its projects' sections.
template <class MakeRows>
std::vector<GroupedSharedRows> sections(const GroupedTasks& grouped, const MakeRows& rows) {
    std::vector<GroupedSharedRows> sections;
    sections.push_back(GroupedSharedRows{GroupedSharedRows::Loose{}, rows(grouped.loose)});

    const auto appendProjects = [&](const std::vector<ProjectGroup>& groups) {
        for (const ProjectGroup& group : groups) {
            std::vector<SharedDisplayRow> projectRows = rows(group.tasks);
            if (!projectRows.empty()) {
                sections.push_back(GroupedSharedRows{group.project, std::move(projectRows)});
            }
        }
    };

    appendProjects(grouped.looseProjects);
    for (const AreaGroup& group : grouped.areas) {
        std::vector<SharedDisplayRow> own = rows(group.tasks);
        const size_t at = sections.size();
        appendProjects(group.projects);
        if (own.empty() && sections.size() == at) {
            continue;
        }
        sections.insert(sections.begin() + qsizetype(at), GroupedSharedRows{group.area, std::move(own)});
    }
    return sections;
}

} // namespace vorlenk::SharedRowsLayout
