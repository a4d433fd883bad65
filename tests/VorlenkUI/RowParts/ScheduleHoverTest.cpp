/*
 * Drives the hover model of a row's schedule button through pointer, popover and drag events, and
 * checks the state it reaches. Delays go to ManualHoverTimers, so a reveal or a hide happens only
 * when a test lets that delay elapse. Two things decide whether the button is visible: the hover
 * state, and the popover that is open in the window or, for a row of a page, in that page. Most of
 * the behaviour sits in one table of step lists, each run on a fresh row.
 */
#include "VorlenkUI/RowParts/ManualHoverTimers.h"
#include "VorlenkUI/RowParts/TaskRowPopoversModel.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

using namespace std::chrono_literals;

// One row 400 points wide: its reveal zone is x from 0 to 40.
class ScheduleHover : public ::testing::Test {
public:
    // Members are destroyed in reverse order, so the row goes before the page, the presentation
    // and the timers it was made with. Keep the row declared after them: its start function points
    // into timers.
    ManualHoverTimers timers;
    PresentationStore presentation;
    std::unique_ptr<PageTransient> page;
    std::unique_ptr<TaskRowPopoversModel> row;
    const ID<TaskItem> task{QStringLiteral("t1")};

    void SetUp() override { make(nullptr); }
    void make(PageTransient* transient) {
        // The new row is built before the old one is destroyed, so for a moment both exist on the
        // same presentation and timers. Without a page, the row goes by the popover of the
        // presentation.
        row = std::make_unique<TaskRowPopoversModel>(task, presentation, transient, timers.start());
        row->setRowWidth(400);
    }
    QString state() const { return toRaw(row->hover().state()); }

    // Steps: "move <x>", "leave", "enterButton", "leaveButton", "enterPopover", "leavePopover", "show"
    // (0.3 s pass), "hide" (0.5 s pass), "openOther", "openSchedule", "close", "drag", "reset".
    void step(const QString& action) {
        // A step is a verb with at most one argument: "move 40.5" gives the verb move and the x
        // 40.5. A move without a number would read past the end of the list.
        const QStringList words = action.split(u' ');
        const QString& verb = words.front();
        // The show and hide steps pick delays by their length, which works because the two lengths
        // differ. They also run cancelled delays, so a step list can prove that a cancelled one
        // has no effect. An unknown verb fails the test but leaves only this function; the
        // remaining steps still run.
        if (verb == QStringLiteral("move"))
            row->pointerMoved(words.at(1).toDouble());
        else if (verb == QStringLiteral("leave"))
            row->pointerLeft();
        else if (verb == QStringLiteral("enterButton"))
            row->setButtonHovered(true);
        else if (verb == QStringLiteral("leaveButton"))
            row->setButtonHovered(false);
        else if (verb == QStringLiteral("enterPopover"))
            row->setPopoverHovered(true);
        else if (verb == QStringLiteral("leavePopover"))
            row->setPopoverHovered(false);
        else if (verb == QStringLiteral("show"))
            timers.elapse(DeferHoverModel::showDelay);
        else if (verb == QStringLiteral("hide"))
            timers.elapse(DeferHoverModel::hideDelay);
        else if (verb == QStringLiteral("openOther"))
            presentation.setActivePopover(EditorPopover{EditorPopover::Kind::deadline,
                                                        ID<TaskItem>(QStringLiteral("t2")),
                                                        {ID<TaskItem>(QStringLiteral("t2"))}});
        else if (verb == QStringLiteral("openSchedule"))
            row->openSchedule();
        else if (verb == QStringLiteral("close"))
            presentation.setActivePopover(std::nullopt);
        else if (verb == QStringLiteral("drag"))
            row->setDragging(true);
        else if (verb == QStringLiteral("reset"))
            row->disappeared();
        else
            FAIL() << "unknown step " << action.toStdString();
    }
};

// The state and the visibility are expected separately because they can disagree: with the
// schedule popover open the state may be hidden while the button is still visible.
struct HoverCase {
    const char* name;
    QStringList steps;
    const char* state;
    bool buttonVisible;
};

TEST_F(ScheduleHover, TheButtonFollowsThePointerThroughItsFourStates) {
    // The zone ends at a tenth of the width, 40 of 400, and includes that edge: 40 arms and 40.5
    // does not. To trace one case, "coming back in time": move 10 arms, show reveals, leave starts
    // the hide delay, move 300 cancels it, and hide then runs the cancelled action, which must
    // leave the state at shown.
    const std::vector<HoverCase> cases{
        {"nothing happened", {}, "hidden", false},
        {"resting in the zone arms", {"move 10"}, "arming", false},
        {"exactly a tenth of the width is inside", {"move 40"}, "arming", false},
        {"further right is outside", {"move 40.5"}, "hidden", false},
        {"a negative x is outside", {"move -1"}, "hidden", false},
        {"moving right before the delay disarms the reveal",
         {"move 10", "move 200", "show"},
         "hidden",
         false},
        {"another move in the zone does not restart the delay",
         {"move 10", "move 12", "show"},
         "shown",
         true},
        {"leaving the row cancels the reveal", {"move 10", "leave", "show"}, "hidden", false},
        {"after the delay the button shows", {"move 10", "show"}, "shown", true},
        {"moving anywhere on the row keeps it", {"move 10", "show", "move 300"}, "shown", true},
        {"leaving the row disarms", {"move 10", "show", "leave"}, "disarming", true},
        {"half a second later it hides", {"move 10", "show", "leave", "hide"}, "hidden", false},
        {"coming back in time keeps it", {"move 10", "show", "leave", "move 300", "hide"}, "shown", true},
        {"the row's end then the button's start keeps it",
         {"move 10", "show", "leave", "enterButton", "hide"},
         "shown",
         true},
        {"the button's start then the row's end keeps it",
         {"move 10", "show", "enterButton", "leave", "hide"},
         "shown",
         true},
        {"leaving the button for blank space disarms",
         {"move 10", "show", "enterButton", "leave", "leaveButton"},
         "disarming",
         true},
        {"the popover holds it up", {"move 10", "show", "enterPopover", "leave", "hide"}, "shown", true},
        {"leaving the popover disarms",
         {"move 10", "show", "enterPopover", "leave", "leavePopover"},
         "disarming",
         true},
        {"no reveal while another popover is open", {"openOther", "move 10", "show"}, "hidden", false},
        {"a popover opening cancels an armed reveal at the next move",
         {"move 10", "openOther", "move 10", "show"},
         "hidden",
         false},
        {"no reveal while dragging", {"drag", "move 10", "show"}, "hidden", false},
        {"a shown button stays when a popover opens until the pointer leaves",
         {"move 10", "show", "enterButton", "openOther"},
         "shown",
         true},
        {"another popover opening with the button not hovered disarms",
         {"move 10", "show", "openOther"},
         "disarming",
         true},
        {"the schedule popover keeps the button whatever the hover says",
         {"move 10", "show", "openSchedule", "leave", "hide"},
         "hidden",
         true},
        {"the accessibility path opens the schedule without hover", {"openSchedule"}, "hidden", true},
        {"closing the schedule clears the popover hover and hides later",
         {"move 10", "show", "openSchedule", "enterPopover", "leave", "close", "hide"},
         "hidden",
         false},
        {"closing the schedule, then moving over the row within the delay",
         {"move 10", "show", "openSchedule", "enterPopover", "leave", "close", "move 100", "hide"},
         "shown",
         true},
        {"the row going away cancels everything", {"move 10", "reset", "show"}, "hidden", false},
        {"and a pending hide too", {"move 10", "show", "leave", "reset", "hide"}, "hidden", false},
    };
    for (const HoverCase& c : cases) {
        // The order matters: closing a popover left open by the previous case can make the old row
        // start a hide delay. Clearing the timers afterwards drops that delay, so it cannot count
        // in the new case.
        presentation.setActivePopover(std::nullopt);
        timers.timers.clear();
        make(nullptr);
        for (const QString& s : c.steps)
            step(s);
        EXPECT_EQ(state(), QString::fromUtf8(c.state)) << c.name;
        EXPECT_EQ(row->buttonVisible(), c.buttonVisible) << c.name;
        // At most one delay runs at a time.
        EXPECT_LE(timers.running(), 1) << c.name;
    }
}

TEST_F(ScheduleHover, NothingRevealsBeforeTheRowsFirstLayout) {
    // At width 0 the zone ends at 0 as well, so by the tenth rule alone a pointer at 0 would be
    // inside. A row without a width must therefore be ruled out on its own, and no delay may
    // start.
    row->setRowWidth(0);
    row->pointerMoved(0);
    EXPECT_EQ(state(), QStringLiteral("hidden"));
    EXPECT_EQ(timers.running(), 0);
}

TEST_F(ScheduleHover, AModelGoneBeforeItsDelayEndsLeavesNoEffect) {
    row->pointerMoved(5);
    // Makes sure a delay is really waiting; otherwise the elapse below would run nothing and the
    // test would prove nothing.
    ASSERT_EQ(timers.running(), 1);
    // The timers keep their own hold on the delay and its action, and elapse runs it even if
    // cancelled. The action must notice that its model is gone; the test passes when nothing
    // crashes.
    row.reset();
    timers.elapse(DeferHoverModel::showDelay);
    SUCCEED();
}

TEST_F(ScheduleHover, TheRowPopoverIsTheOpenOneAnchoredOnThisRow) {
    using Kind = EditorPopover::Kind;
    using Anchor = EditorPopover::Anchor;
    const ID<TaskItem> other(QStringLiteral("t2"));
    struct Case {
        const char* name;
        std::optional<EditorPopover> open;
        bool isRowPopover;
        bool isSchedule;
    };
    // A matching task is not enough for either question. The row popover also needs the row
    // anchor, and the schedule needs the gutter anchor and this task as the only one: the same
    // popover for two tasks does not count. One anchored as a sheet is neither.
    const std::vector<Case> cases{
        {"none", std::nullopt, false, false},
        {"a tag picker on this row", EditorPopover{Kind::tags, task, {task}, Anchor::row}, true, false},
        {"another row's", EditorPopover{Kind::tags, other, {other}, Anchor::row}, false, false},
        {"this row's at the gutter button", EditorPopover{Kind::when, task, {task}, Anchor::gutterButton},
         false, true},
        {"this row's as a sheet", EditorPopover{Kind::when, task, {task}, Anchor::sheet}, false, false},
        {"a When popover for two tasks at the gutter",
         EditorPopover{Kind::when, task, {task, other}, Anchor::gutterButton}, false, false},
    };
    // One row serves all cases, so both answers must follow the popover that is open now and not
    // one remembered from before.
    for (const Case& c : cases) {
        presentation.setActivePopover(c.open);
        EXPECT_EQ(row->hasRowPopover(), c.isRowPopover) << c.name;
        EXPECT_EQ(row->isScheduleOpen(), c.isSchedule) << c.name;
    }
}

TEST_F(ScheduleHover, DismissingTheRowsSurfaceLeavesAnotherRowsPopoverAlone) {
    const ID<TaskItem> other(QStringLiteral("t2"));
    const EditorPopover others{EditorPopover::Kind::tags, other, {other}, EditorPopover::Anchor::row};
    presentation.setActivePopover(others);
    // Dismissing acts only if the open popover is this row's own. Without that check a row could
    // close the popover another row has just opened.
    row->dismissRowPopover();
    EXPECT_EQ(presentation.activePopover(), others);
    presentation.setActivePopover(
        EditorPopover{EditorPopover::Kind::tags, task, {task}, EditorPopover::Anchor::row});
    row->dismissRowPopover();
    EXPECT_EQ(presentation.activePopover(), std::nullopt);
    row->openSchedule();
    // openSchedule opens exactly what schedulePopover describes, so the two must stay equal in
    // every field that the comparison covers.
    EXPECT_EQ(presentation.activePopover(), row->schedulePopover());
    row->dismissSchedule();
    EXPECT_EQ(presentation.activePopover(), std::nullopt);
}

TEST_F(ScheduleHover, ARowOfAPageReadsThePagesPopoverNotTheWindows) {
    page = std::make_unique<PageTransient>(ListFilters{});
    // Replaces the row from SetUp, which had no page, by one bound to this page.
    make(page.get());
    presentation.setActivePopover(
        EditorPopover{EditorPopover::Kind::tags, ID<TaskItem>(QStringLiteral("t9")), {}});
    // The window's popover does not block a row of a page; the popover set on the page below does,
    // and the pointer then arms nothing.
    EXPECT_TRUE(row->canReveal());
    page->setPopover(EditorPopover{EditorPopover::Kind::tags, ID<TaskItem>(QStringLiteral("t9")), {}});
    EXPECT_FALSE(row->canReveal());
    row->pointerMoved(5);
    EXPECT_EQ(state(), QStringLiteral("hidden"));
}

TEST_F(ScheduleHover, TheButtonSitsInTheGutterByDensity) {
    // Negative offsets place the button to the left of the row's own edge, further out in the
    // roomier density.
    EXPECT_EQ(TaskRowPopoversModel::gutterOffset(RowDensity::compact), -28);
    EXPECT_EQ(TaskRowPopoversModel::gutterOffset(RowDensity::normal), -32);
    EXPECT_EQ(TaskRowPopoversModel::buttonHeight(RowDensity::compact), 18);
    EXPECT_EQ(TaskRowPopoversModel::buttonHeight(RowDensity::normal), 20);
    EXPECT_EQ(row->scheduleLabel(), QStringLiteral("Schedule"));
}

} // namespace
} // namespace vorlenk::test
