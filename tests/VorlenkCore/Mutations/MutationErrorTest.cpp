#include "VorlenkCore/Mutations/MutationError.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

struct TextCase {
    MutationError error;
    const char* text;
};

class MutationErrorTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(MutationErrorTextTest, DescriptionIsTheFixedSentence) {
    EXPECT_EQ(GetParam().error.description(), QString::fromUtf8(GetParam().text));
    EXPECT_STREQ(GetParam().error.what(), GetParam().text);
}

using E = MutationError;

INSTANTIATE_TEST_SUITE_P(
    EveryCase, MutationErrorTextTest,
    testing::Values(
        TextCase{E(E::InvalidNesting{NestingRefusal::targetIsSelf}), "Nesting refused (targetIsSelf)"},
        TextCase{E(E::MissingTask{"t1"}), "Task t1 no longer exists"},
        TextCase{E(E::MissingProject{"p1"}), "Project p1 no longer exists"},
        TextCase{E(E::MissingArea{"a1"}), "Area a1 no longer exists"},
        TextCase{E(E::MissingTag{"g1"}), "Tag g1 no longer exists"},
        TextCase{E(E::DuplicateTagName{QStringLiteral("Work")}),
                 "A tag called \u201CWork\u201D already exists"},
        TextCase{E(E::InvalidTagParent{}), "A tag can't be moved inside itself"},
        TextCase{E(E::HeaderNotAllowed{}), "Headers can't be completed"},
        TextCase{E(E::MissingReminder{"r1"}), "Reminder r1 no longer exists"},
        TextCase{E(E::ReminderNotAllowed{}), "Headers and repeating tasks can't have reminders"},
        TextCase{E(E::MissingCollection{"c1"}), "Collection c1 no longer exists"},
        TextCase{E(E::UnsupportedCollectionRules{}),
                 "This collection uses a rule this version of Vorlenk doesn't understand"},
        TextCase{E(E::MissingPlan{"pl1"}), "Plan pl1 no longer exists"},
        TextCase{E(E::RanksResyncing{}),
                 "Vorlenk is refreshing the order of your lists \u2014 try again in a moment"},
        TextCase{E(E::RecurrenceNotAllowed{RecurrenceRefusal::slotHasRow}),
                 "Recurrence refused (slotHasRow)"},
        TextCase{E(E::InvalidCueColor{QStringLiteral("teal")}), "\u201Cteal\u201D isn't a colour"},
        TextCase{E(E::ConversionRefused{ConversionRefusal::missing}),
                 "Conversion refused (That row no longer exists)"},
        TextCase{E(E::ConversionRefused{ConversionRefusal::multiple}),
                 "Conversion refused (Convert one row at a time)"},
        TextCase{E(E::ConversionRefused{ConversionRefusal::header}),
                 "Conversion refused (Headers can't be converted)"},
        TextCase{E(E::ConversionRefused{ConversionRefusal::recurring}),
                 "Conversion refused (Recurring tasks can't be converted)"},
        TextCase{E(E::ConversionRefused{ConversionRefusal::inactive}),
                 "Conversion refused (Completed, logged and trashed rows can't be converted)"},
        TextCase{E(E::InvalidTagShortcut{}), "A tag shortcut is one or two lower-case letters or digits"},
        TextCase{E(E::DuplicateTask{"t1"}), "Task t1 already exists"},
        TextCase{E(E::DuplicateProject{"p1"}), "Project p1 already exists"},
        TextCase{E(E::DuplicateTag{"g1"}), "Tag g1 already exists"},
        TextCase{E(E::DuplicateArea{"a1"}), "Area a1 already exists"},
        TextCase{E(E::DuplicateReminder{"r1"}), "Reminder r1 already exists"},
        TextCase{E(E::DuplicateCollection{"c1"}), "Collection c1 already exists"},
        TextCase{E(E::DuplicatePlan{"pl1"}), "Plan pl1 already exists"},
        TextCase{E(E::UnsupportedMutation{QStringLiteral("setFlagged")}),
                 "The edit setFlagged isn't available yet"},
        TextCase{E(E::ReadOnly{}), "The workspace can only be read, so the change wasn't saved"}));

// Every refusal is named in the text exactly as declared.
TEST(MutationErrorText, RefusalsAreNamedAsDeclared) {
    const std::vector<std::pair<NestingRefusal, const char*>> nesting = {
        {NestingRefusal::targetIsSubtask, "targetIsSubtask"},
        {NestingRefusal::targetIsHeader, "targetIsHeader"},
        {NestingRefusal::targetIsCompleted, "targetIsCompleted"},
        {NestingRefusal::targetIsSelf, "targetIsSelf"},
        {NestingRefusal::targetIsRecurring, "targetIsRecurring"},
        {NestingRefusal::payloadHasChildren, "payloadHasChildren"},
        {NestingRefusal::payloadIsTemplate, "payloadIsTemplate"},
        {NestingRefusal::payloadIsHeader, "payloadIsHeader"},
    };
    for (const auto& [refusal, name] : nesting) {
        EXPECT_EQ(E(E::InvalidNesting{refusal}).description(),
                  QStringLiteral("Nesting refused (%1)").arg(QString::fromUtf8(name)));
    }
    const std::vector<std::pair<RecurrenceRefusal, const char*>> recurrence = {
        {RecurrenceRefusal::isSubtask, "isSubtask"},
        {RecurrenceRefusal::hasSubtasks, "hasSubtasks"},
        {RecurrenceRefusal::isHeader, "isHeader"},
        {RecurrenceRefusal::isCompleted, "isCompleted"},
        {RecurrenceRefusal::isTrashed, "isTrashed"},
        {RecurrenceRefusal::slotHasRow, "slotHasRow"},
        {RecurrenceRefusal::notAFixedSeries, "notAFixedSeries"},
        {RecurrenceRefusal::notASlot, "notASlot"},
        {RecurrenceRefusal::seriesPending, "seriesPending"},
        {RecurrenceRefusal::noAnchorDate, "noAnchorDate"},
    };
    for (const auto& [refusal, name] : recurrence) {
        EXPECT_EQ(E(E::RecurrenceNotAllowed{refusal}).description(),
                  QStringLiteral("Recurrence refused (%1)").arg(QString::fromUtf8(name)));
    }
}

} // namespace
} // namespace vorlenk::test
