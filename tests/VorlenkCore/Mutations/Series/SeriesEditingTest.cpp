#include "../Writers/WriterFixture.h"
#include "VorlenkCore/Mutations/Series/SeriesRows.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceIdentity.h"

#include <functional>
#include <optional>

namespace vorlenk::test {
namespace {

// One series through the handler, step by step, with its occurrence rows after each step. The clock
// stands at Sunday 2024-03-10 in Berlin unless a step moves it.
class SeriesEditingTest : public WriterFixture {
protected:
    static RecurrenceRule daily(const char* rrule) {
        RecurrenceRule rule;
        rule.rruleString = QString::fromUtf8(rrule);
        rule.dateAnchor = RecurrenceRule::DateAnchor::startDate;
        return rule;
    }

    // The occurrence days of the series, in day order, as "day" or "day trashed".
    std::vector<QString> occurrences() {
        auto rows = database->writer().write(
            [&](Connection& db) { return MutationWriter::occurrenceRows(templateId, db); });
        std::ranges::sort(rows, [](const auto& a, const auto& b) {
            return a.model.rare->occurrenceDate < b.model.rare->occurrenceDate;
        });
        std::vector<QString> days;
        for (const auto& row : rows) {
            QString text = row.model.rare->occurrenceDate ? row.model.rare->occurrenceDate->description()
                                                          : QStringLiteral("-");
            if (row.model.isTrashed)
                text += QStringLiteral(" trashed");
            days.push_back(text);
        }
        return days;
    }

    RecurrenceRule rule() { return *storedTask(templateId.rawValue.toUtf8().constData()).rare->recurrence; }

    static std::vector<QString> days(std::initializer_list<const char*> texts) {
        std::vector<QString> result;
        for (const char* text : texts)
            result.push_back(QString::fromUtf8(text));
        return result;
    }

    ID<TaskItem> templateId;
};

TEST_F(SeriesEditingTest, EndToEnd) {
    TaskItem water = task("w", "Water the plants");
    water.isInInbox = false;
    water.isAnytime = true;
    water.startDate = DayDate{2024, 3, 10};
    seed(water);

    // Make repeat: the task becomes the first occurrence of a new template.
    const ChangeSet made = handler.apply(Mutation::MakeRepeat{"w", daily("FREQ=DAILY")});
    ASSERT_TRUE(made.templateAndSource());
    templateId = made.templateAndSource()->templateId;
    EXPECT_EQ(storedTask("w").rare->templateId, templateId);
    EXPECT_EQ(occurrences(), days({"2024-03-10"}));
    EXPECT_EQ(rule().materialisedThrough, (DayDate{2024, 3, 10}));

    // Edit the rule for this and future occurrences: it restarts after the last written slot.
    handler.apply(Mutation::EditRule{"w", daily("FREQ=DAILY;INTERVAL=2")});
    EXPECT_EQ(rule().dtstart, (DayDate{2024, 3, 12}));
    EXPECT_EQ(rule().rruleString, QStringLiteral("FREQ=DAILY;INTERVAL=2"));
    EXPECT_EQ(occurrences(), days({"2024-03-10"}));

    // Skip a slot, then restore it.
    handler.apply(Mutation::SkipSlot{templateId, DayDate{2024, 3, 14}});
    EXPECT_EQ(rule().exdates, std::vector<DayDate>{(DayDate{2024, 3, 14})});
    EXPECT_THROW(handler.apply(Mutation::MaterialiseEarly{templateId, DayDate{2024, 3, 14}, std::nullopt}),
                 MutationError);
    handler.apply(Mutation::RestoreSlot{templateId, DayDate{2024, 3, 14}});
    EXPECT_TRUE(rule().exdates.empty());

    // Write a slot early.
    handler.apply(Mutation::MaterialiseEarly{templateId, DayDate{2024, 3, 16}, std::nullopt});
    EXPECT_EQ(occurrences(), days({"2024-03-10", "2024-03-16"}));
    EXPECT_THROW(handler.apply(Mutation::MaterialiseEarly{templateId, DayDate{2024, 3, 15}, std::nullopt}),
                 MutationError); // not a slot of every other day

    // Shift the schedule: the moved occurrence takes the new day and the series follows it.
    const ID<TaskItem> early = ID<TaskItem>(
        RecurrenceIdentity::occurrenceId(templateId.rawValue.toString(), PlainDate(2024, 3, 16)));
    handler.apply(Mutation::ShiftSchedule{early, DayDate{2024, 3, 17}});
    EXPECT_EQ(occurrences(), days({"2024-03-10", "2024-03-17"}));
    EXPECT_EQ(rule().dtstart, (DayDate{2024, 3, 17}));
    EXPECT_EQ(storedTask(early.rawValue.toUtf8().constData()).startDate, (DayDate{2024, 3, 17}));

    // Stop, then resume four days later: the slot that passed meanwhile (the 19th) is never written, the
    // resume day's own slot is.
    handler.apply(Mutation::StopSeries{templateId});
    EXPECT_TRUE(rule().stoppedAt);
    EXPECT_TRUE(handler.apply(Mutation::StopSeries{templateId}).isEmpty());
    clock->set(QDateTime(QDate(2024, 3, 21), QTime(9, 0), QTimeZone::utc()));
    handler.apply(Mutation::ResumeSeries{templateId});
    EXPECT_FALSE(rule().stoppedAt);
    EXPECT_EQ(occurrences(), days({"2024-03-10", "2024-03-17", "2024-03-21"}));

    // Delete the series: open occurrences go to the trash in one batch, the template stays stopped.
    handler.apply(Mutation::DeleteSeries{templateId, QStringLiteral("batch")});
    EXPECT_EQ(occurrences(), days({"2024-03-10 trashed", "2024-03-17 trashed", "2024-03-21 trashed"}));
    EXPECT_TRUE(rule().stoppedAt);
    EXPECT_FALSE(storedTask(templateId.rawValue.toUtf8().constData()).isTrashed);
    EXPECT_EQ(storedTask("w").rare->trashedBatchId, QStringLiteral("batch"));
}

TEST_F(SeriesEditingTest, UndoOfMakeRepeatLeavesThePlainTask) {
    TaskItem water = task("w", "Water the plants");
    water.startDate = DayDate{2024, 3, 8};
    seed(water, SyncState::created);
    seed(subtask("step", "w"), SyncState::created);
    const DatabaseDump before = dump();
    templateId =
        handler.apply(Mutation::MakeRepeat{"w", daily("FREQ=DAILY")}).templateAndSource()->templateId;
    EXPECT_GE(occurrences().size(), 2u); // the source and the slots up to today
    undo.undo();
    EXPECT_EQ(dump(), before);
}

// Every series step that writes occurrences as well as the rule: undo gives back every row as it was,
// redo the rows the step wrote. The rule revision only rises and the clock moves between steps, so the
// revision and the sync bookkeeping are left out.
TEST_F(SeriesEditingTest, EveryStepUndoesAndRedoesExactly) {
    const auto rows = [&] {
        return database->writer().write([&](Connection& db) {
            DatabaseDump result;
            for (const auto& [table, ignored] : dumpDatabase(db))
                result[table] = dumpTable(db, table, syncColumns);
            result[QStringLiteral("task")] = dumpTable(
                db, QStringLiteral("task"),
                syncColumns + QStringList{QStringLiteral("ruleRev"), QStringLiteral("ruleAckedRev")});
            return result;
        });
    };
    const auto roundTrip = [&](const char* step, const Mutation& mutation, bool writesOccurrences) {
        SCOPED_TRACE(step);
        undo.removeAllActions();
        const DatabaseDump before = rows();
        const std::size_t count = occurrences().size();
        handler.apply(mutation);
        const DatabaseDump after = rows();
        if (writesOccurrences) {
            EXPECT_GT(occurrences().size(), count);
        }
        for (int round = 0; round < 2; ++round) {
            undo.undo();
            EXPECT_TRUE(sameDump(rows(), before)) << "undo " << round;
            undo.redo();
            EXPECT_TRUE(sameDump(rows(), after)) << "redo " << round;
        }
    };
    clock->set(QDateTime(QDate(2024, 3, 12), QTime(9, 0), QTimeZone::utc()));
    TaskItem water = task("w", "Water the plants");
    water.isInInbox = false;
    water.isAnytime = true;
    water.startDate = DayDate{2024, 3, 8};
    seed(water, SyncState::created);

    roundTrip("make repeat", Mutation::MakeRepeat{"w", daily("FREQ=DAILY")}, false);
    templateId = *storedTask("w").rare->templateId;
    EXPECT_EQ(occurrences(), days({"2024-03-08", "2024-03-12"}));
    clock->set(QDateTime(QDate(2024, 3, 16), QTime(9, 0), QTimeZone::utc()));
    roundTrip("edit rule", Mutation::EditRule{"w", daily("FREQ=DAILY;INTERVAL=2")}, true);
    handler.apply(Mutation::StopSeries{templateId});
    clock->set(QDateTime(QDate(2024, 3, 20), QTime(9, 0), QTimeZone::utc()));
    roundTrip("resume", Mutation::ResumeSeries{templateId}, true);
    roundTrip("skip", Mutation::SkipSlot{templateId, DayDate{2024, 3, 22}}, false);
    roundTrip("restore slot", Mutation::RestoreSlot{templateId, DayDate{2024, 3, 22}}, false);
    roundTrip("early", Mutation::MaterialiseEarly{templateId, DayDate{2024, 3, 24}, std::nullopt}, true);
    const ID<TaskItem> early = ID<TaskItem>(
        RecurrenceIdentity::occurrenceId(templateId.rawValue.toString(), PlainDate(2024, 3, 24)));
    roundTrip("shift", Mutation::ShiftSchedule{early, DayDate{2024, 3, 25}}, false);
    roundTrip("stop", Mutation::StopSeries{templateId}, false);
    roundTrip("delete", Mutation::DeleteSeries{templateId, QStringLiteral("batch")}, false);
}

// Stopping a series the server has not acknowledged while its push is under way retires the template,
// which then names the occurrence the server knows the series by: the earliest one already synced, else
// the earliest open one, else the latest one.
TEST_F(SeriesEditingTest, ARetiredTemplateNamesTheRepresentativeInstance) {
    struct Occurrence {
        const char* id;
        DayDate day;
        bool synced;
        bool completed;
    };
    struct Case {
        const char* name;
        std::vector<Occurrence> occurrences;
        std::optional<const char*> representative;
    };
    const std::vector<Case> cases{
        {"synced first",
         {{"o3", {2024, 3, 3}, false, false},
          {"o2", {2024, 3, 2}, true, true},
          {"o4", {2024, 3, 4}, true, false}},
         "o2"},
        {"earliest open",
         {{"o1", {2024, 3, 1}, false, true},
          {"o3", {2024, 3, 3}, false, false},
          {"o2", {2024, 3, 2}, false, false}},
         "o2"},
        {"latest", {{"o1", {2024, 3, 1}, false, true}, {"o2", {2024, 3, 2}, false, true}}, "o2"},
        {"none", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database->writer().write([](Connection& db) { db.execute(QStringLiteral(R"(DELETE FROM "task")")); });
        templateId = ID<TaskItem>(QStringLiteral("series"));
        TaskItem series = task("series", "Water the plants");
        series.isInInbox = false;
        series.isTemplate = true;
        RecurrenceRule rule = daily("FREQ=DAILY");
        rule.dtstart = DayDate{2024, 3, 1};
        series.rare.set(&TaskRareFields::recurrence, rule);
        series.rare.set(&TaskRareFields::ruleRev, 1);
        series.ruleCreatePending = true;
        database->writer().write([&](Connection& db) {
            SyncMeta meta = SyncMeta::fresh(at(1));
            meta.inflightSince = at(1);
            SyncedRows::save(db, Synced<TaskItem>{series, meta});
        });
        for (const Occurrence& o : c.occurrences) {
            TaskItem occurrence = task(o.id, "Water the plants");
            occurrence.isInInbox = false;
            occurrence.isAnytime = true;
            occurrence.rare.set(&TaskRareFields::templateId, templateId);
            occurrence.rare.set(&TaskRareFields::occurrenceDate, o.day);
            occurrence.isCompleted = o.completed;
            if (o.completed)
                occurrence.completedAt = at(1);
            seed(occurrence, o.synced ? SyncState::synced : SyncState::created);
        }
        handler.apply(Mutation::StopSeries{templateId});
        const TaskItem retired = storedTask("series");
        EXPECT_TRUE(retired.isTrashed);
        EXPECT_TRUE(retired.rare->recurrence->stoppedAt);
        EXPECT_EQ(retired.rare->templateId,
                  c.representative ? std::optional(ID<TaskItem>(*c.representative)) : std::nullopt);
    }
}

TEST_F(SeriesEditingTest, RefusalsWriteNothing) {
    TaskItem header = task("h");
    header.type = TaskType::header;
    seed(header);
    expectRefused<MutationError::RecurrenceNotAllowed>(Mutation::MakeRepeat{"h", daily("FREQ=DAILY")});
    expectRefused<MutationError::MissingTask>(Mutation::MakeRepeat{"none", daily("FREQ=DAILY")});
    expectRefused<MutationError::MissingTask>(Mutation::StopSeries{"h"});
}

// A task that breaks several of the rules is refused for the first it breaks, in this order: a header,
// a subtask, a trashed task, a completed or logged one. An open task at the top level repeats.
TEST_F(SeriesEditingTest, MakeRepeatIsRefusedForTheFirstRuleTheTaskBreaks) {
    seed(task("parent"));
    const struct {
        const char* id;
        std::function<void(TaskItem&)> shape;
        std::optional<RecurrenceRefusal> refusal;
    } cases[] = {
        {"trashed-header",
         [](TaskItem& t) {
             t.type = TaskType::header;
             t.isTrashed = true;
             t.rare.set(&TaskRareFields::trashedAt, at(2));
         },
         RecurrenceRefusal::isHeader},
        {"completed-subtask",
         [](TaskItem& t) {
             t.isInInbox = false;
             t.parentId = ID<TaskItem>("parent");
             t.isCompleted = true;
             t.completedAt = at(2);
         },
         RecurrenceRefusal::isSubtask},
        {"trashed-completed",
         [](TaskItem& t) {
             t.isCompleted = true;
             t.completedAt = at(2);
             t.isTrashed = true;
             t.rare.set(&TaskRareFields::trashedAt, at(2));
         },
         RecurrenceRefusal::isTrashed},
        {"logged-open", [](TaskItem& t) { t.isLogged = true; }, RecurrenceRefusal::isCompleted},
        {"open", [](TaskItem&) {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TaskItem item = task(c.id);
        c.shape(item);
        seed(item);
        const DatabaseDump before = dump();
        try {
            handler.apply(Mutation::MakeRepeat{ID<TaskItem>(c.id), daily("FREQ=DAILY")});
            EXPECT_FALSE(c.refusal.has_value()) << "repeats";
        } catch (const MutationError& error) {
            ASSERT_TRUE(error.is<MutationError::RecurrenceNotAllowed>()) << error.what();
            EXPECT_EQ(std::get<MutationError::RecurrenceNotAllowed>(error.errorCase()).refusal, c.refusal)
                << error.what();
            EXPECT_EQ(dump(), before);
        }
    }
}

} // namespace
} // namespace vorlenk::test
