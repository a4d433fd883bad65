#include "AccountSyncFixture.h"

namespace vorlenk {

namespace {

// What one computer deletes for good stays deleted when the other, which still had it, restores it or
// changes it before its next full download.
class PermanentDeleteTest : public test::AccountSyncFixture {
protected:
    void changeTask(const Device& on, const QString& id, const std::function<void(TaskItem&)>& change) {
        on.database->writer().write([&](Connection& db) {
            auto row = SyncWriter::fetch<TaskItem>(db, id);
            ASSERT_TRUE(row);
            change(row->model);
            row->model.updatedAt = clock->now();
            row->sync.markLocallyModified(clock->now());
            SyncedKind<TaskItem>::save(db, *row);
        });
    }
    void trash(const Device& on, const QString& id) {
        changeTask(on, id, [&](TaskItem& t) {
            t.isTrashed = true;
            t.rare.set(&TaskRareFields::trashedAt, clock->now());
        });
    }
    void restore(const Device& on, const QString& id) {
        changeTask(on, id, [](TaskItem& t) {
            t.isTrashed = false;
            t.rare.set(&TaskRareFields::trashedAt, std::nullopt);
        });
    }
    // Delete Permanently as the mutation handler leaves it: the row waits for its delete push.
    void deletePermanently(const Device& on, const QString& id) {
        on.database->writer().write([&](Connection& db) {
            auto row = SyncWriter::fetch<TaskItem>(db, id);
            ASSERT_TRUE(row);
            row->sync.syncState = SyncState::deleted;
            row->sync.locallyModifiedAt = clock->now();
            SyncedKind<TaskItem>::save(db, *row);
        });
    }
    std::optional<JsonObject> onServer(const QString& id) const {
        return server.row(QStringLiteral("tasks"), id);
    }
};

} // namespace

// `a` empties its Trash (or deletes a task permanently) while `b` still holds the task; `b` restoring it, or
// editing it, is a change of the person's that is not lost: the task is created again on the server with
// it, and `a` has it back.
TEST_F(PermanentDeleteTest, ARestoreOrAnEditOfATaskDeletedForGoodElsewhereCreatesItAgain) {
    const struct {
        const char* what;
        bool byEmptyTrash;
        bool restoreThere;
    } cases[] = {
        {"Empty Trash, then Restore", true, true},
        {"Empty Trash, then an edit in the Trash", true, false},
        {"Delete Permanently, then an edit", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = addTask(a, QStringLiteral("Old plan (%1)").arg(QString::fromUtf8(c.what)));
        const QString kept = addTask(a, QStringLiteral("Kept plan (%1)").arg(QString::fromUtf8(c.what)));
        ASSERT_EQ(syncNow(a), (PushComplete{2, 0}));
        clock->advance(1000);
        if (c.byEmptyTrash) {
            trash(a, id);
            ASSERT_EQ(syncNow(a), (PushComplete{1, 0}));
        }
        ASSERT_TRUE(syncNow(b));
        ASSERT_TRUE(task(b, id));
        ASSERT_EQ(task(b, id)->model.isTrashed, c.byEmptyTrash);

        clock->advance(1000);
        if (c.byEmptyTrash) {
            test::runTask(a.engine->emptyTrashRemotely());
            // The local trash goes as the mutation handler purges it.
            a.database->writer().write([&](Connection& db) { SyncedKind<TaskItem>::remove(db, id); });
        } else {
            deletePermanently(a, id);
            ASSERT_EQ(syncNow(a), (PushComplete{1, 0}));
        }
        ASSERT_FALSE(onServer(id));

        clock->advance(1000);
        if (c.restoreThere)
            restore(b, id);
        else
            changeTask(b, id, [](TaskItem& t) { t.notes = QStringLiteral("call first"); });
        changeTask(b, kept, [](TaskItem& t) { t.isFlagged = true; });
        EXPECT_EQ(syncNow(b), (PushComplete{2, 0}));
        ASSERT_TRUE(onServer(id)) << "created again";
        EXPECT_EQ(onServer(id)->value(QStringLiteral("isTrashed")).toBool(),
                  c.byEmptyTrash && !c.restoreThere);
        if (!c.restoreThere) {
            EXPECT_EQ(onServer(id)->value(QStringLiteral("notes")).toString(), QStringLiteral("call first"));
        }
        ASSERT_TRUE(task(b, id)) << "kept here";
        EXPECT_EQ(task(b, id)->sync.syncState, SyncState::synced);
        EXPECT_TRUE(onServer(kept)->value(QStringLiteral("isFlagged")).toBool());
        ASSERT_TRUE(syncNow(a));
        EXPECT_TRUE(task(a, id)) << "back on the computer that deleted it";
    }
}

// An edit of a task that a full download no longer holds, left waiting because its send failed, is kept
// and creates the task again with the next send.
TEST_F(PermanentDeleteTest, AnUnsentEditOfATaskAFullDownloadNoLongerHoldsCreatesItAgain) {
    const QString id = addTask(a, QStringLiteral("Old plan"));
    ASSERT_EQ(syncNow(a), (PushComplete{1, 0}));
    ASSERT_TRUE(syncNow(b));
    clock->advance(1000);
    deletePermanently(a, id);
    ASSERT_EQ(syncNow(a), (PushComplete{1, 0}));

    clock->advance(1000);
    changeTask(b, id, [](TaskItem& t) { t.notes = QStringLiteral("call first"); });
    server.addFault("PUT", QStringLiteral("tasks/") + id, test::TestServer::Fault::status(503));
    ASSERT_EQ(syncNow(b, true), (PushComplete{0, 1}));
    ASSERT_TRUE(task(b, id)) << "the full download keeps the unsent edit";
    EXPECT_EQ(task(b, id)->model.notes, QStringLiteral("call first"));
    EXPECT_EQ(task(b, id)->sync.syncState, SyncState::created);

    clock->advance(qint64(SyncPolicy().backoffDelay(SyncPolicy().maxFailures) * 1000) + 1000);
    EXPECT_EQ(syncNow(b), (PushComplete{1, 0}));
    ASSERT_TRUE(onServer(id));
    EXPECT_EQ(onServer(id)->value(QStringLiteral("notes")).toString(), QStringLiteral("call first"));
    EXPECT_EQ(task(b, id)->sync.syncState, SyncState::synced);
}

// A task `b` changed and changed back holds nothing of the person's to send: when `a` deleted it for good
// meanwhile, it goes from `b` too and the push says so, rather than coming back on both.
TEST_F(PermanentDeleteTest, ATaskWithoutALocalChangeDeletedForGoodElsewhereGoesHereToo) {
    const QString id = addTask(a, QStringLiteral("Old plan"));
    ASSERT_EQ(syncNow(a), (PushComplete{1, 0}));
    ASSERT_TRUE(syncNow(b));
    clock->advance(1000);
    deletePermanently(a, id);
    ASSERT_EQ(syncNow(a), (PushComplete{1, 0}));

    clock->advance(1000);
    changeTask(b, id, [](TaskItem& t) { t.isFlagged = true; });
    clock->advance(1000);
    changeTask(b, id, [](TaskItem& t) { t.isFlagged = false; });
    EXPECT_EQ(syncNow(b), (PushComplete{0, 0, 1}));
    EXPECT_FALSE(onServer(id)) << "not created again";
    EXPECT_FALSE(task(b, id)) << "gone here as well";
}

} // namespace vorlenk
