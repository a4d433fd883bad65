#include "Platform/Database/Connection.h"
#include "Platform/Database/DatabaseError.h"
#include "support/TempDir.h"

#include <QByteArray>
#include <cerrno>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace vorlenk {
namespace {

// The system's file layer with one change: once armed, every write fails as on a full disk, as an I/O
// error with the system's "no space left" behind it, the way SQLite meets some writes to a full disk.
class FullDiskFiles {
public:
    FullDiskFiles() {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "full-disk";
        vfs_.xOpen = &open;
        vfs_.xGetLastError = &lastError;
        sqlite3_vfs_register(&vfs_, 0);
    }
    ~FullDiskFiles() { sqlite3_vfs_unregister(&vfs_); }
    static inline bool armed = false;

private:
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out) {
        const int code = base_->xOpen(base_, name, file, flags, out);
        if (code == SQLITE_OK && file->pMethods) {
            realMethods_ = *file->pMethods;
            methods_ = realMethods_;
            methods_.xWrite = &write;
            file->pMethods = &methods_;
        }
        return code;
    }
    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        if (armed) {
            errno = ENOSPC;
            return SQLITE_IOERR_WRITE;
        }
        return realMethods_.xWrite(file, data, amount, offset);
    }
    static int lastError(sqlite3_vfs*, int, char*) { return armed ? ENOSPC : 0; }

    static inline sqlite3_vfs* base_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline sqlite3_io_methods realMethods_{};
    static inline sqlite3_io_methods methods_{};
};

TEST(DiskFullTest, AFullDiskIsReportedAsFullNotAsAnIOError) {
    // SQLite's file layer may keep a descriptor of a file that failed a write until the process ends; a
    // folder kept as long keeps another test's new file from taking over that file's identity.
    static test::TempDir dir;
    FullDiskFiles files;
    FullDiskFiles::armed = false;
    // Only this file goes through those files, named by its URI.
    Connection db(QStringLiteral("file:") + dir.file("full.sqlite") + QStringLiteral("?vfs=full-disk"),
                  Connection::Mode::ReadWrite, 1000);
    db.execute("CREATE TABLE item (b BLOB)");
    FullDiskFiles::armed = true;
    try {
        db.execute("INSERT INTO item VALUES (?)", {QByteArray(200000, 'x')});
        ADD_FAILURE() << "written";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.resultCode(), SQLITE_FULL);
        EXPECT_EQ(error.message(), QStringLiteral("the disk is full"));
        EXPECT_FALSE(QString::fromUtf8(error.what()).contains(QStringLiteral("I/O"))) << error.what();
    }
    // Once there is room again the same connection writes.
    FullDiskFiles::armed = false;
    db.execute("INSERT INTO item VALUES (?)", {QByteArray(10, 'y')});
    EXPECT_EQ(*db.fetchValue("SELECT count(*) FROM item").integer(), 1);
}

} // namespace
} // namespace vorlenk
