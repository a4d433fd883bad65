/*
 * Checks how the attachment cache measures the bytes on disk and deletes originals to come within
 * a budget, using a real database and folder. Tests create rows and files together through
 * cached(), call usage() to measure or pass() to evict, then compare ids, byte sums and the files
 * left. The database rows decide what may be deleted, while the sizes come from the disk.
 * Thumbnails count towards the total but survive eviction.
 */
#include "VorlenkCore/API/Attachments/AttachmentCache.h"

#include "AttachmentFixture.h"
#include "VorlenkCore/Database/Rows/ProjectRow.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "support/LogCapture.h"
#include "support/UnprivilegedScope.h"

#include <functional>

namespace vorlenk {

namespace {

class AttachmentCacheTest : public test::AttachmentFixture {
protected:
    // A row and its files: an original of `bytes` and a thumbnail of `thumbnailBytes` (none when 0).
    Attachment cached(const char* id, qint64 bytes, qint64 thumbnailBytes = 0,
                      const std::function<void(Attachment&)>& shape = nullptr,
                      SyncState state = SyncState::synced) {
        Attachment a = attachment(id, QStringLiteral("%1.bin").arg(id), QStringLiteral("r-%1").arg(id));
        if (shape) {
            // The shape callback runs before the row and files are saved, so its changes reach the
            // database and the file name alike.
            shape(a);
        }
        put(a, state);
        if (bytes > 0) {
            store.store(QByteArray(bytes, 'o'), a.id, a.filename, false);
        }
        if (thumbnailBytes > 0) {
            store.storeThumbnail(QByteArray(thumbnailBytes, 't'), a.id, AttachmentThumbnailSize::small);
        }
        return a;
    }
    // Completed and logged are set independently, so a test can show that either one alone keeps a
    // task's files.
    void task(const char* id, bool completed, bool logged) {
        TaskItem item;
        item.id = ID<TaskItem>(id);
        item.title = QString::fromLatin1(id);
        item.isCompleted = completed;
        item.isLogged = logged;
        item.createdAt = at(7);
        item.updatedAt = at(7);
        database->writer().write([&](Connection& db) { TaskWriter::save(db, {item, SyncMeta{}}); });
    }
    void project(const char* id, bool completed, bool logged) {
        Project item;
        item.id = ID<Project>(id);
        item.name = QString::fromLatin1(id);
        item.isCompleted = completed;
        item.isLogged = logged;
        item.createdAt = at(7);
        item.updatedAt = at(7);
        database->writer().write([&](Connection& db) {
            TableRows::save(db, Synced<Project>{item, SyncMeta{}});
        });
    }

    AttachmentCache cache{database, store};
};

std::vector<ID<Attachment>> ids(std::initializer_list<const char*> names) {
    std::vector<ID<Attachment>> result;
    for (const char* name : names) {
        result.emplace_back(name);
    }
    return result;
}

} // namespace

// One attachment is made for each reason to keep a file, each with a different size, so a wrongly
// sorted one shows up in the sums.
TEST_F(AttachmentCacheTest, UsageSortsTheBytesByWhatMayBeEvicted) {
    task("open", false, false);
    task("done", true, false);
    task("logged", false, true);
    project("shipped", true, false);
    cached("plain", 100, 10);
    cached("pinned", 200, 0, [](Attachment& a) { a.isPinned = true; });
    cached(
        "local", 300, 30, [](Attachment& a) { a.remoteId.reset(); }, SyncState::created);
    cached("doneTask", 400, 0, [](Attachment& a) { a.taskId = ID<TaskItem>("done"); });
    cached("loggedTask", 500, 0, [](Attachment& a) { a.taskId = ID<TaskItem>("logged"); });
    cached("doneProject", 600, 0, [](Attachment& a) {
        a.taskId.reset();
        a.projectId = ID<Project>("shipped");
    });
    cached("tombstone", 700, 0, nullptr, SyncState::deleted);
    cached("openTask", 800, 80, [](Attachment& a) { a.taskId = ID<TaskItem>("open"); });
    // A folder no row names.
    store.store(QByteArray(900, 'x'), "stray", "stray.bin", false);

    const AttachmentCacheUsage usage = cache.usage(5000);
    EXPECT_EQ(usage.totalBytes, 100 + 10 + 200 + 300 + 30 + 400 + 500 + 600 + 700 + 800 + 80 + 900);
    // Only originals count as evictable: "plain" adds 100 and "openTask" 800, without their
    // thumbnails of 10 and 80. "plain" names task t1, for which this test saves no row, and that
    // does not protect it.
    EXPECT_EQ(usage.evictableBytes, 100 + 800);
    // For a file without a server copy the thumbnail counts too: 300 + 30.
    EXPECT_EQ(usage.localOnlyBytes, 330);
    EXPECT_EQ(usage.budgetBytes, 5000);
    // The total is 4620 bytes, so a budget of 5000 holds and the budget of 100 below does not.
    EXPECT_FALSE(usage.isOverBudget());
    EXPECT_TRUE(cache.usage(100).isOverBudget());
}

TEST_F(AttachmentCacheTest, ABudgetOfZeroEvictsEveryCandidateAndKeepsTheRest) {
    task("done", true, false);
    task("logged", false, true);
    cached("plain", 100, 10);
    cached("pinned", 200, 0, [](Attachment& a) { a.isPinned = true; });
    cached(
        "local", 300, 0, [](Attachment& a) { a.remoteId.reset(); }, SyncState::created);
    cached("doneTask", 400, 0, [](Attachment& a) { a.taskId = ID<TaskItem>("done"); });
    cached("loggedTask", 500, 0, [](Attachment& a) { a.taskId = ID<TaskItem>("logged"); });
    cached("second", 50);
    // The capture has to exist before the pass, whose log line is checked further down.
    const test::LogCapture log;

    const auto result = cache.pass(0);
    // Both were created at the same hour and never opened, so the id settles their order.
    EXPECT_EQ(result.evicted, ids({"plain", "second"}));
    // 100 + 50: the 10-byte thumbnail of "plain" stays on disk and is not counted as reclaimed.
    EXPECT_EQ(result.reclaimedBytes(), 150);
    EXPECT_EQ(result.after.totalBytes, result.before.totalBytes - 150);
    EXPECT_EQ(result.after.evictableBytes, 0);
    // The budget is judged on all bytes, not on the evictable ones. The kept files still amount to
    // 1410, so a pass can end over budget with nothing left to delete.
    EXPECT_TRUE(result.after.isOverBudget());
    EXPECT_EQ(filesOnDisk(),
              (QStringList{"doneTask/doneTask.bin", "local/local.bin", "loggedTask/loggedTask.bin",
                           "pinned/pinned.bin", "plain/thumbnail@64x64.png"}));
    EXPECT_EQ(log.containing(QStringLiteral("evicted 2 cached attachments, 150 bytes")).size(), 1);
    // The figures after the pass are what the disk now holds.
    EXPECT_EQ(cache.usage(0), result.after);

    // Backup flags follow whether the server can give the bytes back.
    EXPECT_EQ(store.isExcludedFromBackup("pinned"), false);
    EXPECT_EQ(store.isExcludedFromBackup("local"), false);
    // Eviction spares the files of logged work, yet they are left out of the backup because the
    // server has them. A pinned file stays in the backup despite its remote id.
    EXPECT_EQ(store.isExcludedFromBackup("loggedTask"), true);
    EXPECT_EQ(store.isExcludedFromBackup("plain"), true);

    // A candidate already evicted (thumbnails only) is skipped.
    const auto again = cache.pass(0);
    EXPECT_TRUE(again.evicted.empty());
    EXPECT_EQ(again.reclaimedBytes(), 0);
}

TEST_F(AttachmentCacheTest, EvictionGoesLeastRecentlyOpenedFirstAndStopsAtTheBudget) {
    // Never opened: oldest first, then by id; then the opened ones, least recent first.
    cached("opened-early", 10, 0, [](Attachment& a) { a.lastAccessedAt = at(10); });
    cached("opened-late", 10, 0, [](Attachment& a) { a.lastAccessedAt = at(11); });
    // These two tie on creation time. "new-b" is saved first, so an order taken from insertion
    // instead of the id would fail.
    cached("new-b", 10, 0, [](Attachment& a) { a.createdAt = at(6); });
    cached("new-a", 10, 0, [](Attachment& a) { a.createdAt = at(6); });
    cached("old", 10, 0, [](Attachment& a) { a.createdAt = at(5); });

    struct Case {
        qint64 budget;
        std::vector<ID<Attachment>> evicted;
    };
    // The five files hold 50 bytes. A budget of 40 is met exactly once one is gone, and at 35 the
    // second has to go as well, leaving 30, since files are deleted whole.
    const std::vector<Case> cases{
        {50, {}},
        {49, ids({"old"})},
        {40, ids({"old"})},
        {35, ids({"old", "new-a"})},
        {25, ids({"old", "new-a", "new-b"})},
        {0, ids({"old", "new-a", "new-b", "opened-early", "opened-late"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.budget);
        // Put back what an earlier case evicted.
        for (const char* id : {"opened-early", "opened-late", "new-b", "new-a", "old"}) {
            // The byte store does not touch the rows, so storing again does not count as opening,
            // and the eviction order stays the same for each case.
            store.store(QByteArray(10, 'o'), id, QStringLiteral("%1.bin").arg(id), false);
        }
        const auto result = cache.pass(c.budget);
        EXPECT_EQ(result.evicted, c.evicted);
        EXPECT_EQ(result.reclaimedBytes(), qint64(c.evicted.size()) * 10);
        // When nothing had to go, the figures before and after must agree in full.
        if (c.evicted.empty()) {
            EXPECT_EQ(result.after, result.before);
        }
    }
}

TEST_F(AttachmentCacheTest, ADeletionThatFailsIsNotReportedAsReclaimed) {
    cached("stuck", 100);
    // Created an hour after "stuck", this one comes second, which shows that a failed deletion
    // does not end the pass.
    cached("free", 100, 0, [](Attachment& a) { a.createdAt = at(9); });
    const QString folder = store.directory("stuck");
    // Permission bits do not hold back root, so without this scope the deletion could succeed when
    // the tests run as root.
    const test::UnprivilegedScope unprivileged(dir.path());
    // Deleting a file needs write permission on its folder, not on the file, so the folder is what
    // gets locked.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto result = cache.pass(0);
    // Write permission comes back before the checks, so that the temporary folder can be removed
    // even if one of them fails.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(result.evicted, ids({"free"}));
    EXPECT_EQ(result.reclaimedBytes(), 100);
    // The stuck file stays a candidate, so a later pass can try it again.
    EXPECT_EQ(result.after.evictableBytes, 100);
    EXPECT_TRUE(store.storedFilePath(attachment("stuck", "stuck.bin", QStringLiteral("r-stuck"))));
}

TEST_F(AttachmentCacheTest, AnUnreadableDatabaseTouchesNoFile) {
    cached("plain", 100);
    database->writer().writeWithoutTransaction(
        [](Connection& db) { db.execute(QStringLiteral("DROP TABLE attachment")); });
    // Without the rows nothing tells which files may go. Both calls have to throw, rather than
    // take an unreadable table for an empty one.
    EXPECT_ANY_THROW(cache.pass(0));
    EXPECT_ANY_THROW(cache.usage(0));
    EXPECT_EQ(filesOnDisk(), QStringList{"plain/plain.bin"});
}

// With no rows and no files, a pass is not an error and every figure is zero.
TEST_F(AttachmentCacheTest, AnEmptyOrMissingFolderMeasuresNothing) {
    const auto result = cache.pass(0);
    EXPECT_EQ(result.before, (AttachmentCacheUsage{0, 0, 0, 0}));
    EXPECT_TRUE(result.evicted.empty());
}

} // namespace vorlenk
