#include "VorlenkCore/Database/Queries/RankNeighbourhood.h"

#include "VorlenkCore/Database/Rows/RowColumns.h"
#include "VorlenkCore/Database/SyncState/SyncState.h"
#include "VorlenkCore/Ranks/RankResolver.h"
#include "VorlenkCore/Ranks/RankedRow.h"

#include <QLatin1String>
#include <algorithm>
#include <functional>

namespace vorlenk::RankNeighbourhood {

namespace {

// Rows of equal rank. Stored ranks are in normal form, and a text that only adds zeros to a rank sorts
// right after it, so among valid ranks each run of equal ranks is contiguous in the index's byte order.
using Group = QList<RankRow>;

const QLatin1String idColumn{"id"};
const QLatin1String orderColumn{"order"};
const QLatin1String parentColumn{"parentId"};
const QLatin1String createdColumn{"createdAt"};

// The start of every read: the rank columns of the table's visible rows. Only tasks have parents.
QString selectFrom(RankTable table) {
    switch (table) {
    case RankTable::task:
        return QStringLiteral(
            R"(SELECT "id", "order", "parentId", "createdAt" FROM "task" WHERE "syncState" <> ?)");
    case RankTable::project:
        return QStringLiteral(
            R"(SELECT "id", "order", NULL AS "parentId", "createdAt" FROM "project" WHERE "syncState" <> ?)");
    case RankTable::area:
        return QStringLiteral(
            R"(SELECT "id", "order", NULL AS "parentId", "createdAt" FROM "area" WHERE "syncState" <> ?)");
    }
    Q_UNREACHABLE();
}

RankRow rankRowOf(const Row& row) {
    const auto rank = RowColumns::rank(row, orderColumn);
    return RankRow{
        .id = RowColumns::required<QString>(row, idColumn),
        .rank = rank ? std::optional<QString>(rank->rawValue()) : std::nullopt,
        .parentId = RowColumns::optional<QString>(row, parentColumn),
        .createdAt = RankRow::createdAtKey(RowColumns::required<QDateTime>(row, createdColumn)),
    };
}

std::vector<RankRow> fetchRows(Connection& db, RankTable table, const QString& condition,
                               const StatementArguments& arguments) {
    StatementArguments bound{toRaw(SyncState::deleted)};
    bound.insert(bound.end(), arguments.begin(), arguments.end());
    return db.fetchAll<RankRow>(selectFrom(table) + QStringLiteral(" AND ") + condition, bound, rankRowOf);
}

// The visible rows the condition selects, in the rank index's order (descending when asked), as whole
// groups; ranks that do not validate are left out. Reads grow until `enough` says yes to the groups
// read so far or the rows run out.
std::vector<Group> rankGroups(Connection& db, RankTable table, const QString& condition,
                              const StatementArguments& arguments, bool descending,
                              const std::function<bool(const std::vector<Group>&)>& enough) {
    const QString sql = selectFrom(table) + QStringLiteral(" AND ") + condition +
                        (descending ? QStringLiteral(R"( ORDER BY "order" DESC LIMIT ?)")
                                    : QStringLiteral(R"( ORDER BY "order" LIMIT ?)"));
    // Most reads want a group or two: a task's write guard its own row and the next, a slot the rank on
    // either side. Every row read costs its decoding, so the first page is small.
    for (qint64 limit = 4;; limit *= 4) {
        StatementArguments bound{toRaw(SyncState::deleted)};
        bound.insert(bound.end(), arguments.begin(), arguments.end());
        bound.push_back(limit);
        const std::vector<RankRow> rows = db.fetchAll<RankRow>(sql, bound, rankRowOf);
        const bool truncated = qint64(rows.size()) == limit;
        std::vector<Group> groups;
        for (const RankRow& row : rows) {
            if (!row.rank)
                continue;
            if (groups.empty() || groups.back().front().rank != row.rank)
                groups.emplace_back();
            groups.back().append(row);
        }
        // The last group of a full page may go on in rows not read yet.
        if (truncated && !groups.empty())
            groups.pop_back();
        std::vector<Group> handed;
        for (Group& group : groups) {
            handed.push_back(std::move(group));
            if (enough(handed))
                return handed;
        }
        if (!truncated)
            return handed;
    }
}

std::optional<RankRow> rowById(Connection& db, RankTable table, const QString& id) {
    const std::vector<RankRow> rows = fetchRows(db, table, QStringLiteral(R"("id" = ?)"), {id});
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

class Collector {
public:
    explicit Collector(const QStringList& excluding) : excluding_(excluding) {}

    void add(const RankRow& row) {
        if (!seen_.contains(row.id)) {
            seen_.insert(row.id);
            rows_.append(row);
        }
    }
    void add(const std::vector<Group>& groups) {
        for (const Group& group : groups) {
            for (const RankRow& row : group)
                add(row);
        }
    }
    bool counts(const RankRow& row) const { return row.rank && !excluding_.contains(row.id); }
    bool anyCounts(const Group& group) const {
        return std::any_of(group.begin(), group.end(), [&](const RankRow& row) { return counts(row); });
    }
    const QStringList& excluding() const { return excluding_; }
    QList<RankRow> rows() const { return rows_; }

private:
    QStringList excluding_;
    QSet<QString> seen_;
    QList<RankRow> rows_;
};

// The highest group that holds a row not excluded: the tail's lower bound.
void readTail(Connection& db, RankTable table, Collector& collector) {
    collector.add(
        rankGroups(db, table, QStringLiteral(R"("order" IS NOT NULL)"), {}, true,
                   [&](const std::vector<Group>& groups) { return collector.anyCounts(groups.back()); }));
}

// From the anchor's rank up: the anchor's run of directly following children, then up to the first row
// above the run's end that is not excluded, which is the next rank above any bound inside the run. A
// group above the run whose rows are all excluded does not end the read: the resolver looks past it.
void readAbove(Connection& db, RankTable table, const RankRow& anchor, Collector& collector) {
    collector.add(rankGroups(db, table, QStringLiteral(R"("order" >= ?)"), {*anchor.rank}, false,
                             [&](const std::vector<Group>& groups) {
                                 QList<RankRow> read;
                                 for (const Group& group : groups)
                                     read.append(group);
                                 const QList<RankedRow> sequence =
                                     RankedRow::sequence(read, collector.excluding());
                                 const auto at =
                                     std::find_if(sequence.begin(), sequence.end(),
                                                  [&](const RankedRow& row) { return row.id == anchor.id; });
                                 if (at == sequence.end())
                                     return true;
                                 auto end = at;
                                 while (end + 1 != sequence.end() && (end + 1)->parentId == anchor.id)
                                     ++end;
                                 return sequence.back().rank != end->rank;
                             }));
}

// The group right below the anchor's rank that holds a row not excluded: the next rank below.
void readBelow(Connection& db, RankTable table, const RankRow& anchor, Collector& collector) {
    collector.add(
        rankGroups(db, table, QStringLiteral(R"("order" < ?)"), {*anchor.rank}, true,
                   [&](const std::vector<Group>& groups) { return collector.anyCounts(groups.back()); }));
}

void readAround(Connection& db, RankTable table, const QString& id, Collector& collector) {
    const std::optional<RankRow> row = rowById(db, table, id);
    if (!row)
        return;
    std::vector<RankRow> anchors{*row};
    if (row->parentId && !row->parentId->isEmpty()) {
        if (const std::optional<RankRow> parent = rowById(db, table, *row->parentId))
            anchors.push_back(*parent);
    }
    for (const RankRow& anchor : anchors) {
        collector.add(anchor);
        if (!collector.counts(anchor))
            continue;
        readAbove(db, table, anchor, collector);
        readBelow(db, table, anchor, collector);
    }
}

} // namespace

QList<RankRow> rowsForSlot(Connection& db, RankTable table, const RankSlot<QString>& slot,
                           const QStringList& excluding) {
    Collector collector(excluding);
    readTail(db, table, collector);
    const auto around = [&](const std::optional<QString>& id) {
        if (id)
            readAround(db, table, *id, collector);
    };
    if (const auto* root = std::get_if<RankSlot<QString>::Root>(&slot.value)) {
        around(root->beforeId);
        around(root->afterId);
    } else if (const auto* append = std::get_if<RankSlot<QString>::NestAppend>(&slot.value)) {
        around(append->parentId);
    } else {
        const auto& at = std::get<RankSlot<QString>::NestAt>(slot.value);
        around(at.parentId);
        around(at.beforeId);
        around(at.afterId);
    }
    return collector.rows();
}

QList<RankRow> rowsForGuard(Connection& db, RankTable table, const QString& id, const LexoRank& rank) {
    Collector collector({id});
    collector.add(rankGroups(db, table, QStringLiteral(R"("order" >= ?)"), {rank.rawValue()}, false,
                             [&](const std::vector<Group>& groups) {
                                 return groups.back().front().rank != rank.text() &&
                                        collector.anyCounts(groups.back());
                             }));
    return collector.rows();
}

QList<RankRow> rowsForMove(Connection& db, RankTable table, const QStringList& ids,
                           const RankSlot<QString>& slot, const QSet<QString>& detach) {
    // The moved rows, then the rows under them level by level (only tasks nest).
    Collector carried({});
    for (const QString& id : ids) {
        if (const std::optional<RankRow> row = rowById(db, table, id))
            carried.add(*row);
    }
    if (table == RankTable::task) {
        QStringList level = ids;
        QSet<QString> visited;
        while (!level.isEmpty()) {
            QStringList next;
            for (const QString& parentId : level) {
                if (visited.contains(parentId))
                    continue;
                visited.insert(parentId);
                for (const RankRow& child :
                     fetchRows(db, table, QStringLiteral(R"("parentId" = ?)"), {parentId})) {
                    carried.add(child);
                    next.append(child.id);
                }
            }
            level = next;
        }
    }
    // The rows the plan leaves out of the neighbours: what it moves, with the detached rows on top.
    QList<RankRow> working = carried.rows();
    for (RankRow& row : working) {
        if (detach.contains(row.id))
            row.parentId.reset();
    }
    const QStringList moving = RankResolver::moveOrder(ids, working);
    return merged(carried.rows(), rowsForSlot(db, table, slot, moving));
}

std::optional<QString> lastRankedId(Connection& db, RankTable table, const QString& condition,
                                    const StatementArguments& arguments) {
    const std::vector<Group> groups =
        rankGroups(db, table, QStringLiteral(R"("order" IS NOT NULL AND )") + condition, arguments, true,
                   [](const std::vector<Group>&) { return true; });
    if (groups.empty())
        return std::nullopt;
    const QList<RankedRow> top = RankedRow::sequence(groups.front(), {});
    return top.isEmpty() ? std::nullopt : std::optional(top.back().id);
}

QList<RankRow> merged(const QList<RankRow>& left, const QList<RankRow>& right) {
    Collector collector({});
    for (const RankRow& row : left)
        collector.add(row);
    for (const RankRow& row : right)
        collector.add(row);
    return collector.rows();
}

} // namespace vorlenk::RankNeighbourhood
