/*
 * Runs complete sync cycles for one or two workspaces against a test server that can refuse,
 * delay, drop or garble its answers. A cycle pushes local changes first and pulls afterwards, so a
 * test can break either half and then compare the rows, their sync states, the engine's status and
 * the server's contents. Backoffs and Retry-After holds follow the fixture's clock, which moves
 * only when a test advances it, while request delays and the client's timeout run in real time.
 * Most tests end with a healthy cycle, because surviving a failure means that the next cycle
 * brings both sides together.
 */
#include "AccountSyncFixture.h"
#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/API/Attachments/AttachmentService.h"
#include "VorlenkCore/API/Attachments/ClientAttachmentAPI.h"
#include "support/EventLoop.h"
#include "support/LogCapture.h"

namespace vorlenk {

namespace {

using test::TestServer;

class SyncEngineRoundTripTest : public test::AccountSyncFixture {
protected:
    // The faults below hold answers back past this.
    SyncEngineRoundTripTest() : AccountSyncFixture(std::chrono::milliseconds(3000)) {}
};

// The status a cycle ended with, as a short text; a clock time is left out.
std::string statusText(const SyncStatus& status) {
    // The visitor names every alternative without a catch-all, so a new status type does not
    // compile until it is given a text here.
    return std::visit(Overloaded{
                          [](const SyncStatus::Idle&) { return std::string("idle"); },
                          [](const SyncStatus::Syncing&) { return std::string("syncing"); },
                          [](const SyncStatus::Synced&) { return std::string("synced"); },
                          [](const SyncStatus::Offline&) { return std::string("offline"); },
                          [](const SyncStatus::Error&) { return std::string("error"); },
                          [](const SyncStatus::AccountNeedsSignIn&) { return std::string("needs sign-in"); },
                          [](const SyncStatus::ClientOutdated& s) {
                              // The version becomes part of the text, so a case can expect "client
                              // outdated 9.9.9". Without one the text ends in a space.
                              return "client outdated " + s.minimumVersion.value_or(QString()).toStdString();
                          },
                      },
                      status.value);
}

} // namespace

// Every way the server misbehaves, while the cycle pushes and while it pulls: the cycle ends as the
// failure calls for, no local change is lost or doubled, and the next cycle against a healthy server
// leaves the workspace holding exactly the server's rows with every local edit on the server.
TEST_F(SyncEngineRoundTripTest, EveryServerFaultDuringPushOrPullLosesNothingAndTheNextCycleConverges) {
    using Fault = TestServer::Fault;
    // Keeps the fault active until clearFaults. That is why the dropped connection case fails all
    // three pushes, {0, 3}, while faults left at their default hit a single request.
    const auto lasting = [](Fault fault) {
        fault.times = -1; // the client sends again a request whose connection drops before any answer
        return fault;
    };
    const Fault pastTimeout = Fault::delayed(std::chrono::milliseconds(3500)); // the client waits 3 s
    const Fault outdated = Fault::status(426, {{ClientIdentity::minimumVersionHeader, "9.9.9"}});
    struct Case {
        const char* what;
        // "push": the row upserts misbehave; "pull": the snapshot and delta routes do.
        const char* phase;
        // Empty for the case that breaks no route and changes the data generation instead.
        std::optional<Fault> fault;
        bool generationChanges;
        // Rows sent, then rows failed. Rows that were not tried appear in neither number: of three
        // changes, a 503 with Retry-After stops the push at the first, giving {0, 1}, and a 426
        // halts it without counting a failure, giving {0, 0}.
        PushComplete pushed;
        std::string status;
    };
    // A failed push still ends as synced, since the pull runs after it; the 426 is the exception
    // because it halts the cycle. In the pull cases all three changes are already out, hence {3,
    // 0}. There a truncated answer reads as offline, like a lost connection, while a malformed one
    // is an error.
    const std::vector<Case> cases = {
        {"500", "push", Fault::status(500), false, {2, 1}, "synced"},
        {"503 with Retry-After",
         "push",
         Fault::status(503, {{"Retry-After", "120"}}),
         false,
         {0, 1},
         "synced"},
        {"429 with Retry-After",
         "push",
         Fault::status(429, {{"Retry-After", "120"}}),
         false,
         {0, 1},
         "synced"},
        {"426 naming a version", "push", outdated, false, {0, 0}, "client outdated 9.9.9"},
        {"dropped connection", "push", lasting(Fault::drop()), false, {0, 3}, "synced"},
        {"delay past the timeout", "push", pastTimeout, false, {2, 1}, "synced"},
        {"malformed JSON", "push", Fault::malformed(), false, {2, 1}, "synced"},
        {"truncated JSON", "push", Fault::truncated(), false, {2, 1}, "synced"},
        {"500", "pull", Fault::status(500), false, {3, 0}, "error"},
        {"503 with Retry-After",
         "pull",
         Fault::status(503, {{"Retry-After", "120"}}),
         false,
         {3, 0},
         "error"},
        {"429 with Retry-After",
         "pull",
         Fault::status(429, {{"Retry-After", "120"}}),
         false,
         {3, 0},
         "error"},
        {"426 naming a version", "pull", outdated, false, {3, 0}, "client outdated 9.9.9"},
        {"dropped connection", "pull", lasting(Fault::drop()), false, {3, 0}, "offline"},
        {"delay past the timeout", "pull", pastTimeout, false, {3, 0}, "offline"},
        {"malformed JSON", "pull", Fault::malformed(), false, {3, 0}, "error"},
        {"truncated JSON", "pull", Fault::truncated(), false, {3, 0}, "offline"},
        {"data generation changed", "push and pull", std::nullopt, true, {3, 0}, "synced"},
    };
    // Lives outside the loop because the server keeps its generation from case to case; only the
    // case that changes it raises the number.
    qint64 generation = 1;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.phase) + ": " + c.what);
        server.clearFaults();
        // A new database file per case gives a workspace without holds, halts or failure counts.
        // The server is shared, so this workspace also downloads the rows of earlier cases.
        const Device d = device(QStringLiteral("fault-%1.sqlite").arg(++n));
        // A synced row edited locally, and two new ones: three local changes to push.
        const QString edited = addTask(d, QStringLiteral("Synced %1").arg(n));
        // Makes the row known to both sides before the fault, so that the rename below is an
        // update and not a create.
        ASSERT_EQ(syncNow(d), (PushComplete{1, 0}));
        // Gives the rename a later time than the sync that just stored the row.
        clock->advance(1000);
        renameTask(d, edited, QStringLiteral("Edited %1").arg(n));
        const QString first = addTask(d, QStringLiteral("First %1").arg(n));
        const QString second = addTask(d, QStringLiteral("Second %1").arg(n));
        const std::map<QString, QString> local = {{edited, QStringLiteral("Edited %1").arg(n)},
                                                  {first, QStringLiteral("First %1").arg(n)},
                                                  {second, QStringLiteral("Second %1").arg(n)}};
        if (c.fault && std::string(c.phase) == "push")
            server.addFault("PUT", "tasks/[^/]+", *c.fault);
        // Covers the full snapshot and the delta, so the fault strikes whichever of the two the
        // cycle asks for.
        if (c.fault && std::string(c.phase) == "pull")
            server.addFault("GET", "sync/(full|changes)", *c.fault);
        if (c.generationChanges)
            server.setDataGeneration(++generation);
        clock->advance(1000);

        EXPECT_EQ(syncNow(d), c.pushed);
        EXPECT_EQ(statusText(d.engine->status()), c.status);
        for (const auto& [id, title] : local) {
            const auto row = task(d, id);
            ASSERT_TRUE(row) << "no local change is lost";
            EXPECT_EQ(row->model.title, title);
            // A row left in flight would not be picked up as pending, but would have to wait until
            // it is old enough to be recovered.
            EXPECT_NE(row->sync.syncState, SyncState::inflight);
        }

        // A healthy server, after any hold the server asked for and any halt.
        server.clearFaults();
        // Sets the number that the case ended with, so the healthy cycle does not meet another
        // generation change.
        server.setDataGeneration(generation);
        d.engine->stop();
        // One second longer than the 120 seconds asked for by the Retry-After cases.
        clock->advance(121'000);
        // For the plain 500 during the push two of three rows went out, so 3 - 2 = 1 is sent now.
        // After a pull fault nothing is left and the result is {0, 0}.
        EXPECT_EQ(syncNow(d), (PushComplete{3 - c.pushed.synced, 0})) << "what was left unsent goes now";
        EXPECT_EQ(statusText(d.engine->status()), "synced");

        // Both sides are collected into maps keyed by id, so the comparison does not depend on the
        // order in which rows are returned.
        std::map<QString, QString> onServer;
        for (const JsonObject& row : server.rows(QStringLiteral("tasks")))
            onServer[row.value(QStringLiteral("id")).toString()] =
                row.value(QStringLiteral("title")).toString();
        const std::map<QString, QString> inWorkspace = d.database->reader().read([](Connection& db) {
            std::map<QString, QString> rows;
            for (const TaskItem& t : TableRows::fetchAll<TaskItem>(db))
                rows[t.id.rawValue] = t.title;
            return rows;
        });
        EXPECT_EQ(inWorkspace, onServer);
        // The subscript adds an empty title for an id the server lacks, which then fails as a
        // mismatch. As it can change the map, this loop has to follow the comparison of the two
        // maps.
        for (const auto& [id, title] : local)
            EXPECT_EQ(onServer[id], title) << "every local edit reached the server";
        for (const auto& [id, title] : local)
            EXPECT_EQ(task(d, id)->sync.syncState, SyncState::synced);
    }
}

// A create the server stored whose answer never arrived: the next healthy cycle leaves the row once on
// the server and once in the workspace, for rows pushed by the cycle and for attachments uploaded by the
// attachment drain.
TEST_F(SyncEngineRoundTripTest, ACreateStoredButUnansweredExistsOnceAfterTheNextHealthyCycle) {
    server.setListsAttachments(true);
    // The reminder and the attachment below both belong to this task, so it has to be on the
    // server before any fault is set.
    const QString taskId = addTask(a, QStringLiteral("Call the bank"));
    ASSERT_EQ(syncNow(a), (PushComplete{1, 0}));

    // The table name is placed in the text because SQL cannot bind an identifier as a parameter.
    // The result can be dereferenced since COUNT yields a number even for an empty table.
    const auto localCount = [&](const QString& table) {
        return a.database->reader().read([&](Connection& db) {
            return *db.fetchValue(QStringLiteral(R"(SELECT COUNT(*) FROM "%1")").arg(table)).integer();
        });
    };
    const auto attachments = AttachmentService::make(a.database, AttachmentByteStore{dir.file("Attachments")},
                                                     std::make_shared<ClientAttachmentAPI>(client), clock);
    const auto attach = [&] {
        const AttachmentAttachResult result = attachments->attach(
            {AttachmentDraft{QStringLiteral("scan.pdf"), QStringLiteral("application/pdf"),
                             AttachmentDraft::Data{QByteArray("%PDF-1.7")}}},
            AttachmentOwner::task(ID<TaskItem>(taskId)));
        EXPECT_EQ(result.attached.size(), 1u);
        // Attaching starts an upload by itself. Waiting for it to end makes sure that the attempt
        // has met the fault before the loop clears it.
        EXPECT_TRUE(test::waitUntil([&] { return !attachments->isDraining(); }));
    };
    // method and route say where the answer gets lost, create makes the local row, and onServer
    // and table say where the two copies are counted.
    struct Case {
        const char* what;
        const char* method;
        const char* route;
        std::function<void()> create;
        std::function<size_t()> onServer;
        const char* table;
    };
    const std::vector<Case> cases{
        {"task push", "PUT", "tasks/[^/]+", [&] { addTask(a, QStringLiteral("Pay rent")); },
         [&] { return server.rows(QStringLiteral("tasks")).size(); }, "task"},
        {"reminder push", "POST", "tasks/[^/]+/reminders",
         [&] {
             Reminder reminder;
             reminder.id = ID<Reminder>(newId());
             reminder.taskId = ID<TaskItem>(taskId);
             reminder.scheduledAt = clock->now().addSecs(3600);
             reminder.createdAt = clock->now();
             reminder.updatedAt = clock->now();
             a.database->writer().write([&](Connection& db) {
                 SyncedKind<Reminder>::save(db, {reminder, SyncMeta::fresh(clock->now())});
             });
         },
         [&] { return server.reminders(taskId).size(); }, "reminder"},
        {"attachment drain", "POST", "attachments", attach, [&] { return server.attachments().size(); },
         "attachment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts are taken before each create, because rows from the setup and from earlier cases
        // remain on both sides.
        const size_t serverBefore = c.onServer();
        const qint64 localBefore = localCount(QString::fromLatin1(c.table));
        server.addFault(c.method, c.route, TestServer::Fault::storedThenDropped());
        c.create();
        syncNow(a);
        server.clearFaults();
        // Lets the retry delay of the failed attempt pass; without it the resend would not be due
        // yet.
        clock->advance(30'000);
        // Attachments are sent by their own drain and not by the cycle's push, so they need this
        // separate retry.
        test::runTask(attachments->drainPending({}));
        syncNow(a);
        syncNow(a);
        EXPECT_EQ(c.onServer(), serverBefore + 1) << "stored once";
        EXPECT_EQ(localCount(QString::fromLatin1(c.table)), localBefore + 1) << "one row per create";
    }
    // The service works on the fixture's database and clock, so it is stopped while both still
    // exist.
    attachments->stop();
}

// Takes one task from a to b and an edit of it back to a, checking after each step that both the
// title and the synced state arrived.
TEST_F(SyncEngineRoundTripTest, ATaskPushedFromOneWorkspaceArrivesInTheOtherAndAnEditComesBack) {
    const QString id = addTask(a, QStringLiteral("Buy milk"));

    EXPECT_EQ(syncNow(a), (PushComplete{1, 0}));
    EXPECT_EQ(task(a, id)->sync.syncState, SyncState::synced);
    ASSERT_TRUE(server.row(QStringLiteral("tasks"), id));
    // Compares only which alternative is held, because a synced status also carries a time that
    // would make the full values differ.
    EXPECT_EQ(a.engine->status().value.index(), SyncStatus{SyncStatus::Synced{}}.value.index());

    // Nothing to push on this side; the cycle still pulls, and that brings the task.
    EXPECT_EQ(syncNow(b), (PushComplete{0, 0}));
    ASSERT_TRUE(task(b, id));
    EXPECT_EQ(task(b, id)->model.title, QStringLiteral("Buy milk"));
    EXPECT_EQ(task(b, id)->sync.syncState, SyncState::synced);

    renameTask(b, id, QStringLiteral("Buy oat milk"));
    EXPECT_EQ(syncNow(b), (PushComplete{1, 0}));
    syncNow(a);
    EXPECT_EQ(task(a, id)->model.title, QStringLiteral("Buy oat milk"));
    EXPECT_EQ(task(a, id)->sync.syncState, SyncState::synced);
    // The second pull of each workspace was a delta from its cursor, not another snapshot.
    EXPECT_EQ(server.requestCount("GET", "sync/full"), 2u);
    EXPECT_GE(server.requestCount("GET", "sync/changes"), 2u);
}

TEST_F(SyncEngineRoundTripTest, AReminderIsCreatedUnderItsTaskAndTravelsInsideItsTask) {
    const QString taskId = addTask(a, QStringLiteral("Call the bank"));
    const QString reminderId = newId();
    // Makes the server store the reminder under an id of its own, so the client has to adopt an id
    // different from the one it created.
    server.assignReminderId(reminderId, QStringLiteral("srv-") + reminderId);
    Reminder reminder;
    reminder.id = ID<Reminder>(reminderId);
    reminder.taskId = ID<TaskItem>(taskId);
    reminder.scheduledAt = clock->now().addSecs(3600);
    reminder.message = QStringLiteral("Before noon");
    reminder.createdAt = clock->now();
    reminder.updatedAt = clock->now();
    SyncMeta unsent;
    unsent.syncState = SyncState::created;
    unsent.locallyModifiedAt = clock->now();
    a.database->writer().write([&](Connection& db) { SyncedKind<Reminder>::save(db, {reminder, unsent}); });

    // The task and the reminder go out in one cycle. The task has to be first, because the
    // reminder's route contains the task's id.
    EXPECT_EQ(syncNow(a), (PushComplete{2, 0}));
    ASSERT_EQ(server.reminders(taskId).size(), 1u);
    const QString serverId = QStringLiteral("srv-") + reminderId;
    auto stored = [&](const Device& on, const QString& id) {
        return on.database->reader().read(
            [&](Connection& db) { return SyncWriter::fetch<Reminder>(db, id); });
    };
    // The local row changes its key and is not copied: were the old id still present, the reminder
    // would exist twice.
    EXPECT_FALSE(stored(a, reminderId)) << "moved to the server's id";
    ASSERT_TRUE(stored(a, serverId));
    EXPECT_EQ(stored(a, serverId)->sync.syncState, SyncState::synced);

    // This workspace never saw the client's id; it receives the reminder as part of the task,
    // under the server's id.
    syncNow(b);
    ASSERT_TRUE(stored(b, serverId));
    EXPECT_EQ(stored(b, serverId)->model.message, QStringLiteral("Before noon"));
    EXPECT_EQ(stored(b, serverId)->model.taskId, ID<TaskItem>(taskId));
}

TEST_F(SyncEngineRoundTripTest, AChangedDataGenerationReloadsEverythingAfterPushingLocalChanges) {
    const QString gone = addTask(a, QStringLiteral("Replaced on the server"));
    syncNow(a);
    EXPECT_EQ(cursor(a).dataGeneration, 1);
    server.removeRow(QStringLiteral("tasks"), gone);
    const QString pending = addTask(a, QStringLiteral("Written meanwhile"));
    server.setDataGeneration(2);
    // Moves the clock on from the first download, so that lastFullFetch equal to the current time
    // further down can only come from the reload.
    clock->advance(60'000);
    test::LogCapture log;

    syncNow(a);

    EXPECT_EQ(log.containing(QStringLiteral("Data generation 1 → 2: resync")).size(), 1);
    EXPECT_FALSE(task(a, gone)) << "a synced row the new snapshot lacks goes";
    ASSERT_TRUE(task(a, pending));
    EXPECT_EQ(task(a, pending)->sync.syncState, SyncState::synced) << "pushed before the reload";
    EXPECT_TRUE(server.row(QStringLiteral("tasks"), pending));
    EXPECT_EQ(cursor(a).dataGeneration, 2);
    EXPECT_EQ(cursor(a).lastFullFetch, clock->now());
    // Ranks are frozen while everything is reloaded, so the freeze has to be lifted by the time
    // the cycle ends.
    EXPECT_FALSE(a.database->ranksFrozen());
}

// The cursor remembers which rank bucket the workspace is in. A delta row from another bucket
// cannot be ordered among the local ones, so the whole workspace is loaded anew and the cursor
// moves to the new bucket.
TEST_F(SyncEngineRoundTripTest, ADeltaPageRankedInAnotherBucketReloadsEverythingUnderTheRankFreeze) {
    syncNow(a);
    EXPECT_EQ(cursor(a).rankEpoch, RankBucket::zero) << "adopted from the status";
    const QString moved = newId();
    // The digit before the bar is the bucket. This row is in one while the cursor is still at
    // zero, and that difference sets off the reload.
    server.putRow(QStringLiteral("tasks"),
                  JsonObject{{"id", moved}, {"title", "Reordered"}, {"order", "1|hzzzzz"}});
    test::LogCapture log;

    syncNow(a);

    EXPECT_EQ(log.containing(QStringLiteral("Rank epoch 0 → 1: resync")).size(), 1);
    EXPECT_EQ(cursor(a).rankEpoch, RankBucket::one);
    EXPECT_TRUE(task(a, moved));
    EXPECT_FALSE(a.database->ranksFrozen());
}

// The hold belongs to the engine and not to the refused row: the second task was never tried, yet
// it waits just as long.
TEST_F(SyncEngineRoundTripTest, RetryAfterHoldsPushesBackUntilTheServersTimeHasPassed) {
    const QString first = addTask(a, QStringLiteral("First"));
    const QString second = addTask(a, QStringLiteral("Second"));
    server.addFault("PUT", "tasks/[^/]+", TestServer::Fault::status(429, {{"Retry-After", "120"}}));

    EXPECT_EQ(syncNow(a), (PushComplete{0, 1}));
    EXPECT_EQ(a.engine->pushHoldUntil(), clock->now().addSecs(120));
    EXPECT_EQ(server.requestCount("PUT", "tasks/"), 1u) << "the push stopped at the first refusal";
    for (const QString& id : {first, second}) {
        const auto row = task(a, id);
        EXPECT_EQ(row->sync.syncState, SyncState::created) << "nothing is left in flight";
        EXPECT_FALSE(server.row(QStringLiteral("tasks"), id));
    }
    // The order of the two pushes is left open, so the sum is checked: one row was refused and the
    // other was not touched.
    EXPECT_EQ(task(a, first)->sync.failureCount + task(a, second)->sync.failureCount, 1);
    EXPECT_TRUE(std::holds_alternative<SyncStatus::Synced>(a.engine->status().value)) << "the pull still ran";

    // A cycle inside the hold does not end it: pushes wait for the whole 120 seconds.
    for (int seconds : {60, 30, 29}) {
        clock->advance(seconds * 1000);
        EXPECT_EQ(syncNow(a), (PushComplete{0, 0}));
        EXPECT_EQ(server.requestCount("PUT", "tasks/"), 1u);
    }

    clock->advance(2'000);
    EXPECT_EQ(syncNow(a), (PushComplete{2, 0}));
    EXPECT_TRUE(server.row(QStringLiteral("tasks"), first));
    EXPECT_TRUE(server.row(QStringLiteral("tasks"), second));
    EXPECT_FALSE(a.engine->pushHoldUntil());
}

TEST_F(SyncEngineRoundTripTest, AWaitBeyondTheLongestBackoffHoldsPushesForTheLongestBackoff) {
    // A number too large for a double, a finite but enormous one, and a date in the far future.
    // Each is cut down to the same 300 seconds.
    for (const char* header : {"32e91919", "1e12", "Fri, 31 Dec 9999 23:59:59 GMT"}) {
        SCOPED_TRACE(header);
        const QString id = addTask(a, QStringLiteral("Held"));
        server.addFault("PUT", "tasks/[^/]+", TestServer::Fault::status(429, {{"Retry-After", header}}));

        syncNow(a);
        EXPECT_EQ(a.engine->pushHoldUntil(), clock->now().addSecs(300));

        // One second past the 300 second cap, so the hold is over and the row can go.
        clock->advance(301'000);
        syncNow(a);
        EXPECT_TRUE(server.row(QStringLiteral("tasks"), id)) << "pushed once the longest backoff has passed";
        EXPECT_FALSE(a.engine->pushHoldUntil());
    }
}

TEST_F(SyncEngineRoundTripTest, ASessionTheServerNoLongerAcceptsSignsOutAndHaltsTheEngine) {
    const QString id = addTask(a, QStringLiteral("Unsent"));
    // Expired ID tokens alone would be replaced by a refresh. Revoking the refresh tokens too
    // makes that refresh fail, which ends the session.
    server.expireIdTokens();
    for (const QString& token : server.validRefreshTokens())
        server.revokeRefreshToken(token);
    test::LogCapture log;
    // Starts the engine instead of asking for one cycle, so the test can watch it halt by itself:
    // isStarted turns false without a call to stop.
    a.engine->start();

    ASSERT_TRUE(test::waitUntil([&] { return !a.engine->isStarted(); }));
    EXPECT_EQ(a.engine->status(), SyncStatus{SyncStatus::AccountNeedsSignIn{}});
    EXPECT_FALSE(auth->session()) << "the refused refresh signed out";
    EXPECT_FALSE(log.containing(QStringLiteral("Session invalidated")).isEmpty());
    const auto row = task(a, id);
    EXPECT_EQ(row->sync.syncState, SyncState::created);
    EXPECT_EQ(row->sync.failureCount, 0) << "a refused session is no failure of the row";
    EXPECT_EQ(syncNow(a), std::nullopt) << "a halted engine admits nothing";

    // Signing in again starts the engine, which admits cycles again and sends what waited.
    test::runTask(auth->signIn(email, QStringLiteral("correct horse")));
    a.engine->start();
    ASSERT_TRUE(test::waitUntil([&] { return server.row(QStringLiteral("tasks"), id).has_value(); }));
    // The server has the row before the client has dealt with the answer and finished its pull, so
    // the status is read only once the cycle is over.
    ASSERT_TRUE(test::waitUntil([&] { return !a.engine->isRunning(); }));
    EXPECT_EQ(statusText(a.engine->status()), "synced");
    EXPECT_TRUE(a.engine->isStarted());
}

TEST_F(SyncEngineRoundTripTest, ACycleCancelledWhileARowIsOutLeavesEveryRowPendingAndTheNextCycleSendsThem) {
    const QString first = addTask(a, QStringLiteral("First"));
    const QString second = addTask(a, QStringLiteral("Second"));
    // Two seconds stay below the client's timeout of three, so the request is ended by the
    // cancellation and not by a timeout.
    server.addFault("PUT", "tasks/[^/]+", TestServer::Fault::delayed(std::chrono::milliseconds(2000)));
    a.engine->start();
    // Waits until the first row is really on its way. Cancelling earlier would not cover a row in
    // flight.
    ASSERT_TRUE(test::waitUntil([&] { return server.requestCount("PUT", "tasks/") == 1; }));

    a.engine->cancelCycle();
    ASSERT_TRUE(test::waitUntil([&] { return !a.engine->isRunning(); }));

    EXPECT_EQ(a.engine->status(), SyncStatus{}) << "the status from before the cycle is shown again";
    // One row was out and the other had not been tried. Both return to created with no failure
    // counted, because a cancellation says nothing about the row.
    for (const QString& id : {first, second}) {
        const auto row = task(a, id);
        EXPECT_EQ(row->sync.syncState, SyncState::created);
        EXPECT_EQ(row->sync.failureCount, 0);
    }
    a.engine->stop();
    server.clearFaults();
    EXPECT_EQ(syncNow(a), (PushComplete{2, 0}));
}

TEST_F(SyncEngineRoundTripTest, AnEditMadeWhileItsRowIsOutIsKeptAndPushedNext) {
    const QString id = addTask(a, QStringLiteral("Draft"));
    server.addFault("PUT", "tasks/[^/]+", TestServer::Fault::delayed(std::chrono::milliseconds(500)));
    clock->advance(1000);
    // The task is kept and not awaited yet, so the test can rename the row while the server holds
    // back its answer.
    auto running = a.engine->syncNow(false);
    ASSERT_TRUE(test::waitUntil([&] { return server.requestCount("PUT", "tasks/") == 1; }));
    // The rename needs a later time than the version already sent, which is how the two can be
    // told apart.
    clock->advance(1000);
    renameTask(a, id, QStringLiteral("Final"));

    EXPECT_EQ(test::runTask(std::move(running)), (PushComplete{1, 0}));
    EXPECT_EQ(task(a, id)->model.title, QStringLiteral("Final"));
    // The answer acknowledged only the title that was sent. Marking the row as synced here would
    // leave the later title unsent for good.
    EXPECT_EQ(task(a, id)->sync.syncState, SyncState::updated);

    syncNow(a);
    EXPECT_EQ(server.row(QStringLiteral("tasks"), id)->value(QStringLiteral("title")).toString(),
              QStringLiteral("Final"));
    EXPECT_EQ(task(a, id)->sync.syncState, SyncState::synced);
}

TEST_F(SyncEngineRoundTripTest, AFailureHalfwayLosesNoChange) {
    const QString first = addTask(a, QStringLiteral("First"));
    const QString second = addTask(a, QStringLiteral("Second"));
    const QString third = addTask(a, QStringLiteral("Third"));
    // Without a Retry-After header a 503 fails just the row it hits, and the push goes on to the
    // other two.
    server.addFault("PUT", "tasks/[^/]+", TestServer::Fault::status(503));
    server.addFault("GET", "sync/full", TestServer::Fault::status(500));

    EXPECT_EQ(syncNow(a), (PushComplete{2, 1}));
    EXPECT_TRUE(std::holds_alternative<SyncStatus::Error>(a.engine->status().value));
    int pending = 0;
    for (const QString& id : {first, second, third}) {
        const auto row = task(a, id);
        EXPECT_NE(row->sync.syncState, SyncState::inflight);
        // Which row met the fault depends on the push order, so the loop finds it by its state and
        // the count afterwards makes sure that there was exactly one.
        if (row->sync.syncState == SyncState::created) {
            ++pending;
            EXPECT_EQ(row->sync.failureCount, 1);
            EXPECT_TRUE(row->sync.lastError);
        }
    }
    EXPECT_EQ(pending, 1);
    EXPECT_FALSE(cursor(a).lastSyncTime) << "the failed pull moved nothing";

    // Ten seconds are longer than the wait after a single failure, so the row is due again.
    clock->advance(10'000);
    EXPECT_EQ(syncNow(a), (PushComplete{1, 0}));
    for (const QString& id : {first, second, third})
        EXPECT_TRUE(server.row(QStringLiteral("tasks"), id));
    syncNow(b);
    for (const QString& id : {first, second, third})
        EXPECT_TRUE(task(b, id));
}

TEST_F(SyncEngineRoundTripTest, APullStopsOnItsPageBudgetAndTheNextOneContinuesFromThere) {
    // Gives this workspace its cursor first, so the tasks made below reach it as a delta in pages.
    syncNow(b);
    const QString first = addTask(a, QStringLiteral("One"));
    const QString second = addTask(a, QStringLiteral("Two"));
    const QString third = addTask(a, QStringLiteral("Three"));
    syncNow(a);
    // One row per page turns the three new tasks into three pages, so a budget of two pages brings
    // two tasks and leaves one.
    server.setPageSize(1);

    const auto outcome = test::runTask(
        b.engine->runCycle(SyncTrigger::normal, SyncBudget::make(2, std::nullopt, true, true, false), false));

    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->stop, SyncStop::pageBudget);
    EXPECT_TRUE(outcome->pulled);
    // Stopping on the budget is no failure: the status is synced although a page is still waiting.
    EXPECT_TRUE(std::holds_alternative<SyncStatus::Synced>(outcome->status.value));
    int arrived = 0;
    for (const QString& id : {first, second, third})
        arrived += task(b, id) ? 1 : 0;
    EXPECT_EQ(arrived, 2);
    EXPECT_FALSE(cursor(b).changeToken) << "a cursor between pages is never skipped";

    // The page size is still one, and this cycle brings the task that was left over.
    syncNow(b);
    for (const QString& id : {first, second, third})
        EXPECT_TRUE(task(b, id));
}

TEST_F(SyncEngineRoundTripTest, ADeltaTheServerNoLongerServesFallsBackToTheFullSnapshot) {
    const QString kept = addTask(a, QStringLiteral("Kept"));
    const QString gone = addTask(a, QStringLiteral("Gone from the server"));
    syncNow(a);
    server.removeRow(QStringLiteral("tasks"), gone);
    const QString arrived = newId();
    server.putRow(QStringLiteral("tasks"), JsonObject{{"id", arrived}, {"title", "From elsewhere"}});
    const QString unsent = addTask(a, QStringLiteral("Unsent"));
    // The code in the body, since_too_old, marks this 400 as a cursor the server cannot serve, and
    // the engine answers it with a full snapshot in the same cycle.
    server.addFault("GET", "sync/changes",
                    TestServer::Fault::status(
                        400, {}, TestServer::Reply::error(400, QStringLiteral("since_too_old")).body));
    test::LogCapture log;

    // Pushes left out, so the unsent row is still local when the snapshot lands.
    const auto outcome = test::runTask(a.engine->runCycle(
        SyncTrigger::normal, SyncBudget::make(10, std::nullopt, false, true, false), false));

    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->pulled);
    EXPECT_EQ(
        log.containing(QStringLiteral("Delta cursor too old; falling back to the full snapshot")).size(), 1);
    EXPECT_FALSE(task(a, gone)) << "a synced row the snapshot lacks goes";
    EXPECT_TRUE(task(a, kept));
    EXPECT_TRUE(task(a, arrived));
    EXPECT_TRUE(task(a, unsent)) << "an unsent row stays";
}

// Builds a bare cycle and calls pushRow directly, so the rows need not be found in the database
// first. The ids are new and match no stored row, so there is nothing to send for them.
TEST_F(SyncEngineRoundTripTest, ARowThatCannotBeSentFailsInsteadOfCountingAsPushed) {
    SyncCycle cycle;
    cycle.database = a.database;
    cycle.api = std::make_shared<ClientSyncAPI>(client);
    cycle.clock = clock;
    server.clearRequests();
    const std::vector<PendingPush> rows{
        {EntityKind::tasks, newId(), false, std::nullopt, std::nullopt, std::nullopt},
        {EntityKind::reminders, newId(), false, std::nullopt, std::nullopt, std::nullopt},
        {EntityKind::reminders, newId(), true, std::nullopt, std::nullopt, std::nullopt},
        {EntityKind::reminders, newId(), false, newId(), std::nullopt, std::nullopt},
    };
    for (const PendingPush& row : rows) {
        SCOPED_TRACE(row.id.toStdString());
        // The exception matters to the caller: a quiet return would let the row be counted as
        // pushed.
        EXPECT_THROW(test::runTask(
                         cycle.pushRow(row, EntityTable::registry().value(row.kind), SyncState::created, {})),
                     std::runtime_error);
    }
    // The failure comes before the network is touched, so the server's log stays empty for all
    // four rows.
    EXPECT_TRUE(server.requests().empty());
}

} // namespace vorlenk
