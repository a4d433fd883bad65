#pragma once

#include "VorlenkCore/Lists/Grouping/ContextParents.h"
#include "VorlenkCore/Lists/Grouping/GroupedTasks.h"
#include "VorlenkCore/Lists/Grouping/SharedDisplayRow.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"

#include <variant>
#include <vector>

namespace vorlenk {

// One display section of a grouped page (the loose tasks, a project or an area) whose rows share the
// snapshot's task rows: what the tag and collection pages are built from.
struct GroupedSharedRows {
    struct Loose {
        bool operator==(const Loose&) const = default;
    };
    using Container = std::variant<Loose, Project, Area>;

    Container container = Loose{};
    std::vector<SharedDisplayRow> rows{};

    // Always a loose section first (even without rows); then project and area sections that have rows.
    // An area whose own rows are empty still heads its projects' sections. Context parents are worked
    // out per section.
    static std::vector<GroupedSharedRows> sections(const GroupedTasks& grouped,
                                                   const ContextParents::ResolveRow& resolve);

    bool operator==(const GroupedSharedRows& other) const = default;
};

} // namespace vorlenk
