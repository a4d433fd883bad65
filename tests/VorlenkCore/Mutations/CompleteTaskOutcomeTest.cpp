#include "VorlenkCore/Mutations/CompleteTaskOutcome.h"

#include "MutationFixture.h"
#include "VorlenkCore/Mutations/CaptureOutcome.h"

namespace vorlenk::test {
namespace {

class CompleteTaskOutcomeTest : public MutationFixture {};

TEST_F(CompleteTaskOutcomeTest, AnswersEachOutcomeAndWritesOnlyWhenCompleting) {
    TaskItem open = task("open");
    TaskItem done = task("done");
    done.isCompleted = true;
    done.completedAt = at(2);
    TaskItem header = task("header");
    header.type = TaskType::header;
    for (const TaskItem& item : {open, done, header})
        seed(item);

    struct Case {
        const char* name;
        std::optional<TaskItem> task;
        CompleteTaskOutcome expected;
        bool writes;
    };
    const std::vector<Case> cases{
        {"no such task", std::nullopt, CompleteTaskOutcome::notFound, false},
        {"already completed", done, CompleteTaskOutcome::alreadyCompleted, false},
        // A refused or failed write is not a missing task: the caller keeps the request.
        {"refused write", header, CompleteTaskOutcome::failed, false},
        {"open task", open, CompleteTaskOutcome::completed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DatabaseDump before = dump();
        const bool couldUndo = undo.canUndo();
        EXPECT_EQ(completeForAutomation(handler, c.task, QStringLiteral("Complete")), c.expected);
        EXPECT_EQ(dump() != before, c.writes);
        EXPECT_EQ(undo.canUndo(), couldUndo || c.writes);
    }
    EXPECT_TRUE(stored<TaskItem>("open")->model.isCompleted);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Complete"));
}

TEST(CaptureOutcomeTest, CreatedCarriesItsIdAndNothingToAddNone) {
    EXPECT_EQ(CaptureOutcome::created(ID<TaskItem>("a")).createdId, std::optional(ID<TaskItem>("a")));
    EXPECT_NE(CaptureOutcome::created(ID<TaskItem>("a")), CaptureOutcome::created(ID<TaskItem>("b")));
    EXPECT_FALSE(CaptureOutcome::nothingToAdd().createdId.has_value());
    EXPECT_FALSE(CaptureOutcome::nothingToAdd().isCreated());
}

} // namespace
} // namespace vorlenk::test
