#pragma once

#include "VorlenkCore/Ranks/RankPosition.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Plan.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/Tags/Tag.h"

#include <optional>
#include <variant>

namespace vorlenk {

// A drag steered over the sidebar rows by pointer position (the add control's new project): what is
// dragged, the row slot under the pointer, the drop that position stands for and how the row marks it.
// Plain values; equal when case and payloads are equal, so storing an equal state tells no one.
struct SidebarDragItem {
    struct Tag {
        ID<vorlenk::Tag> id;
        bool operator==(const Tag&) const = default;
    };
    struct Project {
        ID<vorlenk::Project> id;
        bool operator==(const Project&) const = default;
    };
    struct Area {
        ID<vorlenk::Area> id;
        bool operator==(const Area&) const = default;
    };
    struct NewProject {
        bool operator==(const NewProject&) const = default;
    };
    std::variant<Tag, Project, Area, NewProject> value;
    bool operator==(const SidebarDragItem&) const = default;
};

// A place in the sidebar that can take a drop; a project slot names the area it is shown under.
struct SidebarRowSlot {
    struct Tag {
        ID<vorlenk::Tag> id;
        bool operator==(const Tag&) const = default;
    };
    struct TagRoot {
        bool operator==(const TagRoot&) const = default;
    };
    struct Project {
        ID<vorlenk::Project> id;
        std::optional<ID<vorlenk::Area>> area;
        bool operator==(const Project&) const = default;
    };
    struct Area {
        ID<vorlenk::Area> id;
        bool operator==(const Area&) const = default;
    };
    struct LooseBand {
        bool operator==(const LooseBand&) const = default;
    };
    std::variant<Tag, TagRoot, Project, Area, LooseBand> value;
    bool operator==(const SidebarRowSlot&) const = default;
};

size_t qHash(const SidebarRowSlot& slot, size_t seed = 0);

struct SidebarDropMark {
    enum class Style { into, lineAbove, lineBelow };
    SidebarRowSlot slot;
    Style style = Style::into;
    bool operator==(const SidebarDropMark&) const = default;
};

struct SidebarDrop {
    // A tag row, or the top of the tag tree when the tag is none.
    struct Tag {
        std::optional<ID<vorlenk::Tag>> tag;
        bool operator==(const Tag&) const = default;
    };
    struct Project {
        std::optional<ID<vorlenk::Area>> area;
        RankPosition<ID<vorlenk::Project>> position;
        bool operator==(const Project&) const = default;
    };
    struct Area {
        RankPosition<ID<vorlenk::Area>> position;
        bool operator==(const Area&) const = default;
    };
    struct Plan {
        ID<vorlenk::Plan> id;
        bool operator==(const Plan&) const = default;
    };
    std::variant<Tag, Project, Area, Plan> value;
    bool operator==(const SidebarDrop&) const = default;
};

struct SidebarDragState {
    SidebarDragItem item;
    // None while the pointer is over no slot, or one that refuses the item.
    std::optional<SidebarDrop> drop;
    std::optional<SidebarDropMark> mark;
    bool operator==(const SidebarDragState&) const = default;
};

} // namespace vorlenk
