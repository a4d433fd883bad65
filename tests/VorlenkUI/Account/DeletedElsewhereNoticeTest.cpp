#include "AccountFixture.h"
#include "VorlenkUI/Account/SyncStatusPresentation.h"

namespace vorlenk::test {
namespace {

using DeletedElsewhereNoticeTest = AccountFixture;

// A task changed and changed back here that another computer deleted for good reaches the account store as
// a row removed here, which the window tells in a notice; the server is not given the task again.
TEST_F(DeletedElsewhereNoticeTest, AnUndoneEditOfATaskDeletedForGoodElsewhereEndsInANotice) {
    storeSession(email);
    bindWorkspace(email);
    AccountStore& account = makeStore();
    account.start();
    ASSERT_TRUE(waitUntil([&] { return account.syncedAt().has_value(); }));
    const QString id = addTask(QStringLiteral("Old plan"));
    runTask(account.syncNow());
    ASSERT_TRUE(waitUntil([&] { return server.row(QStringLiteral("tasks"), id).has_value(); }));
    idle();

    // Deleted for good on the other computer.
    server.removeRow(QStringLiteral("tasks"), id);
    for (const QString& title : {QStringLiteral("Old plan, revised"), QStringLiteral("Old plan")}) {
        clock->advance(1000);
        database->writer().write([&](Connection& db) {
            auto row = SyncWriter::fetch<TaskItem>(db, id);
            ASSERT_TRUE(row);
            row->model.title = title;
            row->sync.markLocallyModified(clock->now());
            SyncedKind<TaskItem>::save(db, *row);
        });
    }
    runTask(account.syncNow());
    ASSERT_TRUE(waitUntil([&] { return account.lastPush() && account.lastPush()->deletedElsewhere == 1; }));
    EXPECT_EQ(deletedElsewhereNotice(account.lastPush()->deletedElsewhere),
              QStringLiteral("An item was deleted on another computer and removed here"));
    EXPECT_FALSE(task(id));
    EXPECT_FALSE(server.row(QStringLiteral("tasks"), id));
    EXPECT_TRUE(account.flagged().empty());
}

} // namespace
} // namespace vorlenk::test
