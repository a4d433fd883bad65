#include "Platform/Database/DatabasePool.h"
#include "support/TempDir.h"

#include <cstring>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// Rows find their columns by name however the names are asked for: row after row in one order, in
// another order, in another case, or by a buffer that held one name and now holds another.
TEST(StatementTest, ColumnsAreFoundByNameWhateverTheOrderOfAskingAndTheBufferOfTheName) {
    test::TempDir dir;
    auto pool = DatabasePool::open(dir.file("test.sqlite"));
    pool->write([](Connection& db) {
        db.execute("CREATE TABLE item (id TEXT, title TEXT, rank TEXT, done INTEGER)");
        for (int i = 0; i < 3; ++i)
            db.execute(
                "INSERT INTO item VALUES (?, ?, ?, ?)",
                {QStringLiteral("id-%1").arg(i), QStringLiteral("t%1").arg(i), QStringLiteral("r"), i});
    });
    pool->read([](Connection& db) {
        char buffer[8] = {};
        const auto named = [&](const char* text) {
            std::strncpy(buffer, text, sizeof buffer - 1);
            return QLatin1String(buffer, qsizetype(std::strlen(buffer)));
        };
        int rows = 0;
        db.forEach("SELECT id, title, rank, done FROM item", {}, [&](const Row& row) {
            ++rows;
            // The decoding order of a record, then the same names out of that order.
            EXPECT_EQ(row.index(QLatin1String("id")), 0);
            EXPECT_EQ(row.index(QLatin1String("title")), 1);
            EXPECT_EQ(row.index(QLatin1String("rank")), 2);
            EXPECT_EQ(row.index(QLatin1String("done")), 3);
            EXPECT_EQ(row.index(QLatin1String("rank")), 2);
            EXPECT_EQ(row.index(QLatin1String("id")), 0);
            EXPECT_EQ(row.index(QLatin1String("TITLE")), 1);
            // One buffer, one name after another, at the same address.
            EXPECT_EQ(row.index(named("done")), 3);
            EXPECT_EQ(row.index(named("title")), 1);
            EXPECT_EQ(row.index(named("id")), 0);
            EXPECT_FALSE(row.hasColumn(named("notes")));
            EXPECT_FALSE(row.hasColumn(QLatin1String("notes")));
            const DatabaseValue id = row.value(row.index(QLatin1String("id")));
            ASSERT_NE(id.text(), nullptr);
            EXPECT_EQ(*id.text(), QStringLiteral("id-%1").arg(rows - 1));
        });
        EXPECT_EQ(rows, 3);
    });
}

// Text reads back from a column as it was written, every character of it, a leading U+FEFF too.
TEST(StatementTest, TextReadsBackAsWritten) {
    test::TempDir dir;
    auto pool = DatabasePool::open(dir.file("test.sqlite"));
    const QStringList texts{QStringLiteral("\uFEFFMilk"), QStringLiteral("\uFEFF"),
                            QStringLiteral("\uFEFF\uFEFFk1"), QStringLiteral("Milk\uFEFF")};
    pool->write([&](Connection& db) {
        db.execute("CREATE TABLE item (n INTEGER, title TEXT NOT NULL)");
        for (qsizetype i = 0; i < texts.size(); ++i)
            db.execute("INSERT INTO item VALUES (?, ?)", {int(i), texts[i]});
    });
    QStringList read;
    pool->read([&](Connection& db) {
        db.forEach("SELECT title FROM item ORDER BY n", {},
                   [&](const Row& row) { read << row.get<QString>(0); });
    });
    EXPECT_EQ(read, texts);
}

} // namespace
} // namespace vorlenk
