/*
 * Turns a database's schema into lines of text, so that two databases can be compared with a plain
 * list comparison. One function takes a connection and reads the catalogue first and then each
 * table's columns, while the overload for a pool borrows a connection and hands it on. Rows in the
 * tables play no part in the result.
 */
#pragma once

#include "Platform/Database/Connection.h"
#include "Platform/Database/DatabasePool.h"

#include <QRegularExpression>
#include <QStringList>

namespace vorlenk::test {

// The schema of a database as comparable text: every table, index and trigger with its SQL (white space
// collapsed) and every table's columns as the schema reports them.
inline QStringList schemaDump(Connection& db) {
    QStringList lines;
    QStringList tables;
    // Sorting by type and name keeps the order of creation out of the result.
    db.forEach(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                              "WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name"),
               {}, [&](const Row& row) {
                   const QString type = row.get<QString>(0);
                   QString sql = row.getOptional<QString>(3).value_or(QString());
                   sql.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
                   lines.append(type + u' ' + row.get<QString>(1) + u' ' + row.get<QString>(2) + u' ' + sql);
                   if (type == QLatin1String("table"))
                       tables.append(row.get<QString>(1));
               });
    for (const QString& table : tables) {
        for (const ColumnInfo& column : db.columns(table))
            lines.append(QStringLiteral("column %1.%2 %3 notNull=%4 default=%5 pk=%6")
                             .arg(table, column.name, column.type)
                             .arg(column.notNull)
                             .arg(column.defaultValue.value_or(QStringLiteral("<none>")))
                             .arg(column.primaryKeyIndex));
    }
    return lines;
}

inline QStringList schemaDump(DatabasePool& pool) {
    return pool.read([](Connection& db) { return schemaDump(db); });
}

} // namespace vorlenk::test
