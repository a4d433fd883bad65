/*
 * Takes an account store through sign-out, manual sync, discarding flagged rows and account
 * deletion against a test server, then checks the store, the database, the stored session and the
 * sync engine. Sign-out takes two calls when rows exist: requestSignOut() pushes and leaves a
 * prompt, and signOut() answers it with a strategy. The engine, database and server belong to the
 * fixture and are shared by the cases of a table, so the loops stop the engine and empty tables
 * before they build the next store. Where requests are counted, the server's record is cleared
 * after set-up so that set-up traffic does not count.
 */
#include "AccountFixture.h"
#include "support/LogCapture.h"

namespace vorlenk::test {
namespace {

using DetachStrategy = WorkspaceTransition::DetachStrategy;

// An account workspace of alice, signed in, its store started and its first sync done.
class AccountSignOutTest : public AccountFixture {
protected:
    // The order matters: the store reads the workspace row when it is constructed, and start()
    // starts the engine only in an account workspace, so the session and the row must exist before
    // makeStore(). Without the closing idle() the first cycle could still be running when a test
    // adds faults or clears the request record.
    AccountStore& signedIn() {
        storeSession(email);
        bindWorkspace(email);
        AccountStore& account = makeStore();
        account.start();
        idle();
        return account;
    }
};

// With no rows, requestSignOut() alone completes the sign-out. With rows it stops at the Detach
// prompt, still signed in and with the session kept, until signOut() brings the answer. All three
// cases must end in the same signed-out state and differ only in the rows left.
TEST_F(AccountSignOutTest, SignOutPushesFirstThenAsksAboutTheRowsAndEndsLocalWithSyncStopped) {
    const struct {
        const char* what;
        int rows;
        std::optional<DetachStrategy> answer;
        qint64 rowsLeft;
    } cases[] = {
        {"no rows: removed without a question", 0, std::nullopt, 0},
        {"rows kept as a local copy", 2, DetachStrategy::keepLocalCopy, 2},
        {"rows removed", 2, DetachStrategy::remove, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The engine stops first so that no cycle writes while the tables are being emptied. The
        // second case leaves two rows behind, which would otherwise be carried into the third, and
        // a leftover workspace row would decide the mode of the next store.
        runTask(engine->stopAndWait());
        database->writer().write([](Connection& db) {
            db.execute(QStringLiteral("DELETE FROM task"));
            db.execute(QStringLiteral("DELETE FROM workspace"));
        });
        std::vector<QString> ids;
        for (int i = 0; i < c.rows; ++i)
            ids.push_back(addTask(QStringLiteral("Row %1").arg(i)));
        AccountStore& account = signedIn();
        server.clearRequests();

        runTask(account.requestSignOut());
        // The unsent rows went to the server before anything else.
        for (const QString& id : ids)
            EXPECT_TRUE(server.row(QStringLiteral("tasks"), id).has_value());
        if (c.answer) {
            ASSERT_TRUE(account.prompt().has_value());
            EXPECT_TRUE(account.prompt()->is<AccountPrompt::Detach>());
            EXPECT_TRUE(account.isSignedIn());
            EXPECT_TRUE(auth->session().has_value());
            runTask(account.signOut(*c.answer));
        }
        EXPECT_FALSE(account.prompt().has_value());
        EXPECT_FALSE(account.isSignedIn());
        EXPECT_EQ(database->workspace().mode, WorkspaceMode::local);
        EXPECT_FALSE(auth->session().has_value());
        EXPECT_FALSE(engine->isStarted());
        EXPECT_EQ(taskCount(), c.rowsLeft);
        EXPECT_EQ(account.lastError(), std::nullopt);
        // These rows were on the server a moment ago, so finding them as `created` shows that the
        // detach reset their sync state rather than just leaving them in place.
        if (c.rowsLeft > 0) {
            for (const QString& id : ids)
                EXPECT_EQ(task(id)->sync.syncState, SyncState::created) << "a kept row is new again";
        }
        // It stays stopped.
        settle(100);
        // Checked a second time after a pause, since a restart queued on the event loop would not
        // yet show in the checks above.
        EXPECT_FALSE(engine->isStarted());
        EXPECT_FALSE(account.isSignedIn());
    }
}

// A push that fails must not cost the user any rows: the sign-out halts at a FlushFailed prompt
// that carries the number of unsent rows, and the account stays signed in until the user decides.
TEST_F(AccountSignOutTest, ChangesThePushCouldNotSendStopTheSignOutWithTheirCount) {
    AccountStore& account = signedIn();
    addTask(QStringLiteral("Stuck one"));
    addTask(QStringLiteral("Stuck two"));
    addTask(QStringLiteral("Stuck three"));
    TestServer::Fault refuse = TestServer::Fault::status(500);
    refuse.times = -1;
    // The PUT pattern needs the slash after `tasks`, while the POST pattern also matches the bare
    // path, so both ways of sending a row are refused.
    server.addFault(QStringLiteral("PUT"), QStringLiteral("tasks/.*"), refuse);
    server.addFault(QStringLiteral("POST"), QStringLiteral("tasks.*"), refuse);

    runTask(account.requestSignOut());
    ASSERT_TRUE(account.prompt().has_value());
    ASSERT_TRUE(account.prompt()->is<AccountPrompt::FlushFailed>());
    // Three rows were added and none got through, hence 3. The count is of rows, not of failed
    // requests.
    EXPECT_EQ(account.prompt()->as<AccountPrompt::FlushFailed>()->dirty, 3);
    EXPECT_TRUE(account.isSignedIn());
    EXPECT_EQ(taskCount(), 3);
    // Waiting for an answer does not count as busy; the action has ended and a new one may begin.
    EXPECT_FALSE(account.isBusy());

    // Cancel leaves everything; Sign Out Anyway goes on to the local-copy question.
    account.cancelPrompt();
    EXPECT_FALSE(account.prompt().has_value());
    // Called with no prompt open, so it does not depend on the one just cancelled. It passes over
    // the unsent changes but deletes nothing itself: the Detach question still follows, and the
    // strategy given there decides what happens to the rows.
    runTask(account.signOutDiscardingChanges());
    ASSERT_TRUE(account.prompt() && account.prompt()->is<AccountPrompt::Detach>());
    runTask(account.signOut(DetachStrategy::keepLocalCopy));
    EXPECT_FALSE(account.isSignedIn());
    EXPECT_EQ(taskCount(), 3) << "the unsent rows stay here";
}

// A stored session is not enough to sign out of: the workspace mode decides, and here it is local.
TEST_F(AccountSignOutTest, SignOutOfALocalWorkspaceChangesNothing) {
    AccountStore& account = makeStore();
    storeSession(email);
    addTask(QStringLiteral("Local"));
    // Counting the signal also catches a store that turns busy and back within the call, which a
    // look at isBusy() afterwards would miss.
    int busyChanges = 0;
    QObject::connect(&account, &AccountStore::isBusyChanged, [&] { ++busyChanges; });
    runTask(account.requestSignOut());
    EXPECT_EQ(busyChanges, 0);
    EXPECT_FALSE(account.prompt().has_value());
    EXPECT_TRUE(auth->session().has_value());
    EXPECT_EQ(taskCount(), 1);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(AccountSignOutTest, AFailedDetachKeepsTheAccountSignedInWithSyncStopped) {
    AccountStore& account = signedIn();
    addTask(QStringLiteral("Kept"));
    // Lets the new row reach the server first, so that the sign-out arrives at the Detach question
    // and not at FlushFailed.
    idle();
    runTask(account.requestSignOut());
    ASSERT_TRUE(account.prompt() && account.prompt()->is<AccountPrompt::Detach>());
    // The detach's write cannot happen.
    database->writer().write([](Connection& db) { db.execute(QStringLiteral("DROP TABLE sync_cursor")); });
    // Created just before the action, so the single expected message can only come from the failed
    // detach.
    LogCapture log;
    // Removal was asked for, yet one row remains afterwards: a detach that fails must leave the
    // rows, the account mode and the session as they were. Only the prompt is gone and sync stays
    // stopped.
    runTask(account.signOut(DetachStrategy::remove));
    EXPECT_TRUE(account.lastError().has_value());
    EXPECT_EQ(log.containing(QStringLiteral("Account action failed:")).size(), 1);
    EXPECT_FALSE(account.prompt().has_value());
    EXPECT_TRUE(account.isSignedIn());
    EXPECT_EQ(database->workspace().mode, WorkspaceMode::account);
    EXPECT_TRUE(auth->session().has_value());
    EXPECT_FALSE(engine->isStarted());
    EXPECT_EQ(taskCount(), 1);
}

// A null route means that no request at all may be made; otherwise at least one request path must
// begin with the given text.
TEST_F(AccountSignOutTest, SyncNowRunsACycleOnlyInAnAccountWorkspace) {
    const struct {
        const char* what;
        bool account;
        bool full;
        const char* route;
    } cases[] = {
        {"local, normal", false, false, nullptr},
        {"local, full", false, true, nullptr},
        {"account, normal", true, false, "sync/"},
        {"account, full", true, true, "sync/full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        runTask(engine->stopAndWait());
        database->writer().write([](Connection& db) { db.execute(QStringLiteral("DELETE FROM workspace")); });
        AccountStore& account = c.account ? signedIn() : makeStore();
        // The local cases get a session too, so that the silence towards the server is owed to the
        // workspace mode and not to missing credentials.
        if (!c.account)
            storeSession(email);
        // The first sync inside signedIn() has already asked the sync routes; left in the record,
        // those requests would satisfy the check below without a new cycle.
        server.clearRequests();
        runTask(c.full ? account.fullResync() : account.syncNow());
        if (c.route) {
            size_t asked = 0;
            for (const auto& request : server.requests())
                asked += request.path.startsWith(QString::fromLatin1(c.route)) ? 1 : 0;
            // A lower bound, because one cycle may ask several sync routes.
            EXPECT_GE(asked, 1u);
        } else {
            EXPECT_TRUE(server.requests().empty());
        }
    }
}

TEST_F(AccountSignOutTest, ARejectedDiscardIsReportedAndRetryRunsACycle) {
    AccountStore& account = signedIn();
    const QString id = addTask(QStringLiteral("Flagged"), SyncState::updated);
    TestServer::Fault refuse = TestServer::Fault::status(500);
    refuse.times = -1;
    // Discarding a flagged row reads the server's copy of it, so refusing this GET is what makes
    // the discard fail.
    server.addFault(QStringLiteral("GET"), QStringLiteral("tasks/.*"), refuse);
    LogCapture log;
    runTask(
        account.discard({FlaggedRow{EntityKind::tasks, id, QStringLiteral("Flagged"), std::nullopt, false}}));
    ASSERT_TRUE(account.lastError().has_value());
    EXPECT_FALSE(account.lastError()->isEmpty());
    EXPECT_EQ(log.containing(QStringLiteral("Account action failed:")).size(), 1);
    // The faults go so that the retry can succeed, and the record goes so that the sync request
    // counted below comes from retryFlagged() alone.
    server.clearFaults();
    server.clearRequests();
    runTask(account.retryFlagged());
    EXPECT_GE(server.requestCount(QStringLiteral("GET"), QStringLiteral("sync/")), 1u);
}

// An answer that the deletion is scheduled, now or already, detaches the workspace and removes its
// data; a refusal leaves everything. The two replies with status 400 differ in their code and
// message, so status alone cannot decide: `already_cancelled` detaches and `nope` does not.
TEST_F(AccountSignOutTest, DeletingTheAccountMapsTheServersAnswerAndRemovesTheDataOnlyWhenCancelled) {
    const struct {
        const char* what;
        TestServer::Reply reply;
        // Compared whole only where `detached` is true. For the refusal it names just the kind of
        // result, whose message is checked against lastError().
        AccountDeletionResult expected;
        bool detached;
    } cases[] = {
        {"accepted with a message",
         TestServer::Reply::json(200, JsonObject{{"message", "Bye"}}),
         {AccountDeletionResult::Scheduled{QStringLiteral("Bye")}},
         true},
        {"accepted without one",
         TestServer::Reply::json(200, JsonObject{}),
         {AccountDeletionResult::Scheduled{std::nullopt}},
         true},
        {"conflict",
         TestServer::Reply::error(409, QStringLiteral("conflict"), QStringLiteral("Already")),
         {AccountDeletionResult::AlreadyScheduled{QStringLiteral("Already")}},
         true},
        {"already cancelled code",
         TestServer::Reply::error(400, QStringLiteral("already_cancelled"), QStringLiteral("Done")),
         {AccountDeletionResult::AlreadyScheduled{QStringLiteral("Done")}},
         true},
        {"unknown code",
         TestServer::Reply::error(400, QStringLiteral("nope"), QStringLiteral("Refused")),
         {AccountDeletionResult::Failed{}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        runTask(engine->stopAndWait());
        database->writer().write([](Connection& db) {
            db.execute(QStringLiteral("DELETE FROM task"));
            db.execute(QStringLiteral("DELETE FROM workspace"));
        });
        const QString mine = addTask(QStringLiteral("Mine"));
        AccountStore& account = signedIn();
        // The handler keeps its own copy because the server belongs to the fixture and outlives
        // the case table, which is local to this test. Each pass registers the same route again
        // and relies on the newest handler answering.
        const TestServer::Reply reply = c.reply;
        server.route(QStringLiteral("POST"), QStringLiteral("account/cancel"),
                     [reply](const TestServer::Request&) { return reply; });
        server.clearRequests();

        const AccountDeletionResult result =
            runTask(account.deleteAccount(DataDeletionTiming::immediate, std::nullopt));

        const auto sent = server.requests(QStringLiteral("POST"), QStringLiteral("account/cancel"));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].json().value(QStringLiteral("retainOnMailingList")), JsonValue(false));
        // Without feedback the key is left out of the body altogether, not sent as null.
        EXPECT_FALSE(sent[0].json().contains(QStringLiteral("feedback")));
        if (c.detached) {
            EXPECT_EQ(result, c.expected);
            EXPECT_FALSE(account.isSignedIn());
            EXPECT_EQ(taskCount(), 0) << "everything of the account leaves this computer";
            EXPECT_FALSE(auth->session().has_value());
            EXPECT_EQ(account.lastError(), std::nullopt);
        } else {
            ASSERT_NE(result.as<AccountDeletionResult::Failed>(), nullptr);
            EXPECT_EQ(result.as<AccountDeletionResult::Failed>()->message, account.lastError());
            EXPECT_TRUE(account.isSignedIn());
            EXPECT_TRUE(task(mine).has_value());
        }
        EXPECT_FALSE(account.isBusy());
    }
}

// The refusal comes back only in the result. Unlike a refusal by the server, it does not set
// lastError().
TEST_F(AccountSignOutTest, DeletingFromALocalWorkspaceAsksNothingOfTheServer) {
    AccountStore& account = makeStore();
    const AccountDeletionResult result =
        runTask(account.deleteAccount(DataDeletionTiming::immediate, QStringLiteral("bye")));
    EXPECT_EQ(result, (AccountDeletionResult{
                          AccountDeletionResult::Failed{QStringLiteral("Sign in to delete your account.")}}));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(account.lastError(), std::nullopt);
}

// The word is compared as typed, with no trimming and no folding of case: a space on either side
// or one small letter is enough to refuse it.
TEST_F(AccountSignOutTest, OnlyTheExactWordConfirmsADeletion) {
    const struct {
        const char* typed;
        bool confirms;
    } cases[] = {{"DELETE", true},   {"delete", false},  {"Delete", false},
                 {" DELETE", false}, {"DELETE ", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(AccountStore::isDeletionConfirmed(QString::fromLatin1(c.typed)), c.confirms) << c.typed;
}

} // namespace
} // namespace vorlenk::test
