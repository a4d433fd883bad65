/*
 * Drives the recording of push answers that name a row by another id than the one it was sent
 * under, and checks that everything pointing at the old id follows. One test runs a whole push
 * pass through pushAll against a test server; the others save rows, call a single SyncWriter
 * function inside a write and load the rows back. The builders and storage helpers come from
 * SyncWriterFixture, whose fixed times let sync fields be compared exactly.
 */
#include "Platform/Clock/Clock.h"
#include "SyncWriterFixture.h"
#include "VorlenkCore/API/Requests/APIClient.h"
#include "VorlenkCore/Sync/Remote/ClientSyncAPI.h"
#include "VorlenkCore/Sync/SyncPlanner.h"
#include "support/FixedBearerToken.h"
#include "support/RunTask.h"
#include "support/TestServer.h"

namespace vorlenk::test {

namespace {

class RekeyedAnswersTest : public SyncWriterFixture {
protected:
    // The client gets a raw pointer to a member. That holds because token is declared before
    // client, so it is built first and destroyed last.
    RekeyedAnswersTest() { client->setTokenProvider(&token); }

    // What a push pass does with the tables: read and order the pending rows, mark them, send each one
    // (translated to the ids earlier answers gave) and record every answer in a write of its own.
    void pushAll() {
        // Pending rows are read and marked in one write, and the returned list is fixed before the
        // first request goes out. Its entries can therefore still name ids that a later answer
        // replaces.
        const auto pushes = write([&](Connection& db) {
            std::vector<PendingPush> all;
            for (const EntityTable& t : EntityTable::all()) {
                auto some = t.pendingPushes(db, now, SyncPolicy{});
                all.insert(all.end(), some.begin(), some.end());
            }
            // markInflightBatch takes the ids of one table, so the mixed list is split by kind
            // again. A kind with nothing pending is called with an empty list.
            for (const EntityTable& t : EntityTable::all()) {
                std::vector<QString> ids;
                for (const auto& push : all)
                    if (push.kind == t.kind)
                        ids.push_back(push.id);
                t.markInflightBatch(db, ids, now);
            }
            // The order spans all kinds. It has to put a parent task ahead of the rows that name
            // it, because an id can be translated only once its answer is in.
            return SyncPlanner::order(all);
        });
        // Maps the id a task was sent under to the id the server answered with, such as
        // local-parent to srv-parent. It grows while the loop runs, so each push sees the answers
        // to those before it.
        QHash<QString, QString> rekeyed;
        for (const PendingPush& planned : pushes) {
            const PendingPush push = SyncWriter::followRekeyedTasks(planned, rekeyed);
            // A reminder is created under its parent task, so its push must carry a parent id and
            // a payload; both are read without a check. The parent id has been translated by now,
            // which is why the server files the reminder under srv-parent.
            if (push.kind == EntityKind::reminders) {
                const auto& payload = std::get<ReminderWritePayload>(push.payload->value);
                const ReminderWire reply =
                    runTask(api.createReminder(*push.parentId, payload, stop.get_token()));
                write([&](Connection& db) {
                    // Success is recorded first, while the row can still be found under push.id;
                    // the rekey then moves it. One write holds both steps.
                    table(EntityKind::reminders)
                        .applyPushSuccess(db, push.id, EntityWire{reply}, std::nullopt, now);
                    SyncWriter::rekeyReminder(db, push.id, reply.id);
                });
                continue;
            }
            const EntityWire reply = runTask(api.upsert(push.kind, push.id, *push.payload, stop.get_token()));
            write([&](Connection& db) {
                const auto* task = std::get_if<TaskWire>(&reply.value);
                // Ids are compared without regard to case, so an answer differing only in case is
                // not a rekey. Answers of other kinds leave task null and take the plain branch.
                if (task && task->id.toLower() != push.id.toLower()) {
                    // Stands in for applyPushSuccess: the rekey also settles the sync state, as
                    // the tests below check. The map entry is what later pushes in this pass are
                    // translated with.
                    SyncWriter::rekeyTask(db, push.id, *task, now);
                    rekeyed.insert(push.id, task->id);
                } else {
                    table(push.kind).applyPushSuccess(db, push.id, reply, push.rank, now);
                }
                // Runs for rekeyed and unchanged tasks alike, in the same write as the answer
                // itself.
                if (task)
                    SyncWriter::applyInstanceChanges(db, *task, now);
            });
        }
    }

    // The order of these members matters: client is initialised from server's address and api from
    // client, and members are built in the order they are declared.
    TestServer server;
    test::FixedBearerToken token{QStringLiteral("t"), QStringLiteral("t")};
    std::shared_ptr<APIClient> client = std::make_shared<APIClient>(
        server.baseUrl(), std::make_shared<ManualClock>(now),
        ClientIdentity::make("linux", "1.4.2", "debian", "12", "x86_64"), std::chrono::milliseconds(3000));
    ClientSyncAPI api{client};
    // No test here requests a stop; the source only supplies the tokens that the API calls take.
    std::stop_source stop;
};

} // namespace

// A subtask, a reminder and an attachment all name local-parent. The pushes still waiting must be
// translated in memory and the stored rows moved in the database, so the test looks at both the
// server's rows and the local ones.
TEST_F(RekeyedAnswersTest, NothingPushedInTheSameCycleKeepsARekeyedTasksOldId) {
    save(task(QStringLiteral("local-parent"), SyncState::created));
    auto sub = task(QStringLiteral("local-sub"), SyncState::created);
    sub.model.parentId = ID<TaskItem>("local-parent");
    save(sub);
    save(reminder(QStringLiteral("rem"), QStringLiteral("local-parent"), SyncState::created));
    saveAttachment(attachment(QStringLiteral("att"), AttachmentOwner::task(ID<TaskItem>("local-parent")),
                              std::nullopt, SyncState::created));
    // Must come before the pass, so that the answer to local-parent carries srv-parent. The
    // subtask has no assigned id and keeps local-sub on both sides.
    server.assignId("tasks", "local-parent", "srv-parent");

    pushAll();

    const auto serverSub = server.row("tasks", "local-sub");
    ASSERT_TRUE(serverSub);
    EXPECT_EQ(serverSub->value("parentId").toString(), QStringLiteral("srv-parent"));
    EXPECT_FALSE(server.row("tasks", "local-parent"));
    ASSERT_EQ(server.reminders("srv-parent").size(), 1u);
    EXPECT_TRUE(server.reminders("local-parent").empty());

    EXPECT_FALSE(load<TaskItem>(QStringLiteral("local-parent")));
    EXPECT_EQ(load<TaskItem>(QStringLiteral("srv-parent"))->sync.syncState, SyncState::synced);
    const auto localSub = load<TaskItem>(QStringLiteral("local-sub"));
    EXPECT_EQ(localSub->model.parentId, ID<TaskItem>("srv-parent"));
    EXPECT_EQ(localSub->sync.syncState, SyncState::synced);
    const auto localReminder = load<Reminder>(QStringLiteral("rem"));
    ASSERT_TRUE(localReminder) << "the reminder moves with its task instead of going by cascade";
    EXPECT_EQ(localReminder->model.taskId, ID<TaskItem>("srv-parent"));
    EXPECT_EQ(localReminder->sync.syncState, SyncState::synced);
    // For the attachment only the owner is checked, and that there is still exactly one row.
    const auto rows = attachments();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].model.taskId, ID<TaskItem>("srv-parent"));
}

// Covers two references that are not parent links: an attachment source held in a task's rare
// fields, and an entry in a plan's list of tasks.
TEST_F(RekeyedAnswersTest, PlansAndAttachmentCopiesFollowARekeyedTask) {
    save(task(QStringLiteral("local"), SyncState::inflight));
    auto copier = task(QStringLiteral("copier"), SyncState::created);
    copier.model.rare.set(&TaskRareFields::copyAttachmentsFrom,
                          AttachmentCopySource::task(ID<TaskItem>("local")));
    save(copier);
    auto listing = plan(QStringLiteral("plan"));
    listing.model.taskIds = {ID<TaskItem>("other"), ID<TaskItem>("local")};
    save(listing);
    auto unrelated = plan(QStringLiteral("unrelated"));
    unrelated.model.taskIds = {ID<TaskItem>("other")};
    save(unrelated);
    const auto wire = TaskWire::fromJson(CanonicalJson::parseObject(QStringLiteral(R"({"id": "srv"})")));
    write([&](Connection& db) { SyncWriter::rekeyTask(db, QStringLiteral("local"), wire, now); });

    EXPECT_EQ(load<TaskItem>(QStringLiteral("copier"))->model.rare->copyAttachmentsFrom,
              AttachmentCopySource::task(ID<TaskItem>("srv")));
    const auto moved = load<Plan>(QStringLiteral("plan"));
    // The id is replaced in its place in the list: other stays first and local becomes srv, so the
    // plan keeps its order.
    EXPECT_EQ(moved->model.taskIds, (std::vector<ID<TaskItem>>{ID<TaskItem>("other"), ID<TaskItem>("srv")}));
    EXPECT_EQ(moved->sync.syncState, SyncState::updated) << "the server's copy names the old id";
    // This plan lists only other. It must stay synced, or each rekey would cause pushes for plans
    // it has nothing to do with.
    EXPECT_EQ(load<Plan>(QStringLiteral("unrelated"))->sync.syncState, SyncState::synced);
}

// The push left at 11:00 and the row was edited at 11:30, so the answer describes content older
// than the local row. The title must stay "mine" although the answer says "theirs".
TEST_F(RekeyedAnswersTest, ATaskEditedWhileInFlightKeepsItsContentUnderTheNewId) {
    auto edited = task(QStringLiteral("local"), SyncState::inflight, QStringLiteral("mine"));
    edited.sync.inflightSince = at(11);
    edited.sync.locallyModifiedAt = at(11, 30);
    save(edited);
    const auto wire = TaskWire::fromJson(CanonicalJson::parseObject(
        QStringLiteral(R"({"id": "srv", "title": "theirs", "createdAt": "2025-02-01T00:00:00Z"})")));
    write([&](Connection& db) { SyncWriter::rekeyTask(db, QStringLiteral("local"), wire, now); });
    EXPECT_FALSE(load<TaskItem>(QStringLiteral("local")));
    const auto moved = load<TaskItem>(QStringLiteral("srv"));
    EXPECT_EQ(moved->model.title, QStringLiteral("mine"));
    EXPECT_EQ(moved->model.createdAt, created) << "no row had the server's id before the answer";
    // The row is updated and not synced, because the 11:30 edit has yet to be sent. The sync time
    // becomes now, the edit time is kept and the in-flight mark is cleared.
    EXPECT_EQ(moved->sync, (SyncMeta{SyncState::updated, now, at(11, 30), std::nullopt, 0, std::nullopt}));
}

// Both ids exist as local rows here, so the move has to merge two rows. Title and flag come from
// the edited row, while the note survives from the srv row because the edited one has none.
TEST_F(RekeyedAnswersTest, APendingRowUnderTheServersIdTakesTheLocalEdits) {
    auto local = task(QStringLiteral("local"), SyncState::updated, QStringLiteral("renamed"));
    local.model.isFlagged = true;
    save(local);
    auto pending = task(QStringLiteral("srv"), SyncState::created, QStringLiteral("base"));
    pending.model.notes = QStringLiteral("server-side pending note");
    save(pending);
    const auto wire =
        TaskWire::fromJson(CanonicalJson::parseObject(QStringLiteral(R"({"id": "srv", "title": "base"})")));
    write([&](Connection& db) { SyncWriter::rekeyTask(db, QStringLiteral("local"), wire, now); });
    const auto merged = load<TaskItem>(QStringLiteral("srv"));
    EXPECT_EQ(merged->model.title, QStringLiteral("renamed"));
    EXPECT_TRUE(merged->model.isFlagged);
    EXPECT_EQ(merged->model.notes, QStringLiteral("server-side pending note"));
    EXPECT_EQ(merged->sync.syncState, SyncState::created) << "a new row stays new";
    // Neither row was saved with a modification time, so this value comes from the rekey itself.
    EXPECT_EQ(merged->sync.locallyModifiedAt, now);
}

// The first answer meets no local changes: the spawned task is added and the old instance removed.
// The second names two rows with unsent edits, and both must stay as they are.
TEST_F(RekeyedAnswersTest, SpawnedAndRemovedInstancesRespectLocalChanges) {
    save(task(QStringLiteral("old-synced")));
    save(task(QStringLiteral("old-edited"), SyncState::updated));
    save(task(QStringLiteral("spawn-edited"), SyncState::updated, QStringLiteral("mine")));
    for (const char* json : {R"({"id": "a", "spawnedInstance": {"id": "spawned", "title": "next"},
                                 "removedInstanceId": "old-synced"})",
                             R"({"id": "b", "spawnedInstance": {"id": "spawn-edited", "title": "theirs"},
                                 "removedInstanceId": "old-edited"})"}) {
        const auto wire = TaskWire::fromJson(CanonicalJson::parseObject(QString::fromUtf8(json)));
        write([&](Connection& db) { SyncWriter::applyInstanceChanges(db, wire, now); });
    }
    EXPECT_EQ(load<TaskItem>(QStringLiteral("spawned"))->sync, SyncWriter::fromServer(now));
    EXPECT_FALSE(load<TaskItem>(QStringLiteral("old-synced")));
    EXPECT_TRUE(load<TaskItem>(QStringLiteral("old-edited")));
    EXPECT_EQ(load<TaskItem>(QStringLiteral("spawn-edited"))->model.title, QStringLiteral("mine"));
}

// Three cases in one write: a free id takes the row over, a taken id makes the moved row disappear
// in favour of the one already there, and a row rekeyed to its own id stays. The message is built
// from the original id, so "ring r-taken" proves which row survived.
TEST_F(RekeyedAnswersTest, AReminderAnsweredUnderAnotherIdMovesUnlessThatIdIsTaken) {
    save(task(QStringLiteral("k")));
    save(reminder(QStringLiteral("r-local"), QStringLiteral("k")));
    save(reminder(QStringLiteral("r-dup"), QStringLiteral("k")));
    save(reminder(QStringLiteral("r-taken"), QStringLiteral("k")));
    write([](Connection& db) {
        SyncWriter::rekeyReminder(db, QStringLiteral("r-local"), QStringLiteral("r-server"));
        SyncWriter::rekeyReminder(db, QStringLiteral("r-dup"), QStringLiteral("r-taken"));
        SyncWriter::rekeyReminder(db, QStringLiteral("r-taken"), QStringLiteral("r-taken"));
    });
    EXPECT_FALSE(load<Reminder>(QStringLiteral("r-local")));
    EXPECT_EQ(load<Reminder>(QStringLiteral("r-server"))->model.message, QStringLiteral("ring r-local"));
    EXPECT_FALSE(load<Reminder>(QStringLiteral("r-dup")));
    EXPECT_EQ(load<Reminder>(QStringLiteral("r-taken"))->model.message, QStringLiteral("ring r-taken"));
}

} // namespace vorlenk::test
