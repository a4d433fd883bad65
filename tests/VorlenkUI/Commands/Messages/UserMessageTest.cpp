/*
 * Fixes the sentences userMessage gives for refused nesting, conversion and recurrence, and the
 * fallback for other errors. The refusals run through one table of error and expected text,
 * compared character by character. A mutation error outside that table is checked against its own
 * description(), and a standard exception against its what() text.
 */
#include "VorlenkUI/Commands/Messages/UserMessage.h"

#include "Platform/Database/DatabaseError.h"
#include "VorlenkCore/Mutations/MutationError.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(UserMessage, RefusalsReadAsSentences) {
    // Different reasons may share a sentence: nesting under a subtask and nesting a task that has
    // children both read "Subtasks can't have subtasks", and the two header cases share theirs as
    // well. Punctuation is part of the match: the conversion texts end with a full stop, the
    // nesting and recurrence texts do not.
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
        {MutationError::ConversionRefused{ConversionRefusal::missing}, "That item no longer exists."},
        {MutationError::ConversionRefused{ConversionRefusal::multiple}, "Convert one task at a time."},
        {MutationError::ConversionRefused{ConversionRefusal::header},
         "Headers are section labels and cannot become projects."},
        {MutationError::ConversionRefused{ConversionRefusal::recurring},
         "Recurring tasks can't be converted. Remove the repeat first."},
        {MutationError::ConversionRefused{ConversionRefusal::inactive},
         "Only active tasks and projects can be converted."},
        {MutationError::RecurrenceNotAllowed{RecurrenceRefusal::isSubtask},
         "A subtask can't repeat \u2014 move it to the top level first"},
        {MutationError::RecurrenceNotAllowed{RecurrenceRefusal::hasSubtasks},
         "A task with subtasks can't repeat"},
        {MutationError::RecurrenceNotAllowed{RecurrenceRefusal::isHeader}, "Headers can't repeat"},
        {MutationError::RecurrenceNotAllowed{RecurrenceRefusal::isCompleted}, "Completed tasks can't repeat"},
        {MutationError::RecurrenceNotAllowed{RecurrenceRefusal::isTrashed},
         "Tasks in the Trash can't repeat"},
        {MutationError::RecurrenceNotAllowed{RecurrenceRefusal::slotHasRow},
         "That date already has an occurrence"},
        {MutationError::RecurrenceNotAllowed{RecurrenceRefusal::notAFixedSeries},
         "Only a repeat on a schedule can do that"},
        {MutationError::RecurrenceNotAllowed{RecurrenceRefusal::notASlot},
         "That date isn't part of the repeat"},
        {MutationError::RecurrenceNotAllowed{RecurrenceRefusal::seriesPending},
         "This repeat is still being saved \u2014 try again in a moment"},
        {MutationError::RecurrenceNotAllowed{RecurrenceRefusal::noAnchorDate},
         "This occurrence has no date to move"},
    };
    // The expected texts are narrow strings and some hold an em dash, so they must be decoded as
    // UTF-8 before comparing. EXPECT_EQ lets the loop go on after a mismatch, so one run reports
    // all wrong sentences.
    for (const auto& [error, text] : cases)
        EXPECT_EQ(userMessage(error), QString::fromUtf8(text));
}

TEST(UserMessage, OtherErrorsReadAsTheirDescription) {
    // A missing task is an error but not one of the refusals above, so its description() is passed
    // through unchanged.
    const MutationError missing(MutationError::MissingTask{ID<TaskItem>("x")});
    EXPECT_EQ(userMessage(missing), missing.description());
    const std::runtime_error other("disk full");
    // For an exception from outside the mutation layer the constructor's text comes back as it is,
    // with nothing added around it.
    EXPECT_EQ(userMessage(other), QStringLiteral("disk full"));
}

} // namespace
} // namespace vorlenk
