#include "AccountSyncFixture.h"
#include "VorlenkCore/API/Attachments/AttachmentService.h"
#include "VorlenkCore/API/Attachments/ClientAttachmentAPI.h"
#include "VorlenkCore/Database/Queries/AttachmentQueries.h"
#include "VorlenkCore/Sync/Transition/WorkspaceTransition.h"

#include <QFile>

namespace vorlenk {

namespace {

using test::runTask;

// One person, one account, two computers: `a` and `b` of the fixture.
class TwoComputersTest : public test::AccountSyncFixture {
protected:
    // A local edit as the mutation handler leaves it.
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
    std::optional<JsonObject> onServer(const QString& id) const {
        return server.row(QStringLiteral("tasks"), id);
    }
    std::vector<QString> putsOf(const std::vector<QString>& ids) const {
        std::vector<QString> sent;
        for (const QString& id : ids)
            if (!server.requests(QStringLiteral("PUT"), QStringLiteral("tasks/") + id).empty())
                sent.push_back(id);
        return sent;
    }
};

} // namespace

// Signed out on `a` with a local copy while `b` renames one task and completes another; signing in again
// on `a` and merging sends only what `a` changed meanwhile, and both computers end with both sides.
TEST_F(TwoComputersTest, MergingASignInAgainKeepsWhatTheOtherComputerChangedMeanwhile) {
    const QString renamedThere = addTask(a, QStringLiteral("Book flights"));
    const QString completedThere = addTask(a, QStringLiteral("Pay rent"));
    const QString renamedHere = addTask(a, QStringLiteral("Call mum"));
    const QString untouched = addTask(a, QStringLiteral("Water plants"));
    const QString goneFromAccount = addTask(a, QStringLiteral("Renew passport"));
    ASSERT_EQ(syncNow(a), (PushComplete{5, 0}));
    ASSERT_TRUE(syncNow(b));
    ASSERT_TRUE(task(b, renamedThere));

    runTask(a.engine->stopAndWait());
    clock->advance(60'000);
    WorkspaceTransition::detach(*a.database, WorkspaceTransition::DetachStrategy::keepLocalCopy, {});

    clock->advance(60'000);
    changeTask(b, renamedThere, [](TaskItem& t) { t.title = QStringLiteral("Book flights to Oslo"); });
    changeTask(b, completedThere, [&](TaskItem& t) {
        t.isCompleted = true;
        t.completedAt = clock->now();
    });
    ASSERT_EQ(syncNow(b), (PushComplete{2, 0}));
    clock->advance(60'000);
    changeTask(a, renamedHere, [](TaskItem& t) { t.title = QStringLiteral("Call mum on Sunday"); });
    // The account no longer holds this one (as an account the copy never belonged to would not).
    server.removeRow(QStringLiteral("tasks"), goneFromAccount);

    clock->advance(60'000);
    server.clearRequests();
    WorkspaceTransition::attach(*a.database, *auth->session(), WorkspaceTransition::AttachStrategy::merge,
                                clock->now(), {});
    ASSERT_EQ(syncNow(a), (PushComplete{1, 0})) << "only the change made while signed out goes first";
    EXPECT_EQ(putsOf({renamedThere, completedThere, renamedHere, untouched}),
              std::vector<QString>{renamedHere});
    // What the account lacked comes back from the download as a change of its own, never dropped.
    EXPECT_EQ(task(a, goneFromAccount)->sync.syncState, SyncState::created);
    ASSERT_EQ(syncNow(a), (PushComplete{1, 0}));

    EXPECT_EQ(onServer(renamedThere)->value(QStringLiteral("title")).toString(),
              QStringLiteral("Book flights to Oslo"));
    EXPECT_TRUE(onServer(completedThere)->value(QStringLiteral("isCompleted")).toBool());
    EXPECT_EQ(onServer(renamedHere)->value(QStringLiteral("title")).toString(),
              QStringLiteral("Call mum on Sunday"));
    EXPECT_TRUE(onServer(goneFromAccount));
    ASSERT_TRUE(syncNow(b));
    for (const Device* computer : {&a, &b}) {
        SCOPED_TRACE(computer == &a ? "a" : "b");
        EXPECT_EQ(task(*computer, renamedThere)->model.title, QStringLiteral("Book flights to Oslo"));
        EXPECT_TRUE(task(*computer, completedThere)->model.isCompleted);
        EXPECT_EQ(task(*computer, renamedHere)->model.title, QStringLiteral("Call mum on Sunday"));
        EXPECT_EQ(task(*computer, untouched)->model.title, QStringLiteral("Water plants"));
        EXPECT_EQ(task(*computer, goneFromAccount)->model.title, QStringLiteral("Renew passport"));
        for (const QString& id : {renamedThere, completedThere, renamedHere, untouched, goneFromAccount})
            EXPECT_EQ(task(*computer, id)->sync.syncState, SyncState::synced);
    }
}

// A rename left waiting when the program quits, right after its sends failed or while one was out,
// goes with the first sync of the next start, whatever wait the failures had earned.
TEST_F(TwoComputersTest, TheFirstSyncAfterARestartSendsTheChangeLeftWaiting) {
    using Fault = test::TestServer::Fault;
    const struct {
        const char* what;
        int failedSends;
        bool cutOffByTheQuit;
    } cases[] = {
        {"two failed sends just before the quit", 2, false},
        {"a send cut off by the quit", 0, true},
        {"a failed send, then one cut off by the quit", 1, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = QStringLiteral("restart-%1.sqlite").arg(++n);
        Device before = device(file);
        const QString id = addTask(before, QStringLiteral("Standup %1").arg(n));
        ASSERT_EQ(syncNow(before), (PushComplete{1, 0}));
        clock->advance(1000);
        renameTask(before, id, QStringLiteral("Standup moved %1").arg(n));
        for (int failed = 0; failed < c.failedSends; ++failed) {
            // Each send after the wait the failures before it earned, the quit right after the last.
            clock->advance(qint64(SyncPolicy().backoffDelay(failed) * 1000));
            server.addFault("PUT", "tasks/[^/]+", Fault::status(500));
            ASSERT_EQ(syncNow(before), (PushComplete{0, 1}));
        }
        if (c.cutOffByTheQuit)
            before.database->writer().write([&](Connection& db) {
                ASSERT_TRUE(SyncWriter::markInflight<TaskItem>(db, id, clock->now()));
            });
        runTask(before.engine->stopAndWait());

        clock->advance(1000);
        const Device after = device(file);
        EXPECT_EQ(syncNow(after), (PushComplete{1, 0}));
        EXPECT_EQ(server.row(QStringLiteral("tasks"), id)->value(QStringLiteral("title")).toString(),
                  QStringLiteral("Standup moved %1").arg(n));
        EXPECT_EQ(task(after, id)->sync.syncState, SyncState::synced);
    }
}

// `b`, offline, renames a task; half a minute later `a`, online, renames it too. `b`'s rename reaches the
// server last and stands on both computers, as any later write does, and the title it replaced is kept
// in the task's notes; an edit that replaces nothing new keeps nothing.
TEST_F(TwoComputersTest, AnOfflineRenameSentLastStandsAndKeepsTheTitleItReplacedInTheNotes) {
    const QString id = addTask(a, QStringLiteral("Plan the trip"));
    ASSERT_EQ(syncNow(a), (PushComplete{1, 0}));
    ASSERT_TRUE(syncNow(b));

    clock->advance(60'000);
    renameTask(b, id, QStringLiteral("Plan the trip to Rome"));
    clock->advance(30'000);
    renameTask(a, id, QStringLiteral("Plan the trip to Oslo"));
    ASSERT_EQ(syncNow(a), (PushComplete{1, 0}));
    clock->advance(60'000);
    ASSERT_EQ(syncNow(b), (PushComplete{1, 0}));
    ASSERT_TRUE(syncNow(a));

    const QString kept = QStringLiteral("Title replaced in a sync: \u201cPlan the trip to Oslo\u201d");
    EXPECT_EQ(onServer(id)->value(QStringLiteral("title")).toString(),
              QStringLiteral("Plan the trip to Rome"));
    EXPECT_EQ(onServer(id)->value(QStringLiteral("notes")).toString(), kept);
    for (const Device* computer : {&a, &b}) {
        SCOPED_TRACE(computer == &a ? "a" : "b");
        EXPECT_EQ(task(*computer, id)->model.title, QStringLiteral("Plan the trip to Rome"));
        EXPECT_EQ(task(*computer, id)->model.notes.value_or(QString()), kept);
    }

    clock->advance(60'000);
    renameTask(b, id, QStringLiteral("Plan the trip to Rome and Pisa"));
    ASSERT_EQ(syncNow(b), (PushComplete{1, 0}));
    EXPECT_EQ(onServer(id)->value(QStringLiteral("notes")).toString(), kept);
}

// A file attached to a task on `a` reaches `b` with the task: `b` lists it before it has the bytes and
// opens it by downloading exactly what `a` attached into its own attachments folder.
TEST_F(TwoComputersTest, AFileAttachedOnOneComputerOpensOnTheOther) {
    server.setListsAttachments(true);
    const QString id = addTask(a, QStringLiteral("Pay the invoice"));
    ASSERT_EQ(syncNow(a), (PushComplete{1, 0}));
    const auto service = [&](const Device& on, const char* folder) {
        return AttachmentService::make(on.database, AttachmentByteStore{dir.file(folder)},
                                       std::make_shared<ClientAttachmentAPI>(client), clock);
    };
    const QByteArray bytes("Invoice 2027-014\nTotal: 120.00\n");
    const auto onA = service(a, "a-attachments");
    const AttachmentAttachResult attached =
        onA->attach({AttachmentDraft{QStringLiteral("invoice-2027.txt"), QStringLiteral("text/plain"),
                                     AttachmentDraft::Data{bytes}}},
                    AttachmentOwner::task(ID<TaskItem>(id)));
    ASSERT_EQ(attached.attached.size(), 1u);
    ASSERT_TRUE(test::waitUntil([&] { return !onA->isDraining(); }));
    ASSERT_EQ(server.attachments().size(), 1u);
    EXPECT_EQ(server.attachments().front().data, bytes);

    ASSERT_TRUE(syncNow(b));
    const auto listed = b.database->reader().read([&](Connection& db) {
        return AttachmentQueries::fetchAllStates(db, AttachmentOwner::task(ID<TaskItem>(id)));
    });
    ASSERT_EQ(listed.size(), 1u);
    const Attachment there = listed.front().model;
    EXPECT_EQ(there.filename, QStringLiteral("invoice-2027.txt"));
    EXPECT_EQ(there.size, bytes.size());
    const auto onB = service(b, "b-attachments");
    EXPECT_FALSE(onB->localFileURL(there)) << "nothing is fetched before it is opened";
    const QUrl opened = runTask(onB->fileURL(there, true, {}));
    ASSERT_TRUE(opened.isLocalFile());
    EXPECT_TRUE(opened.toLocalFile().startsWith(dir.file("b-attachments")));
    QFile file(opened.toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    onA->stop();
    onB->stop();
}

} // namespace vorlenk
