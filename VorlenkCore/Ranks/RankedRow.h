#pragma once

#include "VorlenkCore/Ranks/RankRow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorlenk {

// A rank row whose rank is present, valid and normalised. A ranked sequence is a list of them in
// compare() order; parents are followed directly by their children there.
struct RankedRow {
    QString id;
    QString rank;
    std::optional<QString> parentId;
    std::optional<QString> createdAt;

    bool operator==(const RankedRow&) const = default;

    // By rank bytes, then createdAt (absent counts as empty), then id.
    static int compare(const RankedRow& a, const RankedRow& b);

    // The rows with a valid rank and an id not excluded, sorted.
    static QList<RankedRow> sequence(const QList<RankRow>& rows, const QStringList& excluding);
    // Throws RankError unknownRow when no row has the id.
    static const RankedRow& find(const QString& id, const QList<RankedRow>& sequence);
    // The row's parent when the parent is in the sequence, else the row itself.
    static const RankedRow& topRow(const RankedRow& row, const QList<RankedRow>& sequence);
    // The last of the row's directly following children, or the row itself. Throws unknownRow.
    static const RankedRow& runEnd(const QString& id, const QList<RankedRow>& sequence);
    static std::optional<RankedRow> firstAbove(const QString& rank, const QList<RankedRow>& sequence);
    static std::optional<RankedRow> lastBelow(const QString& rank, const QList<RankedRow>& sequence);
};

size_t qHash(const RankedRow& row, size_t seed = 0);

} // namespace vorlenk
