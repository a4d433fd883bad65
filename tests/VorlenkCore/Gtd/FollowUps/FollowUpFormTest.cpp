/*
 * Tests the form that lets a follow-up action be edited as text. FollowUpForm::of() fills the
 * fields from an action or from the default, and action() reads them back, tidying the typed text
 * on the way. The offset, the title and the notes follow different rules for blank or odd input.
 */
#include "VorlenkCore/Gtd/FollowUps/FollowUpForm.h"

#include <gtest/gtest.h>

using namespace vorlenk;

TEST(FollowUpFormTest, OffsetTextReadsTheLeadingNumberClampedIntoAYear) {
    // Blank means no due date, while text without a usable number means 0, the same day. Results
    // stay within 0 and 365, so 400 becomes 365 and -3 becomes 0. A number too long for the type
    // gives 0, not the upper limit, and 12-3 is not read as 12.
    const struct {
        QString text;
        std::optional<qint64> offset;
    } cases[]{
        {QString(), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral(" 7 "), 7},
        {QStringLiteral("7 days"), 7},
        {QStringLiteral("abc"), 0},
        {QStringLiteral("-3"), 0},
        {QStringLiteral("400"), 365},
        {QStringLiteral("12-3"), 0},
        {QStringLiteral("99999999999999999999"), 0},
        {QStringLiteral("+5"), 0},
        {QStringLiteral("\n5"), 0},         // a line break is not trimmed and starts no number
        {QString::fromUtf8("\xd9\xa5"), 0}, // a digit of another script reads as no number
    };
    for (const auto& c : cases) {
        FollowUpForm form = FollowUpForm::of(std::nullopt);
        form.dueOffsetDays = c.text;
        EXPECT_EQ(form.action().dueOffsetDays, c.offset) << c.text.toStdString();
    }
}

TEST(FollowUpFormTest, BlankTextsFallBackAndTypedTextsStayAsTyped) {
    FollowUpForm form = FollowUpForm::of(std::nullopt);
    // A blank title falls back to the token for the completed task's title, since a task needs
    // one; blank notes simply become absent. Otherwise the title is trimmed and the notes keep
    // their spaces.
    form.title = QStringLiteral("  \n ");
    form.notes = QStringLiteral(" \t ");
    EXPECT_EQ(form.action().title, QStringLiteral("{title}"));
    EXPECT_EQ(form.action().notes, std::nullopt);
    form.title = QStringLiteral("  Call {area} \n");
    form.notes = QStringLiteral("  keep  ");
    EXPECT_EQ(form.action().title, QStringLiteral("Call {area}"));
    EXPECT_EQ(form.action().notes, QStringLiteral("  keep  "));
}

TEST(FollowUpFormTest, AnActionSurvivesTheFormAndNoneGivesTheDefault) {
    EXPECT_EQ(FollowUpForm::of(std::nullopt).action(), CreateTaskAction::defaultAction());
    // Most fields are set away from the default, so a field the form forgot to carry would show up
    // as a difference.
    CreateTaskAction action;
    action.gtd = FollowUpGtd::someday;
    action.title = QStringLiteral("Review {title}");
    action.notes = QStringLiteral("From {project}");
    action.inheritProject = false;
    action.inheritTags = false;
    action.flagged = true;
    action.dueOffsetDays = 14;
    const FollowUpForm form = FollowUpForm::of(action);
    EXPECT_EQ(form.dueOffsetDays, QStringLiteral("14"));
    EXPECT_EQ(form.action(), action);
    EXPECT_EQ(qHash(form), qHash(FollowUpForm::of(action)));
}
