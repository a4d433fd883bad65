#include "Platform/Database/Connection.h"
#include "Platform/Database/DatabaseError.h"
#include "support/FullDiskFiles.h"
#include "support/TempDir.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace vorlenk {
namespace {

TEST(DiskFullTest, AFullDiskIsReportedAsFullNotAsAnIOError) {
    // SQLite's file layer may keep a descriptor of a file that failed a write until the process ends; a
    // folder kept as long keeps another test's new file from taking over that file's identity.
    static test::TempDir dir;
    test::FullDiskFiles files;
    // Only this file goes through those files, named by its URI.
    Connection db(QStringLiteral("file:") + dir.file("full.sqlite") + QStringLiteral("?vfs=full-disk"),
                  Connection::Mode::ReadWrite, 1000);
    db.execute("CREATE TABLE item (b BLOB)");
    test::FullDiskFiles::armed = true;
    try {
        db.execute("INSERT INTO item VALUES (?)", {QByteArray(200000, 'x')});
        ADD_FAILURE() << "written";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.resultCode(), SQLITE_FULL);
        EXPECT_EQ(error.message(), QStringLiteral("the disk is full"));
        EXPECT_FALSE(QString::fromUtf8(error.what()).contains(QStringLiteral("I/O"))) << error.what();
    }
    // Once there is room again the same connection writes.
    test::FullDiskFiles::armed = false;
    db.execute("INSERT INTO item VALUES (?)", {QByteArray(10, 'y')});
    EXPECT_EQ(*db.fetchValue("SELECT count(*) FROM item").integer(), 1);
}

} // namespace
} // namespace vorlenk
