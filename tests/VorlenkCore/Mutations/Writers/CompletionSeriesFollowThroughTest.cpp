/*
 * Checks how completing an occurrence of an on-completion series creates the next one, and how
 * restored templates get occurrences again. Tests seed a template with an open occurrence,
 * complete tasks through the handler or call MutationWriter directly, then look for the follow-on
 * under its derived id and count the occurrences of the series.
 */
#include "VorlenkCore/Mutations/Writers/Tasks/CompletionSeriesFollowThrough.h"

#include "../Series/SeriesFixture.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceIdentity.h"

namespace vorlenk::test {
namespace {

// Two on-completion series, "first" and "second", each with one open occurrence, beside a plain task.
class CompletionSeriesFollowThroughTest : public SeriesFixture {
protected:
    static constexpr const char* first = "0b6f4d0e-9c1a-4e2b-8f3d-5a6b7c8d9e0f";
    static constexpr const char* second = "1c7a5e1f-0d2b-4f3c-9a4e-6b7c8d9e0f1a";

    CompletionSeriesFollowThroughTest() : handler(database, std::make_shared<NoSyncSignal>(), clock, &undo) {}

    // The occurrence belongs to the series through templateId alone; its date, 10 June, lies after
    // the rule's start on 1 June.
    void seedSeries(const char* id, const char* occurrenceId) {
        seed(seriesTemplate(rule("FREQ=DAILY", {2025, 6, 1}, RecurrenceRule::RepeatMode::onCompletion), id));
        TaskItem occurrence = task(occurrenceId, "0|m");
        occurrence.rare.set(&TaskRareFields::templateId, ID<TaskItem>(id));
        occurrence.rare.set(&TaskRareFields::occurrenceDate, DayDate{2025, 6, 10});
        seed(occurrence);
    }

    // The id follows from the series and the completed occurrence, so a test can look up the
    // follow-on without searching for it.
    static ID<TaskItem> followOn(const char* series, const char* after) {
        return ID<TaskItem>(
            RecurrenceIdentity::afterCompletionId(QString::fromUtf8(series), QString::fromUtf8(after)));
    }

    // Declared before the handler, which is given its address: members are built in this order and
    // destroyed in reverse, so the manager outlives the handler.
    UndoManager undo;
    MutationHandler handler;
};

TEST_F(CompletionSeriesFollowThroughTest, EveryCompletedOccurrenceMovesItsOwnSeriesOn) {
    seedSeries(first, "o1");
    seedSeries(second, "u1");
    seed(task("plain"));

    // One mutation mixes two occurrences, a plain task and a template, so each must be judged on
    // its own.
    handler.apply(Mutation::SetCompleted{{"o1", "plain", "u1", first}, true});

    ASSERT_TRUE(stored(followOn(first, "o1")));
    ASSERT_TRUE(stored(followOn(second, "u1")));
    // One follow-on each: completing the template itself moves nothing on.
    EXPECT_EQ(occurrences(first).size(), 2u);
    // The seeded occurrence plus one follow-on.
    EXPECT_EQ(occurrences(second).size(), 2u);
}

TEST_F(CompletionSeriesFollowThroughTest, PartialCompletionLeavesTheSeriesAlone) {
    seedSeries(first, "o1");

    handler.apply(Mutation::SetCompletion{{"o1"}, 0.5});

    EXPECT_FALSE(stored(followOn(first, "o1")));
    EXPECT_EQ(occurrences(first).size(), 1u);
}

TEST_F(CompletionSeriesFollowThroughTest, RestoredTopLevelTemplatesMaterialiseFromToday) {
    RecurrenceRule daily = rule("FREQ=DAILY", {2025, 6, 1});
    daily.materialisedThrough = DayDate{2025, 6, 10};
    seed(seriesTemplate(daily, first));
    TaskItem nested = seriesTemplate(daily, second);
    // Having a parent is what makes this template nested; its rule is the same as that of the
    // first.
    nested.parentId = ID<TaskItem>(first);
    seed(nested);

    // The nested template and an unknown id stand beside the top-level one: both are passed over
    // without stopping the work on first.
    write([&](Connection& db) {
        return MutationWriter::materialiseRestoredTemplates({second, first, "missing"},
                                                            WriteContext{db, now(), today});
    });

    // Asserted so that front() below is not called on an empty list.
    ASSERT_EQ(occurrences(first).size(), 1u);
    EXPECT_EQ(occurrences(first).front().model.rare->occurrenceDate, today);
    EXPECT_TRUE(occurrences(second).empty());
}

} // namespace
} // namespace vorlenk::test
