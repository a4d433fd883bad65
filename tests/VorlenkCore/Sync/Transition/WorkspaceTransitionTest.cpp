/*
 * Checks what happens to a workspace when it is attached to an account or detached from it, and
 * how the account state is counted and observed. The fixture fills a workspace with rows in
 * different sync states; a test then runs attach or detach with one strategy and reads rows,
 * attachments, cursor and workspace record back. Detaching is also checked at the level of bytes,
 * by searching the database file and its log for removed text. The remaining tests cover which
 * session may resume a workspace and when observers are told of a change.
 */
#include "VorlenkCore/Sync/Transition/WorkspaceTransition.h"

#include "../Tables/SyncWriterFixture.h"
#include "VorlenkCore/Database/Queries/AttachmentQueries.h"
#include "VorlenkCore/Database/Rows/TagMirrorRow.h"
#include "VorlenkCore/Database/SyncState/SyncCursorRecord.h"
#include "VorlenkCore/Sync/Account/AccountState.h"
#include "VorlenkCore/Sync/Tables/SyncWriter.h"
#include "support/EventLoop.h"
#include "support/Eventually.h"

#include <QFile>
#include <QFileInfo>

namespace vorlenk {

namespace {

class WorkspaceTransitionTest : public test::SyncWriterFixture {
protected:
    // Leaves three dirty rows, a number later tests build on: t-deleted, t-failing and a-new. The
    // three attachments are all saved as synced and do not count.
    WorkspaceTransitionTest() {
        session.email = QStringLiteral("Alice@Example.test");
        session.userId = QStringLiteral("u-1");
        save(task(QStringLiteral("t-synced"), SyncState::synced));
        save(task(QStringLiteral("t-deleted"), SyncState::deleted));
        // Carries a failure count, an error and an edit time, so a test can see which of them a
        // transition keeps or clears. It has no last sync time, because the builder gives one only
        // to synced rows.
        Synced<TaskItem> failing = task(QStringLiteral("t-failing"), SyncState::updated);
        failing.sync.failureCount = 3;
        failing.sync.lastError = QStringLiteral("HTTP 500");
        failing.sync.locallyModifiedAt = created;
        save(failing);
        save(area(QStringLiteral("a-new"), SyncState::created));
        // This attachment and att-here both have a remote id and differ only in whether a test
        // names them in the set passed to attach. The third, att-local, has no remote id.
        saveAttachment(attachment(QStringLiteral("att-uploaded"),
                                  AttachmentOwner::task(ID<TaskItem>("t-synced")), QStringLiteral("r-1")));
        saveAttachment(attachment(QStringLiteral("att-here"), AttachmentOwner::task(ID<TaskItem>("t-synced")),
                                  QStringLiteral("r-2")));
        saveAttachment(attachment(QStringLiteral("att-local"),
                                  AttachmentOwner::task(ID<TaskItem>("t-synced")), std::nullopt));
        // A cursor with values of its own, so that a reset to the default can be told from a
        // cursor that was never written.
        write([&](Connection& db) {
            TableRows::save(db, SyncCursorRecord::make(now, QStringLiteral("etag"), now, RankBucket::one, 4));
        });
        // Settings that do not belong to the account; the detach test expects these values to
        // survive.
        database->updateWorkspace([](WorkspaceRecord& record) {
            record.trashRetentionDays = 14;
            record.captureGrammar = 2;
        });
    }
    // The query must give a single integer, since the value is dereferenced without a check.
    qint64 count(const QString& sql) {
        return read([&](Connection& db) { return *db.fetchValue(sql).integer(); });
    }

    AuthSession session;
};

} // namespace

// With this strategy even the deleted mark and the three failures stay on their rows. What changes
// is the workspace record, which takes the account's email and user id, and the cursor.
TEST_F(WorkspaceTransitionTest, AttachingEmptyBindsTheAccountAndLeavesTheRowsAlone) {
    WorkspaceTransition::attach(*database, session, WorkspaceTransition::AttachStrategy::empty, now, {});
    EXPECT_EQ(load<TaskItem>(QStringLiteral("t-deleted"))->sync.syncState, SyncState::deleted);
    EXPECT_EQ(load<TaskItem>(QStringLiteral("t-failing"))->sync.failureCount, 3);
    EXPECT_EQ(attachments().size(), 3u);
    // The stored cursor belongs to syncing before this account, so it must be back at its default
    // for the first pull to start from the beginning.
    EXPECT_EQ(read([](Connection& db) { return SyncCursorRecord::fetchOrDefault(db); }), SyncCursorRecord{});
    const WorkspaceRecord workspace = database->workspace();
    EXPECT_EQ(workspace.mode, WorkspaceMode::account);
    EXPECT_EQ(workspace.accountEmail, session.email);
    EXPECT_EQ(workspace.accountUserId, session.userId);
    EXPECT_TRUE(WorkspaceTransition::canResume(workspace, session));
}

// Rows changed since they last matched the server become new rows of the account; the others wait,
// "synced" without a sync time, for the account's version.
TEST_F(WorkspaceTransitionTest, AttachingByMergeMakesTheChangedRowsNewAndHoldsTheOthers) {
    // Both extra tasks are in state created, so the state alone cannot tell them apart; the times
    // do. This one was synced at 08:00:00 and edited at 08:01:00, so it counts as changed.
    Synced<TaskItem> editedSince = task(QStringLiteral("t-edited-since"), SyncState::created);
    editedSince.sync.lastSyncedAt = created;
    editedSince.sync.locallyModifiedAt = created.addSecs(60);
    save(editedSince);
    Synced<TaskItem> keptAsSynced = task(QStringLiteral("t-kept"), SyncState::created);
    keptAsSynced.sync.lastSyncedAt = created;
    // The edit time equals the sync time. Only a later edit counts as a change, so this row is
    // held and not sent.
    keptAsSynced.sync.locallyModifiedAt = created;
    save(keptAsSynced);
    WorkspaceTransition::attach(*database, session, WorkspaceTransition::AttachStrategy::merge, now,
                                {QStringLiteral("att-here")});
    // A row marked deleted is dropped locally and does not become a deletion in the new account.
    EXPECT_FALSE(load<TaskItem>(QStringLiteral("t-deleted")));
    // t-failing has no sync time to compare with and counts as changed. Both rows start afresh:
    // new, modified now, with no failures, error or sync time left over.
    for (const char* id : {"t-failing", "t-edited-since"}) {
        SCOPED_TRACE(id);
        const auto row = load<TaskItem>(QString::fromLatin1(id));
        EXPECT_EQ(row->sync.syncState, SyncState::created);
        EXPECT_EQ(row->sync.locallyModifiedAt, now);
        EXPECT_EQ(row->sync.failureCount, 0);
        EXPECT_FALSE(row->sync.lastError);
        EXPECT_FALSE(row->sync.lastSyncedAt);
    }
    for (const char* id : {"t-synced", "t-kept"}) {
        SCOPED_TRACE(id);
        const auto row = load<TaskItem>(QString::fromLatin1(id));
        EXPECT_EQ(row->sync.syncState, SyncState::synced);
        EXPECT_FALSE(row->sync.lastSyncedAt);
        // A held row must not be stamped with the time of the attach, or it would look like a
        // fresh local edit.
        EXPECT_NE(row->sync.locallyModifiedAt, now);
    }
    QStringList kept;
    // att-uploaded is gone because it has a remote id and was not named in the set. The other two
    // stay as new rows without a remote id, so nothing points at the former server copy.
    for (const auto& row : attachments()) {
        kept.append(row.model.id.rawValue);
        EXPECT_FALSE(row.model.remoteId);
        EXPECT_EQ(row.sync.syncState, SyncState::created);
    }
    // Sorted first, so the comparison does not depend on the order in which the rows are fetched.
    kept.sort();
    EXPECT_EQ(kept, (QStringList{QStringLiteral("att-here"), QStringLiteral("att-local")}));
    // The three are t-failing, t-edited-since and a-new. The two kept attachments are in state
    // created but are not part of this count.
    EXPECT_EQ(WorkspaceTransition::dirtyRowCount(*database), 3);
}

TEST_F(WorkspaceTransitionTest, AttachingByMergePreparesLiveSeriesAndDropsFinishedOnes) {
    // Saves a repeating template together with one checklist item under it, named by adding
    // "-item" to the id. Stopped and trashed are the two ways a series can be finished here.
    auto series = [&](const QString& id, bool stopped, bool trashed) {
        Synced<TaskItem> row = task(id);
        row.model.isTemplate = true;
        // The rule has to be set before the edits below, which reach into it through the optional.
        row.model.rare.set(&TaskRareFields::recurrence, RecurrenceRule());
        row.model.rare.edit().recurrence->rruleString = QStringLiteral("FREQ=DAILY");
        if (stopped)
            row.model.rare.edit().recurrence->stoppedAt = now;
        row.model.isTrashed = trashed;
        // Both revisions start equal at 3, so the 4 found on the live series afterwards comes from
        // the attach.
        row.model.rare.set(&TaskRareFields::ruleRev, 3);
        row.model.rare.set(&TaskRareFields::ruleAckedRev, 3);
        save(row);
        Synced<TaskItem> checklist = task(id + QStringLiteral("-item"));
        checklist.model.isTemplate = true;
        checklist.model.parentId = ID<TaskItem>(id);
        save(checklist);
    };
    series(QStringLiteral("s-live"), false, false);
    series(QStringLiteral("s-stopped"), true, false);
    series(QStringLiteral("s-trashed"), false, true);
    // A template without a recurrence rule has no rule to create, so it must not be marked as
    // waiting for one.
    Synced<TaskItem> plain = task(QStringLiteral("s-norule"));
    plain.model.isTemplate = true;
    save(plain);

    WorkspaceTransition::attach(*database, session, WorkspaceTransition::AttachStrategy::merge, now, {});

    const auto live = load<TaskItem>(QStringLiteral("s-live"));
    EXPECT_EQ(live->model.rare->ruleRev, 4);
    EXPECT_TRUE(live->model.ruleCreatePending);
    EXPECT_TRUE(load<TaskItem>(QStringLiteral("s-live-item")));
    // The checklist items must go with their series; otherwise they would be left naming a parent
    // that no longer exists.
    for (const char* gone : {"s-stopped", "s-stopped-item", "s-trashed", "s-trashed-item"})
        EXPECT_FALSE(load<TaskItem>(QString::fromLatin1(gone))) << gone;
    EXPECT_FALSE(load<TaskItem>(QStringLiteral("s-norule"))->model.ruleCreatePending);
}

// The entity tables are emptied while the attachment rows stay, so entityRowCount can be 0 with
// three attachments left.
TEST_F(WorkspaceTransitionTest, AttachingByReplaceEmptiesTheWorkspace) {
    WorkspaceTransition::attach(*database, session, WorkspaceTransition::AttachStrategy::replace, now, {});
    EXPECT_EQ(WorkspaceTransition::entityRowCount(*database), 0);
    EXPECT_FALSE(WorkspaceTransition::hasEntityRows(*database));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM task_tags")), 0);
    // The attachment rows stay, held without a server identity for the account's copies: none is sent
    // or deleted on the server.
    EXPECT_EQ(attachments().size(), 3u);
    for (const auto& row : attachments()) {
        EXPECT_FALSE(row.model.remoteId) << row.model.id.rawValue.toStdString();
        EXPECT_EQ(row.sync.syncState, SyncState::synced);
        EXPECT_FALSE(row.sync.lastSyncedAt);
    }
    // A held attachment is synced but has neither a remote id nor a sync time. It must show up in
    // the held list alone: in the upload list it would be sent to the account, in the deletion
    // list removed from it.
    database->reader().read([](Connection& db) {
        EXPECT_TRUE(AttachmentQueries::fetchPendingUploads(db).empty());
        EXPECT_TRUE(AttachmentQueries::fetchPendingDeletions(db).empty());
        EXPECT_EQ(AttachmentQueries::fetchHeldForAccount(db).size(), 3u);
    });
}

TEST_F(WorkspaceTransitionTest, DetachingKeepsALocalCopyWithoutServerBookkeeping) {
    // Attached first so that there is an account to detach from; the empty strategy leaves the
    // rows as the constructor saved them.
    WorkspaceTransition::attach(*database, session, WorkspaceTransition::AttachStrategy::empty, now, {});
    WorkspaceTransition::detach(*database, WorkspaceTransition::DetachStrategy::keepLocalCopy, {});
    const auto failing = load<TaskItem>(QStringLiteral("t-failing"));
    // The row was updated and becomes created, since without an account there is no server copy
    // left that it could be an update of.
    EXPECT_EQ(failing->sync.syncState, SyncState::created);
    EXPECT_EQ(failing->sync.locallyModifiedAt, created) << "kept on detach";
    EXPECT_FALSE(failing->sync.lastSyncedAt);
    // A row in step with the server keeps when it last was, for a later merge.
    EXPECT_EQ(load<TaskItem>(QStringLiteral("t-synced"))->sync.lastSyncedAt, at(9));
    // The state is created here too, so the kept sync time is what tells a later merge that this
    // row has not changed since 09:00.
    EXPECT_EQ(load<TaskItem>(QStringLiteral("t-synced"))->sync.syncState, SyncState::created);
    for (const auto& row : attachments())
        EXPECT_FALSE(row.sync.locallyModifiedAt);
    const WorkspaceRecord workspace = database->workspace();
    EXPECT_EQ(workspace.mode, WorkspaceMode::local);
    EXPECT_FALSE(workspace.accountEmail);
    EXPECT_FALSE(workspace.accountUserId);
    // Only the account's part of the workspace record is cleared; the settings from the
    // constructor stay.
    EXPECT_EQ(workspace.trashRetentionDays, 14);
    EXPECT_EQ(workspace.captureGrammar, 2);
    EXPECT_FALSE(WorkspaceTransition::canResume(workspace, session));
}

// A detach overwrites what it removes: once it is done, the account's address and, after Remove, every
// title, note and name of its rows (the titles that edits replaced long before too) cannot be read from
// the workspace file or its log. Before it, they could.
TEST(WorkspaceTransitionOverwriteTest, DetachingLeavesNothingOfWhatItRemovedReadableInTheFileOrItsLog) {
    using DetachStrategy = WorkspaceTransition::DetachStrategy;
    // Unusual words, so that a search through raw bytes cannot match something else by chance.
    const QString email = QStringLiteral("numbat-7f3a@example.test");
    const QString title = QStringLiteral("Quokka ledger 91");
    const QString note = QStringLiteral("Wombat burrow notes 55");
    const QString projectName = QStringLiteral("Bilby project 12");
    const QString draft = QStringLiteral("Dunnart draft %1");
    const struct {
        const char* what;
        DetachStrategy strategy;
        // What must not be readable afterwards; the rest stays with a local copy.
        bool rowsGo;
    } cases[] = {{"remove", DetachStrategy::remove, true},
                 {"keep a local copy", DetachStrategy::keepLocalCopy, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case works in a folder of its own, so text left by one cannot be found in the
        // other.
        test::TempDir dir;
        const QString path = dir.file(QStringLiteral("workspace.sqlite"));
        const std::shared_ptr<AppDatabase> database = AppDatabase::atPath(path, APIEnvironment::qa);
        const QDateTime at(QDate(2025, 3, 1), QTime(9, 0), QTimeZone::utc());
        database->updateWorkspace([&](WorkspaceRecord& record) {
            record.mode = WorkspaceMode::account;
            record.accountEmail = email;
            record.accountUserId = QStringLiteral("u-1");
        });
        const SyncMeta synced{SyncState::synced, at, {}, {}, 0, {}};
        // Enough rows for many pages, with notes long enough to overflow theirs.
        for (int index = 0; index < 300; ++index) {
            TaskItem item;
            item.id = ID<TaskItem>(QStringLiteral("t-%1").arg(index));
            // Row 7 is the one edited below. It starts as draft 0 and also has the longest note.
            item.title = index == 7 ? draft.arg(0) : QStringLiteral("Task %1").arg(index);
            item.notes.emplace(note + QString(u'.').repeated(index == 7 ? 3000 : 200));
            item.createdAt = item.updatedAt = at;
            database->writer().write([&](Connection& db) {
                TaskWriter::save(db, Synced<TaskItem>{item, synced});
            });
        }
        // The title edited again and again, each edit in a write of its own.
        for (int edit = 1; edit <= 20; ++edit) {
            auto row = database->reader().read(
                [](Connection& db) { return SyncWriter::fetch<TaskItem>(db, QStringLiteral("t-7")); });
            ASSERT_TRUE(row);
            // Edits 1 to 19 store drafts and edit 20 stores the final title. The search for draft
            // 1 also matches drafts 10 to 19, as their text begins the same way.
            row->model.title = edit == 20 ? title : draft.arg(edit);
            database->writer().write([&](Connection& db) { TaskWriter::save(db, *row); });
        }
        Project project;
        project.id = ID<Project>("p-1");
        project.name = projectName;
        project.createdAt = project.updatedAt = at;
        database->writer().write([&](Connection& db) {
            TableRows::save(db, Synced<Project>{project, synced});
        });

        // Reads the raw bytes and not rows, because SQLite can leave deleted content in pages that
        // no query reaches. The write-ahead log is included since committed pages may so far exist
        // only there; a file that is absent adds nothing.
        const auto fileBytes = [&] {
            QByteArray bytes;
            for (const QString& name : {path, path + QStringLiteral("-wal")}) {
                QFile file(name);
                if (file.open(QIODevice::ReadOnly))
                    bytes += file.readAll();
            }
            return bytes;
        };
        QStringList gone{email};
        if (c.rowsGo)
            gone << title << note << projectName;
        // Shows that the search does find these texts while they exist. Without it the check after
        // the detach could pass merely because the text is stored in another form.
        const QByteArray before = fileBytes();
        for (const QString& text : gone)
            EXPECT_TRUE(before.contains(text.toUtf8())) << "before: " << text.toStdString();
        // Whether a replaced title is still there before depends on when the log was last copied over.
        if (c.rowsGo)
            gone << draft.arg(1) << draft.arg(10) << draft.arg(19);

        WorkspaceTransition::detach(*database, c.strategy, {});

        // The database is still open at this point, so an emptied log is the work of the detach
        // and not of closing the last connection.
        const QByteArray after = fileBytes();
        for (const QString& text : gone)
            EXPECT_FALSE(after.contains(text.toUtf8())) << text.toStdString();
        // The size is also 0 if the file does not exist, so the check holds whether the log is
        // truncated or removed.
        EXPECT_EQ(QFileInfo(path + QStringLiteral("-wal")).size(), 0) << "the log is emptied";
        EXPECT_EQ(database->workspace().accountEmail, std::nullopt);
        const qint64 tasks = database->reader().read([](Connection& db) {
            return *db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM task")).integer();
        });
        // Overwriting must not cost rows that are meant to stay: a local copy still has all 300
        // tasks.
        EXPECT_EQ(tasks, c.rowsGo ? 0 : 300);
        // The writer deletes as it did before.
        const qint64 mode = database->writer().writeWithoutTransaction(
            [](Connection& db) { return *db.fetchValue(QStringLiteral("PRAGMA secure_delete")).integer(); });
        // Compared with a newly opened database and not with a fixed number, because SQLite's
        // default for this setting depends on how the library was built.
        const qint64 fresh = AppDatabase::atPath(dir.file(QStringLiteral("other.sqlite")), APIEnvironment::qa)
                                 ->writer()
                                 .writeWithoutTransaction([](Connection& db) {
                                     return *db.fetchValue(QStringLiteral("PRAGMA secure_delete")).integer();
                                 });
        EXPECT_EQ(mode, fresh);
    }
}

TEST(WorkspaceTransitionResumeTest, OnlyTheSameEmailResumes) {
    AuthSession session;
    session.email = QStringLiteral(" alice@example.TEST\t");
    WorkspaceRecord record = WorkspaceRecord::defaultFor(APIEnvironment::dev);
    EXPECT_FALSE(WorkspaceTransition::canResume(record, session));
    record.mode = WorkspaceMode::account;
    EXPECT_FALSE(WorkspaceTransition::canResume(record, session));
    record.accountEmail = QStringLiteral("bob@example.test");
    EXPECT_FALSE(WorkspaceTransition::canResume(record, session));
    record.accountEmail = QStringLiteral("Alice@Example.test ");
    EXPECT_TRUE(WorkspaceTransition::canResume(record, session));
}

TEST_F(WorkspaceTransitionTest, TheAccountStateCountsDirtyRowsListsFlaggedOnesAndFollowsCommits) {
    const AccountState first = AccountState::fetch(*database, SyncPolicy());
    EXPECT_EQ(first.dirtyRowCount, 3);
    // t-failing has three failures, which the default policy does not flag yet; the rows with five
    // failures further down are flagged.
    EXPECT_TRUE(first.flagged.empty());
    // The pull time comes from the cursor that the constructor saved.
    EXPECT_EQ(AccountState::lastPullTime(*database), now);

    QObject context;
    // The callback appends to this vector by reference. It is declared before the handle, so the
    // observation ends before the vector goes away.
    std::vector<AccountState> seen;
    ObservationHandle handle = AccountState::observe(
        database, SyncPolicy(), &context, [&](AccountState state) { seen.push_back(std::move(state)); });
    // The first delivery comes without any commit and must equal a direct fetch.
    ASSERT_TRUE(test::waitUntil([&] { return seen.size() == 1; }));
    EXPECT_EQ(seen[0], first);

    // A commit that leaves the state as it was delivers nothing.
    write([](Connection& db) {
        db.execute(QStringLiteral("UPDATE task SET title = 'x' WHERE id = 't-synced'"));
    });
    Synced<Tag> failing = tag(QStringLiteral("g-1"), SyncState::created);
    failing.sync.failureCount = 5;
    save(failing);
    // This row was already dirty, so raising its failures changes the flagged list but not the
    // count. The new tag alone takes the count from 3 to 4.
    Synced<TaskItem> flagged = *load<TaskItem>(QStringLiteral("t-failing"));
    flagged.sync.failureCount = 5;
    save(flagged);
    // The two saves are separate commits and may arrive as one delivery or several, so the test
    // waits for the final state and not for a number of deliveries.
    ASSERT_TRUE(test::waitUntil([&] { return !seen.empty() && seen.back().flagged.size() == 2; }));
    EXPECT_EVENTUALLY_EQ(seen.back().dirtyRowCount, 4);
    EXPECT_EQ(seen.back().flagged[0].kind, EntityKind::tags) << "kind order";
    EXPECT_EQ(seen.back().flagged[1].kind, EntityKind::tasks);
    // Neighbouring deliveries must differ. This also covers the title change above: had it
    // delivered a state, that state would equal the first one.
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_NE(seen[i], seen[i - 1]);
}

} // namespace vorlenk
