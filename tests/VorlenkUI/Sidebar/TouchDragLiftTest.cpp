/*
 * Pins down when two touch lifts count as equal and how DragSession acts on that. The first test
 * changes one field at a time and expects inequality in both directions; the second writes lifts
 * into a session and counts two signals, one for the lift and one for the dragging flag. Equal
 * lifts are not signalled, so the strictness of the equality decides how often listeners hear of a
 * move. The signal counts run on through the whole second test, so its steps depend on their
 * order.
 */
#include "VorlenkUI/Sidebar/Drops/TouchDragLift.h"

#include "VorlenkUI/Sidebar/Drops/DragSession.h"
#include "support/SignalCount.h"

#include <gtest/gtest.h>
#include <limits>

namespace vorlenk::test {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TouchDragLift lift() {
    return {QStringLiteral("Call the bank"), 2, {40, 120}, {12, 8}, {0, 100, 300, 32}};
}

TEST(TouchDragLift, EqualOnlyWhenEveryFieldIsExactlyEqual) {
    // Each result starts from a fresh lift() and gets a single edit, so a failing row points to
    // one field.
    const auto changed = [](const std::function<void(TouchDragLift&)>& edit) {
        TouchDragLift other = lift();
        edit(other);
        return other;
    };
    TouchDragLift complete = lift();
    complete.sidebarFrame = QRectF(0, 0, 220, 600);
    complete.symbol = QStringLiteral("doc");
    complete.outdentReferenceX = 28;
    EXPECT_EQ(lift(), lift()) << "all three optional fields absent";
    EXPECT_EQ(complete, complete);

    // The tiny offsets are real changes: near 40, neighbouring doubles lie about 7e-15 apart, so
    // adding 1e-13 gives another value. An optional holding QRectF(), an empty string or 0 still
    // differs from one holding nothing.
    const struct {
        const char* name;
        TouchDragLift a;
        TouchDragLift b;
    } unequal[] = {
        {"title", lift(), changed([](TouchDragLift& l) { l.title = QStringLiteral("Call the Bank"); })},
        {"count", lift(), changed([](TouchDragLift& l) { l.count = 3; })},
        // Qt's own comparison of points would call these equal.
        {"point off by a hair", lift(), changed([](TouchDragLift& l) { l.point.rx() += 1e-13; })},
        {"grab", lift(), changed([](TouchDragLift& l) { l.grab.ry() = 9; })},
        {"row frame width off by a hair", lift(),
         changed([](TouchDragLift& l) { l.rowFrame.setWidth(300 + 1e-12); })},
        {"sidebar frame absent against present", lift(),
         changed([](TouchDragLift& l) { l.sidebarFrame = QRectF(); })},
        {"sidebar frames differ", complete,
         [&] {
             TouchDragLift other = complete;
             other.sidebarFrame = QRectF(0, 0, 221, 600);
             return other;
         }()},
        {"symbol absent against present", lift(), changed([](TouchDragLift& l) { l.symbol = QString(); })},
        {"outdent reference absent against present", lift(),
         changed([](TouchDragLift& l) { l.outdentReferenceX = 0; })},
        {"NaN in the point, even against itself", changed([](TouchDragLift& l) { l.point.rx() = nan; }),
         changed([](TouchDragLift& l) { l.point.rx() = nan; })},
        {"NaN in the outdent reference", changed([](TouchDragLift& l) { l.outdentReferenceX = nan; }),
         changed([](TouchDragLift& l) { l.outdentReferenceX = nan; })},
    };
    for (const auto& c : unequal) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.a == c.b);
        EXPECT_FALSE(c.b == c.a);
    }
    // One object compared with itself must still be unequal, so equality may not take a shortcut
    // on the address.
    const TouchDragLift withNan = changed([](TouchDragLift& l) { l.rowFrame.setHeight(nan); });
    EXPECT_FALSE(withNan == withNan);
}

// An equal lift is not news, but the dragging flag is brought in step on every write.
TEST(TouchDragLift, TheSessionPublishesOnlyANewLiftAndDragsExactlyWhileOneIsSet) {
    DragSession session;
    SignalCount lifts(&session, &DragSession::touchLiftChanged);
    SignalCount dragging(&session, &DragSession::isTouchDraggingChanged);
    EXPECT_FALSE(session.touchLift());
    EXPECT_FALSE(session.isTouchDragging());

    session.setTouchLift(lift());
    EXPECT_EQ(session.touchLift(), lift());
    EXPECT_TRUE(session.isTouchDragging());
    EXPECT_EQ(lifts.count(), 1);
    EXPECT_EQ(dragging.count(), 1);

    // An equal value in a separate object raises neither signal.
    session.setTouchLift(lift());
    EXPECT_EQ(lifts.count(), 1);
    EXPECT_EQ(dragging.count(), 1);

    TouchDragLift moved = lift();
    moved.point = {41, 121};
    session.setTouchLift(moved);
    EXPECT_EQ(lifts.count(), 2);
    EXPECT_EQ(dragging.count(), 1) << "still dragging";

    // A lift holding a NaN equals nothing, so each write of it is news.
    moved.point.rx() = nan;
    session.setTouchLift(moved);
    session.setTouchLift(moved);
    EXPECT_EQ(lifts.count(), 4);

    session.endDrag();
    EXPECT_TRUE(session.isTouchDragging()) << "ending the pointer's drag leaves the touch lift alone";

    // Clearing changes both the lift and the flag, so lifts goes from 4 to 5 and dragging from 1
    // to 2; a second clear finds nothing set and stays silent.
    session.setTouchLift(std::nullopt);
    EXPECT_FALSE(session.isTouchDragging());
    EXPECT_EQ(lifts.count(), 5);
    EXPECT_EQ(dragging.count(), 2);
    session.setTouchLift(std::nullopt);
    EXPECT_EQ(lifts.count(), 5);
    EXPECT_EQ(dragging.count(), 2);
}

} // namespace
} // namespace vorlenk::test
