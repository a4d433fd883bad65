/*
 * Uses the task options form as a person would: opens it on a stored task, sets fields, presses OK
 * or Cancel, then reads the task back and parses its options JSON. Each form starts from the task
 * as stored when it is opened, and OK goes through the completion commands, so its effect is also
 * visible as an undo step. Writes are mostly wrapped in published, and the stored task is read
 * only after that returns. Two tests change the task behind an open form or between forms, to pin
 * down which values OK may overwrite.
 */
#include "VorlenkUI/Popovers/TaskOptionsPaneModel.h"

#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// The task options form over the command layer: p1 in project "Plans", a with no project, s1 a subtask,
// two with two follow-up actions and one other completion entry, and an origin.
class TaskOptionsForm : public CommandsFixture {
protected:
    // The two actions are written by their own json(), so their keys match what the parser reads.
    // Passing both to a single arg call fills the markers in one pass, so a percent sign inside
    // the first action's text could not be taken for the second marker.
    static QString twoActions() {
        CreateTaskAction first;
        first.title = QStringLiteral("Chase {title}");
        first.gtd = FollowUpGtd::today;
        CreateTaskAction second;
        second.title = QStringLiteral("Second");
        return QStringLiteral(
                   R"({"onComplete":[%1,%2,{"type":"notify"}],"origin":{"at":"2024-05-01T10:00:00Z","taskId":"x","type":"onComplete"}})")
            .arg(first.json().jsonString(), second.json().jsonString());
    }

    void seed() override {
        CommandsFixture::seed();
        put(with("two", [](TaskItem& t) {
            t.isInInbox = true, t.title = QStringLiteral("Invoice"), t.rare.edit().optionsJSON = twoActions();
        }));
    }

    // Counts over all forms opened in one test, so a test with a cancelled and a confirmed form
    // ends at 2.
    int closes = 0;
    // The close callback captures the fixture, so a form must not outlive the test that opened it.
    std::unique_ptr<TaskOptionsPaneModel> open(const char* id) {
        return std::make_unique<TaskOptionsPaneModel>(actions, actions.completion(), stored(id),
                                                      [this] { ++closes; });
    }
};

TEST_F(TaskOptionsForm, ATaskWithoutOptionsOpensWithMirrorOnAndTheDefaultFollowUp) {
    const auto pane = open("a");
    EXPECT_TRUE(pane->showsMirror());
    EXPECT_TRUE(pane->mirror());
    EXPECT_FALSE(pane->followUp());
    EXPECT_EQ(pane->gtdOptions(), (QStringList{QStringLiteral("Inbox"), QStringLiteral("Anytime"),
                                               QStringLiteral("Today"), QStringLiteral("Someday"),
                                               QStringLiteral("Waiting For"), QStringLiteral("Delegated")}));
    // Index 4 in the list above is Waiting For, the default for a new follow-up.
    EXPECT_EQ(pane->gtdIndex(), 4);
    EXPECT_EQ(pane->title(), QStringLiteral("{title}"));
    EXPECT_TRUE(pane->notes().isEmpty());
    EXPECT_TRUE(pane->inheritProject() && pane->inheritArea() && pane->inheritTags());
    EXPECT_FALSE(pane->flagged());
    EXPECT_TRUE(pane->showsNoDue());
    // A subtask does not get the mirror toggle at all.
    EXPECT_FALSE(open("s1")->showsMirror());
}

TEST_F(TaskOptionsForm, TheLineUnderTheMirrorToggleDescribesTheStateShown) {
    const auto pane = open("a");
    // Connected before the toggle is set, so the count of 1 below means that one change of the
    // mirror emits the signal exactly once.
    int changes = 0;
    QObject::connect(pane.get(), &TaskOptionsPaneModel::changed, [&] { ++changes; });
    ASSERT_TRUE(pane->mirror());
    EXPECT_EQ(pane->mirrorDescription(),
              QStringLiteral("On: this task completes when all its subtasks are done"));
    pane->setMirror(false);
    EXPECT_EQ(pane->mirrorDescription(),
              QStringLiteral("Off: this task stays open until you complete it yourself"));
    EXPECT_EQ(changes, 1);
}

TEST_F(TaskOptionsForm, OkWritesTheFormAsOneStepAndCancelWritesNothing) {
    {
        // The block destroys the cancelled form before the next one opens on the same task, so
        // nothing typed here can carry over.
        const auto pane = open("a");
        pane->setMirror(false);
        pane->setFollowUp(true);
        pane->setTitle(QStringLiteral("Check on it"));
        pane->setDueOffsetDays(QStringLiteral(" 7 "));
        pane->cancel();
        pump();
        EXPECT_EQ(closes, 1);
        // The options stay absent rather than becoming an empty object, which shows that Cancel
        // did not write at all.
        EXPECT_EQ(stored("a").rare->optionsJSON, std::nullopt);
    }
    const auto pane = open("a");
    pane->setMirror(false);
    pane->setFollowUp(true);
    pane->setTitle(QStringLiteral("Check on it"));
    // The field takes text as typed; the spaces around it are dropped and the number 7 is what
    // gets stored.
    pane->setDueOffsetDays(QStringLiteral(" 7 "));
    EXPECT_FALSE(pane->showsNoDue());
    published([&] { pane->ok(); });
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Options"));
    const TaskOptions written = TaskOptions::of(stored("a"));
    EXPECT_FALSE(written.isMirrorEnabled());
    ASSERT_EQ(written.createTaskActions().size(), 1u);
    EXPECT_EQ(written.createTaskActions().front().title, QStringLiteral("Check on it"));
    EXPECT_EQ(written.createTaskActions().front().dueOffsetDays, 7);
    // Opened again, the form shows what was stored.
    const auto again = open("a");
    EXPECT_FALSE(again->mirror());
    EXPECT_TRUE(again->followUp());
    // OK without a change still sends the command.
    const quint64 before = undo.undoStepSerial();
    again->ok();
    EXPECT_TRUE(waitUntil([&] { return undo.undoStepSerial() != before; }));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Options"));
}

TEST_F(TaskOptionsForm, OkWritesOnlyWhatThePersonChangedOverChangesMadeMeanwhile) {
    const auto pane = open("a");
    // While the form is open, the mirror is turned off elsewhere.
    published([&] {
        actions.completion().setTaskOptions(ID<TaskItem>("a"),
                                            TaskOptions::of(stored("a")).saving(false, std::nullopt));
    });
    ASSERT_FALSE(TaskOptions::of(stored("a")).isMirrorEnabled());
    // This form still holds the mirror as on, from when it was opened. If OK wrote every field, it
    // would turn the mirror back on.
    pane->setFollowUp(true);
    pane->setTitle(QStringLiteral("Chase it"));
    published([&] { pane->ok(); });
    const TaskOptions written = TaskOptions::of(stored("a"));
    EXPECT_FALSE(written.isMirrorEnabled()) << "the change made meanwhile stays";
    ASSERT_EQ(written.createTaskActions().size(), 1u);
    EXPECT_EQ(written.createTaskActions().front().title, QStringLiteral("Chase it"));

    // The other way round: a follow-up added meanwhile stays when only the mirror is changed here.
    const auto mirrorOnly = open("two");
    published([&] {
        CreateTaskAction other;
        other.title = QStringLiteral("Added elsewhere");
        // Saving with a follow-up leaves that one as the only create-task action, in place of the
        // two seeded ones, which the open form still shows.
        actions.completion().setTaskOptions(ID<TaskItem>("two"),
                                            TaskOptions::of(stored("two")).saving(true, other));
    });
    mirrorOnly->setMirror(false);
    published([&] { mirrorOnly->ok(); });
    const TaskOptions kept = TaskOptions::of(stored("two"));
    EXPECT_FALSE(kept.isMirrorEnabled());
    ASSERT_EQ(kept.createTaskActions().size(), 1u);
    EXPECT_EQ(kept.createTaskActions().front().title, QStringLiteral("Added elsewhere"));
}

TEST_F(TaskOptionsForm, TheFirstOfSeveralFollowUpsIsEditedAndOtherEntriesStay) {
    const auto pane = open("two");
    EXPECT_TRUE(pane->followUp());
    EXPECT_EQ(pane->title(), QStringLiteral("Chase {title}"));
    EXPECT_EQ(pane->gtdIndex(), 2);
    // Turned off and on again, the fields keep what they held.
    pane->setFollowUp(false);
    pane->setFollowUp(true);
    EXPECT_EQ(pane->title(), QStringLiteral("Chase {title}"));
    published([&] { pane->ok(); });
    const TaskOptions kept = TaskOptions::of(stored("two"));
    // OK keeps only the edited first action: the one titled Second is gone, while the origin and
    // the notify entry remain.
    ASSERT_EQ(kept.createTaskActions().size(), 1u);
    EXPECT_EQ(kept.createTaskActions().front().title, QStringLiteral("Chase {title}"));
    EXPECT_TRUE(kept.origin().has_value());
    // Looked up in the raw JSON because createTaskActions returns just the create-task entries.
    EXPECT_TRUE(stored("two").rare->optionsJSON->contains(QStringLiteral("notify")));

    // Follow-up off: every create-task action goes, the other entries stay.
    const auto off = open("two");
    off->setFollowUp(false);
    published([&] { off->ok(); });
    const TaskOptions without = TaskOptions::of(stored("two"));
    EXPECT_TRUE(without.createTaskActions().empty());
    EXPECT_TRUE(without.origin().has_value());
    EXPECT_TRUE(stored("two").rare->optionsJSON->contains(QStringLiteral("notify")));
}

// The task is the id of the row to open, title is what is typed into the form, and preview is the
// expected text.
struct PreviewCase {
    const char* name;
    const char* task;
    const char* title;
    const char* preview;
};

TEST_F(TaskOptionsForm, ThePreviewFillsTheTokensFromTheTask) {
    put(with("titled", [](TaskItem& t) { t.isInInbox = true, t.title = QStringLiteral("Call Ann"); }));
    put(with("planned", [](TaskItem& t) {
        t.isAnytime = true, t.title = QStringLiteral("Draft"), t.projectId = ID<Project>("p");
    }));
    pump();
    // Both tasks are put after set-up, so the test waits until the store holds the later one
    // before opening forms.
    ASSERT_TRUE(waitUntil([&] { return store.task(ID<TaskItem>("planned")).has_value(); }));
    // A token without a value becomes nothing, and the spaces on both sides of it shrink to one.
    // If the whole title ends up empty, as with the notes token alone, the preview falls back to
    // the task's own title.
    const std::vector<PreviewCase> cases{
        {"an empty title previews as the task's own", "titled", "", "Call Ann"},
        {"the project between two words", "planned", "Review {project} draft", "Review Plans draft"},
        {"no project leaves one space", "titled", "Review {project} draft", "Review draft"},
        {"notes of a task without notes", "titled", "{notes}", "Call Ann"},
        {"unknown names in braces stay as typed", "titled", "{who} {title", "{who} {title"},
        {"the completion day without a year", "titled", "Done {completedDate}", "Done 1 Jun"},
    };
    // A default-constructed QLocale is a copy of the current default, put back after the loop so
    // that later tests are not affected. The loop uses EXPECT because a failing ASSERT would
    // return before that.
    const QLocale previous;
    // British English puts the day before the month, as the expected 1 Jun needs.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pane = open(c.task);
        pane->setTitle(QString::fromUtf8(c.title));
        EXPECT_EQ(pane->preview(), QString::fromUtf8(c.preview));
    }
    QLocale::setDefault(previous);
}

} // namespace
} // namespace vorlenk::test
