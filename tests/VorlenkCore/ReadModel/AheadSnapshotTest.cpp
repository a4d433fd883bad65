/*
 * Checks a read of a workspace file that is started early and handed over later only if the file
 * has not moved on. AheadSnapshot::start() begins the read, rows() gives its snapshot, and take()
 * gives a SnapshotFollower for another follower to adopt, which then follows later commits from
 * there. The parameterised cases commit something between start() and take() and say whether the
 * read survives. The other tests cover files for which start() gives null, and an abandoned read
 * that must leave no trace on disk.
 */
#include "VorlenkCore/ReadModel/AheadSnapshot.h"

#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "WorkspaceFixture.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using test::WorkspaceFixture;

// Hidden and system entries are listed too, so a side file left next to the database shows up.
// Sorting by name lets two listings be compared directly.
QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A workspace whose task rowids span enough for the read to be split into parts, as a large one's do.
struct AheadFixture : WorkspaceFixture {
    QString path = dir.file(QStringLiteral("workspace.sqlite"));

    // The order matters: "middle" is moved to rowid splitReadRows * 3 before "last" is put, and
    // SQLite gives a new row a rowid above the largest one. Three tasks thus span more than three
    // parts' worth of rowids with wide gaps between them.
    AheadFixture() {
        put(task("first"));
        put(task("middle"));
        database->writer().write([](Connection& db) {
            db.execute(QStringLiteral(R"(UPDATE "task" SET rowid = ? WHERE "id" = ?)"),
                       {qint64(SnapshotFollower::splitReadRows * 3), QStringLiteral("middle")});
        });
        put(task("last"));
    }

    WorkspaceSnapshot fresh() {
        return database->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); });
    }
};

struct CommitCase {
    const char* name;
    // Run after the read ahead began.
    std::function<void(AheadFixture&)> commit;
    // Whether take() still gives the read after the commit.
    bool taken;
};

class AheadSnapshotCommitTest : public ::testing::TestWithParam<CommitCase> {};

TEST_P(AheadSnapshotCommitTest, StandsForTheFileOnlyWhileNothingWasCommittedSinceItsReadBegan) {
    AheadFixture fixture;
    const std::unique_ptr<AheadSnapshot> ahead =
        AheadSnapshot::start(fixture.path, AppDatabase::configuration());
    ASSERT_NE(ahead, nullptr);
    GetParam().commit(fixture);
    // The rows are given before the indexes are built, whether or not the read is taken then.
    const std::shared_ptr<const WorkspaceSnapshot> rows = ahead->rows();
    ASSERT_NE(rows, nullptr);
    // Three even where the case has just put a fourth task: the rows are those of the moment the
    // read began.
    EXPECT_EQ(rows->tasks.size(), 3u);
    std::optional<SnapshotFollower> read = ahead->take();
    ASSERT_EQ(read.has_value(), GetParam().taken);
    if (!read)
        return;
    SnapshotFollower follower;
    const SnapshotFollower::Step step = follower.adopt(std::move(*read));
    EXPECT_TRUE(step.full);
    // Compares the pointers: the adopted snapshot is the very object rows() gave, not an equal
    // copy.
    EXPECT_EQ(step.snapshot, rows);
    EXPECT_EQ(*step.snapshot, fixture.fresh());
    EXPECT_EQ(step.snapshot->tasks.size(), 3u);
    ASSERT_NE(step.indexes, nullptr);
    EXPECT_NE(step.indexes->tasksById.value(ID<TaskItem>("middle")), nullptr);
    // The adopted follower follows the next commit from the read, as one that read afresh does.
    fixture.put(WorkspaceFixture::task("later"));
    // The changes name the task table alone, the one table the put above wrote, and the result
    // must still equal a full read.
    const SnapshotFollower::Step next = fixture.database->reader().read([&](Connection& db) {
        DatabaseChanges changes;
        changes.tables.insert(QStringLiteral("task"));
        return follower.next(db, &changes);
    });
    EXPECT_EQ(*next.snapshot, fixture.fresh());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AheadSnapshotCommitTest,
    ::testing::Values(CommitCase{"nothingCommitted", [](AheadFixture&) {}, true},
                      CommitCase{"aWriteThatChangesNoRow",
                                 [](AheadFixture& fixture) {
                                     // The delete matches no row, so the transaction commits
                                     // without changing the file's content and the read remains
                                     // valid.
                                     fixture.database->writer().write([](Connection& db) {
                                         db.execute(QStringLiteral(R"(DELETE FROM "task" WHERE "id" = ?)"),
                                                    {QStringLiteral("no such task")});
                                     });
                                 },
                                 true},
                      CommitCase{"aTaskWritten",
                                 [](AheadFixture& fixture) { fixture.put(WorkspaceFixture::task("new")); },
                                 false},
                      CommitCase{"anotherTableWritten",
                                 [](AheadFixture& fixture) { fixture.put(WorkspaceFixture::project("new")); },
                                 false}),
    [](const ::testing::TestParamInfo<CommitCase>& info) { return std::string(info.param.name); });

TEST(AheadSnapshotTest, NothingIsReadAheadOfAFileThatIsMissingEmptyOrNotInWriteAheadMode) {
    test::TempDir dir;
    const QString empty = dir.file(QStringLiteral("empty.sqlite"));
    // Opening for writing creates the file with zero bytes; the temporary QFile closes it at the
    // end of the statement.
    QFile(empty).open(QIODevice::WriteOnly);
    const QString rollback = dir.file(QStringLiteral("rollback.sqlite"));
    {
        Connection db(rollback, Connection::Mode::ReadWrite, 1000);
        db.execute(QStringLiteral("CREATE TABLE t (x TEXT)"));
    }
    for (const QString& path : {dir.file(QStringLiteral("missing.sqlite")), empty, rollback}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(AheadSnapshot::start(path, AppDatabase::configuration()), nullptr);
    }
    // Asking for a missing file must not create it, as an SQLite open that allows creation would.
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("missing.sqlite"))));
}

TEST(AheadSnapshotTest, AnAbandonedReadLeavesTheFileAndItsFolderAsTheyWereFound) {
    AheadFixture fixture;
    // Closed as the program closes it: no log beside it.
    fixture.database.reset();
    const QString folder = fixture.dir.path();
    const QStringList before = folderEntries(folder);
    // A precondition: closing the last connection removes the log, so a log found later could only
    // come from the read ahead.
    ASSERT_FALSE(before.contains(QStringLiteral("workspace.sqlite-wal")));
    QFile file(fixture.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    {
        const std::unique_ptr<AheadSnapshot> ahead =
            AheadSnapshot::start(fixture.path, AppDatabase::configuration());
        ASSERT_NE(ahead, nullptr);
        // The block then destroys the object, so the folder and the bytes are compared once
        // nothing of the read is left.
        ahead->abandon();
    }
    EXPECT_EQ(folderEntries(folder), before);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

} // namespace
} // namespace vorlenk
