#include "DatabaseDump.h"

#include "Platform/Database/Connection.h"

#include <QSet>
#include <algorithm>

namespace vorlenk::test {

namespace {

// The storage class with the value, so 1 and 1.0 or '1' tell apart; blobs in hex.
QString cellText(const DatabaseValue& value) {
    if (value.isNull())
        return QStringLiteral("null");
    if (const auto integer = value.integer())
        return QStringLiteral("int:") + QString::number(*integer);
    if (const auto real = value.real())
        return QStringLiteral("real:") + QString::number(*real, 'g', 17);
    if (const auto* text = value.text())
        return QStringLiteral("text:'") + *text + u'\'';
    return QStringLiteral("blob:") + QString::fromLatin1(value.blob()->toHex());
}

} // namespace

std::vector<QString> dumpTable(Connection& db, const QString& table, const QStringList& exceptColumns) {
    std::vector<QString> rows;
    db.forEach(QStringLiteral(R"(SELECT * FROM "%1")").arg(table), {}, [&](const Row& row) {
        QStringList cells;
        for (int i = 0; i < row.columnCount(); ++i)
            if (!exceptColumns.contains(row.columnName(i), Qt::CaseInsensitive))
                cells.append(row.columnName(i) + u'=' + cellText(row.value(i)));
        rows.push_back(cells.join(QStringLiteral(" | ")));
    });
    std::sort(rows.begin(), rows.end());
    return rows;
}

DatabaseDump dumpDatabase(Connection& db) {
    DatabaseDump dump;
    QStringList tables;
    db.forEach(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), {},
               [&](const Row& row) { tables.append(row.get<QString>(0)); });
    for (const QString& table : tables)
        dump[table] = dumpTable(db, table);
    return dump;
}

testing::AssertionResult sameDump(const DatabaseDump& actual, const DatabaseDump& expected) {
    if (actual == expected)
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    QSet<QString> tables;
    for (const auto& [table, rows] : actual)
        tables.insert(table);
    for (const auto& [table, rows] : expected)
        tables.insert(table);
    QStringList sorted(tables.begin(), tables.end());
    sorted.sort();
    for (const QString& table : sorted) {
        const auto a = actual.find(table);
        const auto e = expected.find(table);
        const std::vector<QString> none;
        const std::vector<QString>& got = a == actual.end() ? none : a->second;
        const std::vector<QString>& want = e == expected.end() ? none : e->second;
        for (const QString& row : got) {
            if (std::ranges::find(want, row) == want.end())
                failure << "\n" << table.toStdString() << " only actual:   " << row.toStdString();
        }
        for (const QString& row : want) {
            if (std::ranges::find(got, row) == got.end())
                failure << "\n" << table.toStdString() << " only expected: " << row.toStdString();
        }
    }
    return failure;
}

} // namespace vorlenk::test
