#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <optional>

namespace vorlenk {

// A row of one rank space reduced to plain text: all that placement needs of a task, project or area.
struct RankRow {
    QString id;
    // As stored, not yet validated; none when unranked.
    std::optional<QString> rank;
    // The row under which this one is ranked (a subtask's parent); none at the top level.
    std::optional<QString> parentId;
    // createdAtKey() of the creation time; breaks rank ties.
    std::optional<QString> createdAt;

    bool operator==(const RankRow&) const = default;

    // 16 hex digits whose byte order is the order of the instants (before and after the reference date).
    static QString createdAtKey(const QDateTime& instant);
    // The manual order of rows (-1, 0, 1): a valid rank first, then rank text, then createdAt (absent
    // counts as empty), then id. A malformed rank counts as no rank.
    static int compare(const RankRow& a, const RankRow& b);
};

size_t qHash(const RankRow& row, size_t seed = 0);

} // namespace vorlenk
