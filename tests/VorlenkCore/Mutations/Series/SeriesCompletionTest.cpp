/*
 * Completes and reopens one occurrence of a series and checks which rows that writes, keeps or
 * takes back. Each test starts from seedSeries, which empties the task table and stores a
 * template, its subtasks, an open occurrence and a neighbour. Most steps then go through the
 * mutation handler by way of complete, while the advance cases call the series writer directly and
 * look at the change set it returns. The follow-on has a derived identifier, so the tests compute
 * that identifier and look the row up instead of searching for it.
 */
#include "VorlenkCore/Mutations/Series/SeriesCompletion.h"

#include "SeriesFixture.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceIdentity.h"

#include <functional>

namespace vorlenk::test {
namespace {

// An on-completion daily series with one open occurrence ("occ", slot 2025-06-10) and two template
// subtasks, completed and reopened through the mutation handler as the user would.
class SeriesCompletionTest : public SeriesFixture {
protected:
    SeriesCompletionTest() : handler(database, std::make_shared<NoSyncSignal>(), clock, &undo) {}

    // The change runs before anything is saved, and the occurrence takes its title and template id
    // from the changed template. Ranks matter here: the occurrence sits at "0|m" and the neighbour
    // at "0|p", which leaves a gap the follow-on is expected to land in.
    void seedSeries(const std::function<void(TaskItem&)>& change = {}, const char* id = templateId) {
        // Tests with a case table seed once per case. Without this the follow-on of the previous
        // case would still hold the same identifier, and the next completion would write nothing.
        write([](Connection& db) { db.execute(QStringLiteral("DELETE FROM task")); });
        TaskItem templateTask =
            seriesTemplate(rule("FREQ=DAILY", {2025, 6, 1}, RecurrenceRule::RepeatMode::onCompletion), id);
        // An empty std::function throws when called, so the default is tested for first.
        if (change)
            change(templateTask);
        seed(templateTask);
        for (const auto& [subtaskId, rank] : {std::pair{"sub-1", "0|a"}, {"sub-2", "0|b"}}) {
            TaskItem subtask = task(subtaskId, rank);
            // Subtasks of a template are flagged as templates too and hang on it by parentId
            // alone; they carry no rule.
            subtask.isTemplate = true;
            subtask.parentId = templateTask.id;
            seed(subtask);
        }
        TaskItem occurrence = task("occ", "0|m");
        occurrence.title = templateTask.title;
        occurrence.rare.set(&TaskRareFields::templateId, templateTask.id);
        // The slot lies eight days before the stopped clock's day, so counting from the slot (11
        // June) and counting from the completion day (19 June) give different answers.
        occurrence.rare.set(&TaskRareFields::occurrenceDate, DayDate{2025, 6, 10});
        occurrence.dueDate = DayDate{2025, 6, 10};
        seed(occurrence);
        seed(task("neighbour", "0|p"));
    }

    // Passing false sends the same mutation the other way and reopens the task.
    void complete(const char* id, bool completed = true) {
        handler.apply(Mutation::SetCompleted{{id}, completed}, QStringLiteral("Complete"));
    }

    TaskItem occurrence(const char* id = "occ") { return stored(id)->model; }

    // Built from the template's id and the completed occurrence's id, with no day in it.
    // Completing the same occurrence on another day therefore leads to the same identifier.
    static ID<TaskItem> followOnId(const char* templateTaskId = templateId, const char* after = "occ") {
        return ID<TaskItem>(RecurrenceIdentity::afterCompletionId(QString::fromUtf8(templateTaskId),
                                                                  QString::fromUtf8(after)));
    }

    // Declared before the handler, which is given its address: of the two it is built first and
    // destroyed last.
    UndoManager undo;
    MutationHandler handler;
};

TEST_F(SeriesCompletionTest, CompletingWritesTheNextOccurrenceAfterTheCompletionDay) {
    seedSeries();

    complete("occ");

    const std::optional<Synced<TaskItem>> next = stored(followOnId());
    ASSERT_TRUE(next);
    // One day after the completion day, not after the old slot.
    EXPECT_EQ(next->model.rare->occurrenceDate, (DayDate{2025, 6, 19}));
    EXPECT_EQ(next->model.dueDate, (DayDate{2025, 6, 19}));
    EXPECT_FALSE(next->model.isCompleted);
    // The state of a row that has not been pushed yet, which is what lets reopening remove it
    // outright.
    EXPECT_EQ(next->sync.syncState, SyncState::created);
    // The follow-on ranks between the completed occurrence and the neighbour that came after it.
    EXPECT_GT(next->model.order->rawValue(), QStringLiteral("0|m"));
    EXPECT_LT(next->model.order->rawValue(), QStringLiteral("0|p"));
    std::vector<TaskItem> copies = children(followOnId());
    // The query promises no order, so the copies are put in rank order first. This needs a rank on
    // both copies, as the optional is dereferenced.
    std::ranges::sort(copies, [](const auto& a, const auto& b) { return *a.order < *b.order; });
    ASSERT_EQ(copies.size(), 2u);
    // Each copy is named from the follow-on's id and the template subtask's id, so the same
    // completion leads to the same child ids again.
    EXPECT_EQ(copies[0].id.rawValue.toString(),
              RecurrenceIdentity::uuidV5(followOnId().rawValue.toString(), u"sub-1"));
    EXPECT_EQ(copies[1].id.rawValue.toString(),
              RecurrenceIdentity::uuidV5(followOnId().rawValue.toString(), u"sub-2"));

    // Completing again, already completed, finds the follow-on by its identifier.
    complete("occ");
    EXPECT_EQ(occurrences().size(), 2u);

    // Undo takes the follow-on and its copies back with the completion.
    undo.undo();
    // The test called complete twice, so undo is called twice before the rows are read.
    undo.undo();
    EXPECT_FALSE(occurrence().isCompleted);
    EXPECT_FALSE(stored(followOnId()));
    EXPECT_TRUE(children(followOnId()).empty());
}

TEST_F(SeriesCompletionTest, ReopeningRightAfterTakesTheUntouchedFollowOnBack) {
    seedSeries();
    complete("occ");
    // Makes sure there are copies to take back; otherwise the empty check below would prove
    // nothing.
    ASSERT_EQ(children(followOnId()).size(), 2u);

    complete("occ", false);

    EXPECT_FALSE(occurrence().isCompleted);
    EXPECT_FALSE(stored(followOnId()));
    EXPECT_TRUE(children(followOnId()).empty());
    EXPECT_EQ(occurrences().size(), 1u);

    // The follow-on was never pushed, so it is gone and the next completion writes it anew.
    clock->advance(24 * 3600 * 1000);
    complete("occ");
    // The clock now stands on 19 June, so one day later is the 20th, under the same identifier as
    // before.
    EXPECT_EQ(stored(followOnId())->model.rare->occurrenceDate, (DayDate{2025, 6, 20}));
}

// Each case changes something between completing and reopening: the follow-on itself, one of its
// copied subtasks, or the rule it was written from. Any one of these is enough for reopening to
// leave the follow-on and its copies in place.
TEST_F(SeriesCompletionTest, ReopeningKeepsATouchedFollowOn) {
    struct Case {
        const char* name;
        std::function<void(Connection&)> touch;
    };
    // The returned function outlives this call inside the case table, so it captures the edit by
    // value. It dereferences the fetched row and must therefore run after the completion that
    // writes the follow-on.
    const auto editFollowOn = [](const std::function<void(Synced<TaskItem>&)>& edit) {
        return [edit](Connection& db) {
            Synced<TaskItem> row = *TaskQueries::fetchSynced(db, followOnId());
            edit(row);
            TaskWriter::save(db, row);
        };
    };
    const std::vector<Case> cases{
        {"retitled", editFollowOn([](auto& row) { row.model.title = QStringLiteral("Water twice"); })},
        {"new notes", editFollowOn([](auto& row) { row.model.notes = QStringLiteral("Use rain water"); })},
        {"new due date", editFollowOn([](auto& row) {
             row.model.dueDate = DayDate{2025, 6, 21};
         })},
        {"start date added", editFollowOn([](auto& row) {
             // The added day equals the slot's own day, yet it still counts as a change because
             // the follow-on was written without a start date.
             row.model.startDate = DayDate{2025, 6, 19};
         })},
        {"completed", editFollowOn([](auto& row) { row.model.isCompleted = true; })},
        {"trashed", editFollowOn([](auto& row) { row.model.isTrashed = true; })},
        {"already deleted", editFollowOn([](auto& row) { row.sync.syncState = SyncState::deleted; })},
        {"subtask completed",
         [](Connection& db) {
             // Only the child row changes here; the follow-on's own row stays exactly as it was
             // written.
             Synced<TaskItem> copy = *TaskQueries::fetchSynced(
                 db, ID<TaskItem>(RecurrenceIdentity::uuidV5(followOnId().rawValue.toString(), u"sub-2")));
             copy.model.isCompleted = true;
             TaskWriter::save(db, copy);
         }},
        {"anchor changed since",
         [](Connection& db) {
             Synced<TaskItem> templateRow = *TaskQueries::fetchSynced(db, templateId);
             // The follow-on keeps the due date it was written with, while the template's rule now
             // places slots on the start date.
             templateRow.model.rare.edit().recurrence->dateAnchor = RecurrenceRule::DateAnchor::startDate;
             TaskWriter::save(db, templateRow);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seedSeries();
        complete("occ");
        write(c.touch);
        // The whole row is kept, sync bookkeeping included, so the later comparisons also catch a
        // save that leaves the model alone but touches its metadata.
        const Synced<TaskItem> touched = *stored(followOnId());

        complete("occ", false);

        EXPECT_FALSE(occurrence().isCompleted);
        EXPECT_EQ(stored(followOnId()), touched);
        EXPECT_EQ(children(followOnId()).size(), 2u);

        // Completing again writes nothing new: the follow-on's identifier is taken.
        const size_t rows = occurrences().size();
        // This holds for the trashed and the deleted case as well: a tombstone still occupies the
        // identifier.
        complete("occ");
        EXPECT_EQ(occurrences().size(), rows);
        EXPECT_EQ(stored(followOnId()), touched);
    }
}

// Calls advanceSeries without the handler, with one obstacle per case, and expects an empty change
// set as well as no follow-on.
TEST_F(SeriesCompletionTest, AdvanceWritesNothingWhenTheSeriesCannotMoveOn) {
    struct Case {
        const char* name;
        std::function<void(TaskItem&)> changeTemplate;
        // Runs after seedSeries, which would otherwise delete the rows it adds.
        std::function<void()> seedMore;
        // Usually the clock's day. One case passes 30 February, which DayDate can hold but from
        // which no next day can be counted.
        DayDate completionDay;
    };
    // The row belongs to the series through its template id alone; it is given no slot day.
    const auto otherOccurrence = [this](const char* id, bool completed, bool trashed, SyncState state) {
        TaskItem other = task(id);
        other.rare.set(&TaskRareFields::templateId, ID<TaskItem>(templateId));
        other.isCompleted = completed;
        other.isTrashed = trashed;
        seed(other, state);
    };
    const std::vector<Case> cases{
        {"another open occurrence",
         {},
         [&] { otherOccurrence("open", false, false, SyncState::synced); },
         today},
        {"count reached by every row", [](TaskItem& t) { t.rare.edit().recurrence->count = 3; },
         [&] {
             // With "occ" these two make three rows, which uses up a count of 3. Trashed rows and
             // tombstones count too, and neither of them is an open occurrence that would stop the
             // series by itself.
             otherOccurrence("trashed", false, true, SyncState::synced);
             otherOccurrence("deleted", false, false, SyncState::deleted);
         },
         today},
        {"stopped", [](TaskItem& t) { t.rare.edit().recurrence->stoppedAt = earlier(); }, {}, today},
        {"template trashed", [](TaskItem& t) { t.isTrashed = true; }, {}, today},
        {"schedule mode",
         [](TaskItem& t) { t.rare.edit().recurrence->repeatMode = RecurrenceRule::RepeatMode::schedule; },
         {},
         today},
        {"past the end",
         [](TaskItem& t) {
             // The next day would be 19 June, one day past this end.
             t.rare.edit().recurrence->until = DayDate{2025, 6, 18};
         },
         {},
         today},
        {"completion day not a day", {}, {}, DayDate{2025, 2, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seedSeries(c.changeTemplate);
        if (c.seedMore)
            c.seedMore();
        TaskItem completed = occurrence();
        // Set only on the copy handed to advanceSeries; the stored row is not saved again.
        completed.isCompleted = true;
        const ChangeSet changes = write([&](Connection& db) {
            return MutationWriter::advanceSeries(completed, c.completionDay, now(), db);
        });
        EXPECT_TRUE(changes.isEmpty());
        EXPECT_FALSE(stored(followOnId()));
    }
}

// Completing an occurrence of a series that cannot be read or named still completes it.
TEST_F(SeriesCompletionTest, BrokenSeriesNeverFailsCompletion) {
    // "plants" is not a UUID, so no follow-on identifier can be derived from it.
    seedSeries({}, "plants");
    complete("occ");
    EXPECT_TRUE(occurrence().isCompleted);
    // Only "occ" itself: the completion went through without a follow-on.
    EXPECT_EQ(occurrences("plants").size(), 1u);
    complete("occ", false);
    EXPECT_FALSE(occurrence().isCompleted);

    seedSeries();
    write([](Connection& db) {
        // The JSON is cut off on purpose. It goes in through SQL because saving a rule object
        // would write well-formed text.
        db.execute(QStringLiteral(R"(UPDATE task SET recurrence = '{"repeatMode":' WHERE id = ?)"),
                   {QString::fromUtf8(templateId)});
    });
    complete("occ");
    EXPECT_TRUE(occurrence().isCompleted);
    EXPECT_FALSE(stored(followOnId()));
}

} // namespace
} // namespace vorlenk::test
