/*
 * Turns a slot, which names a place by neighbouring ids, into the ranks on either side of it and
 * generates new ranks between them. planMove() settles the order of the moved rows with
 * moveOrder(), finds their gap with resolvedBounds() and fills it through ranksBetween().
 * guardRank() and guardWrites() start from a rank already chosen and replace it only when another
 * row holds it. Both paths generate through generateWithinBucket(), so a bucket mismatch is
 * treated alike in each. The caller's rows are never changed: updates go into local copies.
 */
#include "VorlenkCore/Ranks/RankResolver.h"

#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Ranks/RankError.h"
#include "VorlenkCore/Ranks/RankGeneration.h"
#include "VorlenkCore/Ranks/RankedRow.h"

#include <QLoggingCategory>
#include <variant>

namespace vorlenk::RankResolver {

namespace {

// Generation with the one retry every caller wants: bounds in different buckets are generated from the
// lower bound alone, which stays below every rank of the higher bucket.
GeneratedRanks generateWithinBucket(const std::optional<QString>& after, const std::optional<QString>& before,
                                    std::int64_t count, const RankSplay& splay) {
    try {
        return generateRanks(after, before, count, splay, RankBucket::zero);
    } catch (const RankError& error) {
        // With no lower bound there is nothing to retry from, so the mismatch goes on to the
        // caller, as does an error with another code.
        if (error.code != RankError::Code::bucketMismatch || !after)
            throw;
        return generateRanks(after, std::nullopt, count, splay, RankBucket::zero);
    }
}

// The first row with an id wins here, while guardWrites() keeps the last.
QHash<QString, RankRow> firstRowById(const QList<RankRow>& rows) {
    QHash<QString, RankRow> index;
    index.reserve(rows.size());
    for (const RankRow& row : rows) {
        if (!index.contains(row.id))
            index.insert(row.id, row);
    }
    return index;
}

bool rowLess(const RankRow& a, const RankRow& b) {
    return RankRow::compare(a, b) < 0;
}

} // namespace

RankBounds bounds(const RankSlot<QString>& slot, const QList<RankRow>& rows, const QStringList& excluding) {
    const QList<RankedRow> sequence = RankedRow::sequence(rows, excluding);
    std::optional<QString> lower;
    std::optional<QString> upper;
    if (const auto* root = std::get_if<RankSlot<QString>::Root>(&slot.value)) {
        // A child named as a neighbour stands for its parent; after a parent means after its children.
        if (root->beforeId) {
            const RankedRow& top = RankedRow::topRow(RankedRow::find(*root->beforeId, sequence), sequence);
            lower = RankedRow::runEnd(top.id, sequence).rank;
        }
        if (root->afterId)
            upper = RankedRow::topRow(RankedRow::find(*root->afterId, sequence), sequence).rank;
    } else if (const auto* append = std::get_if<RankSlot<QString>::NestAppend>(&slot.value)) {
        lower = RankedRow::runEnd(append->parentId, sequence).rank;
    } else {
        const auto& at = std::get<RankSlot<QString>::NestAt>(slot.value);
        // With no sibling before the slot, the parent's own rank is the lower bound, so a first
        // child still ranks after its parent.
        lower = RankedRow::find(at.beforeId.value_or(at.parentId), sequence).rank;
        if (at.afterId)
            upper = RankedRow::find(*at.afterId, sequence).rank;
    }
    return RankBounds::between(lower, upper, sequence);
}

RankBounds resolvedBounds(const RankSlot<QString>& slot, const QList<RankRow>& rows,
                          const QStringList& excluding) {
    // The fallback takes two steps at most: nestAt is retried as nestAppend of its parent, and if
    // the parent is not ranked either, the inner call's own handler ends at the tail. The
    // recursion stops there because a nestAppend slot is no longer a NestAt. What the tail lookup
    // throws is not caught here.
    try {
        return bounds(slot, rows, excluding);
    } catch (const RankError& error) {
        if (error.code != RankError::Code::unknownRow)
            throw;
        qCInfo(lcRank).noquote() << "Rank slot names an unranked row — falling back:" << error.message;
        if (const auto* at = std::get_if<RankSlot<QString>::NestAt>(&slot.value))
            return resolvedBounds(RankSlot<QString>::nestAppend(at->parentId), rows, excluding);
        return bounds(RankSlot<QString>::tail(), rows, excluding);
    }
}

QList<LexoRank> ranksBetween(const std::optional<QString>& after, const std::optional<QString>& before,
                             std::int64_t count, const RankSplay& splay) {
    const GeneratedRanks generated = generateWithinBucket(after, before, count, splay);
    // Exhaustion is not a failure: the generated ranks are still returned, and the flag only leads
    // to a log entry.
    if (generated.exhaustedOpenSide)
        qCInfo(lcRank) << "Rank space exhausted at an open side — a server rebalance is due";
    QList<LexoRank> ranks;
    ranks.reserve(generated.ranks.size());
    for (const QString& text : generated.ranks)
        ranks.append(LexoRank{text}); // generation only returns valid, normalised texts
    return ranks;
}

QList<LexoRank> ranksFor(const RankSlot<QString>& slot, std::int64_t count, const QList<RankRow>& rows,
                         const QStringList& excluding, const RankSplay& splay) {
    const RankBounds gap = resolvedBounds(slot, rows, excluding);
    return ranksBetween(gap.lower, gap.upper, count, splay);
}

LexoRank guardRank(const QString& id, const LexoRank& rank, const QList<RankRow>& rows,
                   const RankSplay& splay) {
    // The row's own entry is skipped, so rewriting a row with the rank it already has is no
    // collision. Rows without a rank, or with one that does not parse, cannot collide.
    const bool collides = std::any_of(rows.begin(), rows.end(), [&](const RankRow& row) {
        if (row.id == id || !row.rank)
            return false;
        const auto other = LexoRank::fromRaw(row.rank);
        return other && *other == rank;
    });
    if (!collides)
        return rank;
    const QList<RankWrite> guarded = guardWrites({RankWrite{id, rank.rawValue()}}, rows, splay);
    const LexoRank fresh{guarded.front().rank};
    qCInfo(lcRank).noquote() << "Write guard re-resolved a duplicate rank" << rank.rawValue() << "→"
                             << fresh.rawValue();
    return fresh;
}

QList<RankWrite> guardWrites(const QList<RankWrite>& writes, const QList<RankRow>& rows,
                             const RankSplay& splay) {
    // The index and the id list form the working state, and each finished write goes back into it.
    // If A holds r and X and Y both propose r, X gets some r1 above r; for Y the first rank above
    // r is then r1, so Y is generated between r and r1.
    QHash<QString, RankRow> index;
    QStringList orderOfIds; // keeps the rows' order stable for the sequence
    for (const RankRow& row : rows) {
        if (!index.contains(row.id))
            orderOfIds.append(row.id);
        index.insert(row.id, row); // a later row with the same id wins
    }

    QList<RankWrite> result;
    result.reserve(writes.size());
    for (const RankWrite& write : writes) {
        // Texts are checked as their turn comes, but a malformed one throws away the results of
        // the earlier writes too, so the caller gets all of them or none.
        const auto proposed = LexoRank::fromRaw(write.rank);
        if (!proposed)
            throw quotedNotARankError(write.rank);

        // The sequence is built anew for every write, because it must include the earlier results
        // and leave out the row being written, which may keep its own rank.
        QList<RankRow> current;
        current.reserve(orderOfIds.size());
        for (const QString& rowId : orderOfIds)
            current.append(index.value(rowId));
        const QList<RankedRow> others = RankedRow::sequence(current, {write.id});

        const QString proposedText = proposed->rawValue();
        QString chosen = proposedText;
        const bool taken = std::any_of(others.begin(), others.end(),
                                       [&](const RankedRow& row) { return row.rank == proposedText; });
        if (taken) {
            const std::optional<RankedRow> above = RankedRow::firstAbove(proposedText, others);
            chosen = generateWithinBucket(proposedText, above ? std::optional(above->rank) : std::nullopt, 1,
                                          splay)
                         .ranks.front();
        }

        if (auto it = index.find(write.id); it != index.end()) {
            it->rank = chosen;
        } else {
            // A row not known so far joins with only its id and rank, which is enough for later
            // writes to see that rank as taken.
            index.insert(write.id, RankRow{write.id, chosen, std::nullopt, std::nullopt});
            orderOfIds.append(write.id);
        }
        result.append(RankWrite{write.id, chosen});
    }
    return result;
}

QStringList moveOrder(const QStringList& moved, const QList<RankRow>& rows) {
    const QHash<QString, RankRow> index = firstRowById(rows);
    QHash<QString, QList<RankRow>> children;
    for (const RankRow& row : rows) {
        // An empty parent id counts as no parent, here and in the check on the moved rows below.
        if (row.parentId && !row.parentId->isEmpty())
            children[*row.parentId].append(row);
    }
    for (auto& siblings : children)
        std::stable_sort(siblings.begin(), siblings.end(), rowLess);

    const QSet<QString> movedSet(moved.begin(), moved.end());
    QStringList order;
    QSet<QString> visited;
    // Iterative pre-order, so a long chain of parents cannot exhaust the stack.
    const auto visit = [&](const QString& start) {
        QStringList stack{start};
        while (!stack.isEmpty()) {
            const QString id = stack.takeLast();
            // An id can be stacked more than once, through duplicates or a cycle of parents;
            // skipping visited ones ends the walk and lists each id once.
            if (visited.contains(id))
                continue;
            visited.insert(id);
            order.append(id);
            const QList<RankRow> kids = children.value(id);
            // Children are stacked in reverse so that the first sibling is taken first. With A and
            // B under P and C under A, P stacks B then A, A stacks C, and the order is P, A, C, B.
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                stack.append(it->id);
        }
    };
    for (const QString& id : moved) {
        const auto row = index.constFind(id);
        if (row != index.constEnd() && row->parentId && !row->parentId->isEmpty() &&
            movedSet.contains(*row->parentId))
            continue; // reached under its parent
        visit(id);
    }
    // Rows whose parent links form a cycle among the moved rows were all skipped above; they still move.
    for (const QString& id : moved)
        visit(id);
    return order;
}

MovePlan planMove(const QStringList& ids, const RankSlot<QString>& slot, const QList<RankRow>& rows,
                  const QSet<QString>& detach, const RankSplay& splay) {
    // Parents are cleared in a copy before anything reads them, so a detached child is not carried
    // along by its old parent, and the slot lookup sees it as top level too.
    QList<RankRow> working = rows;
    if (!detach.isEmpty()) {
        for (RankRow& row : working) {
            if (detach.contains(row.id))
                row.parentId.reset();
        }
    }
    const QHash<QString, RankRow> index = firstRowById(working);

    QStringList unique;
    QSet<QString> seen;
    for (const QString& id : ids) {
        if (!seen.contains(id)) {
            seen.insert(id);
            unique.append(id);
        }
    }

    // Moved rows in row order; ids without a row keep their given order at the end.
    QList<RankRow> withRows;
    QStringList withoutRows;
    for (const QString& id : unique) {
        if (const auto row = index.constFind(id); row != index.constEnd())
            withRows.append(*row);
        else
            withoutRows.append(id);
    }
    // The order of the request does not matter for ids that have rows: they keep their present
    // relative order. Only exact ties fall back to the order given.
    std::stable_sort(withRows.begin(), withRows.end(), rowLess);
    QStringList moved;
    for (const RankRow& row : withRows)
        moved.append(row.id);
    moved += withoutRows;

    const QStringList order = moveOrder(moved, working);
    // Neither a moved row nor a carried descendant can be a neighbour.
    const RankBounds gap = resolvedBounds(slot, working, order);
    // One rank is requested for each entry of the order, so both lists pair up by index, and
    // ascending ranks keep each parent before the descendants listed after it.
    const QList<LexoRank> ranks = ranksBetween(gap.lower, gap.upper, order.size(), splay);

    MovePlan plan;
    plan.order = order;
    for (qsizetype i = 0; i < order.size(); ++i) {
        plan.ranks.insert(order[i], ranks[i]);
        // `seen` holds just the requested ids, so another id in the order came in through a parent
        // link. Asking for P twice, with C under it, gives the order P, C and carries only C.
        if (!seen.contains(order[i]))
            plan.carried.insert(order[i]);
    }
    return plan;
}

} // namespace vorlenk::RankResolver
