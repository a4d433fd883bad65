#include "VorlenkCore/Database/Rows/TableRows.h"

#include <QHash>
#include <algorithm>
#include <stdexcept>

namespace vorlenk::TableRows {

namespace {

QString quoted(const QString& name) {
    return u'"' + name + u'"';
}

// Appends the key's values in key order; a row without them cannot be matched.
void appendKeyArguments(const QStringList& primaryKey, const RowValues& values,
                        StatementArguments& arguments) {
    for (const QString& column : primaryKey) {
        const auto value = values.value(column);
        if (!value)
            throw std::logic_error(
                QStringLiteral("row values lack the key column %1").arg(column).toStdString());
        arguments.push_back(*value);
    }
}

// "a" = ? AND "b" = ?, matching appendKeyArguments.
QString keyCondition(const QStringList& primaryKey) {
    QStringList terms;
    for (const QString& column : primaryKey)
        terms.append(quoted(column) + QStringLiteral(" = ?"));
    return terms.join(QStringLiteral(" AND "));
}

// Statement texts by table, reused while a record kind writes the same columns in the same order with the
// same key (every save of a kind does), so a save does not rebuild its SQL.
struct StatementText {
    std::vector<QString> columns;
    QStringList primaryKey;
    QString sql;
};

bool sameColumns(const StatementText& entry, const QStringList& primaryKey, const RowValues& values) {
    const auto& set = values.columns();
    if (entry.primaryKey != primaryKey || entry.columns.size() != set.size())
        return false;
    for (size_t i = 0; i < set.size(); ++i) {
        if (entry.columns[i] != set[i].first)
            return false;
    }
    return true;
}

template <class Build>
const QString& cachedText(QHash<QString, StatementText>& cache, const QString& table,
                          const QStringList& primaryKey, const RowValues& values, Build build) {
    StatementText& entry = cache[table];
    if (entry.sql.isEmpty() || !sameColumns(entry, primaryKey, values)) {
        entry.columns.clear();
        for (const auto& column : values.columns())
            entry.columns.push_back(column.first);
        entry.primaryKey = primaryKey;
        entry.sql = build();
    }
    return entry.sql;
}

} // namespace

QString selectSql(const QString& table, const QString& condition) {
    QString sql = QStringLiteral("SELECT * FROM ") + quoted(table);
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    return sql;
}

void insert(Connection& db, const QString& table, const RowValues& values) {
    thread_local QHash<QString, StatementText> texts;
    StatementArguments arguments;
    arguments.reserve(values.columns().size());
    for (const auto& column : values.columns())
        arguments.push_back(column.second);
    const QString& sql = cachedText(texts, table, {}, values, [&] {
        QStringList columns;
        QStringList placeholders;
        for (const auto& column : values.columns()) {
            columns.append(quoted(column.first));
            placeholders.append(QStringLiteral("?"));
        }
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quoted(table), columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
    });
    db.execute(sql, arguments);
}

bool update(Connection& db, const QString& table, const QStringList& primaryKey, const RowValues& values) {
    thread_local QHash<QString, StatementText> texts;
    // The key columns select the row and are not set: a row found by its key already holds those values,
    // and setting them anyway makes the database rewrite every index and check every reference over
    // them. Values of the key alone still touch the row, so the update is seen as before.
    const auto isKey = [&](const QString& column) { return RowValues::isKeyColumn(column, primaryKey); };
    const bool keyOnly = std::all_of(values.columns().begin(), values.columns().end(),
                                     [&](const RowValues::Column& column) { return isKey(column.first); });
    StatementArguments arguments;
    arguments.reserve(values.columns().size() + primaryKey.size());
    for (const auto& column : values.columns()) {
        if (keyOnly || !isKey(column.first))
            arguments.push_back(column.second);
    }
    appendKeyArguments(primaryKey, values, arguments);
    const QString& sql = cachedText(texts, table, primaryKey, values, [&] {
        QStringList assignments;
        for (const auto& column : values.columns()) {
            if (keyOnly || !isKey(column.first))
                assignments.append(quoted(column.first) + QStringLiteral(" = ?"));
        }
        return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(quoted(table), assignments.join(QStringLiteral(", ")), keyCondition(primaryKey));
    });
    db.execute(sql, arguments);
    return db.changes() > 0;
}

bool remove(Connection& db, const QString& table, const QStringList& primaryKey, const RowValues& values) {
    StatementArguments arguments;
    appendKeyArguments(primaryKey, values, arguments);
    db.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(table), keyCondition(primaryKey)),
               arguments);
    return db.changes() > 0;
}

} // namespace vorlenk::TableRows
