/*
 * Checks the text a user reads for an error: a refused change has a sentence of its own, while
 * other errors show their own description.
 */
#include "VorlenkUI/Commands/UserMessage.h"

#include "Platform/Database/DatabaseError.h"
#include "VorlenkCore/Mutations/MutationError.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(UserMessage, RefusalsReadAsSentences) {
    // Several reasons share one sentence on purpose of the table: a target that is a subtask and a
    // payload with children both break the single level of subtasks. A new refusal reason needs a
    // row here to have its wording checked.
    const std::vector<std::pair<MutationError, const char*>> cases{
        {MutationError::InvalidNesting{NestingRefusal::targetIsSubtask}, "Subtasks can't have subtasks"},
        {MutationError::InvalidNesting{NestingRefusal::targetIsHeader}, "Headers can't be nested"},
        {MutationError::InvalidNesting{NestingRefusal::targetIsCompleted},
         "Completed tasks can't take subtasks"},
        {MutationError::InvalidNesting{NestingRefusal::targetIsSelf}, "A task can't be its own subtask"},
        {MutationError::InvalidNesting{NestingRefusal::targetIsRecurring},
         "Recurring tasks can't have subtasks"},
        {MutationError::InvalidNesting{NestingRefusal::payloadHasChildren}, "Subtasks can't have subtasks"},
        {MutationError::InvalidNesting{NestingRefusal::payloadIsTemplate},
         "Recurring tasks can't be subtasks"},
        {MutationError::InvalidNesting{NestingRefusal::payloadIsHeader}, "Headers can't be nested"},
        {MutationError::ConversionRefused{ConversionRefusal::multiple}, "Convert one row at a time"},
        {MutationError::ConversionRefused{ConversionRefusal::inactive},
         "Completed, logged and trashed rows can't be converted"},
        {MutationError::RecurrenceNotAllowed{RecurrenceRefusal::isSubtask}, "Subtasks can't repeat"},
    };
    // A failure prints both texts but not the reason, so for a shared sentence the row has to be
    // found by hand.
    for (const auto& [error, text] : cases)
        EXPECT_EQ(userMessage(error), QString::fromUtf8(text));
}

TEST(UserMessage, OtherErrorsReadAsTheirDescription) {
    const MutationError missing(MutationError::MissingTask{ID<TaskItem>("x")});
    // Compared with description() instead of a fixed text, so rewording the description does not
    // break the test.
    EXPECT_EQ(userMessage(missing), missing.description());
    // An exception from outside the mutation errors passes its what() text through unchanged.
    const std::runtime_error other("disk full");
    EXPECT_EQ(userMessage(other), QStringLiteral("disk full"));
}

} // namespace
} // namespace vorlenk
