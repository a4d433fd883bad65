#pragma once

#include "VorlenkCore/Lists/Grouping/ContextParents.h"
#include "VorlenkCore/Lists/Grouping/DisplayRow.h"
#include "VorlenkCore/Lists/Grouping/GroupedSharedRows.h"
#include "VorlenkCore/Lists/Grouping/GroupedTasks.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"

#include <QSet>
#include <variant>
#include <vector>

namespace vorlenk {

// One display section of a grouped page: the loose tasks, a project or an area, with its rows.
struct GroupedDisplayRows {
    struct Loose {
        bool operator==(const Loose&) const = default;
    };
    using Container = std::variant<Loose, Project, Area>;

    Container container = Loose{};
    std::vector<DisplayRow> rows{};

    // The task of every row, context parents included.
    std::vector<TaskItem> tasks() const;

    // Always a loose section first (even without rows); then project and area sections that have rows.
    // An area whose own rows are empty still heads its projects' sections. Context parents are worked
    // out per section.
    static std::vector<GroupedDisplayRows> sections(const GroupedTasks& grouped,
                                                    const ContextParents::Resolve& resolve);
    // The same sections with each task copied out of its shared row.
    static std::vector<GroupedDisplayRows> plain(const std::vector<GroupedSharedRows>& sections);
    // Open, live, ordinary tasks carrying one of the tags; an empty set matches nothing.
    static bool isTagMatch(const TaskItem& task, const QSet<ID<Tag>>& tagIds);

    bool operator==(const GroupedDisplayRows& other) const = default;
};

} // namespace vorlenk
