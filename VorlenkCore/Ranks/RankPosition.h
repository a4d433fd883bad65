/*
 * Names a place in a list either by its two ends or by an item's id, and turns that name into an
 * insertion index once a concrete list of ids is at hand. The variant holds one of the four
 * alternatives, and no index is stored, so the same position can give different indexes for
 * different lists. Equality and hashing go by the alternative and its id, not by where it would
 * land.
 */
#pragma once

#include <QHashFunctions>
#include <algorithm>
#include <iterator>
#include <ranges>
#include <variant>

namespace vorlenk {

// Where an item goes in an ordered list.
template <class Id> struct RankPosition {
    struct Start {
        bool operator==(const Start&) const = default;
    };
    struct End {
        bool operator==(const End&) const = default;
    };
    struct Before {
        Id id;
        bool operator==(const Before&) const = default;
    };
    struct After {
        Id id;
        bool operator==(const After&) const = default;
    };

    std::variant<Start, End, Before, After> value;

    static RankPosition start() { return {Start{}}; }
    static RankPosition end() { return {End{}}; }
    static RankPosition before(Id id) { return {Before{std::move(id)}}; }
    static RankPosition after(Id id) { return {After{std::move(id)}}; }

    // The index it names in the list, 0 to the list's length; an id not in the list names the end.
    template <std::ranges::forward_range Range> qsizetype index(const Range& ids) const {
        const auto count = qsizetype(std::ranges::distance(ids));
        const auto found = [&](const Id& id) -> std::optional<qsizetype> {
            const auto it = std::ranges::find(ids, id);
            if (it == std::ranges::end(ids))
                return std::nullopt;
            return qsizetype(std::ranges::distance(std::ranges::begin(ids), it));
        };
        if (std::holds_alternative<Start>(value))
            return 0;
        // In the list a, b, c, before b gives 1, after b gives 2 and after c gives 3, the count.
        // An id listed twice counts at its first place.
        if (const auto* before = std::get_if<Before>(&value))
            return found(before->id).value_or(count);
        if (const auto* after = std::get_if<After>(&value)) {
            const auto index = found(after->id);
            return index ? *index + 1 : count;
        }
        return count;
    }

    bool operator==(const RankPosition&) const = default;
};

template <class Id> size_t qHash(const RankPosition<Id>& position, size_t seed = 0) {
    // Mixing in the alternative first lets before and after the same id, which are unequal, hash
    // differently.
    seed = qHashMulti(seed, int(position.value.index()));
    if (const auto* before = std::get_if<typename RankPosition<Id>::Before>(&position.value))
        return qHash(before->id, seed);
    if (const auto* after = std::get_if<typename RankPosition<Id>::After>(&position.value))
        return qHash(after->id, seed);
    return seed;
}

} // namespace vorlenk
