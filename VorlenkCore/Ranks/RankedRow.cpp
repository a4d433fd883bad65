/*
 * Builds the sorted sequence of validly ranked rows and answers questions about neighbours in it.
 * The lookups scan linearly and rely on the order that sequence() produces. Sorting compares rank
 * text by bytes, while the searches around a rank compare parsed buckets and digit values.
 */
#include "VorlenkCore/Ranks/RankedRow.h"

#include "VorlenkCore/Ranks/RankError.h"
#include "VorlenkCore/Ranks/RankText.h"
#include "VorlenkCore/Values/LexoRank.h"

#include <QSet>
#include <algorithm>

namespace vorlenk {

namespace {

qsizetype indexOf(const QString& id, const QList<RankedRow>& sequence) {
    const auto it =
        std::find_if(sequence.begin(), sequence.end(), [&](const RankedRow& row) { return row.id == id; });
    if (it == sequence.end()) {
        throw RankError(RankError::Code::unknownRow,
                        QStringLiteral("No ranked row ") + id + QStringLiteral(" in the sequence"));
    }
    return it - sequence.begin();
}

} // namespace

int RankedRow::compare(const RankedRow& a, const RankedRow& b) {
    if (const int byRank = compareUtf8(a.rank, b.rank))
        return byRank;
    if (const int byCreation = compareUtf8(a.createdAt.value_or(QString()), b.createdAt.value_or(QString())))
        return byCreation;
    return compareUtf8(a.id, b.id);
}

QList<RankedRow> RankedRow::sequence(const QList<RankRow>& rows, const QStringList& excluding) {
    const QSet<QString> excluded(excluding.begin(), excluding.end());
    QList<RankedRow> ranked;
    ranked.reserve(rows.size());
    for (const RankRow& row : rows) {
        if (excluded.contains(row.id))
            continue;
        // Unranked and malformed rows drop out here, so later steps can parse each stored rank.
        if (const auto rank = LexoRank::fromRaw(row.rank))
            ranked.append(RankedRow{row.id, rank->rawValue(), row.parentId, row.createdAt});
    }
    std::sort(ranked.begin(), ranked.end(),
              [](const RankedRow& a, const RankedRow& b) { return compare(a, b) < 0; });
    return ranked;
}

// The reference points into the given list, so it must not outlive or survive changes to that
// list.
const RankedRow& RankedRow::find(const QString& id, const QList<RankedRow>& sequence) {
    return sequence[indexOf(id, sequence)];
}

// May return a reference to the argument itself, so both the row and the sequence must outlive the
// result.
const RankedRow& RankedRow::topRow(const RankedRow& row, const QList<RankedRow>& sequence) {
    if (row.parentId && !row.parentId->isEmpty()) {
        for (const RankedRow& candidate : sequence) {
            if (candidate.id == *row.parentId)
                return candidate;
        }
    }
    return row;
}

// Counts only children that follow without a gap: in A, A1, A2, B the run of A ends at A2.
const RankedRow& RankedRow::runEnd(const QString& id, const QList<RankedRow>& sequence) {
    qsizetype index = indexOf(id, sequence);
    while (index + 1 < sequence.size() && sequence[index + 1].parentId == id)
        ++index;
    return sequence[index];
}

// Strictly above, so rows of equal rank are passed over. A malformed rank throws invalidRank, but
// only when there is a row to compare with.
std::optional<RankedRow> RankedRow::firstAbove(const QString& rank, const QList<RankedRow>& sequence) {
    for (const RankedRow& row : sequence) {
        if (compareRankTexts(row.rank, rank) > 0)
            return row;
    }
    return std::nullopt;
}

std::optional<RankedRow> RankedRow::lastBelow(const QString& rank, const QList<RankedRow>& sequence) {
    // Walks from the end, so the first match is the nearest row below.
    for (auto it = sequence.rbegin(); it != sequence.rend(); ++it) {
        if (compareRankTexts(it->rank, rank) < 0)
            return *it;
    }
    return std::nullopt;
}

size_t qHash(const RankedRow& row, size_t seed) {
    return qHash(RankRow{row.id, row.rank, row.parentId, row.createdAt}, seed);
}

} // namespace vorlenk
