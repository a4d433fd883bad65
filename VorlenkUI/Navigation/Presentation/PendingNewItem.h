/*
 * Describes an entry still to be created as one of three kinds, with the optional placement data
 * that kind needs.
 */
#pragma once

#include "VorlenkCore/Ranks/RankPosition.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/Tags/Tag.h"

#include <optional>
#include <variant>

namespace vorlenk {

// The sidebar entry being named inline before it exists.
struct PendingNewItem {
    struct NewProject {
        std::optional<ID<Area>> areaId{};
        std::optional<RankPosition<ID<Project>>> position{};
        bool operator==(const NewProject&) const = default;
    };
    struct NewTag {
        std::optional<ID<Tag>> parentId{};
        bool operator==(const NewTag&) const = default;
    };
    struct NewArea {
        // Without members, two of these are equal, so replacing a pending new area with another is
        // no change of value.
        bool operator==(const NewArea&) const = default;
    };

    std::variant<NewProject, NewTag, NewArea> value;

    bool operator==(const PendingNewItem&) const = default;
};

} // namespace vorlenk
