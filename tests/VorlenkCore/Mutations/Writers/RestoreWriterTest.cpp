/*
 * Applies Mutation::Restore, which pairs each id with a snapshot or with none, and compares both
 * the stored rows and the returned change set. A live snapshot writes its model, while a tombstone
 * or an absent snapshot takes the row away; in either case the new sync state follows from the
 * stored row. Further tests cover what a restore has to settle on the way: clashing ranks, tags,
 * reminders without a task and attachments of a removed project. The revision rule for recurring
 * templates is tested first directly on MutationWriter::carryRuleRevision, then through the
 * handler.
 */
#include "VorlenkCore/Mutations/Writers/Restore/RestoreWriter.h"

#include "../MutationFixture.h"
#include "VorlenkCore/Database/Rows/AttachmentRow.h"

namespace vorlenk::test {
namespace {

class RestoreWriterTest : public MutationFixture {
protected:
    // Builds a snapshot from a model. The state tells a live snapshot from a tombstone; the time
    // at(2) is there to differ from the handler's at(10), so a copied value would show.
    static Synced<TaskItem> row(TaskItem model, SyncState state = SyncState::synced) {
        SyncMeta meta = SyncMeta::fresh(at(2));
        meta.syncState = state;
        return {std::move(model), meta};
    }
    // Dereferences the parsed rank without a check, so the text has to be a valid rank.
    static LexoRank rank(const char* text) { return *LexoRank::fromRaw(QString::fromLatin1(text)); }
    // Reads the link table itself, not the tagIds held by the task. Sorting by tag id makes the
    // result comparable, but it says nothing about the order the task keeps its tags in.
    std::vector<QString> taskTags(const char* taskId) {
        return database->writer().write([&](Connection& db) {
            return db.fetchAll<QString>(
                QStringLiteral(R"(SELECT "tagId" FROM "task_tags" WHERE "taskId" = ? ORDER BY "tagId")"),
                {QString::fromLatin1(taskId)}, [](const Row& r) { return *r.value(0).text(); });
        });
    }
};

TEST_F(RestoreWriterTest, ALiveSnapshotRevivesATombstoneKeepingItsSyncHistory) {
    // The values are last synced at(1, 8), locally modified at(2), in flight since at(3), two
    // failures and an error text. They differ from one another so that each can be recognised
    // after the restore.
    SyncMeta history{SyncState::deleted, at(1, 8), at(2), at(3), 2, QStringLiteral("timeout")};
    // Saved straight to the table, because a mutation would write sync columns of its own.
    database->writer().write([&](Connection& db) {
        SyncedRows::save(db, Synced<TaskItem>{task("a", "Before"), history});
    });
    const Synced<TaskItem> tombstone = *stored<TaskItem>("a");

    TaskItem revived = task("a", "Back again");
    revived.updatedAt = at(4);
    // The snapshot's own sync columns play no part.
    const ChangeSet changes =
        handler.apply(Mutation::Restore{.tasks = {{"a", row(revived, SyncState::created)}}});

    const Synced<TaskItem> now = *stored<TaskItem>("a");
    EXPECT_EQ(now.model, revived); // updatedAt is not stamped
    // The tombstone belongs to a record that was not new, so reviving it gives updated, although
    // the snapshot said created. Only the state and the modification time change; the remaining
    // sync columns are carried over.
    EXPECT_EQ(now.sync.syncState, SyncState::updated);
    EXPECT_EQ(now.sync.locallyModifiedAt, at(10));
    EXPECT_EQ(now.sync.lastSyncedAt, tombstone.sync.lastSyncedAt);
    EXPECT_EQ(now.sync.inflightSince, at(3));
    EXPECT_EQ(now.sync.failureCount, 2);
    EXPECT_EQ(now.sync.lastError, QStringLiteral("timeout"));
    EXPECT_EQ(changes, ChangeSet::tasks({{"a", tombstone}}, {{"a", now}}));

    // Undo puts the tombstone state back: the row is deleted again.
    undo.undo();
    EXPECT_EQ(stored<TaskItem>("a")->sync.syncState, SyncState::deleted);
}

TEST_F(RestoreWriterTest, LiveAndGoneSnapshotsOfEveryStoredState) {
    // One combination of stored row and snapshot, with the state the row must have afterwards.
    struct Case {
        const char* name;
        std::optional<SyncState> storedState;   // none: no row stored
        std::optional<SyncState> snapshotState; // none: snapshot without a row
        std::optional<SyncState> expected;      // none: no row afterwards
    };
    // A live snapshot over no row or over a created row gives created, and over a synced or
    // inflight row gives updated. Deleting follows the same split: a created row is removed
    // outright, a synced one becomes a tombstone, and what is already gone stays as it is.
    const std::vector<Case> cases{
        {"insert", std::nullopt, SyncState::synced, SyncState::created},
        {"overwrite new", SyncState::created, SyncState::synced, SyncState::created},
        {"overwrite synced", SyncState::synced, SyncState::synced, SyncState::updated},
        {"overwrite inflight", SyncState::inflight, SyncState::created, SyncState::updated},
        {"tombstone snapshot deletes a live row", SyncState::synced, SyncState::deleted, SyncState::deleted},
        {"tombstone snapshot removes a new row", SyncState::created, SyncState::deleted, std::nullopt},
        {"gone snapshot of a missing row", std::nullopt, std::nullopt, std::nullopt},
        {"gone snapshot of a tombstone", SyncState::deleted, std::nullopt, SyncState::deleted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the id "a", so the table is emptied first; otherwise a case without a
        // stored row would find the one left by the case before.
        database->writer().write([](Connection& db) { db.execute(QStringLiteral(R"(DELETE FROM "task")")); });
        if (c.storedState)
            seed(task("a", "Stored"), *c.storedState);
        // Read back before the mutation, because the change set is expected to report exactly this
        // row, or its absence, as the state before.
        const std::optional<Synced<TaskItem>> before = stored<TaskItem>("a");
        const std::optional<Synced<TaskItem>> snapshot =
            c.snapshotState ? std::optional(row(task("a", "Snapshot"), *c.snapshotState)) : std::nullopt;

        const ChangeSet changes = handler.apply(Mutation::Restore{.tasks = {{"a", snapshot}}});

        const std::optional<Synced<TaskItem>> after = stored<TaskItem>("a");
        EXPECT_EQ(after ? std::optional(after->sync.syncState) : std::nullopt, c.expected);
        // The id is reported on both sides even when no row existed before or none exists
        // afterwards.
        EXPECT_EQ(changes.before, (std::vector<TaskSnapshot>{{"a", before}}));
        EXPECT_EQ(changes.after, (std::vector<TaskSnapshot>{{"a", after}}));
        // Only a live snapshot supplies the model, and its modification time is the handler's, not
        // the at(2) that row() put in the snapshot.
        if (after && c.snapshotState != SyncState::deleted && c.snapshotState) {
            EXPECT_EQ(after->model.title, QStringLiteral("Snapshot"));
            EXPECT_EQ(after->sync.locallyModifiedAt, at(10));
        }
        if (c.snapshotState == SyncState::deleted && after) { // the tombstone keeps the stored record
            EXPECT_EQ(after->model.title, QStringLiteral("Stored"));
        }
    }
}

// Absent snapshots for ids that have no row must not touch the database, yet the ids still appear
// in the change set, each with no row.
TEST_F(RestoreWriterTest, ARestoreOfNothingStoredWritesNothing) {
    seed(task("other"));
    const DatabaseDump original = dump();
    const ChangeSet changes = handler.apply(Mutation::Restore{
        .tasks = {{"a", std::nullopt}}, .projects = {{"p", std::nullopt}}, .plans = {{"n", std::nullopt}}});
    EXPECT_EQ(dump(), original);
    EXPECT_EQ(changes.after, (std::vector<TaskSnapshot>{{"a", std::nullopt}}));
    EXPECT_EQ(changes.projectsAfter, (std::vector<ProjectSnapshot>{{"p", std::nullopt}}));
    EXPECT_EQ(changes.plansAfter, (std::vector<PlanSnapshot>{{"n", std::nullopt}}));
}

TEST_F(RestoreWriterTest, AReminderWhoseTaskIsMissingIsSkipped) {
    // No task with the id "missing" is ever seeded, so this reminder has nothing to belong to.
    const Reminder orphan{
        .id = "r1", .taskId = "missing", .scheduledAt = at(12), .createdAt = at(1), .updatedAt = at(1)};
    const Reminder kept{
        .id = "r2", .taskId = "back", .scheduledAt = at(12), .createdAt = at(1), .updatedAt = at(1)};
    const DatabaseDump original = dump();

    const ChangeSet changes = handler.apply(
        Mutation::Restore{.reminders = {{"r1", Synced<Reminder>{orphan, SyncMeta::fresh(at(1))}}}});
    EXPECT_EQ(dump(), original);
    // A skipped reminder counts as absent before and after; the change set must not report the
    // snapshot as though it had been written.
    EXPECT_EQ(changes.remindersBefore, changes.remindersAfter);
    EXPECT_EQ(changes.remindersAfter, (std::vector<ReminderSnapshot>{{"r1", std::nullopt}}));

    // A task put back by the same restore is there for its reminder: tasks come first.
    handler.apply(Mutation::Restore{.tasks = {{"back", row(task("back"))}},
                                    .reminders = {{"r2", Synced<Reminder>{kept, SyncMeta::fresh(at(1))}}}});
    const auto reminder = stored<Reminder>("r2");
    ASSERT_TRUE(reminder);
    EXPECT_EQ(reminder->model, kept);
    // No row was stored for this reminder, so it comes back as created.
    EXPECT_EQ(reminder->sync.syncState, SyncState::created);
}

// Sets up two clashes: "first" and "second" both ask for 0|i, and "third" asks for the 0|hz that
// the stored "other" holds. The earlier snapshot keeps its rank, later ones get a new one, and a
// row outside the restore is never moved to make room.
TEST_F(RestoreWriterTest, ClashingRanksInOneRestoreAreSeparated) {
    TaskItem other = task("other");
    other.order = rank("0|hz");
    seed(other);
    TaskItem first = task("first");
    first.order = rank("0|i");
    TaskItem second = task("second");
    second.order = rank("0|i");
    TaskItem third = task("third");
    third.order = rank("0|hz"); // the stored row's rank

    const ChangeSet changes = handler.apply(
        Mutation::Restore{.tasks = {{"first", row(first)}, {"second", row(second)}, {"third", row(third)}}});

    const auto firstRow = stored<TaskItem>("first");
    const auto secondRow = stored<TaskItem>("second");
    const auto thirdRow = stored<TaskItem>("third");
    EXPECT_EQ(firstRow->model.order, first.order);
    ASSERT_TRUE(secondRow->model.order);
    EXPECT_NE(secondRow->model.order, first.order);
    ASSERT_TRUE(thirdRow->model.order);
    EXPECT_NE(thirdRow->model.order, other.order);
    // The replacement ranks must differ from each other as well, not only from the ranks they
    // clashed with.
    EXPECT_NE(thirdRow->model.order, secondRow->model.order);
    EXPECT_EQ(stored<TaskItem>("other")->model.order, other.order);
    // The change set reports the rank as written.
    EXPECT_EQ(changes.after[1].row->model.order, secondRow->model.order);

    // A row restored with the order it already has is not re-ranked, even against a clash.
    TaskItem same = stored<TaskItem>("other")->model;
    same.title = QStringLiteral("Renamed");
    handler.apply(Mutation::Restore{.tasks = {{"other", row(same)}}});
    EXPECT_EQ(stored<TaskItem>("other")->model.order, other.order);
}

TEST_F(RestoreWriterTest, ARestoredTaskEndsWithExactlyItsSnapshotTags) {
    TaskItem tagged = task("a");
    tagged.tagIds = {"g1", "g2"};
    seed(tagged);
    // Without both links in place at the start, the last check could not show that g2 was taken
    // away.
    ASSERT_EQ(taskTags("a"), (std::vector<QString>{"g1", "g2"}));
    TaskItem restored = task("a");
    // Overlaps the stored tags in part: g1 stays, g2 has to go and g3 is added, which reads back
    // sorted as g1, g3.
    restored.tagIds = {"g3", "g1"};
    handler.apply(Mutation::Restore{.tasks = {{"a", row(restored)}}});
    EXPECT_EQ(taskTags("a"), (std::vector<QString>{"g1", "g3"}));
}

TEST_F(RestoreWriterTest, RestoringTwiceRewritesWithTheLaterTime) {
    const Mutation restore = Mutation::Restore{.tasks = {{"a", row(task("a", "Twice"))}}};
    handler.apply(restore);
    // The clock counts in milliseconds, so 60'000 is the 60 seconds expected below.
    clock->advance(60'000);
    handler.apply(restore);
    const auto now = stored<TaskItem>("a");
    EXPECT_EQ(now->model, task("a", "Twice"));
    EXPECT_EQ(now->sync.locallyModifiedAt, at(10).addSecs(60));
    // The second restore finds a row that is still new, so it stays created and does not become
    // updated.
    EXPECT_EQ(now->sync.syncState, SyncState::created);
}

// Calls the rule directly, with no database. When both sides are templates, the stored revision,
// acknowledged revision and pending flag replace the restored ones, and the revision goes up by
// one if the restored rule differs. The result is then at least the acknowledged revision, unless
// the create is still pending.
TEST(CarryRuleRevisionTest, KeepsTheStoredBookkeepingAndRaisesOnARuleChange) {
    const auto rule = [](std::vector<DayDate> exdates, std::optional<DayDate> through = std::nullopt) {
        RecurrenceRule r;
        r.rruleString = QStringLiteral("FREQ=DAILY");
        r.exdates = std::move(exdates);
        r.materialisedThrough = through;
        return r;
    };
    // Builds a template that varies only in its rule and its three bookkeeping fields. Passing
    // nullopt gives a template without a rule.
    const auto templateTask = [](std::optional<RecurrenceRule> recurrence, qint64 rev, qint64 acked,
                                 bool pending) {
        TaskItem t;
        t.id = ID<TaskItem>("tpl");
        t.isTemplate = true;
        t.rare.set(&TaskRareFields::recurrence, std::move(recurrence));
        t.rare.set(&TaskRareFields::ruleRev, rev);
        t.rare.set(&TaskRareFields::ruleAckedRev, acked);
        t.ruleCreatePending = pending;
        return t;
    };
    // The restored task and the stored one, if any, followed by the three bookkeeping values the
    // restored task must end with.
    struct Case {
        const char* name;
        TaskItem restored;
        std::optional<TaskItem> stored;
        qint64 rev;
        qint64 acked;
        bool pending;
    };
    const RecurrenceRule base = rule({});
    TaskItem plain = templateTask(rule({{2024, 3, 4}}), 1, 0, false);
    // Keeps its rule and revisions but is no template any more, which shows that the flag decides
    // and not the presence of a rule.
    plain.isTemplate = false;
    // Worked through: differing exdates turn stored revision 5 into 6. With 8 acknowledged, both
    // an unchanged 5 and a raised 6 are lifted to 8, while a pending create leaves the 6 alone. A
    // different materialisedThrough does not count as a change, and neither does a restored task
    // that lacks a rule.
    const std::vector<Case> cases{
        {"no template keeps its own fields", plain, templateTask(base, 9, 9, true), 1, 0, false},
        {"nothing stored keeps its own fields", templateTask(base, 1, 0, true), std::nullopt, 1, 0, true},
        {"only materialisedThrough differs", templateTask(rule({}, DayDate{2024, 4, 1}), 1, 0, true),
         templateTask(rule({}, DayDate{2024, 3, 1}), 5, 3, false), 5, 3, false},
        {"exdates differ", templateTask(rule({{2024, 3, 4}}), 1, 0, false), templateTask(base, 5, 3, false),
         6, 3, false},
        {"acknowledged revision is the floor", templateTask(base, 1, 0, false),
         templateTask(base, 5, 8, false), 8, 8, false},
        {"change below the floor", templateTask(rule({{2024, 3, 4}}), 1, 0, false),
         templateTask(base, 5, 8, false), 8, 8, false},
        {"pending create ignores the floor", templateTask(rule({{2024, 3, 4}}), 1, 0, false),
         templateTask(base, 5, 8, true), 6, 8, true},
        {"restored without a rule is no change", templateTask(std::nullopt, 1, 0, false),
         templateTask(base, 5, 3, false), 5, 3, false},
        {"stored without a rule is a change", templateTask(base, 1, 0, false),
         templateTask(std::nullopt, 5, 3, false), 6, 3, false},
    };
    for (const Case& c : cases) {
        // carryRuleRevision changes its argument in place, so it works on a copy and c.restored
        // stays available for the rule comparison.
        TaskItem restored = c.restored;
        MutationWriter::carryRuleRevision(restored, c.stored);
        EXPECT_EQ(restored.rare->ruleRev, c.rev) << c.name;
        EXPECT_EQ(restored.rare->ruleAckedRev, c.acked) << c.name;
        EXPECT_EQ(restored.ruleCreatePending, c.pending) << c.name;
        // Only the bookkeeping is carried over; the restored rule itself must come through
        // unchanged.
        EXPECT_EQ(restored.rare->recurrence, c.restored.rare->recurrence) << c.name;
    }
}

TEST_F(RestoreWriterTest, ATemplateRestoredThroughTheHandlerCarriesItsRevision) {
    TaskItem stored = task("tpl");
    stored.isTemplate = true;
    RecurrenceRule rule;
    rule.rruleString = QStringLiteral("FREQ=WEEKLY");
    stored.rare.set(&TaskRareFields::recurrence, rule);
    stored.rare.set(&TaskRareFields::ruleRev, 4);
    stored.rare.set(&TaskRareFields::ruleAckedRev, 4);
    seed(stored);
    TaskItem older = stored;
    older.rare.edit().recurrence->exdates = {DayDate{2024, 3, 11}};
    // The snapshot's revisions 2 and 1 must lose to the stored 4 and 4. The added exdate is a rule
    // change, so the result is revision 5 with 4 acknowledged.
    older.rare.set(&TaskRareFields::ruleRev, 2);
    older.rare.set(&TaskRareFields::ruleAckedRev, 1);
    handler.apply(Mutation::Restore{.tasks = {{"tpl", row(older)}}});
    // The local variable named stored hides the fixture's method, hence the explicit this.
    const TaskItem now = this->stored<TaskItem>("tpl")->model;
    EXPECT_EQ(now.rare->ruleRev, 5);
    EXPECT_EQ(now.rare->ruleAckedRev, 4);
    EXPECT_EQ(now.rare->recurrence, older.rare->recurrence);
}

TEST_F(RestoreWriterTest, UndoingAProjectCreationTombstonesItAndDropsItsAttachmentRows) {
    seed(project("p"));
    Attachment scan{.id = "x1",
                    .projectId = "p",
                    .filename = QStringLiteral("scan.pdf"),
                    .createdAt = at(1),
                    .updatedAt = at(1)};
    database->writer().write([&](Connection& db) {
        SyncedRows::save(db, Synced<Attachment>{scan, SyncMeta::fresh(at(1))});
    });
    // An absent snapshot stands for a project that did not exist before. The synced project turns
    // into a tombstone, whereas its attachment row leaves the table altogether.
    handler.apply(Mutation::Restore{.projects = {{"p", std::nullopt}}});
    EXPECT_EQ(stored<Project>("p")->sync.syncState, SyncState::deleted);
    EXPECT_TRUE(dump()["attachment"].empty());
}

} // namespace
} // namespace vorlenk::test
