#include "VorlenkCore/Database/AppDatabase.h"

#include "Platform/Database/UnwritableDatabaseError.h"
#include "Platform/Log/IntervalRecorder.h"
#include "Schema/SchemaDump.h"
#include "VorlenkCore/Database/CleanShutdownMark.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/SyncState/SyncCursorRecord.h"
#include "support/TempDir.h"
#include "support/UnprivilegedScope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorlenk {
namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

qint64 count(AppDatabase& database, const char* table) {
    return *database.reader()
                .read([&](Connection& db) {
                    return db.fetchValue(QStringLiteral("SELECT count(*) FROM ") + table);
                })
                .integer();
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QStringList applied(AppDatabase& database) {
    return database.reader().read([](Connection& db) { return DatabaseMigrator::appliedMigrations(db); });
}

TEST(AppDatabaseTest, OpeningAnEnvironmentTheFirstTimeCreatesAMigratedDatabaseWithItsRows) {
    test::TempDir dir;
    const WorkspaceFolders folders(dir.path());
    IntervalRecorder::shared().clear();
    auto database = AppDatabase::open(APIEnvironment::qa, folders);
    EXPECT_EQ(IntervalRecorder::shared().intervalsNamed(QStringLiteral("db.open")).size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("Vorlenk/qa/vorlenk.sqlite"))));
    EXPECT_EQ(database->environment(), APIEnvironment::qa);
    EXPECT_EQ(applied(*database), AppDatabase::migrator().migrationNames());
    EXPECT_FALSE(database->ranksFrozen());
    database->reader().read([](Connection& db) {
        EXPECT_EQ(TableRows::fetchAll<WorkspaceRecord>(db),
                  std::vector<WorkspaceRecord>{WorkspaceRecord::defaultFor(APIEnvironment::qa)});
        EXPECT_EQ(TableRows::fetchAll<SyncCursorRecord>(db),
                  std::vector<SyncCursorRecord>{SyncCursorRecord{}});
        EXPECT_EQ(db.fetchValue(QStringLiteral("PRAGMA foreign_keys")), DatabaseValue(1));
        EXPECT_EQ(db.fetchValue(QStringLiteral("PRAGMA journal_mode")), DatabaseValue("wal"));
    });
}

TEST(AppDatabaseTest, OpeningAgainRunsNothingAndAddsNoRow) {
    test::TempDir dir;
    const WorkspaceFolders folders(dir.path());
    QStringList schema;
    {
        auto database = AppDatabase::open(APIEnvironment::dev, folders);
        database->updateWorkspace(
            [](WorkspaceRecord& record) { record.accountEmail = QStringLiteral("a@b.c"); });
        schema = test::schemaDump(database->reader());
    }
    auto database = AppDatabase::open(APIEnvironment::dev, folders);
    EXPECT_EQ(test::schemaDump(database->reader()), schema);
    EXPECT_EQ(applied(*database), AppDatabase::migrator().migrationNames());
    EXPECT_EQ(count(*database, "workspace"), 1);
    EXPECT_EQ(count(*database, "sync_cursor"), 1);
    EXPECT_EQ(database->workspace().accountEmail, QStringLiteral("a@b.c"));
}

TEST(AppDatabaseTest, AnExistingWorkspaceRowIsKeptEvenForAnotherEnvironment) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("w.sqlite"));
    AppDatabase::atPath(path, APIEnvironment::dev);
    auto database = AppDatabase::atPath(path, APIEnvironment::prod);
    EXPECT_EQ(database->workspace().environment, APIEnvironment::dev);
}

TEST(AppDatabaseTest, AMissingWorkspaceRowReadsAsTheDefaultAndComesBackAtTheNextOpen) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("w.sqlite"));
    {
        auto database = AppDatabase::atPath(path, APIEnvironment::qa);
        database->updateWorkspace([](WorkspaceRecord& record) { record.mode = WorkspaceMode::account; });
        database->writer().write([](Connection& db) { db.execute(QStringLiteral("DELETE FROM workspace")); });
        EXPECT_EQ(database->workspace(), WorkspaceRecord::defaultFor(APIEnvironment::qa));
        EXPECT_EQ(count(*database, "workspace"), 0);
    }
    auto database = AppDatabase::atPath(path, APIEnvironment::qa);
    EXPECT_EQ(count(*database, "workspace"), 1);
    EXPECT_EQ(database->workspace(), WorkspaceRecord::defaultFor(APIEnvironment::qa));
}

TEST(AppDatabaseTest, UpdatingWithoutARowInsertsTheChangedDefault) {
    auto database = AppDatabase::inMemory(APIEnvironment::dev);
    database->writer().write([](Connection& db) { db.execute(QStringLiteral("DELETE FROM workspace")); });
    database->updateWorkspace([](WorkspaceRecord& record) { record.trashRetentionDays = 14; });
    WorkspaceRecord expected = WorkspaceRecord::defaultFor(APIEnvironment::dev);
    expected.trashRetentionDays = 14;
    EXPECT_EQ(database->workspace(), expected);
    EXPECT_EQ(count(*database, "workspace"), 1);
}

TEST(AppDatabaseTest, AChangeThatThrowsLeavesTheRowAsItWas) {
    auto database = AppDatabase::inMemory(APIEnvironment::prod);
    const WorkspaceRecord before = database->workspace();
    EXPECT_THROW(database->updateWorkspace([](WorkspaceRecord& record) {
        record.accountEmail = QStringLiteral("lost@example.org");
        throw std::runtime_error("refused");
    }),
                 std::runtime_error);
    EXPECT_EQ(database->workspace(), before);
}

TEST(AppDatabaseTest, InMemoryDatabasesAreCompleteAndPrivate) {
    auto first = AppDatabase::inMemory(APIEnvironment::prod);
    auto second = AppDatabase::inMemory(APIEnvironment::prod);
    EXPECT_EQ(applied(*first), AppDatabase::migrator().migrationNames());
    EXPECT_FALSE(first->ranksFrozen());
    first->writer().write([](Connection& db) {
        db.execute(
            QStringLiteral("INSERT INTO tag (id, name, createdAt, updatedAt) VALUES ('g', 'G', 'x', 'x')"));
    });
    EXPECT_EQ(count(*first, "tag"), 1);
    EXPECT_EQ(count(*second, "tag"), 0);
    first->reader().read([](Connection& db) {
        EXPECT_EQ(db.fetchValue(QStringLiteral("PRAGMA foreign_keys")), DatabaseValue(1));
    });
}

TEST(AppDatabaseTest, TheRankFreezeIsClearedOnlyByWhoeverSetIt) {
    auto database = AppDatabase::inMemory(APIEnvironment::prod);
    EXPECT_TRUE(database->rankFreeze().freezeIfClear());
    EXPECT_TRUE(database->ranksFrozen());
    EXPECT_FALSE(database->rankFreeze().freezeIfClear());
    database->rankFreeze().clear();
    EXPECT_FALSE(database->ranksFrozen());
}

TEST(AppDatabaseTest, AFolderThatCannotBeMadeFailsTheOpen) {
    test::TempDir dir;
    writeAll(dir.file(QStringLiteral("Vorlenk")), "in the way");
    EXPECT_THROW(AppDatabase::open(APIEnvironment::prod, WorkspaceFolders(dir.path())), WorkspaceFolderError);
}

// Files that hold no usable database: each must be refused, named, and left byte for byte as it was.
struct DamagedFileCase {
    const char* name;
    std::function<QByteArray(const QByteArray& healthy)> damage;
    // The seed is a write-ahead-log workspace, as this program writes them, instead of the old kind.
    bool writeAheadLog = false;
};

class DamagedFileTest : public ::testing::TestWithParam<DamagedFileCase> {};

TEST_P(DamagedFileTest, IsRefusedNamedAndLeftUntouched) {
    test::TempDir dir;
    const WorkspaceFolders folders(dir.path());
    const QString path = folders.databasePath(APIEnvironment::prod);
    QByteArray healthy;
    {
        // A real workspace of the old rollback-journal kind, with a few pages of data.
        const QString seed = dir.file(QStringLiteral("seed.sqlite"));
        Connection db(seed, Connection::Mode::ReadWrite, 1000);
        db.execute(QStringLiteral("PRAGMA page_size = 1024"));
        if (GetParam().writeAheadLog)
            db.fetchValue(QStringLiteral("PRAGMA journal_mode = WAL"));
        db.executeScript(QStringLiteral("CREATE TABLE t (x TEXT); CREATE INDEX t_x ON t (x);"));
        db.execute(QStringLiteral("BEGIN"));
        for (int i = 0; i < 200; ++i)
            db.execute(QStringLiteral("INSERT INTO t (x) VALUES (?)"), {QString(100, QChar(u'a' + i % 26))});
        db.execute(QStringLiteral("COMMIT"));
    }
    healthy = readAll(dir.file(QStringLiteral("seed.sqlite")));
    ASSERT_GT(healthy.size(), 8 * 1024);
    ASSERT_EQ(int(healthy[18]), GetParam().writeAheadLog ? 2 : 1); // the file format's journal kind
    const QByteArray damaged = GetParam().damage(healthy);
    writeAll(path, damaged);
    const QString folder = QFileInfo(path).absolutePath();
    const QStringList before = entries(folder);

    try {
        AppDatabase::open(APIEnvironment::prod, folders);
        FAIL() << "a damaged file must not open";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.path(), path);
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path)) << error.what();
    }
    EXPECT_EQ(readAll(path), damaged);
    EXPECT_EQ(entries(folder), before) << "no side file is left beside a refused file";
    // The in-memory fallback still works.
    EXPECT_EQ(AppDatabase::inMemory(APIEnvironment::prod)->workspace().mode, WorkspaceMode::local);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFileTest,
    ::testing::Values(
        DamagedFileCase{"plainText", [](const QByteArray&) { return QByteArray("not a database at all\n"); }},
        DamagedFileCase{
            "headerThenGarbage",
            [](const QByteArray& healthy) { return healthy.left(100) + QByteArray(4096, '\x5a'); }},
        DamagedFileCase{"truncated",
                        [](const QByteArray& healthy) { return healthy.left(healthy.size() / 2); }},
        DamagedFileCase{"damagedPage",
                        [](const QByteArray& healthy) {
                            QByteArray bytes = healthy;
                            for (int i = 3 * 1024; i < 5 * 1024; ++i)
                                bytes[i] = char(0xff - (i % 7));
                            return bytes;
                        }},
        DamagedFileCase{
            "logHeaderThenGarbage",
            [](const QByteArray& healthy) { return healthy.left(100) + QByteArray(4096, '\x5a'); }, true},
        DamagedFileCase{"logTruncated",
                        [](const QByteArray& healthy) { return healthy.left(healthy.size() / 2); }, true}),
    [](const ::testing::TestParamInfo<DamagedFileCase>& info) { return std::string(info.param.name); });

// A workspace whose index is damaged where opening does not read: its root page overwritten in place.
// `keepTimes` puts the file's time of change back, as a failing disk leaves it; otherwise the damage
// shows as a change like any other program's write.
void damageIndex(const QString& path, bool keepTimes) {
    qint64 pageSize = 0;
    qint64 rootPage = 0;
    {
        Connection db(path, Connection::Mode::ReadOnly, 1000);
        pageSize = *db.fetchValue(QStringLiteral("PRAGMA page_size")).integer();
        rootPage =
            *db.fetchValue(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 't_x'")).integer();
    }
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek((rootPage - 1) * pageSize));
    file.write(QByteArray(int(pageSize), '\x5a'));
    file.close();
    if (keepTimes) {
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
}

// The whole-file damage check runs where damage may have come in since the file was last seen whole:
// after an unclean shutdown, and after anything changed the file since its clean close. A file closed
// cleanly and untouched since opens without the file being read through.
TEST(AppDatabaseTest, TheWholeFileIsCheckedAfterAnUncleanShutdownOrAChangeOnly) {
    struct Case {
        const char* name;
        bool crashAfterClose;
        bool keepTimes;
        bool opens;
    };
    const Case cases[] = {
        {"closed cleanly, then damaged without a trace", false, true, true},
        {"closed cleanly, then changed", false, false, false},
        {"opened again and ended by a crash, then damaged without a trace", true, true, false},
    };
    for (const Case& scenario : cases) {
        SCOPED_TRACE(scenario.name);
        test::TempDir dir;
        const WorkspaceFolders folders(dir.path());
        const QString path = folders.databasePath(APIEnvironment::prod);
        {
            auto database = AppDatabase::open(APIEnvironment::prod, folders);
            database->writer().write([](Connection& db) {
                db.executeScript(QStringLiteral("CREATE TABLE t (x TEXT); CREATE INDEX t_x ON t (x);"));
                for (int i = 0; i < 400; ++i)
                    db.execute(QStringLiteral("INSERT INTO t (x) VALUES (?)"),
                               {QString(100, QChar(u'a' + i % 26))});
            });
            EXPECT_FALSE(QFileInfo::exists(CleanShutdownMark::notePath(path)));
        }
        EXPECT_TRUE(QFileInfo::exists(CleanShutdownMark::notePath(path))) << "a clean close leaves its note";
        if (scenario.crashAfterClose) {
            // A process that opens the workspace and dies without closing it.
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                try {
                    const auto database = AppDatabase::open(APIEnvironment::prod, folders);
                    database->updateWorkspace(
                        [](WorkspaceRecord& record) { record.mode = WorkspaceMode::local; });
                    // Ends with the workspace open: no handle is let go.
                    ::_exit(0);
                } catch (...) {
                    ::_exit(2);
                }
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        damageIndex(path, scenario.keepTimes);
        bool opened = false;
        try {
            opened = AppDatabase::open(APIEnvironment::prod, folders) != nullptr;
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.path(), path);
        }
        EXPECT_EQ(opened, scenario.opens);
    }
}

// A workspace the process may read but not write: refused at the open, naming the file and the cause,
// with the file and its folder left exactly as they were.
struct UnwritableCase {
    const char* name;
    bool existingFile;
    QFile::Permissions fileMode;
    QFile::Permissions folderMode;
    UnwritableDatabaseError::Cause cause;
};

class UnwritableWorkspaceTest : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableWorkspaceTest, IsRefusedAtTheOpenWithItsCauseAndLeftUntouched) {
    const UnwritableCase& param = GetParam();
    test::TempDir dir;
    const WorkspaceFolders folders(dir.path());
    const QString path = folders.databasePath(APIEnvironment::prod);
    const QString folder = QFileInfo(path).absolutePath();
    if (param.existingFile) {
        auto database = AppDatabase::open(APIEnvironment::prod, folders);
        database->updateWorkspace([](WorkspaceRecord& record) { record.mode = WorkspaceMode::local; });
    }
    const QByteArray bytes = readAll(path);
    const QStringList before = entries(folder);
    {
        test::UnprivilegedScope unprivileged(dir.path());
        if (param.existingFile) {
            ASSERT_TRUE(QFile::setPermissions(path, param.fileMode));
        }
        ASSERT_TRUE(QFile::setPermissions(folder, param.folderMode));
        try {
            AppDatabase::open(APIEnvironment::prod, folders);
            ADD_FAILURE() << "a workspace that cannot be written must not open";
        } catch (const UnwritableDatabaseError& error) {
            EXPECT_EQ(error.cause(), param.cause);
            EXPECT_EQ(error.resultCode(), SQLITE_READONLY);
            EXPECT_EQ(error.path(), path);
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path)) << error.what();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "refused with another error: " << error.what();
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(readAll(path), bytes);
    EXPECT_EQ(entries(folder), before);
}

constexpr QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions listable = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
constexpr QFile::Permissions writableFile = readable | QFile::WriteOwner;
constexpr QFile::Permissions writableFolder = listable | QFile::WriteOwner;

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableWorkspaceTest,
                         ::testing::Values(UnwritableCase{"readOnlyFile", true, readable, writableFolder,
                                                          UnwritableDatabaseError::Cause::readOnlyFile},
                                           UnwritableCase{"readOnlyFolder", true, writableFile, listable,
                                                          UnwritableDatabaseError::Cause::readOnlyFolder},
                                           UnwritableCase{"readOnlyFileAndFolder", true, readable, listable,
                                                          UnwritableDatabaseError::Cause::readOnlyFile},
                                           UnwritableCase{"newFileInReadOnlyFolder",
                                                          false,
                                                          {},
                                                          listable,
                                                          UnwritableDatabaseError::Cause::readOnlyFolder}),
                         [](const ::testing::TestParamInfo<UnwritableCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(AppDatabaseTest, AFailingMigrationFailsTheOpenAndKeepsEarlierMigrations) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("w.sqlite"));
    {
        auto pool = DatabasePool::open(path);
        AppDatabase::migrator().migrate(*pool, QStringLiteral("v12"));
        // A column that "v13" is about to add unconditionally.
        pool->write([](Connection& db) {
            db.execute(QStringLiteral("ALTER TABLE attachment ADD COLUMN lastAccessedAt DATETIME"));
        });
    }
    EXPECT_THROW(AppDatabase::atPath(path, APIEnvironment::prod), DatabaseError);
    auto pool = DatabasePool::open(path);
    const QStringList names = AppDatabase::migrator().migrationNames();
    EXPECT_EQ(pool->read([](Connection& db) { return DatabaseMigrator::appliedMigrations(db); }),
              names.mid(0, names.indexOf(QStringLiteral("v12")) + 1));
    EXPECT_EQ(pool->read([](Connection& db) {
        return db.fetchValue(QStringLiteral("SELECT count(*) FROM workspace"));
    }),
              DatabaseValue(0));
}

} // namespace
} // namespace vorlenk
