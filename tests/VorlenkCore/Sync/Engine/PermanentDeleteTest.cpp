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
// editing it, does not create it again on either computer: it goes from `b` too, and the push says so.
TEST_F(PermanentDeleteTest, ARestoreOrAnEditOfATaskDeletedForGoodElsewhereRemovesItHere) {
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
        EXPECT_EQ(syncNow(b), (PushComplete{1, 0, 1}));
        EXPECT_FALSE(onServer(id)) << "not created again";
        EXPECT_FALSE(task(b, id)) << "gone here as well";
        EXPECT_TRUE(onServer(kept)->value(QStringLiteral("isFlagged")).toBool());
        EXPECT_EQ(task(b, kept)->sync.syncState, SyncState::synced);
        ASSERT_TRUE(syncNow(a));
        EXPECT_FALSE(task(a, id));
    }
}

} // namespace vorlenk
