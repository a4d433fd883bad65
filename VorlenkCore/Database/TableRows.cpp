/*
 * Builds the SQL for reading, inserting, updating and deleting rows of one table. Names are quoted
 * into the statement text, while row values travel as bound arguments whose order must match the
 * question marks. Updates and deletes share one key condition, which takes the key's values from
 * the same row values.
 */
#include "VorlenkCore/Database/TableRows.h"

#include <stdexcept>

namespace vorlenk::TableRows {

namespace {

QString quoted(const QString& name) {
    return u'"' + name + u'"';
}

// "a" = ? AND "b" = ?, with the key's values in the same order.
QString keyCondition(const QStringList& primaryKey, const RowValues& values, StatementArguments& arguments) {
    QStringList terms;
    for (const QString& column : primaryKey) {
        const auto value = values.value(column);
        // Thrown before the caller executes its statement, so a row without its key changes
        // nothing.
        if (!value)
            throw std::logic_error(
                QStringLiteral("row values lack the key column %1").arg(column).toStdString());
        terms.append(quoted(column) + QStringLiteral(" = ?"));
        arguments.push_back(*value);
    }
    return terms.join(QStringLiteral(" AND "));
}

} // namespace

QString selectSql(const QString& table, const QString& condition) {
    QString sql = QStringLiteral("SELECT * FROM ") + quoted(table);
    // The condition is raw SQL without its WHERE; an empty one selects the whole table.
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    return sql;
}

void insert(Connection& db, const QString& table, const RowValues& values) {
    QStringList columns;
    QStringList placeholders;
    StatementArguments arguments;
    for (const auto& [column, value] : values.columns()) {
        columns.append(quoted(column));
        placeholders.append(QStringLiteral("?"));
        arguments.push_back(value);
    }
    // The three texts go into one arg call, so a %1 inside a column name is not substituted again.
    db.execute(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quoted(table), columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
        arguments);
}

bool update(Connection& db, const QString& table, const QStringList& primaryKey, const RowValues& values) {
    QStringList assignments;
    StatementArguments arguments;
    for (const auto& [column, value] : values.columns()) {
        assignments.append(quoted(column) + QStringLiteral(" = ?"));
        arguments.push_back(value);
    }
    // Must follow the loop, since its values belong after those of SET: columns id = 7 and name =
    // x with key id bind 7, x, 7.
    const QString condition = keyCondition(primaryKey, values, arguments);
    db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                   .arg(quoted(table), assignments.join(QStringLiteral(", ")), condition),
               arguments);
    // False means that no row had the key.
    return db.changes() > 0;
}

bool remove(Connection& db, const QString& table, const QStringList& primaryKey, const RowValues& values) {
    StatementArguments arguments;
    const QString condition = keyCondition(primaryKey, values, arguments);
    db.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(table), condition), arguments);
    return db.changes() > 0;
}

} // namespace vorlenk::TableRows
