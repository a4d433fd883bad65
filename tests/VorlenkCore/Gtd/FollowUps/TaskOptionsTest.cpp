/*
 * Tests the options a task carries as JSON text: whether completion is mirrored to subtasks, which
 * follow-up actions run, and where the task came from. fromJson() accepts missing or broken text
 * as empty options, and the readers treat mistyped members as defaults. Unknown content is meant
 * to survive, so normalisedJSON() and saving() are checked for what they keep as much as for what
 * they drop.
 */
#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

struct EmptinessCase {
    const char* name;
    std::optional<QString> json;
    bool isEmpty;
    // The text to store, or nothing when the options say no more than the defaults do.
    std::optional<QString> normalised;
    // Mirroring is the default and is switched off by the exact text independent. Other values,
    // such as Mirror or 3, leave it on.
    bool mirror;
};

class TaskOptionsEmptiness : public testing::TestWithParam<EmptinessCase> {};

TEST_P(TaskOptionsEmptiness, ReadsAndNormalises) {
    const EmptinessCase& c = GetParam();
    const TaskOptions options = TaskOptions::fromJson(c.json);
    EXPECT_EQ(options.isEmpty(), c.isEmpty);
    EXPECT_EQ(options.normalisedJSON(), c.normalised);
    EXPECT_EQ(options.isMirrorEnabled(), c.mirror);
}

// Values that merely restate a default vanish: mirror, an empty action list, a null origin. Values
// that can't be understood are kept as they are, so a bad origin or a capital Mirror makes the
// options non-empty. An object in place of the action list counts as nothing when alone, yet it is
// written back unchanged once another key keeps the options alive.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaskOptionsEmptiness,
    testing::Values(
        EmptinessCase{"absent", std::nullopt, true, std::nullopt, true},
        EmptinessCase{"emptyText", QString(), true, std::nullopt, true},
        EmptinessCase{"array", QStringLiteral("[1]"), true, std::nullopt, true},
        EmptinessCase{"notJson", QStringLiteral("{oops"), true, std::nullopt, true},
        EmptinessCase{"mirrorOnly", QStringLiteral(R"({"subtaskCompletion":"mirror"})"), true, std::nullopt,
                      true},
        EmptinessCase{"independent", QStringLiteral(R"({"subtaskCompletion":"independent"})"), false,
                      QStringLiteral(R"({"subtaskCompletion":"independent"})"), false},
        EmptinessCase{"capitalMirror", QStringLiteral(R"({"subtaskCompletion":"Mirror"})"), false,
                      QStringLiteral(R"({"subtaskCompletion":"Mirror"})"), true},
        EmptinessCase{"numberMirror", QStringLiteral(R"({"subtaskCompletion":3})"), false,
                      QStringLiteral(R"({"subtaskCompletion":3})"), true},
        EmptinessCase{"emptyActions", QStringLiteral(R"({"onComplete":[]})"), true, std::nullopt, true},
        EmptinessCase{"objectActionsAlone", QStringLiteral(R"({"onComplete":{}})"), true, std::nullopt, true},
        EmptinessCase{"objectActionsWithKey", QStringLiteral(R"({"onComplete":{},"x":1})"), false,
                      QStringLiteral(R"({"onComplete":{},"x":1})"), true},
        EmptinessCase{"nullOrigin", QStringLiteral(R"({"origin":null})"), true, std::nullopt, true},
        EmptinessCase{"badOrigin", QStringLiteral(R"({"origin":{"type":"other"}})"), false,
                      QStringLiteral(R"({"origin":{"type":"other"}})"), true},
        EmptinessCase{"unknownKey", QStringLiteral(R"({"z":true})"), false, QStringLiteral(R"({"z":true})"),
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TaskOptionsTest, ActionDefaultsAndMistypedMembers) {
    const auto bare = CreateTaskAction::fromJson(*AnyJSON::fromJsonString(R"({"type":"createTask"})"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(*bare, CreateTaskAction::defaultAction());

    // A wrong member falls back by itself and doesn't spoil the action. Today with a capital is no
    // known list and gives waitingFor, the text "3" is no number, and 1 is not a boolean. A
    // partial inherit object changes area and leaves project at its default of true.
    const auto odd = CreateTaskAction::fromJson(*AnyJSON::fromJsonString(
        R"({"type":"createTask","gtd":"Today","dueOffsetDays":"3","flagged":1,"inherit":{"area":false}})"));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->gtd, FollowUpGtd::waitingFor);
    EXPECT_EQ(odd->dueOffsetDays, std::nullopt);
    EXPECT_FALSE(odd->flagged);
    EXPECT_TRUE(odd->inheritProject);
    EXPECT_FALSE(odd->inheritArea);

    // Fractions are cut toward zero, so -1.5 gives -1 and not -2. Negative offsets pass here,
    // whereas the form limits typed ones to 0 and above.
    const auto truncated =
        CreateTaskAction::fromJson(*AnyJSON::fromJsonString(R"({"type":"createTask","dueOffsetDays":-1.5})"));
    EXPECT_EQ(truncated->dueOffsetDays, -1);
    // An action needs to be an object with the right type; these two give no action at all instead
    // of one with defaults.
    EXPECT_FALSE(CreateTaskAction::fromJson(*AnyJSON::fromJsonString(R"({"type":"other"})")));
    EXPECT_FALSE(CreateTaskAction::fromJson(AnyJSON("createTask")));
}

TEST(TaskOptionsTest, ActionsSkipOtherElementsAndRoundTrip) {
    CreateTaskAction action;
    action.gtd = FollowUpGtd::today;
    action.title = QStringLiteral("Call {title}");
    action.dueOffsetDays = 2;
    // The action sits between an element of another type and a plain number, so reading has to
    // skip on both sides without losing it.
    const TaskOptions options = TaskOptions::fromJson(QStringLiteral(R"({"onComplete":[{"type":"mail"},)") +
                                                      action.json().jsonString() + QStringLiteral(",7]}"));
    ASSERT_EQ(options.createTaskActions().size(), 1u);
    EXPECT_EQ(options.createTaskActions().front(), action);
    // Keys come out in alphabetical order and the absent notes are written as null. The exact text
    // matters because options are compared and stored as text.
    EXPECT_EQ(action.json().jsonString(),
              QStringLiteral(
                  R"({"dueOffsetDays":2,"flagged":false,"gtd":"today","inherit":{"area":true,)"
                  R"("project":true,"tags":true},"notes":null,"title":"Call {title}","type":"createTask"})"));
}

TEST(TaskOptionsTest, SavingReplacesActionsAndKeepsOtherElements) {
    const TaskOptions old = TaskOptions::fromJson(QStringLiteral(
        R"({"keep":1,"onComplete":[{"type":"createTask"},{"type":"mail"}],"subtaskCompletion":"independent"})"));
    // Saving with mirroring on and no action removes the createTask element and the
    // subtaskCompletion key, as the latter would only state the default. The mail element and the
    // keep key stay.
    const TaskOptions mirrored = old.saving(true, std::nullopt);
    EXPECT_EQ(mirrored.normalisedJSON(), QStringLiteral(R"({"keep":1,"onComplete":[{"type":"mail"}]})"));

    const TaskOptions fresh = TaskOptions{}.saving(false, CreateTaskAction::defaultAction());
    EXPECT_FALSE(fresh.isMirrorEnabled());
    EXPECT_EQ(fresh.createTaskActions().size(), 1u);
    // With sorted keys onComplete comes before subtaskCompletion, so the text can be recognised by
    // its start.
    EXPECT_TRUE(fresh.normalisedJSON()->startsWith(QStringLiteral(R"({"onComplete":[)")));
}

TEST(TaskOptionsTest, OriginNeedsTypeTaskAndInstant) {
    // The milliseconds must survive: .250 in the text has to come back as 250 in the time.
    const auto origin =
        TaskOptions::fromJson(
            QStringLiteral(
                R"({"origin":{"at":"2024-03-05T10:00:00.250Z","taskId":"t1","type":"onComplete"}})"))
            .origin();
    ASSERT_TRUE(origin);
    EXPECT_EQ(origin->taskId, ID<TaskItem>("t1"));
    EXPECT_EQ(origin->at, QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0, 250), QTimeZone::utc()));
    // An instant that can't be read leaves no origin, even though the type and the task identifier
    // are fine.
    EXPECT_FALSE(TaskOptions::fromJson(
                     QStringLiteral(R"({"origin":{"at":"yesterday","taskId":"t1","type":"onComplete"}})"))
                     .origin());
    const TaskOptions withOrigin = TaskOptions::fromJson(QStringLiteral(
        R"({"origin":{"at":"2024-03-05T10:00:00Z","taskId":"t1","type":"onComplete"},"x":2})"));
    // instanceJSON() leaves out the origin, which belongs to one particular task, and keeps the
    // other keys.
    EXPECT_EQ(withOrigin.instanceJSON(), QStringLiteral(R"({"x":2})"));
}

} // namespace
