/*
 * A drag that starts at the add button is followed from begin through move to end, where a task is
 * made at the session's target or nothing happens. AddPlaceDrag and the other drags share one
 * DragSession, so only one can run at a time. The rules for breaking off and for finding a place
 * under the pointer are static functions, tested here with plain numbers. The remaining tests
 * drive whole gestures and read the Inbox afterwards.
 */
#include "VorlenkUI/Drags/AddPlaceDrag.h"

#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

#include <limits>

namespace vorlenk::test {
namespace {

// The add button dragged onto the Inbox of the commands fixture (a, b, c), in a window 800 × 600 whose
// button sits at 700, 500.
class AddPlaceDragTest : public CommandsFixture {
public:
    // Declared before the drag because members are built in this order and the drag's constructor
    // takes the session.
    DragSession session;
    AddPlaceDrag drag{actions,
                      actions.addControl(),
                      actions.drafts(),
                      actions.creation(),
                      actions.placement(),
                      actions.editing(),
                      session};
    const QRectF window{0, 0, 800, 600};
    const QRectF button{700, 500, 40, 40};

    // Only a task line gets a task id; headers and projects carry just the line's id, even where
    // they are marked draggable.
    static TaskListEntry line(TaskListEntry::Kind kind, const char* taskId, bool draggable) {
        TaskListEntry entry;
        entry.kind = kind;
        entry.id = QString::fromLatin1(taskId);
        entry.sectionId = QStringLiteral("inbox");
        if (kind == TaskListEntry::Kind::task)
            entry.taskId = ID<TaskItem>(taskId);
        entry.draggable = draggable;
        return entry;
    }
    QStringList inboxOrder() { return idsOf(actions.pages().listModel().tasks()); }
};

// Points of 23 and 25 on either side of the margin place it between them: x 775 is 25 inside the
// right edge of 800, y 577 is 23 above the bottom of 600. A coordinate that is no number has to
// break off as well, although comparisons with it are false.
TEST_F(AddPlaceDragTest, ThePointerTakesTheDragBackOverTheButtonAndNearTheWindowEdges) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        QPointF point;
        bool cancels;
    } cases[] = {
        {"the middle of the window", {400, 300}, false},
        {"23 points inside the left edge", {23, 300}, true},
        {"25 points inside the left edge", {25, 300}, false},
        {"23 points above the bottom edge", {400, 577}, true},
        {"25 points above the bottom edge", {400, 575}, false},
        {"25 points inside the right edge", {775, 300}, false},
        {"outside the window", {-10, 300}, true},
        {"over the button", {720, 520}, true},
        {"just beside the button", {695, 520}, false},
        {"no number", {nan, 300}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AddPlaceDrag::cancels(c.point, button, window), c.cancels);
    }
}

// A height of 28 has its midline at 14, and 14 itself counts as the lower half, so only smaller
// values give the place before the row. A section takes the drop as a whole, although its line is
// not draggable.
TEST_F(AddPlaceDragTest, TheLineUnderThePointerSaysWhereTheNewTaskGoes) {
    using Kind = TaskListEntry::Kind;
    const auto row = [](const char* id, DropZone zone) {
        return std::optional(DropTarget{DropTarget::Row{ID<TaskItem>(id), zone}});
    };
    const struct {
        const char* name;
        TaskListEntry line;
        double y;
        double height;
        std::optional<DropTarget> target;
    } cases[] = {
        {"upper half of a row", line(Kind::task, "b", true), 5, 28, row("b", DropZone::before)},
        {"lower half of a row", line(Kind::task, "b", true), 20, 28, row("b", DropZone::after)},
        {"on the midline", line(Kind::task, "b", true), 14, 28, row("b", DropZone::after)},
        {"a section's header", line(Kind::section, "section:inbox", false), 10, 28,
         DropTarget{DropTarget::Section{QStringLiteral("inbox")}}},
        {"a row that takes no drops", line(Kind::task, "b", false), 5, 28, std::nullopt},
        {"a heading row", line(Kind::header, "h", true), 5, 28, std::nullopt},
        {"a project row", line(Kind::project, "p", true), 5, 28, std::nullopt},
        {"a line of no height", line(Kind::task, "b", true), 0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AddPlaceDrag::target(c.line, c.y, c.height), c.target);
    }
}

TEST_F(AddPlaceDragTest, ItStartsOnlyWhereTheButtonPlacesTasksAndNoOtherDragRuns) {
    session.setPayload(std::vector<ID<TaskItem>>{ID<TaskItem>("a")});
    EXPECT_FALSE(drag.begin({400, 300}, button, window)) << "a task drag runs";
    // A refused start must leave no add drag behind in the session.
    EXPECT_FALSE(session.addDrag());
    // The session has to be freed between the cases, or the next refusal could come from the
    // earlier drag.
    session.endDrag();

    session.beginTagDrag(TagDragPayload{ID<Tag>("t"), QStringLiteral("Home")});
    EXPECT_FALSE(drag.begin({400, 300}, button, window)) << "a tag drag runs";
    session.endDrag();

    navigation.view = AppView::tags;
    EXPECT_FALSE(drag.begin({400, 300}, button, window)) << "the Tags view's button places no tasks";
    // Back to the lists first, since the start below has to succeed.
    navigation.view = AppView::lists;

    // The gesture begins where the button was pressed, so a drag may be active and cancelled at
    // once until the pointer leaves the button.
    ASSERT_TRUE(drag.begin({710, 510}, button, window));
    EXPECT_TRUE(drag.active());
    EXPECT_TRUE(drag.cancelled()) << "still over the button";
    EXPECT_FALSE(drag.begin({400, 300}, button, window)) << "one add drag at a time";
    EXPECT_FALSE(drag.end(false, nullptr)) << "a broken-off gesture makes nothing";
    EXPECT_FALSE(drag.active());
    // The end above already used up the drag, even though it made nothing, so a second end finds
    // none.
    EXPECT_FALSE(drag.end(true, nullptr)) << "no drag to end";
}

TEST_F(AddPlaceDragTest, LettingGoOnAPlaceMakesAnEmptyTaskThereAndOpensIt) {
    ASSERT_EQ(inboxOrder(), (QStringList{"a", "b", "c"}));
    const quint64 before = undo.undoStepSerial();
    ASSERT_TRUE(drag.begin({400, 300}, button, window));
    // No line is passed to this move, so the place is put into the session by hand afterwards.
    drag.move({400, 300}, nullptr, {}, 0, 0);
    session.setTarget(DropTarget{DropTarget::Row{ID<TaskItem>("b"), DropZone::before}});
    published([&] { EXPECT_TRUE(drag.end(true, nullptr)); });
    EXPECT_FALSE(session.addDrag());
    EXPECT_FALSE(session.target());

    const QStringList order = inboxOrder();
    ASSERT_EQ(order.size(), 4);
    // The new task stands before "b", which makes the order a, new, b, c; its id is known only by
    // reading the second entry.
    EXPECT_EQ(order[0], "a");
    EXPECT_EQ(order[2], "b");
    const ID<TaskItem> made(order[1]);
    EXPECT_TRUE(stored(order[1].toLatin1().constData()).title.isEmpty());
    EXPECT_EQ(navigation.expanded, std::optional(made)) << "opened in the inline editor";
    // Making the task, placing it and opening it must together cost the user a single undo.
    EXPECT_EQ(undoStepsSince(before), 1);
}

TEST_F(AddPlaceDragTest, LettingGoOverTheButtonOrNearTheEdgeMakesNothing) {
    // The first point lies on the button, the second 10 above the window's bottom edge. The second
    // round also depends on the first having released its drag, because begin refuses while one is
    // active.
    for (const QPointF last : {QPointF(720, 520), QPointF(400, 590)}) {
        SCOPED_TRACE(last.y());
        ASSERT_TRUE(drag.begin({400, 300}, button, window));
        drag.move(last, nullptr, {}, 0, 0);
        EXPECT_TRUE(drag.cancelled());
        // Even a place found earlier is not taken.
        session.setTarget(DropTarget{DropTarget::Row{ID<TaskItem>("b"), DropZone::before}});
        EXPECT_FALSE(drag.end(true, nullptr));
        EXPECT_FALSE(session.target());
        EXPECT_FALSE(drag.active());
    }
    pump();
    EXPECT_EQ(inboxOrder(), (QStringList{"a", "b", "c"}));
}

} // namespace
} // namespace vorlenk::test
