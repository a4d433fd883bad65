#pragma once

#include "VorlenkCore/Gtd/Drops/DropSlot.h"

#include <optional>
#include <variant>

namespace vorlenk {

// What a drop of dragged tasks on a status group's header would do: move them into the group (landing at
// the slot, when one is known), nothing because they are all in it already, or nothing because the page
// refuses it.
struct GroupDropResolution {
    struct Drop {
        std::optional<DropSlot> slot;
        bool operator==(const Drop&) const = default;
    };
    struct NotCrossing {
        bool operator==(const NotCrossing&) const = default;
    };
    struct Refused {
        bool operator==(const Refused&) const = default;
    };

    std::variant<Drop, NotCrossing, Refused> value;

    static GroupDropResolution drop(std::optional<DropSlot> slot) { return {Drop{std::move(slot)}}; }
    static GroupDropResolution notCrossing() { return {NotCrossing{}}; }
    static GroupDropResolution refused() { return {Refused{}}; }

    bool operator==(const GroupDropResolution&) const = default;
};

} // namespace vorlenk
