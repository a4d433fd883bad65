/*
 * Drives series edits against a seeded database and reads the rows back. One test sends
 * future-occurrence fields through the mutation handler and then materialises the series, so what
 * the template holds can be compared with what a new occurrence receives. The other completes an
 * occurrence through the handler, then calls the restore step directly inside a write. Each seeds
 * its template before the occurrence that names it.
 */
#include "VorlenkCore/Mutations/Series/SeriesMutationWriter.h"

#include "SeriesFixture.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/Series/SeriesMaterialisation.h"
#include "VorlenkCore/Mutations/Writers/Tasks/CompletionSeriesFollowThrough.h"

namespace vorlenk::test {
namespace {

class SeriesMutationWriterTest : public SeriesFixture {
protected:
    SeriesMutationWriterTest() : handler(database, std::make_shared<NoSyncSignal>(), clock, &undo) {}

    // Declared ahead of the handler, which keeps its address: members are built in this order and
    // destroyed in reverse, so the pointer stays valid for the handler's whole life.
    UndoManager undo;
    MutationHandler handler;
};

// Carried fields reach the template alone; the occurrences written afterwards copy them.
TEST_F(SeriesMutationWriterTest, ApplyToFutureWritesTheTemplateForLaterOccurrences) {
    seed(seriesTemplate(rule("FREQ=DAILY", {2025, 6, 1})));
    TaskItem occurrence = task("occ");
    occurrence.rare.set(&TaskRareFields::templateId, ID<TaskItem>(templateId));
    occurrence.rare.set(&TaskRareFields::occurrenceDate, DayDate{2025, 6, 17});
    seed(occurrence);

    // The title appears twice to show that fields apply in list order, the later one winning.
    // Empty options are stored on the template as "{}", yet an occurrence copied from it ends up
    // with none.
    const std::vector<SeriesFutureField> fields{
        {SeriesFutureField::Title{QStringLiteral("Water the herbs")}},
        {SeriesFutureField::IsFlagged{true}},
        {SeriesFutureField::Title{QStringLiteral("Water the basil")}},
        {SeriesFutureField::Options{std::nullopt}},
    };
    const ChangeSet changes = handler.apply(Mutation::ApplyToFuture{"occ", fields},
                                            QStringLiteral("Applied to future occurrences"));

    ASSERT_EQ(changes.after.size(), 1u);
    EXPECT_EQ(changes.after.front().id, ID<TaskItem>(templateId));
    const Synced<TaskItem> templateRow = *stored(templateId);
    EXPECT_EQ(templateRow.model.title, QStringLiteral("Water the basil"));
    EXPECT_TRUE(templateRow.model.isFlagged);
    EXPECT_EQ(templateRow.model.rare->optionsJSON, QStringLiteral("{}"));
    EXPECT_EQ(templateRow.sync.syncState, SyncState::updated);
    EXPECT_EQ(stored("occ")->model, occurrence);

    SeriesMaterialisation::materialiseSeries(*database, today, now());
    const auto rows = occurrences();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.back().model.title, QStringLiteral("Water the basil"));
    EXPECT_TRUE(rows.back().model.isFlagged);
    EXPECT_FALSE(rows.back().model.rare->optionsJSON);

    // A task that exists but belongs to no series is reported as missing, with its own id in the
    // error.
    try {
        seed(task("plain"));
        handler.apply(Mutation::ApplyToFuture{"plain", fields});
        ADD_FAILURE() << "no error";
    } catch (const MutationError& error) {
        EXPECT_EQ(error, MutationError(MutationError::MissingTask{"plain"}));
    }
}

// Completion and restore run the series steps: completing an occurrence of a schedule-mode series writes
// what has come due; a restored template writes from today on, however far behind it is.
TEST_F(SeriesMutationWriterTest, CompletionAndRestoreMaterialiseTheirSeries) {
    RecurrenceRule daily = rule("FREQ=DAILY", {2025, 6, 1});
    // Marks the series as written up to the 17th, so completing that day's occurrence has just one
    // due day left to add.
    daily.materialisedThrough = DayDate{2025, 6, 17};
    seed(seriesTemplate(daily));
    TaskItem yesterday = task("occ");
    yesterday.rare.set(&TaskRareFields::templateId, ID<TaskItem>(templateId));
    yesterday.rare.set(&TaskRareFields::occurrenceDate, DayDate{2025, 6, 17});
    seed(yesterday);

    handler.apply(Mutation::SetCompleted{{"occ"}, true});
    EXPECT_EQ(occurrences().size(), 2u);
    EXPECT_EQ(occurrences().back().model.rare->occurrenceDate, today);

    // Clearing the tasks makes the later counts start from zero. The template then lags by a week,
    // and a single row for today shows that the days between are skipped.
    write([](Connection& db) { db.execute(QStringLiteral("DELETE FROM task")); });
    daily.materialisedThrough = DayDate{2025, 6, 10};
    seed(seriesTemplate(daily));
    const ChangeSet restored = write([&](Connection& db) {
        return MutationWriter::materialiseRestoredTemplates({templateId}, WriteContext{db, now(), today});
    });
    EXPECT_EQ(SeriesMaterialisation::insertedRows(restored), 1);
    ASSERT_EQ(occurrences().size(), 1u);
    EXPECT_EQ(occurrences().front().model.rare->occurrenceDate, today);
}

} // namespace
} // namespace vorlenk::test
