/*
 * Runs real engines against a controllable test server and checks what they report outward: status
 * and push streams, change counts, flagged rows, refresh outcomes and background state. Most tests
 * follow one path: prepare rows or server faults, start the engine or request a cycle, wait for a
 * condition, then read streams, logs or request counts. Delayed faults hold a cycle open so that a
 * second call lands while it runs. Streams are subscribed before the engine starts, so its first
 * events are not missed. Where a test claims that nothing further happens, it lets time pass
 * before counting.
 */
#include "AccountSyncFixture.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "support/EventLoop.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/UnprivilegedScope.h"

namespace vorlenk {

namespace {

using test::runTask;
using test::TestServer;

class SyncEngineSignalsTest : public test::AccountSyncFixture {
protected:
    // Cycles run: every cycle that gets past its session step asks the server for its status.
    size_t cycles() const {
        // The sum equals the number of cycles only while a cycle asks with one of the two verbs,
        // not both.
        return server.requestCount("HEAD", "sync/status") + server.requestCount("GET", "sync/status");
    }
};

// Takes only what is queued now: pending() is checked before each next(), so it never blocks on a
// status still to come, and an empty stream gives an empty vector. Wait for the expected status
// before calling it, or it may be left out.
std::vector<SyncStatus> drain(UpdateStream<SyncStatus>& stream) {
    std::vector<SyncStatus> seen;
    while (stream.pending() > 0)
        seen.push_back(runTask(stream.next()));
    return seen;
}

// Another transport of the sync routes: it hands every call to the HTTP one, so it syncs for real, but
// it is not the HTTP client itself.
class RelaySyncAPI final : public RemoteSyncAPI {
public:
    // inner must not be null; the calls below dereference it unchecked.
    explicit RelaySyncAPI(std::shared_ptr<RemoteSyncAPI> inner) : inner_(std::move(inner)) {}

    // None of these overrides is a coroutine. Each returns the inner transport's task directly, so
    // results, exceptions and the stop token pass through unaltered.
    QCoro::Task<SyncStatusWire> status(std::stop_token stop) override { return inner_->status(stop); }
    QCoro::Task<SyncPageWire> changes(QDateTime since, std::stop_token stop) override {
        return inner_->changes(std::move(since), stop);
    }
    QCoro::Task<SyncPageWire> full(std::stop_token stop) override { return inner_->full(stop); }
    QCoro::Task<EntityWire> upsert(EntityKind kind, QString id, EntityPayload payload,
                                   std::stop_token stop) override {
        return inner_->upsert(kind, std::move(id), std::move(payload), stop);
    }
    QCoro::Task<> deleteRecord(EntityKind kind, QString id, std::stop_token stop) override {
        return inner_->deleteRecord(kind, std::move(id), stop);
    }
    QCoro::Task<EntityWire> fetchOne(EntityKind kind, QString id, std::stop_token stop) override {
        return inner_->fetchOne(kind, std::move(id), stop);
    }
    QCoro::Task<ReminderWire> createReminder(QString taskId, ReminderWritePayload payload,
                                             std::stop_token stop) override {
        return inner_->createReminder(std::move(taskId), std::move(payload), stop);
    }
    QCoro::Task<ReminderWire> updateReminder(QString taskId, QString id, ReminderWritePayload payload,
                                             std::stop_token stop) override {
        return inner_->updateReminder(std::move(taskId), std::move(id), std::move(payload), stop);
    }
    QCoro::Task<> deleteReminder(QString taskId, QString id, std::stop_token stop) override {
        return inner_->deleteReminder(std::move(taskId), std::move(id), stop);
    }
    QCoro::Task<EmptyTrashWire> emptyTrash(std::stop_token stop) override { return inner_->emptyTrash(stop); }
    QCoro::Task<AccountCancellationWire> cancelAccount(AccountCancellationRequest request,
                                                       std::stop_token stop) override {
        return inner_->cancelAccount(std::move(request), stop);
    }
    QCoro::Task<RecurrenceReply> putRecurrence(ID<TaskItem> urlId, RecurrenceWriteBody body,
                                               std::stop_token stop) override {
        return inner_->putRecurrence(std::move(urlId), std::move(body), stop);
    }
    QCoro::Task<RecurrenceStopReply> stopRecurrence(ID<TaskItem> templateId, bool trashOpen,
                                                    std::stop_token stop) override {
        return inner_->stopRecurrence(std::move(templateId), trashOpen, stop);
    }
    QCoro::Task<TaskWire> getRecurrenceTemplate(ID<TaskItem> id, std::stop_token stop) override {
        return inner_->getRecurrenceTemplate(std::move(id), stop);
    }

private:
    std::shared_ptr<RemoteSyncAPI> inner_;
};

} // namespace

// The follow-up templates are offered over the HTTP client only: an engine whose sync routes go through
// another transport has no template service, even though that transport reaches the same server.
TEST_F(SyncEngineSignalsTest, FollowUpTemplatesNeedTheHTTPClientItself) {
    auto database = AppDatabase::atPath(dir.file(QStringLiteral("relay.sqlite")), APIEnvironment::dev);
    // Done before the engine is built, so it finds an account workspace that belongs to the same
    // user as the session it is given.
    database->updateWorkspace([&](WorkspaceRecord& record) {
        record.mode = WorkspaceMode::account;
        record.accountEmail = email;
        record.accountUserId = auth->session()->userId;
    });
    // The relay wraps the fixture's own client, so the transport's type is the only thing that
    // differs from an ordinary device's route to the server.
    auto relay = std::make_shared<RelaySyncAPI>(std::make_shared<ClientSyncAPI>(client));
    auto engine = SyncEngine::make(database, relay, auth, {}, clock);
    engines.push_back(engine);
    // Pairing the two by hand lets the fixture's helpers work on this engine as on any other
    // device.
    const Device relayed{database, engine};

    const QString id = addTask(relayed, QStringLiteral("Through the relay"));
    engine->start();
    // This sync and the row on the server prove the relayed engine works, so the missing template
    // service below cannot be blamed on a broken setup.
    EXPECT_TRUE(syncNow(relayed)) << "the relay syncs";
    EXPECT_TRUE(server.row(QStringLiteral("tasks"), id));

    EXPECT_FALSE(engine->followUpTemplateService());
    // The counterpart: the fixture's own device does have the service.
    EXPECT_TRUE(a.engine->followUpTemplateService());
}

// Needs no fixture, as there is neither a server nor an account. Queries return an empty answer,
// while operations that only make sense against a server throw.
TEST(SyncEngineLocalOnlyTest, AnEngineWithoutAnAccountCountsChangesAndNeverSyncs) {
    auto engine = SyncEngine::localOnly();
    EXPECT_EQ(engine->status(), SyncStatus{});
    EXPECT_TRUE(engine->isOnline());
    EXPECT_FALSE(engine->isStarted());
    EXPECT_FALSE(engine->lastPushComplete());
    EXPECT_TRUE(engine->isLocalOnly());

    engine->start();
    // Changes are counted even though start() had no effect: two calls give 2.
    engine->noteChange();
    engine->noteChange();
    EXPECT_FALSE(engine->isStarted());
    EXPECT_EQ(engine->pendingChangeCount(), 2);

    // No value means that no cycle ran. A cycle that ran with nothing to send would give
    // PushComplete{0, 0} instead.
    EXPECT_EQ(runTask(engine->syncNow(true)), std::nullopt);
    EXPECT_EQ(runTask(engine->retryFlagged()), std::nullopt);
    EXPECT_TRUE(engine->flaggedRows().empty());
    EXPECT_EQ(runTask(engine->refresh(SyncTrigger::normal, SyncBudget::unbounded(), {})),
              RefreshOutcome{RefreshOutcome::Skipped{}});
    EXPECT_EQ(runTask(engine->backgroundSyncState()), BackgroundSyncState::localOnly());
    // Callers must be ready for APIError here; these two do not quietly do nothing.
    EXPECT_THROW(runTask(engine->emptyTrashRemotely()), APIError);
    EXPECT_THROW(runTask(engine->discard({FlaggedRow{}})), APIError);
    EXPECT_FALSE(engine->followUpTemplateService());
}

TEST_F(SyncEngineSignalsTest, StreamsStartWithTheCurrentStatusAndNeverRepeatOne) {
    // The two streams differ at subscription: the status stream opens with the current value,
    // while the push stream stays empty until a cycle completes.
    auto statuses = a.engine->statusUpdates();
    auto pushes = a.engine->pushCompletions();
    EXPECT_EQ(drain(statuses), std::vector<SyncStatus>{SyncStatus{}});
    EXPECT_EQ(pushes.pending(), 0u);

    a.engine->setOnline(false); // not started: nothing to say yet
    a.engine->start();
    ASSERT_TRUE(test::waitUntil([&] { return statuses.pending() > 0; }));
    // Lets events already posted be delivered, so a repeated Offline would be in the queue when it
    // is drained.
    ASSERT_TRUE(test::postedEventsRun());
    EXPECT_EQ(drain(statuses), std::vector<SyncStatus>{SyncStatus{SyncStatus::Offline{}}});
    EXPECT_EQ(runTask(a.engine->syncNow(false)), std::nullopt) << "offline admits nothing";
    EXPECT_EQ(statuses.pending(), 0u) << "offline is not sent twice";

    // Going online starts a cycle by itself; nothing here asks for one.
    a.engine->setOnline(true);
    ASSERT_TRUE(test::waitUntil([&] { return a.engine->lastPushComplete().has_value(); }));
    const auto seen = drain(statuses);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], SyncStatus{SyncStatus::Syncing{}});
    // Only the alternative is checked, so whatever Synced carries does not matter.
    EXPECT_TRUE(std::holds_alternative<SyncStatus::Synced>(seen[1].value));
    // A cycle with no rows to send still publishes a completion. The first number counts rows
    // pushed, the second rows refused, as the flagged row test shows with {0, 2}.
    EXPECT_EQ(runTask(pushes.next()), (PushComplete{0, 0}));
    a.engine->stop();
}

TEST_F(SyncEngineSignalsTest, RequestsWhileACycleRunsBecomeOneRerunWhichIsFullWhenAnyWas) {
    // Both verbs are delayed because the status may be asked with either. The 300 ms keep the
    // first cycle open while the three requests below arrive.
    server.addFault("HEAD", "sync/status", TestServer::Fault::delayed(std::chrono::milliseconds(300)));
    server.addFault("GET", "sync/status", TestServer::Fault::delayed(std::chrono::milliseconds(300)));
    a.engine->start();
    ASSERT_TRUE(test::waitUntil([&] { return a.engine->isRunning(); }));
    // Read while the first cycle is still held at its status request, before its own full pull.
    // That is why the count must grow by two and not by one.
    const size_t fullBefore = server.requestCount("GET", "sync/full");

    // A request made during a cycle returns at once without a result of its own. The full one sits
    // in the middle, so the test also shows that a later normal request does not downgrade the
    // rerun.
    EXPECT_EQ(runTask(a.engine->runCycle(SyncTrigger::normal, SyncBudget::unbounded(), false)), std::nullopt);
    EXPECT_EQ(runTask(a.engine->runCycle(SyncTrigger::full, SyncBudget::unbounded(), false)), std::nullopt);
    EXPECT_EQ(runTask(a.engine->runCycle(SyncTrigger::normal, SyncBudget::unbounded(), false)), std::nullopt);

    ASSERT_TRUE(test::waitUntil([&] { return cycles() == 2 && !a.engine->isRunning(); }));
    // Gives an unwanted third cycle time to appear before the exact count.
    test::settle(100);
    EXPECT_EQ(cycles(), 2u) << "one rerun for three requests";
    EXPECT_EQ(server.requestCount("GET", "sync/full"), fullBefore + 2) << "the first pull and the full rerun";
    a.engine->stop();
}

TEST_F(SyncEngineSignalsTest, ABurstOfLocalChangesRunsOneCycleAfterTheLastOne) {
    SyncEngine::Configuration quick;
    quick.debounce = std::chrono::milliseconds(100);
    Device c = device(QStringLiteral("c.sqlite"), quick);
    c.engine->start();
    // The cycle caused by start() has to finish first, or it would be counted as part of the
    // burst.
    ASSERT_TRUE(test::waitUntil([&] { return c.engine->lastPushComplete().has_value(); }));
    const size_t before = cycles();

    addTask(c, QStringLiteral("One"));
    c.engine->noteChange();
    addTask(c, QStringLiteral("Two"));
    c.engine->noteChange();
    // A third note without a third row: the pending count follows calls, so it is 3, while the
    // push below sends 2 rows.
    c.engine->noteChange();
    EXPECT_EQ(c.engine->pendingChangeCount(), 3);

    ASSERT_TRUE(test::waitUntil([&] { return c.engine->lastPushComplete() == PushComplete{2, 0}; }));
    // Three times the debounce, so a second cycle set off by an earlier note would show up.
    test::settle(300);
    EXPECT_EQ(cycles(), before + 1);
    c.engine->stop();
}

TEST_F(SyncEngineSignalsTest, StopDuringACycleShowsIdleButStillDeliversItsPushCounts) {
    addTask(a, QStringLiteral("Out"));
    server.addFault("GET", "sync/full", TestServer::Fault::delayed(std::chrono::milliseconds(300)));
    auto statuses = a.engine->statusUpdates();
    auto pushes = a.engine->pushCompletions();
    test::LogCapture log;
    a.engine->start();
    // The push comes before the pull, so once the full request is seen the row is already on the
    // server and the cycle is held at its pull.
    ASSERT_TRUE(test::waitUntil([&] { return server.requestCount("GET", "sync/full") == 1; }));

    // Waits for the cycle to wind down; the checks below read its final state straight away.
    runTask(a.engine->stopAndWait());

    EXPECT_FALSE(a.engine->isRunning());
    EXPECT_EQ(a.engine->status(), SyncStatus{});
    EXPECT_EQ(runTask(pushes.next()), (PushComplete{1, 0}));
    EXPECT_EQ(a.engine->lastPushComplete(), (PushComplete{1, 0}));
    const auto seen = drain(statuses);
    // Only the last status matters. The stream opened with one, so the list cannot be empty.
    EXPECT_EQ(seen.back(), SyncStatus{});
    EXPECT_EQ(log.containing(QStringLiteral("Sync cycle ended by stop(); 1 pushed")).size(), 1);
}

TEST_F(SyncEngineSignalsTest, AStartInTheBackgroundWaitsForTheForeground) {
    SyncEngine::Configuration background;
    background.startsInForeground = false;
    Device c = device(QStringLiteral("c.sqlite"), background);
    c.engine->start();
    // Time for a cycle to start if the background setting were ignored. The engine counts as
    // started and yet has pushed nothing.
    test::settle(100);
    EXPECT_TRUE(c.engine->isStarted());
    EXPECT_FALSE(c.engine->lastPushComplete());

    c.engine->setForeground(true);
    ASSERT_TRUE(test::waitUntil([&] { return c.engine->lastPushComplete().has_value(); }));
    c.engine->stop();
}

// A workspace file that stopped taking writes since it was opened is reported read-only, so background
// work pulls without pushing; an ordinary one is not.
TEST_F(SyncEngineSignalsTest, TheBackgroundStateSaysWhenTheWorkspaceFileCanOnlyBeRead) {
    EXPECT_FALSE(runTask(a.engine->backgroundSyncState()).isReadOnly);
    const QString path = a.database->pool()->path();
    // Kept so that the exact permissions can be put back.
    const QFile::Permissions writable = QFile::permissions(path);
    {
        // Permission bits do not bind a process with root rights, so without this scope the file
        // would still look writable when the tests run as root.
        test::UnprivilegedScope unprivileged(dir.path());
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser));
        const BackgroundSyncState state = runTask(a.engine->backgroundSyncState());
        EXPECT_EQ(state.mode, WorkspaceMode::account);
        EXPECT_TRUE(state.isReadOnly);
        ASSERT_TRUE(QFile::setPermissions(path, writable));
    }
    // The answer goes false, true, false with the permissions, so it is worked out on each call
    // and not remembered from the opening.
    EXPECT_FALSE(runTask(a.engine->backgroundSyncState()).isReadOnly);
}

TEST_F(SyncEngineSignalsTest, ABackgroundRefreshPreemptsAForegroundCycleAndMapsItsOutcome) {
    EXPECT_EQ(runTask(a.engine->backgroundSyncState()).mode, WorkspaceMode::account);
    EXPECT_TRUE(a.engine->followUpTemplateService()) << "over the HTTP client";
    server.addFault("GET", "sync/full", TestServer::Fault::delayed(std::chrono::milliseconds(500)));
    test::LogCapture log;
    a.engine->start();
    ASSERT_TRUE(test::waitUntil([&] { return server.requestCount("GET", "sync/full") == 1; }));

    // Unlike the runCycle() requests above, which fold into a rerun, this cancels the running
    // cycle and then does its own work to completion.
    const RefreshOutcome outcome =
        runTask(a.engine->refresh(SyncTrigger::normal, SyncBudget::unbounded(), {}));

    EXPECT_EQ(outcome, RefreshOutcome{RefreshOutcome::Completed{}});
    EXPECT_EQ(
        log.containing(QStringLiteral("Background routine: cancelling the running foreground cycle")).size(),
        1);
    EXPECT_TRUE(runTask(a.engine->backgroundSyncState()).lastFullFetch);
    a.engine->stop();

    // A deadline never downloads a snapshot: a refresh that would need one stops on its budget.
    Device c = device(QStringLiteral("c.sqlite"));
    const RefreshOutcome bounded = runTask(c.engine->refresh(
        SyncTrigger::normal, SyncBudget::refresh(clock->now(), SyncBudget::backgroundWindow), {}));
    EXPECT_EQ(bounded, RefreshOutcome{RefreshOutcome::StoppedOnBudget{}});
}

TEST_F(SyncEngineSignalsTest, FlaggedRowsAreListedRetriedAndDiscarded) {
    const QString kept = addTask(a, QStringLiteral("Server has it"));
    // Puts the first row on the server, so the two refusals below cover both an edit of a known
    // row and the creation of a new one.
    syncNow(a);
    renameTask(a, kept, QStringLiteral("Refused edit"));
    const QString unknown = addTask(a, QStringLiteral("Never created"));
    // A fault is used up by one matching request, so two are needed for two rows, and the later
    // retry meets none.
    server.addFault("PUT", "tasks/[^/]+", TestServer::Fault::status(422));
    server.addFault("PUT", "tasks/[^/]+", TestServer::Fault::status(422));

    EXPECT_EQ(syncNow(a), (PushComplete{0, 2}));
    const std::vector<FlaggedRow> flagged = a.engine->flaggedRows();
    ASSERT_EQ(flagged.size(), 2u) << "a refused row is flagged at once";

    test::LogCapture log;
    // Both rows now get through, which leaves the server with the title "Refused edit". That is
    // the version a discard brings back further down.
    EXPECT_EQ(runTask(a.engine->retryFlagged()), (PushComplete{2, 0}));
    EXPECT_EQ(log.containing(QStringLiteral("Retrying 2 flagged row(s)")).size(), 1);
    EXPECT_TRUE(a.engine->flaggedRows().empty());

    // Discarding: the server's version comes back for a row it has; a row it never had goes.
    renameTask(a, kept, QStringLiteral("Local only"));
    const QString never = addTask(a, QStringLiteral("Never sent"));
    for (const QString& id : {kept, never})
        a.database->writer().write([&](Connection& db) {
            auto row = SyncWriter::fetch<TaskItem>(db, id);
            // Five recorded failures are enough for a row to be listed as flagged, which saves
            // provoking refusals from the server again.
            row->sync.failureCount = 5;
            SyncedKind<TaskItem>::save(db, *row);
        });
    ASSERT_EQ(a.engine->flaggedRows().size(), 2u);
    runTask(a.engine->discard(a.engine->flaggedRows()));
    // Not "Server has it": the retry had already replaced that title on the server.
    EXPECT_EQ(task(a, kept)->model.title, QStringLiteral("Refused edit"));
    EXPECT_EQ(task(a, kept)->sync.syncState, SyncState::synced);
    EXPECT_FALSE(task(a, never));
    EXPECT_TRUE(a.engine->flaggedRows().empty());
    (void)unknown;
}

TEST_F(SyncEngineSignalsTest, AnEditThroughTheMutationHandlerIsPushedOneDebounceLater) {
    SyncEngine::Configuration quick;
    quick.debounce = std::chrono::milliseconds(50);
    Device c = device(QStringLiteral("c.sqlite"), quick);
    c.engine->start();
    ASSERT_TRUE(test::waitUntil([&] { return c.engine->lastPushComplete().has_value(); }));
    MutationHandler handler(c.database, c.engine, clock);
    TaskItem typed;
    // The id is made on the client, so the same id finds the row on the server and in the local
    // database.
    typed.id = ID<TaskItem>(newId());
    typed.title = QStringLiteral("Typed");
    typed.isInInbox = true;
    typed.createdAt = clock->now();
    typed.updatedAt = clock->now();

    handler.apply(Mutation::CreateTask{typed, std::nullopt});

    // The test never calls noteChange(); the handler reported the edit to the engine itself.
    EXPECT_EQ(c.engine->pendingChangeCount(), 1);
    ASSERT_TRUE(
        test::waitUntil([&] { return server.row(QStringLiteral("tasks"), typed.id.rawValue).has_value(); }));
    // A separate wait, because the server holds the row before the client has handled the reply
    // and marked its own copy synced.
    ASSERT_TRUE(
        test::waitUntil([&] { return task(c, typed.id.rawValue)->sync.syncState == SyncState::synced; }));
}

} // namespace vorlenk
