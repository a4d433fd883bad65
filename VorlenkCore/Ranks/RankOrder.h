#pragma once

#include "VorlenkCore/Ranks/RankText.h"
#include "VorlenkCore/Ranks/RankedEntity.h"
#include "VorlenkCore/Values/LexoRank.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <optional>
#include <ranges>
#include <vector>

// The one manual order of ranked records, for lists, writers and snapshots alike: ranked before
// unranked, then rank text bytes, then the earlier creation, then id bytes.
namespace vorlenk::RankOrder {

// Three-way (-1, 0, 1) from the parts: the ranks, the order of the creation times, the ids.
inline int compareParts(const std::optional<LexoRank>& rankA, const std::optional<LexoRank>& rankB,
                        int createdOrder, QStringView idA, QStringView idB) {
    if (rankA.has_value() != rankB.has_value())
        return rankA ? -1 : 1;
    if (rankA && *rankA != *rankB)
        return *rankA < *rankB ? -1 : 1;
    if (createdOrder != 0)
        return createdOrder < 0 ? -1 : 1;
    return compareUtf8(idA, idB);
}

template <RankedEntity T> int compare(const T& a, const T& b) {
    // The parts of compareParts, each read only when the ones before it tie, and the rank texts walked
    // once: sorting big pages compares ranks far more often than anything else.
    if (a.order.has_value() != b.order.has_value())
        return a.order ? -1 : 1;
    if (a.order)
        if (const auto byRank = *a.order <=> *b.order; byRank != 0)
            return byRank < 0 ? -1 : 1;
    if (const int created = a.createdAt < b.createdAt ? -1 : (b.createdAt < a.createdAt ? 1 : 0))
        return created;
    return compareUtf8(rankIdText(a.id), rankIdText(b.id));
}

// True when `a` is listed before `b`; equal rank, creation and id give false both ways.
template <RankedEntity T> bool precedes(const T& a, const T& b) {
    return compare(a, b) < 0;
}

template <std::ranges::input_range Range>
requires RankedEntity<std::ranges::range_value_t<Range>> std::vector<std::ranges::range_value_t<Range>>
sorted(const Range& records) {
    std::vector<std::ranges::range_value_t<Range>> result(std::ranges::begin(records),
                                                          std::ranges::end(records));
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return precedes(a, b); });
    return result;
}

// The ranked records whose id is not excluded, in order; unranked records never appear.
template <std::ranges::input_range Range, class Id>
requires RankedEntity<std::ranges::range_value_t<Range>> std::vector<std::ranges::range_value_t<Range>>
rankedSorted(const Range& records, const QSet<Id>& excluding) {
    std::vector<std::ranges::range_value_t<Range>> result;
    for (const auto& record : records) {
        if (record.order && !excluding.contains(record.id))
            result.push_back(record);
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return precedes(a, b); });
    return result;
}

} // namespace vorlenk::RankOrder
