/*
 * Follows an account store from construction through start, reload and stop, and checks what it
 * takes from the workspace row, when sync starts and when the tag shortcut refresh is asked for.
 * Construction reads the row once, start() begins to observe the database, and reloadWorkspace()
 * reads the row again at once. After a reload that changes the workspace, the store awaits that
 * same workspace from its observation and ignores other states until it appears. Much of this
 * arrives through the event loop, so the tests wait for values, or for a fixed time where nothing
 * may happen.
 */
#include "AccountFixture.h"
#include "VorlenkUI/Account/SidebarFooterModel.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"

namespace vorlenk::test {
namespace {

using AccountStoreLifecycleTest = AccountFixture;

// The mode alone decides whether the store is signed in: an account row without an e-mail still
// counts. Two of the four cases are account workspaces, and even there construction must not start
// the engine.
TEST_F(AccountStoreLifecycleTest, ConstructionReadsTheWorkspaceRowAndStartsNothing) {
    const struct {
        const char* what;
        std::optional<WorkspaceMode> mode;
        std::optional<QString> email;
        bool signedIn;
    } cases[] = {
        {"no row yet", std::nullopt, std::nullopt, false},
        {"local row", WorkspaceMode::local, std::nullopt, false},
        {"account row", WorkspaceMode::account, QStringLiteral("alice@example.test"), true},
        {"account row without e-mail", WorkspaceMode::account, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        database->writer().write([](Connection& db) { db.execute(QStringLiteral("DELETE FROM workspace")); });
        // Without a mode no row is written, so the store meets an empty table and has to fall back
        // on a local workspace.
        if (c.mode)
            database->updateWorkspace([&](WorkspaceRecord& record) {
                record.mode = *c.mode;
                record.accountEmail = c.email;
            });
        AccountStore& account = makeStore();
        EXPECT_EQ(account.isSignedIn(), c.signedIn);
        EXPECT_EQ(account.email(), c.email);
        EXPECT_EQ(account.environment(), APIEnvironment::dev);
        EXPECT_FALSE(account.isStarted());
        EXPECT_FALSE(account.showsWelcome());
        EXPECT_FALSE(engine->isStarted());
        EXPECT_EQ(account.syncStatus(), SyncStatus{});
        EXPECT_FALSE(account.prompt());
        EXPECT_TRUE(account.isOnline());
    }
}

TEST_F(AccountStoreLifecycleTest, AnUnreadableWorkspaceRowIsLoggedAndTakenAsLocal) {
    bindWorkspace(email);
    // Written as plain SQL, because a WorkspaceRecord can hold only a valid mode. bindWorkspace()
    // has to come first, as the UPDATE needs a row to spoil.
    database->writer().write(
        [](Connection& db) { db.execute(QStringLiteral("UPDATE workspace SET mode = 'sideways'")); });
    // Must exist before makeStore(), since the row is read, and the failure logged, during
    // construction.
    LogCapture log;
    AccountStore& account = makeStore();
    EXPECT_FALSE(account.isSignedIn());
    EXPECT_EQ(account.email(), std::nullopt);
    // The whole record falls back to the default. The e-mail in the spoiled row was still readable
    // but is not kept.
    EXPECT_EQ(account.workspace(), WorkspaceRecord::defaultFor(APIEnvironment::dev));
    EXPECT_EQ(log.containing(QStringLiteral("workspace read failed")).size(), 1);
}

TEST_F(AccountStoreLifecycleTest, StartObservesOnceAndStartsSyncOnlyInAnAccountWorkspace) {
    const struct {
        const char* what;
        bool account;
    } cases[] = {{"local workspace", false}, {"account workspace", true}};
    // The local case has to come first: the workspace row is not reset between passes, so an
    // account row would stay for a later one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        runTask(engine->stopAndWait());
        if (c.account) {
            storeSession(email);
            bindWorkspace(email);
        }
        AccountStore& account = makeStore();
        int refreshes = 0;
        account.setTagShortcutRefresh([&] { ++refreshes; });
        ASSERT_TRUE(postedEventsRun());
        EXPECT_EQ(refreshes, 0) << "nothing is asked of the server before the store starts";
        account.start();
        EXPECT_TRUE(account.isStarted());
        EXPECT_EQ(engine->isStarted(), c.account);
        // A second start() must change nothing; if it observed or asked again, the refresh would
        // run twice.
        account.start();
        ASSERT_TRUE(postedEventsRun());
        EXPECT_EVENTUALLY_EQ(refreshes, c.account ? 1 : 0);
        if (c.account) {
            ASSERT_TRUE(waitUntil([&] { return account.syncedAt().has_value(); }));
            EXPECT_EQ(account.lastSuccessfulSync(), account.syncedAt());
            EXPECT_TRUE(account.lastPush().has_value());
        }
        account.stop();
        EXPECT_FALSE(account.isStarted());
    }
}

TEST_F(AccountStoreLifecycleTest, StartKeepsAKnownLastSyncAndOtherwiseReadsTheLastPull) {
    storeSession(email);
    bindWorkspace(email);
    {
        // A first run pulls once.
        AccountStore& first = makeStore();
        first.start();
        ASSERT_TRUE(waitUntil([&] { return first.syncedAt().has_value(); }));
        idle();
        first.stop();
        // With the store and the engine both stopped, no later pull can move the recorded time
        // between reading it here and comparing it below.
        runTask(engine->stopAndWait());
    }
    const std::optional<QDateTime> pulled = AccountState::lastPullTime(*database);
    ASSERT_TRUE(pulled.has_value());
    AccountStore& account = makeStore();
    EXPECT_EQ(account.lastSuccessfulSync(), std::nullopt);
    // Offline before the start, since otherwise the start would sync at once and a newer time
    // could replace the one read from the database.
    engine->setOnline(false);
    account.start();
    EXPECT_EQ(account.lastSuccessfulSync(), pulled);
}

// The store must not be thrown back by an observation that is older than its own switch. Until a
// state shows both the awaited mode and the awaited e-mail, each state is dropped whole, its
// pending count included.
TEST_F(AccountStoreLifecycleTest, TheAccountStateOfTheDatabaseIsFollowedUnlessAnOwnSwitchAwaitsConfirmation) {
    AccountStore& account = makeStore();
    // The store's own switch to the account, before it observes anything.
    bindWorkspace(email);
    account.reloadWorkspace();
    ASSERT_TRUE(account.isSignedIn());
    ASSERT_EQ(account.awaitedTransition(), (AccountStore::AwaitedTransition{WorkspaceMode::account, email}));
    // The database still shows the local workspace when the observation begins: ignored whole.
    database->updateWorkspace([](WorkspaceRecord& record) {
        record.mode = WorkspaceMode::local;
        record.accountEmail.reset();
    });
    account.start();
    // Gives the ignored state a pending count of 1, so that a pending() of 0 proves the state was
    // dropped as a whole and not just its mode.
    addTask(QStringLiteral("Unsent"));
    // A fixed wait, because there is no event to wait for when the right outcome is that nothing
    // changes.
    settle(300);
    EXPECT_TRUE(account.isSignedIn());
    EXPECT_EQ(account.pending(), 0) << "the pending count of an ignored state is not taken either";
    EXPECT_TRUE(account.awaitedTransition().has_value());

    // The same mode with another e-mail is not the awaited workspace either.
    database->updateWorkspace([](WorkspaceRecord& record) {
        record.mode = WorkspaceMode::account;
        record.accountEmail = QStringLiteral("bob@example.test");
    });
    settle(300);
    EXPECT_EQ(account.email(), email);
    EXPECT_EQ(account.pending(), 0);

    // The state that shows the awaited workspace is believed, and everything after it.
    bindWorkspace(email);
    // The pending count is the sign to wait for: mode and e-mail already have their final values,
    // so they cannot show that the state was taken.
    ASSERT_TRUE(waitUntil([&] { return account.pending() == 1; }));
    EXPECT_FALSE(account.awaitedTransition());
    EXPECT_TRUE(account.isSignedIn());
    // Nothing is awaited any more, so a change made straight in the database is followed without a
    // reload.
    database->updateWorkspace([](WorkspaceRecord& record) { record.accountEmail = QStringLiteral("x@y.z"); });
    ASSERT_TRUE(waitUntil([&] { return account.email() == QStringLiteral("x@y.z"); }));
}

TEST_F(AccountStoreLifecycleTest, ReloadingALocalWorkspaceForgetsTheLastSync) {
    AccountStore& account = makeStore();
    bindWorkspace(email);
    account.reloadWorkspace();
    storeSession(email);
    account.start();
    ASSERT_TRUE(waitUntil([&] { return account.lastSuccessfulSync().has_value(); }));
    // No cycle may still be running, or its end could set the last sync again after the reload has
    // cleared it.
    idle();
    // Only the mode changes and the row keeps its e-mail, so it is the local mode that makes the
    // store forget its last sync.
    database->updateWorkspace([](WorkspaceRecord& record) { record.mode = WorkspaceMode::local; });
    account.reloadWorkspace();
    EXPECT_FALSE(account.isSignedIn());
    EXPECT_EQ(account.lastSuccessfulSync(), std::nullopt);
}

TEST_F(AccountStoreLifecycleTest, OnlyAChangedReachabilityReachesTheEngine) {
    AccountStore& account = makeStore();
    int changes = 0;
    QObject::connect(&account, &AccountStore::isOnlineChanged, [&] { ++changes; });
    const struct {
        // The store begins online, so the first step changes nothing. Going offline makes the
        // count 1, repeating it leaves 1, and coming back makes it 2.
        bool online;
        int changes;
    } steps[] = {{true, 0}, {false, 1}, {false, 1}, {true, 2}};
    for (const auto& step : steps) {
        account.setOnline(step.online);
        EXPECT_EVENTUALLY_EQ(account.isOnline(), step.online);
        EXPECT_EVENTUALLY_EQ(engine->isOnline(), step.online);
        EXPECT_EQ(changes, step.changes);
    }
}

// The sidebar footer's sync glyph says its status under the pointer too, and offline that the changes
// wait on this computer.
TEST_F(AccountStoreLifecycleTest, TheFooterGlyphsToolTipSaysWhatOfflineMeans) {
    storeSession(email);
    bindWorkspace(email);
    AccountStore& account = makeStore();
    SidebarFooterModel footer(account);
    account.start();
    idle();
    EXPECT_FALSE(footer.glyphToolTip().isEmpty());
    EXPECT_EQ(footer.glyphToolTip(), footer.glyphLabel());
    account.setOnline(false);
    // The footer hears of the change later than the call, so the test waits for the symbol before
    // it reads the text. Online the tool tip equals the label; offline a second line is added.
    ASSERT_TRUE(waitUntil([&] { return footer.glyphSymbol() == QStringLiteral("wifi.slash"); }));
    EXPECT_EQ(footer.glyphToolTip(),
              QStringLiteral("Offline\nChanges are kept on this computer until you are back online."));
}

TEST_F(AccountStoreLifecycleTest, TheLeaderIsAskedForOnlyWhenAnAccountWorkspaceAppearsAfterTheStart) {
    AccountStore& account = makeStore();
    int refreshes = 0;
    account.setTagShortcutRefresh([&] { ++refreshes; });
    account.start();
    const struct {
        const char* what;
        WorkspaceMode mode;
        std::optional<QString> email;
        // A running total, not a count for the step: only the move from local to account adds one,
        // and changing accounts or leaving for local adds none.
        int refreshes;
    } steps[] = {
        {"local to local", WorkspaceMode::local, std::nullopt, 0},
        {"local to account", WorkspaceMode::account, QStringLiteral("alice@example.test"), 1},
        {"account to another account", WorkspaceMode::account, QStringLiteral("bob@example.test"), 1},
        {"account to local", WorkspaceMode::local, std::nullopt, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Worked out before the update, because after the reload the store's workspace equals the
        // step. For `local to local` it is false: there is no transition to wait for.
        const bool changes =
            account.workspace().mode != step.mode || account.workspace().accountEmail != step.email;
        database->updateWorkspace([&](WorkspaceRecord& record) {
            record.mode = step.mode;
            record.accountEmail = step.email;
        });
        account.reloadWorkspace();
        // Lets queued work run first, so that a refresh too many has had its chance to show in the
        // total.
        ASSERT_TRUE(postedEventsRun());
        EXPECT_EVENTUALLY_EQ(refreshes, step.refreshes);
        // A person switches workspaces seconds apart: the next step comes once the store's observation has
        // seen this one, so that no state it read before stands for the next step's.
        if (changes)
            ASSERT_TRUE(waitUntil([&] { return !account.awaitedTransition(); }));
    }
}

TEST_F(AccountStoreLifecycleTest, BecomingActiveSyncsOnlyAnAccountWorkspace) {
    const struct {
        const char* what;
        bool account;
        bool syncs;
    } cases[] = {{"local", false, false}, {"account", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.account) {
            storeSession(email);
            bindWorkspace(email);
        }
        AccountStore& account = makeStore();
        int refreshes = 0;
        account.setTagShortcutRefresh([&] { ++refreshes; });
        server.clearRequests();
        // The store has not been started, and still an account workspace syncs when the
        // application becomes active.
        account.applicationDidBecomeActive();
        // The pause lets a cycle begin and awaitIdle() then lets it end; asking for idleness at
        // once could return before anything had started.
        settle(100);
        runTask(engine->awaitIdle(false));
        EXPECT_EQ(server.requestCount(QStringLiteral("GET"), QStringLiteral("sync/")) > 0, c.syncs);
        // The service depends on the workspace mode and not on the start, so it is there even
        // though start() was never called.
        EXPECT_EQ(account.followUpTemplateService().has_value(), c.account);
        // Not started: the leader waits for the start.
        EXPECT_EQ(refreshes, 0);
    }
}

} // namespace
} // namespace vorlenk::test
