/*
 * Checks the pass that writes the due occurrences of scheduled series. A test seeds a template,
 * runs the pass for one series or for all of them, and then compares the change set, the
 * occurrence rows and the template row. The template's materialisedThrough day is what connects
 * the passes: it says where the next one starts, and it moves even if the due slots turn out to be
 * taken. Slot identifiers are derived from the template's id and the day, which is why repeated
 * passes find earlier rows instead of writing them twice.
 */
#include "VorlenkCore/Mutations/Series/SeriesMaterialiser.h"

#include "SeriesFixture.h"
#include "VorlenkCore/Database/Rows/AttachmentRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Mutations/Series/SeriesMaterialisation.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceIdentity.h"

namespace vorlenk::test {
namespace {

// Both passes run inside a single write and return its change set, so a test can look at the order
// of the snapshots as well as the stored rows.
class SeriesMaterialiserTest : public SeriesFixture {
protected:
    // Without a first day the pass itself decides how far back it goes.
    ChangeSet materialise(const std::optional<DayDate>& firstDay = std::nullopt, DayDate day = today) {
        return write([&](Connection& db) {
            return MutationWriter::materialiseOccurrences(templateId, day, now(), firstDay, db);
        });
    }
    ChangeSet materialiseAll(DayDate day = today) {
        return write([&](Connection& db) { return MutationWriter::materialiseAllSeries(day, now(), db); });
    }
    // Dereferences the converted date, so the day has to exist in the calendar.
    static QString slotId(const char* id, const DayDate& day) {
        return RecurrenceIdentity::occurrenceId(QString::fromUtf8(id), *PlainDate::fromDayDate(day));
    }
};

// Keeps the order of the rows it is given and requires a slot day on each of them.
std::vector<DayDate> slotsOf(const std::vector<Synced<TaskItem>>& rows) {
    std::vector<DayDate> days;
    for (const auto& row : rows)
        days.push_back(*row.model.rare->occurrenceDate);
    return days;
}

// The first pass of a long-running weekly series writes only today's slot under its name-based
// identifier; the second pass, on this or another database, finds it and writes nothing.
TEST_F(SeriesMaterialiserTest, FirstPassWritesTodayOnlyAndRerunsWriteNothing) {
    // 3 January 2024 is exactly 76 weeks before the clock's day, so today is a slot and 76 earlier
    // ones have already passed.
    const TaskItem original = seriesTemplate(rule("FREQ=WEEKLY", {2024, 1, 3}));
    seed(original);

    const ChangeSet first = materialise();

    const auto rows = occurrences();
    ASSERT_EQ(rows.size(), 1u);
    const Synced<TaskItem>& occurrence = rows.front();
    // Version 5 of the template's id and "2025-06-18": the same on every device.
    EXPECT_EQ(occurrence.model.id.rawValue, QStringLiteral("47fcbe01-7d61-53ad-a5aa-bfbed049ec4d"));
    EXPECT_EQ(occurrence.model.rare->occurrenceDate, today);
    EXPECT_EQ(occurrence.model.dueDate, today);
    // The rule's default anchor puts the slot day on the due date and leaves the start date empty.
    EXPECT_FALSE(occurrence.model.startDate);
    EXPECT_EQ(occurrence.sync, SyncMeta::fresh(now()));
    // Counts inserted rows only; the change set also holds the updated template.
    EXPECT_EQ(SeriesMaterialisation::insertedRows(first), 1);

    const Synced<TaskItem> updated = *stored(templateId);
    EXPECT_EQ(updated.model.rare->recurrence->materialisedThrough, today);
    EXPECT_TRUE(updated.model.rare->recurrence->exdates.empty());
    // Only the written-through day moved, not the rule. The revision, the update time and the sync
    // bookkeeping therefore stay put, and the template does not look edited.
    EXPECT_EQ(updated.model.rare->ruleRev, original.rare->ruleRev);
    EXPECT_EQ(updated.model.updatedAt, original.updatedAt);
    EXPECT_EQ(updated.sync.locallyModifiedAt, earlier());
    EXPECT_EQ(updated.sync.syncState, SyncState::synced);
    ASSERT_EQ(first.after.size(), 2u);
    // The template's snapshot follows the occurrence it was updated for.
    EXPECT_EQ(first.after.back().row, updated);

    // Not even the template is saved again when there is nothing left to write.
    EXPECT_TRUE(materialise().isEmpty());
    EXPECT_EQ(SeriesMaterialisation::materialiseSeries(*database, today, now()), 0);
    EXPECT_EQ(occurrences().size(), 1u);
}

// Giving up slots changes the rule itself, so unlike a plain pass this one raises the rule
// revision. The two workspace modes differ only in what happens to the acknowledged revision.
TEST_F(SeriesMaterialiserTest, CatchUpWritesTheLatestFourteenAndGivesUpTheRest) {
    for (const WorkspaceMode mode : {WorkspaceMode::local, WorkspaceMode::account}) {
        SCOPED_TRACE(toRaw(mode).toStdString());
        write([&](Connection& db) {
            db.execute(QStringLiteral("DELETE FROM task"));
            WorkspaceRecord workspace = WorkspaceRecord::defaultFor(APIEnvironment::dev);
            workspace.mode = mode;
            TableRows::save(db, workspace);
        });
        RecurrenceRule daily = rule("FREQ=DAILY", {2025, 1, 1});
        // The pass resumes on the day after this one, 30 May.
        daily.materialisedThrough = DayDate{2025, 5, 29};
        // An exclusion from before the pass, which has to survive in front of the new ones.
        daily.exdates = {{2025, 1, 5}};
        TaskItem templateTask = seriesTemplate(daily);
        // The rule starts one revision ahead of what has been acknowledged, so the outcome shows
        // whether the pass closes that gap.
        templateTask.rare.set(&TaskRareFields::ruleRev, 4);
        templateTask.rare.set(&TaskRareFields::ruleAckedRev, 3);
        seed(templateTask);

        const ChangeSet changes = materialise();

        // 2025-05-30 through today are 20 due days: the last 14 are written, the first 6 excluded.
        std::vector<DayDate> expectedSlots;
        // Offset 6 is 5 June and offset 19 is 18 June, which makes 14 days.
        for (int i = 6; i < 20; ++i)
            expectedSlots.push_back(DayDate{2025, 5, 30}.addingDays(i));
        EXPECT_EQ(slotsOf(occurrences()), expectedSlots);
        EXPECT_EQ(SeriesMaterialisation::insertedRows(changes), 14);
        const Synced<TaskItem> updated = *stored(templateId);
        std::vector<DayDate> exdates{{2025, 1, 5}};
        // Offsets 0 to 5 are 30 May to 4 June, the days that were given up.
        for (int i = 0; i < 6; ++i)
            exdates.push_back(DayDate{2025, 5, 30}.addingDays(i));
        EXPECT_EQ(updated.model.rare->recurrence->exdates, exdates);
        EXPECT_EQ(updated.model.rare->recurrence->materialisedThrough, today);
        EXPECT_EQ(updated.model.rare->ruleRev, 5);
        // In a local workspace the new revision counts as acknowledged at once. With an account it
        // stays at 3 while the rule goes to 5.
        EXPECT_EQ(updated.model.rare->ruleAckedRev, mode == WorkspaceMode::local ? 5 : 3);
        EXPECT_EQ(updated.model.updatedAt, now());
        EXPECT_EQ(updated.sync.locallyModifiedAt, now());
        // The sync state alone does not show the change; the revisions and the modification time
        // do.
        EXPECT_EQ(updated.sync.syncState, SyncState::synced);
    }
}

// A slot stays taken by a tombstone or by a row moved to other dates; a first day keeps earlier slots
// from being written even when the series is far behind.
TEST_F(SeriesMaterialiserTest, TakenSlotsAndFirstDay) {
    RecurrenceRule daily = rule("FREQ=DAILY", {2025, 1, 1});
    // Leaves the 17th and the 18th due, and the two rows below take one each.
    daily.materialisedThrough = DayDate{2025, 6, 16};
    seed(seriesTemplate(daily));
    TaskItem deleted = task(slotId(templateId, today).toUtf8().constData(), "0|k");
    deleted.rare.set(&TaskRareFields::templateId, ID<TaskItem>(templateId));
    deleted.rare.set(&TaskRareFields::occurrenceDate, today);
    seed(deleted, SyncState::deleted);
    // Has the slot's identifier but no slot day, and its due date is elsewhere. The identifier
    // alone is what keeps the slot taken.
    TaskItem moved = task(slotId(templateId, {2025, 6, 17}).toUtf8().constData(), "0|l");
    moved.rare.set(&TaskRareFields::templateId, ID<TaskItem>(templateId));
    moved.dueDate = DayDate{2025, 6, 30};
    seed(moved);

    const ChangeSet changes = materialise();

    EXPECT_EQ(SeriesMaterialisation::insertedRows(changes), 0);
    // The tombstone is neither revived nor rewritten.
    EXPECT_EQ(stored(deleted.id)->model, deleted);
    EXPECT_EQ(stored(moved.id)->model, moved);
    // The day still advances although nothing was inserted, so these slots are not looked at
    // again.
    EXPECT_EQ(stored(templateId)->model.rare->recurrence->materialisedThrough, today);

    write([](Connection& db) { db.execute(QStringLiteral("DELETE FROM task")); });
    // Eight days are due, 11 to 18 June, but the first day passed below leaves only the last of
    // them.
    daily.materialisedThrough = DayDate{2025, 6, 10};
    seed(seriesTemplate(daily));
    materialise(today);
    EXPECT_EQ(slotsOf(occurrences()), std::vector<DayDate>{today});
    // Slots before the first day are passed over without being excluded, unlike the ones a
    // catch-up gives up.
    EXPECT_TRUE(stored(templateId)->model.rare->recurrence->exdates.empty());
}

// Occurrences copy the template, its live subtasks come along as children ranked right after the
// occurrence, and each occurrence ranks right after the latest earlier one (after the template first).
TEST_F(SeriesMaterialiserTest, OccurrencesCopyTheTemplateAndItsSubtasks) {
    RecurrenceRule daily = rule("FREQ=DAILY", {2025, 1, 1});
    // Two slots are due, so the second occurrence can be checked against the first.
    daily.materialisedThrough = DayDate{2025, 6, 16};
    TaskItem templateTask = seriesTemplate(daily);
    templateTask.notes = QStringLiteral("Both balconies");
    templateTask.isFlagged = true;
    templateTask.tagIds = {"home"};
    templateTask.projectId = ID<Project>("garden");
    // Holds one entry that occurrences take over and an "origin" entry that must not be copied
    // along.
    templateTask.rare.edit().optionsJSON = QStringLiteral(
        R"({"onComplete":[{"createTask":{"title":"Refill"}}],"origin":{"at":"2024-01-01T00:00:00Z","taskId":"x"}})");
    seed(templateTask);
    // Ranks directly after the template's "0|i", so both occurrences and their subtasks have to
    // fit in between.
    seed(task("neighbour", "0|j"));
    // Stored out of rank order to show that rank decides the order of the copies. The trashed one
    // has the lowest rank and would come first if it were copied.
    for (const auto& [id, rank, trashed] :
         {std::tuple{"sub-b", "0|b", false}, {"sub-a", "0|a", false}, {"sub-gone", "0|0", true}}) {
        TaskItem subtask = task(id, rank);
        subtask.isTemplate = true;
        subtask.parentId = ID<TaskItem>(templateId);
        subtask.isTrashed = trashed;
        subtask.tagIds = {"sub"};
        seed(subtask);
    }
    // The template needs an attachment of its own for the occurrences to point back at it.
    write([&](Connection& db) {
        Attachment attachment;
        attachment.id = ID<Attachment>("photo");
        attachment.taskId = ID<TaskItem>(templateId);
        attachment.filename = QStringLiteral("plants.jpg");
        attachment.createdAt = earlier();
        attachment.updatedAt = earlier();
        TableRows::save(db, Synced<Attachment>{attachment, SyncMeta::fresh(earlier())});
    });

    const ChangeSet changes = materialise();

    // Two occurrences with two live subtasks each: 2 × (1 + 2) = 6.
    EXPECT_EQ(SeriesMaterialisation::insertedRows(changes), 6);
    const auto rows = occurrences();
    ASSERT_EQ(rows.size(), 2u);
    // Starts at the template's rank and moves on to the last subtask of each occurrence, so the
    // next occurrence has to rank after the whole group before it.
    QString previous = QStringLiteral("0|i");
    for (const auto& row : rows) {
        const TaskItem& o = row.model;
        SCOPED_TRACE(o.rare->occurrenceDate->description().toStdString());
        EXPECT_EQ(o.title, templateTask.title);
        EXPECT_EQ(o.notes, templateTask.notes);
        EXPECT_TRUE(o.isFlagged);
        EXPECT_EQ(o.tagIds, templateTask.tagIds);
        EXPECT_EQ(o.projectId, templateTask.projectId);
        EXPECT_EQ(o.rare->templateId, ID<TaskItem>(templateId));
        // Fails if a single one of these is set: an occurrence is an ordinary top-level task
        // outside the inbox, without a rule of its own.
        EXPECT_FALSE(o.isTemplate || o.rare->recurrence || o.parentId || o.isInInbox || o.isInToday);
        // The occurrence records where to copy the attachments from. The field stays empty for a
        // template that has none.
        EXPECT_EQ(o.rare->copyAttachmentsFrom, AttachmentCopySource::task(templateId));
        EXPECT_EQ(o.rare->optionsJSON,
                  QStringLiteral(R"({"onComplete":[{"createTask":{"title":"Refill"}}]})"));
        EXPECT_EQ(o.createdAt, now());
        // Right after the previous one and before the neighbour that followed the template.
        EXPECT_GT(o.order->rawValue(), previous);
        EXPECT_LT(o.order->rawValue(), QStringLiteral("0|j"));

        std::vector<TaskItem> subtasks = children(o.id);
        std::ranges::sort(subtasks, [](const auto& a, const auto& b) { return *a.order < *b.order; });
        ASSERT_EQ(subtasks.size(), 2u);
        // Derived from the occurrence's id, so the copies of the same subtask under two
        // occurrences do not collide.
        EXPECT_EQ(subtasks[0].id.rawValue.toString(),
                  RecurrenceIdentity::uuidV5(o.id.rawValue.toString(), u"sub-a"));
        EXPECT_EQ(subtasks[1].id.rawValue.toString(),
                  RecurrenceIdentity::uuidV5(o.id.rawValue.toString(), u"sub-b"));
        EXPECT_GT(subtasks[0].order->rawValue(), o.order->rawValue());
        for (const TaskItem& subtask : subtasks) {
            EXPECT_EQ(subtask.tagIds, (std::vector<ID<Tag>>{"sub"}));
            // Copied subtasks belong to the series only through their parent. With a template id
            // they would appear among the occurrences themselves.
            EXPECT_FALSE(subtask.rare->templateId || subtask.rare->occurrenceDate || subtask.isTemplate);
        }
        previous = subtasks[1].order->rawValue();
    }
}

// Covers which list flags an occurrence takes from its template and which it works out anew, and
// which option texts are worth copying.
TEST_F(SeriesMaterialiserTest, StatusFlagsAndOptionsOfOccurrences) {
    struct Case {
        const char* name;
        bool someday, waiting, delegated;
        // "[1]" and "not json" are not JSON objects, so nothing is copied; the object in the last
        // case comes through unchanged.
        std::optional<QString> options;
        // The expected value: true only when none of the three status flags is set.
        bool anytime;
        std::optional<QString> copiedOptions;
    };
    const std::vector<Case> cases{
        {"plain", false, false, false, std::nullopt, true, std::nullopt},
        {"someday and waiting", true, true, false, QStringLiteral("[1]"), false, std::nullopt},
        {"delegated", false, false, true, QStringLiteral("not json"), false, std::nullopt},
        {"waiting", false, true, false, QStringLiteral(R"({"subtaskCompletion":"independent"})"), false,
         QStringLiteral(R"({"subtaskCompletion":"independent"})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write([](Connection& db) { db.execute(QStringLiteral("DELETE FROM task")); });
        // Starts today, so exactly one slot is due in each case.
        TaskItem templateTask = seriesTemplate(rule("FREQ=DAILY", today));
        templateTask.isInSomedayMaybe = c.someday;
        templateTask.isWaitingFor = c.waiting;
        templateTask.isDelegated = c.delegated;
        // Seeded as the opposite of what is expected, so the right answer cannot come from copying
        // the template's flag.
        templateTask.isAnytime = !c.anytime;
        // Set on the template to show that the occurrence does not inherit it.
        templateTask.isInInbox = true;
        templateTask.rare.set(&TaskRareFields::optionsJSON, c.options);
        seed(templateTask);
        materialise();
        const auto rows = occurrences();
        ASSERT_EQ(rows.size(), 1u);
        const TaskItem& o = rows.front().model;
        EXPECT_EQ(o.isInSomedayMaybe, c.someday);
        EXPECT_EQ(o.isWaitingFor, c.waiting);
        EXPECT_EQ(o.isDelegated, c.delegated);
        EXPECT_EQ(o.isAnytime, c.anytime);
        EXPECT_FALSE(o.isInInbox);
        EXPECT_EQ(o.rare->optionsJSON, c.copiedOptions);
        EXPECT_FALSE(o.rare->copyAttachmentsFrom);
    }
}

// Each change alone keeps both the single pass and the full pass from touching the series.
TEST_F(SeriesMaterialiserTest, SeriesTheScheduleLeavesAlone) {
    struct Case {
        const char* name;
        std::function<void(TaskItem&)> change;
    };
    const std::vector<Case> cases{
        {"after completion",
         [](TaskItem& t) {
             t.rare.edit().recurrence->repeatMode = RecurrenceRule::RepeatMode::onCompletion;
         }},
        {"stopped", [](TaskItem& t) { t.rare.edit().recurrence->stoppedAt = earlier(); }},
        {"creation pending", [](TaskItem& t) { t.ruleCreatePending = true; }},
        {"trashed", [](TaskItem& t) { t.isTrashed = true; }},
        {"subtask", [](TaskItem& t) { t.parentId = ID<TaskItem>("parent"); }},
        {"no start", [](TaskItem& t) { t.rare.edit().recurrence->dtstart.reset(); }},
        {"start not a day",
         [](TaskItem& t) {
             // DayDate accepts 30 February, so the pass has to cope with a start that is no
             // calendar day.
             t.rare.edit().recurrence->dtstart = DayDate{2025, 2, 30};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write([](Connection& db) { db.execute(QStringLiteral("DELETE FROM task")); });
        // Starts in January, so slots would be due without the change and an empty result really
        // comes from it.
        TaskItem templateTask = seriesTemplate(rule("FREQ=DAILY", {2025, 1, 1}));
        c.change(templateTask);
        seed(templateTask);
        EXPECT_TRUE(materialise().isEmpty());
        EXPECT_TRUE(materialiseAll().isEmpty());
        // The written-through day has not moved either, so the series has not lost its place.
        EXPECT_EQ(stored(templateId)->model, templateTask);
    }
}

// Every series is written in the order the table holds its template, whatever the order of the ids: the
// occurrences a start writes come in that order, and so do their places in their lists.
TEST_F(SeriesMaterialiserTest, EverySeriesIsWrittenInTheOrderItsTemplateWasStored) {
    // The ids are out of order on purpose, since sorting by id would give 1111 first. Inside this
    // test the name hides the fixture's stored function.
    const std::vector<QString> stored{QStringLiteral("0b7e2c8d-3333-4a2b-9c3d-4e5f60718293"),
                                      QStringLiteral("0b7e2c8d-1111-4a2b-9c3d-4e5f60718293"),
                                      QStringLiteral("0b7e2c8d-4444-4a2b-9c3d-4e5f60718293"),
                                      QStringLiteral("0b7e2c8d-2222-4a2b-9c3d-4e5f60718293")};
    for (const QString& id : stored)
        seed(seriesTemplate(rule("FREQ=DAILY", today), id.toUtf8().constData()));
    // A task that is no template is no series, and neither is a subtask that repeats.
    TaskItem plain = seriesTemplate(rule("FREQ=DAILY", today), "0b7e2c8d-6666-4a2b-9c3d-4e5f60718293");
    // Still carries a rule, so the missing template flag is the only reason to skip it.
    plain.isTemplate = false;
    seed(plain);
    TaskItem subtask = seriesTemplate(rule("FREQ=DAILY", today), "0b7e2c8d-5555-4a2b-9c3d-4e5f60718293");
    subtask.parentId = plain.id;
    seed(subtask);

    const ChangeSet changes = materialiseAll();

    // Collects the template id of each occurrence snapshot and folds repeats that stand next to
    // each other. Template snapshots name no template and drop out. A series written in two
    // separate stretches would be listed twice and fail the comparison.
    std::vector<QString> written;
    for (const TaskSnapshot& snapshot : changes.after)
        if (snapshot.row && snapshot.row->model.rare->templateId &&
            (written.empty() || written.back() != snapshot.row->model.rare->templateId->rawValue))
            written.push_back(snapshot.row->model.rare->templateId->rawValue);
    EXPECT_EQ(written, stored);
}

// A template whose rule does not read, or whose id cannot name its occurrences, is skipped and left as
// it was while every other series is written.
TEST_F(SeriesMaterialiserTest, BrokenTemplatesAreSkippedAlone) {
    const char* good = "0b7e2c8d-1111-4a2b-9c3d-4e5f60718293";
    const char* unreadable = "0b7e2c8d-2222-4a2b-9c3d-4e5f60718293";
    // Saved with a good rule first and then overwritten through SQL, because a rule object cannot
    // hold an unknown repeat mode.
    seed(seriesTemplate(rule("FREQ=DAILY", today), unreadable));
    write([&](Connection& db) {
        db.execute(QStringLiteral(R"(UPDATE task SET recurrence = ? WHERE id = ?)"),
                   {QStringLiteral(R"({"repeatMode":"sometimes"})"), QString::fromUtf8(unreadable)});
    });
    const TaskItem notUuid = seriesTemplate(rule("FREQ=DAILY", today), "plants");
    seed(notUuid);
    // The rule text is stored and read back without trouble, but an hourly frequency gives the
    // pass no days to write.
    const TaskItem badRule =
        seriesTemplate(rule("FREQ=HOURLY", today), "0b7e2c8d-3333-4a2b-9c3d-4e5f60718293");
    seed(badRule);
    // Stored last, so the pass gets to it only after the three broken templates.
    seed(seriesTemplate(rule("FREQ=DAILY", today), good));

    // One inserted row in total: the broken series add nothing to the count and do not stop the
    // pass.
    EXPECT_EQ(SeriesMaterialisation::materialiseSeries(*database, now(), calendar()), 1);

    EXPECT_EQ(occurrences(good).size(), 1u);
    EXPECT_TRUE(occurrences("plants").empty());
    EXPECT_TRUE(occurrences(badRule.id).empty());
    // Equal to what was seeded, so a skipped template's written-through day is not advanced.
    EXPECT_EQ(stored("plants")->model, notUuid);
    EXPECT_EQ(stored(badRule.id)->model, badRule);
    EXPECT_EQ(stored(good)->model.rare->recurrence->materialisedThrough, today);
}

TEST_F(SeriesMaterialiserTest, RankAnchorsThatCannotBeRankedAgainst) {
    // An unranked template, and an earlier occurrence that is now a tombstone: the new occurrence still
    // gets written, at the end of the list.
    RecurrenceRule daily = rule("FREQ=DAILY", {2025, 1, 1});
    // Only today is due, and yesterday's occurrence would be the natural one to rank after.
    daily.materialisedThrough = DayDate{2025, 6, 17};
    TaskItem templateTask = seriesTemplate(daily);
    // Takes away the other anchor, the template's own rank.
    templateTask.order.reset();
    seed(templateTask);
    seed(task("last", "0|t"));
    // Its rank lies before "0|t". Ranking after this tombstone could put the new occurrence ahead
    // of the last task.
    TaskItem yesterday = task(slotId(templateId, {2025, 6, 17}).toUtf8().constData(), "0|m");
    yesterday.rare.set(&TaskRareFields::templateId, ID<TaskItem>(templateId));
    yesterday.rare.set(&TaskRareFields::occurrenceDate, DayDate{2025, 6, 17});
    seed(yesterday, SyncState::deleted);

    materialise();

    const auto written = stored(slotId(templateId, today).toUtf8().constData());
    ASSERT_TRUE(written);
    EXPECT_GT(written->model.order->rawValue(), QStringLiteral("0|t"));
}

TEST_F(SeriesMaterialiserTest, FailedPassIsLoggedAndWritesNothing) {
    seed(seriesTemplate(rule("FREQ=DAILY", today)));
    write([](Connection& db) {
        // Created after the template is seeded, because from here on it aborts inserts into the
        // table.
        db.execute(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON task BEGIN SELECT RAISE(ABORT, 'full'); END"));
    });
    // The call that takes a calendar swallows the error and reports no rows, while the one that
    // takes a day lets it reach the caller.
    EXPECT_EQ(SeriesMaterialisation::materialiseSeries(*database, now(), calendar()), 0);
    EXPECT_THROW(SeriesMaterialisation::materialiseSeries(*database, today, now()), DatabaseError);
    // The whole pass was rolled back, so today stays due for a later one.
    EXPECT_FALSE(stored(templateId)->model.rare->recurrence->materialisedThrough);
}

TEST_F(SeriesMaterialiserTest, SeriesTemplateOfATaskAndLatestRealSlot) {
    seed(seriesTemplate(rule("FREQ=DAILY", {2025, 6, 1})));
    // Has a due date but no slot day, unlike the tombstone below.
    TaskItem occurrence = task("occ");
    occurrence.rare.set(&TaskRareFields::templateId, ID<TaskItem>(templateId));
    occurrence.dueDate = DayDate{2025, 6, 12};
    seed(occurrence);
    TaskItem gone = task("gone");
    gone.rare.set(&TaskRareFields::templateId, ID<TaskItem>(templateId));
    gone.rare.set(&TaskRareFields::occurrenceDate, DayDate{2025, 6, 14});
    seed(gone, SyncState::deleted);
    // Names a template that has no row.
    TaskItem orphan = task("orphan");
    orphan.rare.set(&TaskRareFields::templateId, ID<TaskItem>("nothing"));
    seed(orphan);

    // Gives the template row for an occurrence or for the template itself, and throws when there
    // is none to find.
    const auto resolve = [&](const char* id) {
        return write([&](Connection& db) { return MutationWriter::seriesTemplate(ID<TaskItem>(id), db); });
    };
    EXPECT_EQ(resolve("occ").model.id, ID<TaskItem>(templateId));
    EXPECT_EQ(resolve(templateId).model.id, ID<TaskItem>(templateId));
    for (const char* id : {"orphan", "missing", "gone"}) {
        SCOPED_TRACE(id);
        try {
            resolve(id);
            ADD_FAILURE() << "no error";
        } catch (const MutationError& error) {
            // The error carries the id that was asked for. For "orphan" that is the task's own id
            // and not that of the absent template.
            EXPECT_EQ(error, MutationError(MutationError::MissingTask{id}));
        }
    }
    // The tombstone's slot counts: it was written once, even though its row is deleted now.
    EXPECT_EQ(SeriesMaterialisation::latestRealSlot(*database, templateId), (DayDate{2025, 6, 14}));

    seed(task("x"), SyncState::deleted);
    // Saves over the existing template under the same id and turns it into a tombstone, after
    // which its occurrence no longer resolves.
    seed(seriesTemplate(rule("FREQ=DAILY", {2025, 6, 1})), SyncState::deleted);
    try {
        resolve("occ");
        ADD_FAILURE() << "no error";
    } catch (const MutationError& error) {
        EXPECT_EQ(error, MutationError(MutationError::MissingTask{"occ"}));
    }
}

} // namespace
} // namespace vorlenk::test
