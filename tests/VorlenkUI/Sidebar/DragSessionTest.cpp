#include "VorlenkUI/Sidebar/Drops/DragSession.h"

#include "VorlenkUI/Sidebar/SidebarFixture.h"
#include "support/EventLoop.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

const ID<TaskItem> a{"a"};
const ID<TaskItem> b{"b"};
const ID<TaskItem> c{"c"};

DropSlot after(const ID<TaskItem>& id) {
    return DropSlot{DropSlot::After{id}};
}
DropTarget row(const ID<TaskItem>& id, DropZone zone) {
    return DropTarget{DropTarget::Row{id, zone}};
}

// The gap moves only once the pointer has travelled 8 points (across plus down) from where it last moved;
// a dropped update writes nothing at all, not even the target.
TEST(DragSession, AGapMovesOnlyEightPointsFromWhereItLastMoved) {
    const struct {
        const char* name;
        QPointF second;
        bool moves;
    } cases[] = {
        {"3 across and 4 down", {13, 14}, false},
        {"4 across and 4 down", {14, 14}, true},
        {"8 back up", {10, 2}, true},
        {"7.9 down", {10, 17.9}, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        DragSession session;
        session.beginTaskDrag({b}, {});
        // Without an anchor the first slot always goes through.
        session.updateTarget(row(a, DropZone::after), after(a), {10, 10}, false);
        ASSERT_EQ(session.slot(), after(a));
        ASSERT_EQ(session.gapAnchor(), QPointF(10, 10));
        session.updateTarget(row(c, DropZone::nest), after(c), k.second, true);
        if (k.moves) {
            EXPECT_EQ(session.slot(), after(c));
            EXPECT_EQ(session.target(), row(c, DropZone::nest));
            EXPECT_TRUE(session.landsAsSubtask());
            EXPECT_EQ(session.gapAnchor(), k.second);
        } else {
            EXPECT_EQ(session.slot(), after(a));
            EXPECT_EQ(session.target(), row(a, DropZone::after));
            EXPECT_FALSE(session.landsAsSubtask());
        }
    }
}

// Sliding from a row's lower band into its middle keeps the gap below it; arriving in the middle from
// elsewhere shows the row framed with no gap.
TEST(DragSession, TheNestBandKeepsAGapItDidNotOpen) {
    DragSession session;
    session.beginTaskDrag({b}, {});
    session.updateTarget(row(a, DropZone::after), after(a), {0, 0}, false);
    session.updateTarget(row(a, DropZone::nest), after(a), {0, 3}, true);
    EXPECT_TRUE(session.keepsNestGap());
    EXPECT_EQ(session.gapSlot(), after(a));
    EXPECT_FALSE(session.gapShowsSpacer());
    EXPECT_TRUE(session.gapIndents());
    EXPECT_EQ(session.gapEdge(a, QStringLiteral("s"), false), DropGapEdge::bottom);

    DragSession fresh;
    fresh.beginTaskDrag({b}, {});
    fresh.updateTarget(row(c, DropZone::after), after(c), {0, 0}, false);
    fresh.updateTarget(row(a, DropZone::nest), after(a), {0, 30}, true);
    EXPECT_FALSE(fresh.keepsNestGap());
    EXPECT_EQ(fresh.gapSlot(), std::nullopt);
    EXPECT_EQ(fresh.gapEdge(a, QStringLiteral("s"), false), std::nullopt);
}

// A row that would only re-propose the gap right above it keeps the slot that holds that gap.
TEST(DragSession, AGapAboveARowIsReportedUnderItsCurrentName) {
    DragSession session;
    session.beginTaskDrag({c}, {});
    session.updateTarget(row(a, DropZone::after), after(a), {0, 0}, false);
    EXPECT_EQ(session.stableSlot(DropSlot{DropSlot::Before{b}}, a, QStringLiteral("s"), false), after(a));
    EXPECT_EQ(session.stableSlot(after(b), c, QStringLiteral("s"), false), after(b));
    EXPECT_EQ(session.stableSlot(std::nullopt, std::nullopt, QStringLiteral("s"), false), std::nullopt);
}

// A drop keeps its rows lifted and its gap open until it settles; then they are recently dropped for a
// moment. Without a snapshot the landing settles on its own.
TEST(DragSession, ADropLandsSettlesAndLingers) {
    DragSession session;
    session.beginTaskDrag({b}, {c});
    EXPECT_EQ(session.travellers(), (QSet<ID<TaskItem>>{b, c}));
    session.setOrigins(session.travellers());
    session.updateTarget(row(a, DropZone::after), after(a), {0, 0}, false);
    session.land({b});
    session.endDrag();
    EXPECT_FALSE(session.draggingTasks());
    EXPECT_TRUE(session.travellers().isEmpty());
    EXPECT_EQ(session.origins(), (QSet<ID<TaskItem>>{b, c}));
    EXPECT_EQ(session.gapSlot(), after(a));
    EXPECT_TRUE(session.gapShowsSpacer());
    EXPECT_TRUE(session.hasRowsInMotion());

    session.settleLanding();
    EXPECT_FALSE(session.landing());
    EXPECT_TRUE(session.origins().isEmpty());
    EXPECT_EQ(session.gapSlot(), std::nullopt);
    EXPECT_TRUE(session.wasRecentlyDropped(b));
    EXPECT_TRUE(waitUntil([&] { return session.recentlyDroppedIds().isEmpty(); }));
    EXPECT_FALSE(session.hasRowsInMotion());

    // Settling with nothing pending changes nothing.
    SignalCount dropped(&session, &DragSession::recentlyDroppedChanged);
    session.settleLanding();
    EXPECT_EQ(dropped.count(), 0);

    // A drop onto a row as subtasks shows no box in its gap while it lands; the timer settles it.
    session.beginTaskDrag({b}, {});
    session.updateTarget(row(a, DropZone::nest), after(a), {0, 0}, true);
    session.land({b});
    session.endDrag();
    EXPECT_TRUE(session.landing()->nests);
    EXPECT_FALSE(session.gapShowsSpacer());
    EXPECT_TRUE(waitUntil([&] { return !session.landing() && session.wasRecentlyDropped(b); }));
}

// The drag-end watch lifts the rows once the pointer moved 6 points, and ends a drag nobody dropped a
// moment after the button came up; a drop in between stops it.
TEST(DragSession, TheDragEndWatchLiftsAndEndsAnAbandonedDrag) {
    bool down = true;
    QPointF at(100, 100);
    const DragSession::PointerProbe probe{[&] { return down; }, [&] { return at; }};

    DragSession session;
    session.beginTaskDrag({a}, {});
    session.watchDragEnd(session.travellers(), at, probe);
    at = QPointF(103, 104.9);
    settle(60);
    EXPECT_TRUE(session.origins().isEmpty());
    at = QPointF(103, 106);
    EXPECT_TRUE(waitUntil([&] { return session.isOrigin(a); }));
    // Back at the start, the rows stay lifted.
    at = QPointF(100, 100);
    settle(40);
    EXPECT_TRUE(session.isOrigin(a));
    down = false;
    EXPECT_TRUE(waitUntil([&] { return !session.draggingTasks(); }));
    EXPECT_TRUE(session.origins().isEmpty());

    // Dropped within the grace: the watch's own end never comes.
    down = true;
    session.beginTaskDrag({a}, {});
    session.watchDragEnd(session.travellers(), at, probe);
    down = false;
    EXPECT_TRUE(waitUntil([&] { return !session.watchingDragEnd(); }));
    session.land({a});
    session.endDrag();
    session.beginTaskDrag({b}, {});
    settle(DragSession::releaseGraceMs + 100);
    EXPECT_TRUE(session.draggingTasks());

    // Another drag under way: the old watch lifts nothing.
    DragSession other;
    other.beginTaskDrag({a}, {});
    down = true;
    other.watchDragEnd({b}, QPointF(0, 0), probe);
    at = QPointF(50, 50);
    settle(60);
    EXPECT_TRUE(other.origins().isEmpty());
    other.endDrag();
}

class DragSessionNesting : public SidebarFixture {};

// Dragged tasks nest only where every one of them may become a subtask.
TEST_F(DragSessionNesting, TasksNestOnlyWhereEveryOneMay) {
    const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};
    const ID<TaskItem> plants{"6b0f4c1e-0000-4000-8000-000000000007"};
    const TaskItem parent = *store.task(plants);
    const QDateTime now = at(2024, 6, 1);
    DragSession session;
    EXPECT_FALSE(session.canNestDraggedTasks(parent, store, now));
    session.beginTaskDrag({bank}, {});
    EXPECT_TRUE(session.canNestDraggedTasks(parent, store, now));
    session.beginTaskDrag({bank, plants}, {});
    EXPECT_FALSE(session.canNestDraggedTasks(parent, store, now));
    session.beginTaskDrag({bank, ID<TaskItem>("gone")}, {});
    EXPECT_FALSE(session.canNestDraggedTasks(parent, store, now));
    // The add button's new task, under a task and under a subtask.
    session.beginTaskDrag({}, {});
    EXPECT_TRUE(session.travellers().isEmpty());
    EXPECT_TRUE(session.canNestDraggedTasks(parent, store, now));
    TaskItem sub = parent;
    sub.parentId = bank;
    EXPECT_FALSE(session.canNestDraggedTasks(sub, store, now));
}

} // namespace
} // namespace vorlenk::test
