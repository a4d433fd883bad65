#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace vorlenk {
class Connection;
}

namespace vorlenk::test {

// Every row of every table, each row as the text of its columns in stored form (type and value), sorted,
// so two dumps are equal exactly when the database content is.
using DatabaseDump = std::map<QString, std::vector<QString>>;

DatabaseDump dumpDatabase(Connection& db);
// The rows of one table in the same form, leaving out the named columns.
std::vector<QString> dumpTable(Connection& db, const QString& table, const QStringList& exceptColumns = {});
// Success when both dumps are equal; otherwise a failure listing, table by table, the rows only one holds.
testing::AssertionResult sameDump(const DatabaseDump& actual, const DatabaseDump& expected);

} // namespace vorlenk::test
