#include "VorlenkCore/Mutations/Writers/CompletionSeriesFollowThrough.h"

#include "WriterFixture.h"

namespace vorlenk::test {
namespace {

// Records the series steps that completion asks for, and puts the installed steps back afterwards.
class CompletionSeriesFollowThroughTest : public WriterFixture {
protected:
    CompletionSeriesFollowThroughTest() : saved(MutationWriter::seriesSteps()) {
        MutationWriter::installSeriesSteps(
            {[this](const TaskItem& task, const WriteContext&) {
                 calls.append(QStringLiteral("advance ") + task.id.rawValue);
                 return ChangeSet{};
             },
             [this](const TaskItem& task, const WriteContext&) {
                 calls.append(QStringLiteral("rewind ") + task.id.rawValue);
                 return ChangeSet{};
             },
             [this](const ID<TaskItem>& templateId, const std::optional<DayDate>& day, const WriteContext&) {
                 calls.append(QStringLiteral("materialise ") + templateId.rawValue +
                              (day ? QStringLiteral(" ") + day->description() : QString()));
                 return ChangeSet{};
             }});
    }
    ~CompletionSeriesFollowThroughTest() override { MutationWriter::installSeriesSteps(saved); }

    static TaskItem occurrence(const char* id, const char* templateId) {
        TaskItem item = task(id);
        item.templateId = ID<TaskItem>(templateId);
        return item;
    }

    MutationWriter::SeriesSteps saved;
    QStringList calls;
};

TEST_F(CompletionSeriesFollowThroughTest, OccurrencesMoveTheirSeriesThenEachSeriesMaterialisesOnce) {
    TaskItem templateTask = task("t");
    templateTask.isTemplate = true;
    seed(templateTask);
    seed(occurrence("o1", "t"));
    seed(occurrence("o2", "t"));
    seed(occurrence("u1", "u"));
    seed(task("plain"));

    handler.apply(Mutation::SetCompleted{{"o1", "plain", "u1", "o2", "t"}, true});
    EXPECT_EQ(calls,
              (QStringList{"advance o1", "advance u1", "advance o2", "materialise t", "materialise u"}));

    calls.clear();
    handler.apply(Mutation::SetCompleted{{"o2"}, false});
    EXPECT_EQ(calls, (QStringList{"rewind o2", "materialise t"}));

    // A partial completion has no series step.
    calls.clear();
    handler.apply(Mutation::SetCompletion{{"o1"}, 0.5});
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(CompletionSeriesFollowThroughTest, RestoredTopLevelTemplatesMaterialiseUpToToday) {
    TaskItem top = task("top");
    top.isTemplate = true;
    seed(top);
    TaskItem nested = subtask("nested", "top");
    nested.isTemplate = true;
    seed(nested);
    database->writer().write([&](Connection& db) {
        MutationWriter::materialiseRestoredTemplates({"nested", "top", "missing"},
                                                     WriteContext{db, at(10), DayDate{2024, 3, 10}});
    });
    EXPECT_EQ(calls, (QStringList{"materialise top 2024-03-10"}));
}

} // namespace
} // namespace vorlenk::test
