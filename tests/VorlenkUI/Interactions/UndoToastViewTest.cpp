/*
 * Checks the model behind the undo toast: what it shows, how long it stays, and what its Undo and
 * follow-up buttons do. A notice is stored on the shared actions object; the model follows it and
 * starts a wait on hand-driven timers, and the notice goes when the wait ends, when its button is
 * used, or when its undo step is no longer the newest. Tests therefore make a change first, show
 * the notice for it second, and then let time pass, press a button or add another step. The undo
 * stack and the stored tasks show whether anything was really undone.
 */
#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"
#include "VorlenkUI/Commands/Actions/TouchCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Interactions/UndoToastModel.h"
#include "VorlenkUI/RowParts/ManualHoverTimers.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

using namespace std::chrono_literals;

// The undo toast's model over the real command layer, with waits that end only when the test says so.
// Adds a daily series (template and today's occurrence o1) for the follow-up.
class UndoToastView : public CommandsFixture {
public:
    // A static member, so the lambdas in seed can use it without capturing anything.
    static inline const char* templateId = "6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b";

    // Declared before the toast, whose initializer calls timers.start(): members are built in the
    // order of declaration.
    ManualHoverTimers timers;
    UndoToastModel toast{actions, actions.series(), timers.start()};

    void seed() override {
        CommandsFixture::seed();
        RecurrenceRule rule;
        rule.repeatMode = RecurrenceRule::RepeatMode::schedule;
        rule.rruleString = QStringLiteral("FREQ=DAILY");
        rule.dtstart = DayDate{2024, 6, 1};
        put(with(templateId, [&](TaskItem& t) {
            t.title = QStringLiteral("Water"), t.isTemplate = true, t.isInToday = true,
            t.rare.edit().recurrence = rule;
        }));
        // The occurrence points back to its template and carries the day it stands for. It is due
        // on that same day, 1 June, the first day of the series.
        put(with("o1", [](TaskItem& t) {
            t.title = QStringLiteral("Water"), t.isInToday = true;
            t.rare.edit().templateId = ID<TaskItem>(templateId),
            t.rare.edit().occurrenceDate = DayDate{2024, 6, 1};
            t.dueDate = DayDate{2024, 6, 1};
        }));
    }

    // Flags a and shows the notice the command layer shows after it.
    void flagWithToast(const char* id = "a") {
        // Read before the change, so that the command layer can tell whether the change made a
        // step newer than this one. Read afterwards, it would already be the new step.
        const quint64 before = actions.newestUndoStep();
        published([&] {
            // A failed ASSERT leaves the lambda alone, not the calling test.
            ASSERT_EQ(actions.perform(Mutation::SetFlagged{{id}, true}, QStringLiteral("Flag")),
                      PerformOutcome::applied);
        });
        actions.showUndoToast(QStringLiteral("Flag"), before);
    }
};

TEST_F(UndoToastView, AnUndoNoticeShowsItsTitleAndUndoAndGoesWhenItsTimeIsUp) {
    EXPECT_FALSE(toast.shown());
    EXPECT_EQ(toast.announcement(), QString());
    flagWithToast();
    ASSERT_TRUE(toast.shown());
    EXPECT_EQ(toast.title(), QStringLiteral("Flag"));
    EXPECT_TRUE(toast.showsUndo());
    EXPECT_FALSE(toast.showsFollowUp());
    EXPECT_EQ(toast.undoTitle(), QStringLiteral("Undo"));
    EXPECT_EQ(toast.announcement(), QStringLiteral("Flag. Undo available."));
    EXPECT_EQ(toast.messageId(), actions.undoToast()->id.toString(QUuid::WithoutBraces));
    // Also guards the next line, as back() on an empty list is undefined.
    ASSERT_EQ(timers.running(), 1);
    EXPECT_EQ(timers.timers.back()->delay, 4000ms);

    // Time passes only through this call, so the full 4000 ms wait costs the test nothing.
    timers.elapse(4000ms);
    EXPECT_FALSE(actions.undoToast());
    EXPECT_FALSE(toast.shown());
    EXPECT_TRUE(stored("a").isFlagged) << "expiring undoes nothing";
}

TEST_F(UndoToastView, ANewerNoticeReplacesTheOlderAndWaitsItsOwnFullTime) {
    // Two different tasks are flagged, so each call makes a step and a notice of its own.
    flagWithToast("a");
    const QString first = toast.messageId();
    flagWithToast("c");
    ASSERT_TRUE(toast.shown());
    EXPECT_NE(toast.messageId(), first);
    // Cancelled waits stay in the list: index 0 is the first notice's wait and index 1 the
    // second's.
    ASSERT_EQ(timers.timers.size(), 2u);
    EXPECT_TRUE(timers.timers[0]->cancelled);
    // The first wait's end, even run late, leaves the newer notice alone.
    timers.timers[0]->fired = true;
    timers.timers[0]->action();
    EXPECT_TRUE(toast.shown());
    EXPECT_EQ(actions.undoToast()->id.toString(QUuid::WithoutBraces), toast.messageId());
    timers.elapse(4000ms);
    EXPECT_FALSE(toast.shown());
}

TEST_F(UndoToastView, StoringTheSameNoticeAgainKeepsItsWait) {
    flagWithToast();
    ASSERT_EQ(timers.timers.size(), 1u);
    actions.setUndoToast(actions.undoToast());
    // The copy keeps the id of the notice and changes its text. The wait belongs to the id, so the
    // title is updated while no second timer starts.
    UndoToastMessage same = *actions.undoToast();
    same.actionName = QStringLiteral("Flag 1 Task");
    actions.setUndoToast(same);
    EXPECT_EQ(timers.timers.size(), 1u);
    EXPECT_EQ(toast.title(), QStringLiteral("Flag 1 Task"));
    EXPECT_EQ(timers.running(), 1);
}

TEST_F(UndoToastView, UndoClearsTheNoticeThenUndoesItsOwnStep) {
    flagWithToast();
    test::SignalCount changes(&toast, &UndoToastModel::changed);
    published([&] { toast.undo(); });
    EXPECT_FALSE(toast.shown());
    EXPECT_EQ(timers.running(), 0) << "clearing the notice ends its wait";
    EXPECT_GE(changes.count(), 1);
    EXPECT_FALSE(stored("a").isFlagged);
    // The step went to the redo side, which shows that Undo used the undo stack instead of writing
    // a new unflagging step.
    EXPECT_EQ(undo.redoActionName(), QStringLiteral("Flag"));
}

// The ruling that holds for the toast: its Undo undoes its own step only while that step is the newest.
TEST_F(UndoToastView, ANoticeWhoseStepIsNoLongerNewestHidesAndItsUndoDoesNothing) {
    struct Case {
        const char* name;
        // The fixture is passed in as an argument, so the table's lambdas need no captures.
        std::function<void(UndoToastView&)> after;
        bool flaggedA;
    };
    const std::vector<Case> cases{
        {"undone from the menu", [](UndoToastView& f) { f.published([&] { f.undo.undo(); }); }, false},
        {"another step on top",
         [](UndoToastView& f) {
             f.published([&] {
                 f.actions.perform(Mutation::SetFlagged{{"c"}, true}, QStringLiteral("Flag"));
             });
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each pass with a and c unflagged, whatever the pass before left behind, so that
        // flagging a is a real change again.
        actions.perform(Mutation::SetFlagged{{"a", "c"}, false}, QStringLiteral("Unflag"));
        pump();
        flagWithToast();
        ASSERT_TRUE(toast.shown());
        c.after(*this);
        EXPECT_FALSE(toast.shown());
        // Taken after the intervening change, because the toast's Undo has to leave this top step
        // alone. In the first case a's step is already undone, and one more undo would reach an
        // older step. In the second, c's step lies on top and a must stay flagged.
        const QString top = undo.undoActionName();
        toast.undo();
        EXPECT_EQ(undo.undoActionName(), top);
        pump();
        EXPECT_EQ(stored("a").isFlagged, c.flaggedA);
    }
}

// A toast comes only after its command made a step of its own: its Undo must never reach an older one.
TEST_F(UndoToastView, ATouchCommandThatMadeNoStepShowsNoToast) {
    // Leaves an older step on the stack, the one a wrongly shown toast would undo. Its own notice
    // is then cleared, so a toast seen later must come from the move.
    flagWithToast();
    actions.setUndoToast(std::nullopt);
    actions.setUsesTouchSurfaces(true);
    // Neither id is in the store, so there is nothing to move and no step is made. Flag stays on
    // top of the stack.
    actions.touch().move({ID<TaskItem>("gone1"), ID<TaskItem>("gone2")}, GtdList::anytime);
    pump();
    EXPECT_FALSE(toast.shown());
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Flag"));
    // The same command with tasks it can move does show one.
    actions.touch().move({ID<TaskItem>("a"), ID<TaskItem>("c")}, GtdList::anytime);
    ASSERT_TRUE(toast.shown());
    EXPECT_EQ(toast.title(), QStringLiteral("Moved 2 tasks to Anytime"));
}

TEST_F(UndoToastView, AChangedOccurrenceOffersApplyToFutureWithoutUndo) {
    const TaskItem baseline = stored("o1");
    // The two versions differ in their notes alone, and that difference is what there is to apply
    // to later occurrences.
    TaskItem after = baseline;
    after.notes = QStringLiteral("fill it");
    actions.series().offerApplyToFuture(baseline, after);
    ASSERT_TRUE(toast.shown());
    EXPECT_EQ(toast.title(), QStringLiteral("Changed this occurrence"));
    EXPECT_FALSE(toast.showsUndo());
    EXPECT_TRUE(toast.showsFollowUp());
    EXPECT_EQ(toast.followUpTitle(), QStringLiteral("Apply to future"));
    EXPECT_EQ(toast.announcement(), QStringLiteral("Changed this occurrence")) << "the bare title";
    // The offer stays for 6000 ms, longer than the 4000 ms of a notice with Undo.
    EXPECT_EQ(timers.timers.back()->delay, 6000ms);

    // Taking the offer replaces its notice with one for the change just made. That one has a step
    // behind it, so it offers Undo and gets the shorter wait.
    toast.followUp();
    ASSERT_TRUE(toast.shown());
    EXPECT_EQ(toast.title(), QStringLiteral("Applied to future occurrences"));
    EXPECT_TRUE(toast.showsUndo());
    EXPECT_FALSE(toast.showsFollowUp());
    EXPECT_EQ(timers.timers.back()->delay, 4000ms);
    EXPECT_EQ(timers.running(), 1) << "the offer's wait ended with it";
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Applied to future occurrences"));
}

TEST_F(UndoToastView, AFollowUpNeedsBothItsActionAndItsTitle) {
    const struct {
        const char* name;
        bool action;
        bool title;
    } cases[] = {{"action alone", true, false}, {"title alone", false, true}, {"both", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UndoToastMessage message;
        message.actionName = QStringLiteral("Changed");
        message.showsUndo = false;
        if (c.action)
            message.followUp = ToastFollowUp::applyToFuture(ID<TaskItem>("o1"), {});
        if (c.title)
            message.followUpTitle = QStringLiteral("Apply");
        actions.setUndoToast(message);
        // Either half alone counts as no follow-up: with an action but no title the button stays
        // hidden, and with a title but no action the title reads as empty.
        EXPECT_EQ(toast.showsFollowUp(), c.action && c.title);
        EXPECT_EQ(toast.followUpTitle(), c.action && c.title ? QStringLiteral("Apply") : QString());
        EXPECT_FALSE(toast.showsUndo());
        EXPECT_EQ(toast.announcement(), QStringLiteral("Changed"));
        // Without a follow-up the button has nothing to do.
        if (!(c.action && c.title)) {
            toast.followUp();
            EXPECT_TRUE(toast.shown());
        }
    }
}

// The toast comes and goes in step with the rows the change moved (the list's quick motion), so the
// window stops drawing when they settle; under Reduce Motion it neither rises nor fades.
TEST_F(UndoToastView, ItComesAndGoesInStepWithTheRowsAChangeMoves) {
    // The accessibility setting is shared by the whole process. Resetting it in a destructor also
    // works when the test leaves early, so reduced motion does not carry over into other tests.
    struct Restore {
        ~Restore() { DisplayAccessibility::setCurrent({}); }
    } restore;
    const struct {
        const char* name;
        bool reduceMotion;
        bool movesOnEdge;
        int milliseconds;
    } cases[] = {{"motion", false, true, 150}, {"reduced motion", true, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayAccessibility::setCurrent({.reduceMotion = c.reduceMotion});
        EXPECT_EQ(toast.movesOnEdge(), c.movesOnEdge);
        EXPECT_EQ(toast.animationMilliseconds(), c.milliseconds);
        // The duration has to equal the quick motion setting in both cases, so 150 ms and 0 ms
        // come from one source for toast and rows alike.
        EXPECT_EQ(toast.animationMilliseconds(), InterfaceSettings::instance().quick());
    }
}

} // namespace
} // namespace vorlenk::test
