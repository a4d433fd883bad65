/*
 * Checks, with no list or page built, which place takes a drag at a given pointer position. Small
 * builders fill a point with the window, sidebar and day strip rectangles plus the line or subtask
 * under the pointer. A table then pairs such points with one of three steps, moving, let go or
 * tasks let go, since the same point can land elsewhere when the step changes. A second test
 * covers the stage before that, turning the view's variant map into the point that the decision
 * reads.
 */
#include "VorlenkUI/TaskList/TaskListDrag.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

using Place = TaskListDragTarget::Place;
using Step = TaskListDrag::Step;

// A window 800 by 600 with the Lists sidebar down its left 200 points and, over the list's top, a day
// strip beside the list; the pointer at (x, y), over the line or the open editor's subtask given.
TaskListDragPoint pointAt(double x, double y, std::optional<TaskListDragPoint::Line> line = std::nullopt,
                          std::optional<TaskListDragPoint::Subtask> subtask = std::nullopt) {
    // Session and scrolled are not set here, so they keep their defaults; a case that needs the
    // session adds it through withSession.
    TaskListDragPoint point;
    point.scene = {x, y};
    point.window = {800, 600};
    point.sidebar = {0, 0, 200, 600};
    // The strip spans x 200 to 800 and y 0 to 80, starting where the sidebar ends. The two
    // rectangles share no area, so a case at (100, 300) or (300, 40) tests one of them at a time.
    point.dropPlace = {200, 0, 600, 80};
    point.line = std::move(line);
    point.subtask = std::move(subtask);
    return point;
}
TaskListDragPoint::Line row(const char* id) {
    return {QString::fromLatin1(id), false, 10, 40, 0, 40};
}
TaskListDragPoint::Line editor() {
    // The true flag is what lets a subtask count: the same subtask over row("a") is ignored and
    // the line is taken.
    return {QStringLiteral("e"), true, 60, 300, 0, 300};
}
// Works on its own copy. The session changes the result where a plain line would be taken while
// moving or letting go; over no line, over a subtask or when tasks are let go it makes no
// difference.
TaskListDragPoint withSession(TaskListDragPoint point) {
    point.session = true;
    return point;
}

TEST(TaskListDragTargetTest, EachPointLandsOnTheFirstPlaceThatTakesItAtThatStep) {
    // The second value is the pointer's offset into the subtask and the third its height, so the
    // middle is at 15: 3 gives "before" and 20 gives "after".
    const TaskListDragPoint::Subtask upperHalf{QStringLiteral("s"), 3, 30};
    const TaskListDragPoint::Subtask lowerHalf{QStringLiteral("s"), 20, 30};
    struct Case {
        const char* name;
        Step step;
        TaskListDragPoint point;
        // Compared whole. An entry naming just a place leaves id and zone empty, so a target that
        // also carried the line's id would fail; a line's entry has no zone, as the half is worked
        // out here for subtasks alone.
        TaskListDragTarget target;
    };
    // Left and top edges belong to a rectangle, right and bottom edges do not: x 800 is already
    // outside the window, x 200 is past the sidebar and y 80 is below the strip. Outside the
    // window means the desktop while moving but the list once let go.
    const Case cases[] = {
        {"moving past the window's left edge", Step::moving, pointAt(-1, 300, row("a")), {Place::desktop}},
        {"moving onto the window's right edge", Step::moving, pointAt(800, 300, row("a")), {Place::desktop}},
        {"moving below the window", Step::moving, pointAt(400, 600), {Place::desktop}},
        {"moving over the sidebar", Step::moving, pointAt(100, 300, row("a")), {Place::sidebar}},
        {"moving onto the sidebar's right edge, over a line",
         Step::moving,
         pointAt(200, 300, row("a")),
         {Place::line, QStringLiteral("a")}},
        {"moving over the day strip", Step::moving, pointAt(300, 40, row("a")), {Place::dropPlace}},
        {"moving over the day strip's bottom edge",
         Step::moving,
         pointAt(300, 80, row("a")),
         {Place::line, QStringLiteral("a")}},
        {"moving over a line", Step::moving, pointAt(400, 300, row("a")), {Place::line, QStringLiteral("a")}},
        {"moving over a line with the session",
         Step::moving,
         withSession(pointAt(400, 300, row("a"))),
         {Place::session, QStringLiteral("a")}},
        {"moving over a subtask's upper half",
         Step::moving,
         withSession(pointAt(400, 300, editor(), upperHalf)),
         {Place::subtask, QStringLiteral("s"), QStringLiteral("before")}},
        {"moving over a subtask's lower half",
         Step::moving,
         pointAt(400, 300, editor(), lowerHalf),
         {Place::subtask, QStringLiteral("s"), QStringLiteral("after")}},
        {"moving over the editor off its subtasks",
         Step::moving,
         pointAt(400, 300, editor()),
         {Place::line, QStringLiteral("e")}},
        {"moving with a subtask outside the editor's line",
         Step::moving,
         pointAt(400, 300, row("a"), upperHalf),
         {Place::line, QStringLiteral("a")}},
        {"moving over no line", Step::moving, withSession(pointAt(400, 300)), {Place::none}},
        {"moving with no sidebar or strip",
         Step::moving,
         [] {
             // (100, 40) lies inside the usual sidebar. With both rectangles empty nothing there
             // can claim the pointer, so the line under it does.
             TaskListDragPoint point = pointAt(100, 40, row("a"));
             point.sidebar = {};
             point.dropPlace = {};
             return point;
         }(),
         {Place::line, QStringLiteral("a")}},

        {"let go over the sidebar", Step::letGo, withSession(pointAt(100, 300, row("a"))), {Place::sidebar}},
        // The day strip over the open editor: moving it is the strip's, let go the subtask's.
        {"let go over a subtask under the day strip",
         Step::letGo,
         pointAt(300, 40, editor(), lowerHalf),
         {Place::subtask, QStringLiteral("s"), QStringLiteral("after")}},
        {"moving over a subtask under the day strip",
         Step::moving,
         pointAt(300, 40, editor(), lowerHalf),
         {Place::dropPlace}},
        {"let go over the day strip", Step::letGo, pointAt(300, 40, row("a")), {Place::dropPlace}},
        {"let go over a line", Step::letGo, pointAt(400, 300, row("a")), {Place::line, QStringLiteral("a")}},
        {"let go over a line with the session",
         Step::letGo,
         withSession(pointAt(400, 300, row("a"))),
         {Place::session, QStringLiteral("a")}},
        {"let go over no line", Step::letGo, withSession(pointAt(400, 300)), {Place::list}},
        {"let go out of the window", Step::letGo, pointAt(-5, 300), {Place::list}},

        {"tasks let go over the sidebar", Step::tasksLetGo, pointAt(100, 300, row("a")), {Place::sidebar}},
        {"tasks let go over a line with the session",
         Step::tasksLetGo,
         withSession(pointAt(400, 300, row("a"))),
         {Place::line, QStringLiteral("a")}},
        {"tasks let go over the day strip, on a line",
         Step::tasksLetGo,
         pointAt(300, 40, row("a")),
         {Place::line, QStringLiteral("a")}},
        {"tasks let go over their own editor",
         Step::tasksLetGo,
         pointAt(400, 300, editor(), upperHalf),
         {Place::none}},
        {"tasks let go over no line", Step::tasksLetGo, pointAt(400, 300), {Place::none}},
    };
    for (const Case& c : cases) {
        const TaskListDragTarget target = TaskListDrag::target(c.point, c.step);
        // A mismatch does not stop the loop, so the case's name and the target actually returned
        // are printed to tell the entries apart.
        EXPECT_EQ(target, c.target) << c.name << ": " << TaskListDragTarget::toRaw(target.place).toStdString()
                                    << " " << target.id.toStdString() << " " << target.zone.toStdString();
    }
}

// The point as the view hands it over, a missing line and subtask arriving as nulls.
TEST(TaskListDragTargetTest, ThePointReadsAsTheViewHandsItOver) {
    // The line's four measures all differ (60, 300, 12, 288), so reading one key into another's
    // field breaks the comparison. No session is given, so the result must keep the default for
    // it.
    const QVariantMap over{
        {QStringLiteral("scene"), QPointF(250, 120)},
        {QStringLiteral("window"), QSizeF(800, 600)},
        {QStringLiteral("sidebar"), QRectF(0, 0, 200, 600)},
        {QStringLiteral("dropPlace"), QRectF(200, 0, 600, 80)},
        {QStringLiteral("scrolled"), 35.0},
        {QStringLiteral("line"), QVariantMap{{QStringLiteral("rowId"), QStringLiteral("e")},
                                             {QStringLiteral("editor"), true},
                                             {QStringLiteral("y"), 60.0},
                                             {QStringLiteral("height"), 300.0},
                                             {QStringLiteral("topGap"), 12.0},
                                             {QStringLiteral("contentHeight"), 288.0}}},
        {QStringLiteral("subtask"), QVariantMap{{QStringLiteral("id"), QStringLiteral("s")},
                                                {QStringLiteral("y"), 4.0},
                                                {QStringLiteral("height"), 28.0}}},
    };
    TaskListDragPoint expected;
    expected.scene = {250, 120};
    expected.window = {800, 600};
    expected.sidebar = {0, 0, 200, 600};
    expected.dropPlace = {200, 0, 600, 80};
    expected.scrolled = 35;
    expected.line = TaskListDragPoint::Line{QStringLiteral("e"), true, 60, 300, 12, 288};
    expected.subtask = TaskListDragPoint::Subtask{QStringLiteral("s"), 4, 28};
    EXPECT_EQ(TaskListDragPoint::fromVariant(over), expected);

    QVariantMap off = over;
    // Inserting replaces the value under the existing key, so the key stays present and holds a
    // null. That must read as no line at all, not as a line with an empty id.
    off.insert(QStringLiteral("line"), QVariant::fromValue(nullptr));
    off.insert(QStringLiteral("subtask"), QVariant::fromValue(nullptr));
    const TaskListDragPoint read = TaskListDragPoint::fromVariant(off);
    EXPECT_FALSE(read.line);
    EXPECT_FALSE(read.subtask);
    // (250, 120) is right of the sidebar and below the strip's bottom at 80, so with no line left
    // the drop falls through to the list itself.
    EXPECT_EQ(TaskListDrag::target(read, Step::letGo).place, Place::list);
}

} // namespace
} // namespace vorlenk::test
