/*
 * Accumulates changed tables and rowids; once a table's rows are unknown, addRow, addTable and
 * merge all keep them unknown.
 */
#include "Platform/Database/DatabaseChanges.h"

namespace vorlenk {

const std::set<qint64>& DatabaseChanges::rowsOf(const QString& table) const {
    static const std::set<qint64> none;
    const auto it = rows.find(table);
    return it == rows.end() ? none : it->second;
}

void DatabaseChanges::addRow(const QString& table, qint64 rowid) {
    // Asked before the insert below: a listed table without a rows entry counts as unknown, so its
    // first row would be dropped.
    const bool known = knowsRowsOf(table);
    tables.insert(table);
    if (!known)
        return;
    auto& tableRows = rows[table];
    tableRows.insert(rowid);
    // The 50001st distinct rowid drops the whole set, which leaves the table listed with its rows
    // unknown.
    if (tableRows.size() > rowLimit)
        rows.erase(table);
}

void DatabaseChanges::addTable(const QString& table) {
    tables.insert(table);
    rows.erase(table);
}

void DatabaseChanges::merge(const DatabaseChanges& later) {
    for (const QString& table : later.tables) {
        if (!later.knowsRowsOf(table)) {
            addTable(table);
            continue;
        }
        if (!knowsRowsOf(table))
            continue;
        const bool wasChanged = tables.contains(table);
        tables.insert(table);
        auto& tableRows = rows[table];
        if (!wasChanged)
            tableRows.clear();
        const auto& added = later.rowsOf(table);
        tableRows.insert(added.begin(), added.end());
        if (tableRows.size() > rowLimit)
            rows.erase(table);
    }
}

} // namespace vorlenk
