#pragma once

#include "VorlenkCore/Ranks/RankBounds.h"
#include "VorlenkCore/Ranks/RankOrder.h"
#include "VorlenkCore/Ranks/RankPosition.h"
#include "VorlenkCore/Ranks/RankRow.h"
#include "VorlenkCore/Ranks/RankSlot.h"
#include "VorlenkCore/Ranks/RankSplay.h"
#include "VorlenkCore/Ranks/RankWrite.h"
#include "VorlenkCore/Ranks/RankedEntity.h"
#include "VorlenkCore/Values/LexoRank.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <ranges>
#include <type_traits>
#include <vector>

// Assigns ranks to tasks, projects and areas as they are created, reordered, nested and moved. Keeps no
// state: everything comes in as rows, records and slots. Every operation that generates takes the
// jitter as its last argument, by default a copy of the shared splay.
namespace vorlenk::RankResolver {

// The moved rows and the descendants they carry, with their new ranks.
struct MovePlan {
    QHash<QString, LexoRank> ranks;
    // In the order of their new ranks: each moved row followed by its descendants.
    QStringList order;
    // Ids in `order` that were not asked to move.
    QSet<QString> carried;

    bool operator==(const MovePlan&) const = default;
};

namespace detail {

template <class T> RankSlot<RankIdOf<T>> rootSlotInSorted(qsizetype index, const std::vector<T>& ranked) {
    const qsizetype n = qsizetype(ranked.size());
    const qsizetype k = std::clamp<qsizetype>(index, 0, n);
    std::optional<RankIdOf<T>> beforeId;
    std::optional<RankIdOf<T>> afterId;
    if (k >= 1)
        beforeId = ranked[std::size_t(k - 1)].id;
    if (k < n)
        afterId = ranked[std::size_t(k)].id;
    return RankSlot<RankIdOf<T>>::root(beforeId, afterId);
}

// The slot a position names among the ranked records (already without the excluded ones), in their
// order as a stable sort by rank would leave them: the rank order, then their place in the list. Found in
// one pass for each neighbour rather than by sorting, which a page of tens of thousands of tasks would
// pay on every new task.
template <class T>
RankSlot<RankIdOf<T>> rootSlotAmong(const RankPosition<RankIdOf<T>>& position,
                                    const std::vector<const T*>& ranked) {
    using Slot = RankSlot<RankIdOf<T>>;
    using Position = RankPosition<RankIdOf<T>>;
    const qsizetype n = qsizetype(ranked.size());
    const auto listedBefore = [&](qsizetype a, qsizetype b) {
        const int order = RankOrder::compare(*ranked[std::size_t(a)], *ranked[std::size_t(b)]);
        return order != 0 ? order < 0 : a < b;
    };
    // The first or last record of those `within` accepts, in list order; -1 when none.
    const auto extreme = [&](bool last, const auto& within) {
        qsizetype found = -1;
        for (qsizetype at = 0; at < n; ++at)
            if (within(at) && (found < 0 || (last ? listedBefore(found, at) : listedBefore(at, found))))
                found = at;
        return found;
    };
    const auto idAt = [&](qsizetype at) -> std::optional<RankIdOf<T>> {
        if (at < 0)
            return std::nullopt;
        return ranked[std::size_t(at)]->id;
    };
    const auto any = [](qsizetype) { return true; };
    const auto end = [&] { return Slot::root(idAt(extreme(true, any)), std::nullopt); };
    if (std::holds_alternative<typename Position::Start>(position.value))
        return Slot::root(std::nullopt, idAt(extreme(false, any)));
    const auto* before = std::get_if<typename Position::Before>(&position.value);
    const auto* after = std::get_if<typename Position::After>(&position.value);
    if (!before && !after)
        return end();
    // The anchor is the first record listed with the id, as a search of the sorted list finds it.
    const RankIdOf<T>& id = before ? before->id : after->id;
    const qsizetype anchor = extreme(false, [&](qsizetype at) { return ranked[std::size_t(at)]->id == id; });
    if (anchor < 0)
        return end();
    if (before)
        return Slot::root(idAt(extreme(true, [&](qsizetype at) { return listedBefore(at, anchor); })),
                          idAt(anchor));
    return Slot::root(idAt(anchor),
                      idAt(extreme(false, [&](qsizetype at) { return listedBefore(anchor, at); })));
}

template <class T> std::vector<RankIdOf<T>> idsOf(const std::vector<T>& records) {
    std::vector<RankIdOf<T>> ids;
    ids.reserve(records.size());
    for (const T& record : records)
        ids.push_back(record.id);
    return ids;
}

} // namespace detail

// A top-level slot at the index among the ranked, non-excluded records (clamped to the list). With no
// ranked siblings it is the tail.
template <std::ranges::input_range Range, class T = std::ranges::range_value_t<Range>>
requires RankedEntity<T> RankSlot<RankIdOf<T>> rootSlot(qsizetype index, const Range& siblings,
                                                        const QSet<RankIdOf<T>>& excluding) {
    return detail::rootSlotInSorted(index, RankOrder::rankedSorted(siblings, excluding));
}

// A top-level slot at the position among the ranked, non-excluded records, which the caller holds.
template <RankedEntity T>
RankSlot<RankIdOf<T>> rootSlot(const RankPosition<RankIdOf<T>>& position,
                               const std::vector<const T*>& siblings, const QSet<RankIdOf<T>>& excluding) {
    using Position = RankPosition<RankIdOf<T>>;
    // The start or the end of a long page reads each record once, in the pass that skips the unranked.
    const bool start = std::holds_alternative<typename Position::Start>(position.value);
    if (start || std::holds_alternative<typename Position::End>(position.value)) {
        const T* found = nullptr;
        // The records lie apart in memory (a rank's text inside its record): asked for a few places ahead,
        // the reads of a long page overlap instead of each waiting for the one before.
        constexpr std::size_t ahead = 8;
        for (std::size_t at = 0; at < siblings.size(); ++at) {
            if (at + ahead < siblings.size())
                __builtin_prefetch(&siblings[at + ahead]->order);
            const T* record = siblings[at];
            if (!record->order || excluding.contains(record->id))
                continue;
            // Ties go by list order, as a stable sort by rank leaves them.
            if (!found ||
                (start ? RankOrder::compare(*record, *found) < 0 : RankOrder::compare(*found, *record) <= 0))
                found = record;
        }
        if (!found)
            return RankSlot<RankIdOf<T>>::root(std::nullopt, std::nullopt);
        return start ? RankSlot<RankIdOf<T>>::root(std::nullopt, found->id)
                     : RankSlot<RankIdOf<T>>::root(found->id, std::nullopt);
    }
    std::vector<const T*> ranked;
    ranked.reserve(siblings.size());
    for (const T* record : siblings)
        if (record->order && !excluding.contains(record->id))
            ranked.push_back(record);
    return detail::rootSlotAmong(position, ranked);
}

// A top-level slot at the position among the ranked, non-excluded records.
template <std::ranges::input_range Range, class T = std::ranges::range_value_t<Range>>
requires RankedEntity<T> RankSlot<RankIdOf<T>> rootSlot(const RankPosition<RankIdOf<T>>& position,
                                                        const Range& siblings,
                                                        const QSet<RankIdOf<T>>& excluding) {
    if constexpr (std::is_lvalue_reference_v<std::ranges::range_reference_t<const Range>>) {
        std::vector<const T*> records;
        for (const T& record : siblings)
            records.push_back(&record);
        return rootSlot(position, records, excluding);
    } else {
        const std::vector<T> ranked = RankOrder::rankedSorted(siblings, excluding);
        return detail::rootSlotInSorted(position.index(detail::idsOf(ranked)), ranked);
    }
}

// A slot among the parent's subtasks; with no ranked subtask, after the parent's last child.
template <std::ranges::input_range Range, class T = std::ranges::range_value_t<Range>>
requires RankedEntity<T> RankSlot<RankIdOf<T>> nestSlot(const RankIdOf<T>& parentId,
                                                        const RankPosition<RankIdOf<T>>& position,
                                                        const Range& subtasks,
                                                        const QSet<RankIdOf<T>>& excluding) {
    const std::vector<T> ranked = RankOrder::rankedSorted(subtasks, excluding);
    if (ranked.empty())
        return RankSlot<RankIdOf<T>>::nestAppend(parentId);
    const qsizetype n = qsizetype(ranked.size());
    const qsizetype i = position.index(detail::idsOf(ranked));
    const qsizetype k = i <= 0 ? 0 : std::min(i, n);
    std::optional<RankIdOf<T>> beforeId;
    std::optional<RankIdOf<T>> afterId;
    if (k > 0)
        beforeId = ranked[std::size_t(k - 1)].id;
    if (k < n)
        afterId = ranked[std::size_t(k)].id;
    return RankSlot<RankIdOf<T>>::nestAt(parentId, beforeId, afterId);
}

// The rank row of every record, in list order.
template <std::ranges::input_range Range>
requires RankedEntity<std::ranges::range_value_t<Range>> QList<RankRow> rankSet(const Range& records) {
    QList<RankRow> rows;
    for (const auto& record : records)
        rows.append(rankRow(record));
    return rows;
}

// The neighbouring ranks of a slot among the ranked rows left after the exclusions. Throws RankError:
// unknownRow when the slot names a row that is not among them.
RankBounds bounds(const RankSlot<QString>& slot, const QList<RankRow>& rows, const QStringList& excluding);

// As bounds(), but a slot naming a missing row falls back (logged): nestAt to nestAppend of its
// parent, anything else to the tail.
RankBounds resolvedBounds(const RankSlot<QString>& slot, const QList<RankRow>& rows,
                          const QStringList& excluding);

// `count` ascending ranks between the bounds. Bounds in different buckets are retried from the lower
// bound alone. Throws RankError, RankContractFault and RankGenerationError.
QList<LexoRank> ranksBetween(const std::optional<QString>& after, const std::optional<QString>& before,
                             std::int64_t count, const RankSplay& splay = sharedRankSplay());

// resolvedBounds() of the slot, then ranksBetween() its bounds.
QList<LexoRank> ranksFor(const RankSlot<QString>& slot, std::int64_t count, const QList<RankRow>& rows,
                         const QStringList& excluding, const RankSplay& splay = sharedRankSplay());

// The rank to write for row `id`: `rank` itself unless another row already holds it, else a fresh
// rank just above that row (logged).
LexoRank guardRank(const QString& id, const LexoRank& rank, const QList<RankRow>& rows,
                   const RankSplay& splay = sharedRankSplay());

// One write per input, in order; a rank another row holds is replaced by one just above it, and later
// writes see the results of earlier ones. Throws RankError invalidRank for a malformed proposed rank.
QList<RankWrite> guardWrites(const QList<RankWrite>& writes, const QList<RankRow>& rows,
                             const RankSplay& splay);

// The moved ids (sorted in row order) in pre-order, each followed by its descendants in row order.
QStringList moveOrder(const QStringList& moved, const QList<RankRow>& rows);

// Fresh ranks for the moved rows and the descendants they carry, all in the slot's gap in one block.
// Rows whose id is in `detach` count as top level.
MovePlan planMove(const QStringList& ids, const RankSlot<QString>& slot, const QList<RankRow>& rows,
                  const QSet<QString>& detach, const RankSplay& splay = sharedRankSplay());

} // namespace vorlenk::RankResolver
