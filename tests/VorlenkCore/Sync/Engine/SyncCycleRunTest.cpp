/*
 * Runs single sync cycles and checks the housekeeping around push and pull: a local workspace
 * makes no requests, rows stuck in flight are requeued before the push, and expired Trash is swept
 * after the pull. Rows are put into the wanted state and age directly in the database, then the
 * log, the rows and the server are compared.
 */
#include "AccountSyncFixture.h"
#include "support/LogCapture.h"

namespace vorlenk {

namespace {

class SyncCycleRunTest : public test::AccountSyncFixture {
protected:
    void edit(const Device& on, const QString& id, const std::function<void(Synced<TaskItem>&)>& change) {
        on.database->writer().write([&](Connection& db) {
            auto row = SyncWriter::fetch<TaskItem>(db, id);
            ASSERT_TRUE(row);
            change(*row);
            SyncedKind<TaskItem>::save(db, *row);
        });
    }
};

} // namespace

TEST_F(SyncCycleRunTest, ALocalWorkspaceEndsIdleWithoutAskingTheServerAnything) {
    a.database->updateWorkspace([](WorkspaceRecord& record) {
        record.mode = WorkspaceMode::local;
        record.accountEmail.reset();
        record.accountUserId.reset();
    });
    addTask(a, QStringLiteral("Stays here"));
    // Forgets whatever was requested while the fixture was set up, so that the empty log below
    // speaks for this cycle alone.
    server.clearRequests();

    const auto outcome =
        test::runTask(a.engine->runCycle(SyncTrigger::normal, SyncBudget::unbounded(), false));

    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, SyncCycle::Outcome::empty({SyncStatus::Idle{}}));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(SyncCycleRunTest, RowsStuckInFlightGoBackToTheQueueBeforeThePush) {
    // Past the start's first cycle, which takes back every row in flight whatever its age.
    syncNow(a);
    const QString first = addTask(a, QStringLiteral("First"));
    const QString second = addTask(a, QStringLiteral("Second"));
    const QString recent = addTask(a, QStringLiteral("Recent"));
    for (const QString& id : {first, second})
        edit(a, id, [&](Synced<TaskItem>& row) {
            row.sync.syncState = SyncState::inflight;
            // Thirty seconds in flight counts as stuck and the five seconds further down do not;
            // the limit lies between them.
            row.sync.inflightSince = clock->now().addSecs(-30);
        });
    edit(a, recent, [&](Synced<TaskItem>& row) {
        row.sync.syncState = SyncState::inflight;
        row.sync.inflightSince = clock->now().addSecs(-5);
    });
    test::LogCapture log;

    // Both recovered rows are requeued and sent within the same cycle.
    EXPECT_EQ(syncNow(a), (PushComplete{2, 0}));

    EXPECT_EQ(log.containing(QStringLiteral("Recovered 2 interrupted push(es)")).size(), 1);
    EXPECT_TRUE(server.row(QStringLiteral("tasks"), first));
    EXPECT_TRUE(server.row(QStringLiteral("tasks"), second));
    EXPECT_EQ(task(a, recent)->sync.syncState, SyncState::inflight) << "not stuck yet";
}

TEST_F(SyncCycleRunTest, ExpiredTrashTheServerHasSeenIsSweptAfterThePull) {
    syncNow(a);
    const QString expired = addTask(a, QStringLiteral("Trashed long ago"));
    const QString recent = addTask(a, QStringLiteral("Trashed lately"));
    const QString unsent = addTask(a, QStringLiteral("Trashed long ago, edited since"));
    // The server has all three, as rows synced before they were trashed.
    ASSERT_EQ(syncNow(a), (PushComplete{3, 0}));
    // The retention limit lies between 29 and 31 days. The lambda copies days and state by name
    // because structured bindings could not be captured directly before C++20.
    for (const auto& [id, days, state] :
         {std::tuple{expired, 31, SyncState::synced}, std::tuple{recent, 29, SyncState::synced},
          std::tuple{unsent, 31, SyncState::updated}})
        edit(a, id, [&, days = days, state = state](Synced<TaskItem>& row) {
            row.model.isTrashed = true;
            row.model.rare.set(&TaskRareFields::trashedAt, clock->now().addDays(-days));
            row.sync.syncState = state;
            row.sync.lastSyncedAt = clock->now();
        });
    // Keeps the edited row unsent. If its push succeeded it would be synced by the time of the
    // sweep, and would go as well.
    server.addFault("PUT", "tasks/[^/]+", test::TestServer::Fault::status(503));
    test::LogCapture log;

    syncNow(a);

    EXPECT_EQ(log.containing(QStringLiteral("Swept 1 expired Trash row(s)")).size(), 1);
    EXPECT_FALSE(task(a, expired));
    EXPECT_TRUE(task(a, recent));
    EXPECT_TRUE(task(a, unsent)) << "a row with changes not yet pushed is never swept";
}

} // namespace vorlenk
