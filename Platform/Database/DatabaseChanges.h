#pragma once

#include <QString>
#include <cstddef>
#include <map>
#include <set>

namespace vorlenk {

using TableSet = std::set<QString>;

// What one or more commits changed: the tables, and for each table whose rows are known the rowids of the
// rows inserted, updated or deleted. A table listed in `tables` without rows in `rows` changed rows that are
// not known (more than `rowLimit`, or written where rows are not tracked): a reader must read it whole.
struct DatabaseChanges {
    // Beyond this many rows of one table, only the table is kept: enough for a bulk change to a share of a
    // large workspace's tasks to be followed by its rows.
    static constexpr std::size_t rowLimit = 50000;

    TableSet tables{};
    std::map<QString, std::set<qint64>> rows{};

    bool empty() const { return tables.empty(); }
    bool knowsRowsOf(const QString& table) const { return rows.contains(table) || !tables.contains(table); }
    // The rows of a table that changed; empty when the table did not change or its rows are not known.
    const std::set<qint64>& rowsOf(const QString& table) const;

    void addRow(const QString& table, qint64 rowid);
    // Marks the table changed in rows that are not known.
    void addTable(const QString& table);
    // Adds a later change to this one.
    void merge(const DatabaseChanges& later);
    // The same tables, every one with its rows not known.
    DatabaseChanges withoutRows() const { return {tables, {}}; }

    bool operator==(const DatabaseChanges&) const = default;
};

} // namespace vorlenk
