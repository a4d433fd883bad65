/*
 * Builds page sections that hold full task copies by way of the shared-row sections: sections()
 * wraps the caller's resolver so that it yields shared rows, leaves the layout to
 * GroupedSharedRows, and plain() then copies each row out. Section order and context parents are
 * settled before plain() runs, and it changes neither.
 */
#include "VorlenkCore/Lists/Grouping/GroupedDisplayRows.h"

#include <algorithm>

namespace vorlenk {

std::vector<TaskItem> GroupedDisplayRows::tasks() const {
    std::vector<TaskItem> out;
    out.reserve(rows.size());
    for (const DisplayRow& row : rows) {
        out.push_back(row.task);
    }
    return out;
}

std::vector<GroupedDisplayRows> GroupedDisplayRows::sections(const GroupedTasks& grouped,
                                                             const ContextParents::Resolve& resolve) {
    // One layout for both kinds of rows: a resolved parent becomes a row of its own here.
    const ContextParents::ResolveRow resolveRow = [&resolve](const ID<TaskItem>& id) -> TaskRows::Row {
        // Calling an empty std::function throws, so a missing resolver is treated as finding no
        // parent.
        std::optional<TaskItem> parent = resolve ? resolve(id) : std::nullopt;
        return parent ? std::make_shared<const TaskItem>(std::move(*parent)) : nullptr;
    };
    return plain(GroupedSharedRows::sections(grouped, resolveRow));
}

std::vector<GroupedDisplayRows> GroupedDisplayRows::plain(const std::vector<GroupedSharedRows>& sections) {
    std::vector<GroupedDisplayRows> result;
    result.reserve(sections.size());
    for (const GroupedSharedRows& section : sections) {
        // Starts out as Loose, so a loose section needs no branch below. The two Loose structs are
        // distinct types, which is why the container is rebuilt by case instead of assigned
        // across.
        GroupedDisplayRows plainSection;
        if (const auto* project = std::get_if<Project>(&section.container))
            plainSection.container = *project;
        else if (const auto* area = std::get_if<Area>(&section.container))
            plainSection.container = *area;
        plainSection.rows.reserve(section.rows.size());
        for (const SharedDisplayRow& row : section.rows)
            plainSection.rows.push_back(row.plain());
        result.push_back(std::move(plainSection));
    }
    return result;
}

bool GroupedDisplayRows::isTagMatch(const TaskItem& task, const QSet<ID<Tag>>& tagIds) {
    if (!task.isOpen()) {
        return false;
    }
    // One common tag is enough: a task tagged A and B matches the set {B, C}. A task without tags
    // gives false.
    return std::any_of(task.tagIds.cbegin(), task.tagIds.cend(),
                       [&tagIds](const ID<Tag>& tag) { return tagIds.contains(tag); });
}

} // namespace vorlenk
