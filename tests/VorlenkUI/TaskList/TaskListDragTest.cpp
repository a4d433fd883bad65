#include "VorlenkUI/TaskList/TaskListDrag.h"

#include "VorlenkUI/TaskList/TaskListPageFixture.h"

#include <QJSEngine>
#include <QJSValue>

namespace vorlenk::test {
namespace {

// The drags on a page's rows over the command fixture's workspace, with the Someday task sd in project p.
class TaskListDragTest : public TaskListPageFixture {
public:
    const ViewPage plans{AppView::lists, SidebarItem::project(ID<Project>("p"))};

    void seed() override {
        CommandsFixture::seed();
        put(with("sd", [](TaskItem& t) { t.isInSomedayMaybe = true, t.projectId = ID<Project>("p"); }));
    }
    // The point of a drag at (400, 300) of a window 800 by 600 whose sidebar takes its left 200 points,
    // over the line given (none: over no line) with the pointer 5 points below its top.
    static QVariantMap pointOver(const QString& rowId, bool editor = false, QPointF scene = {400, 300}) {
        QVariantMap point{{QStringLiteral("scene"), scene},
                          {QStringLiteral("window"), QSizeF(800, 600)},
                          {QStringLiteral("sidebar"), QRectF(0, 0, 200, 600)}};
        if (!rowId.isEmpty())
            point.insert(QStringLiteral("line"), QVariantMap{{QStringLiteral("rowId"), rowId},
                                                             {QStringLiteral("editor"), editor},
                                                             {QStringLiteral("y"), 5.0},
                                                             {QStringLiteral("height"), 40.0},
                                                             {QStringLiteral("contentHeight"), 40.0}});
        return point;
    }
};

// A status group's header washes its rows while the drag would move the dragged tasks into its group;
// over the group they are in already, over a row or over no line nothing is washed.
TEST_F(TaskListDragTest, AStatusGroupsHeaderWashesItsRowsOnlyWhenTheTasksWouldCrossIntoIt) {
    navigation.statusGrouped = true;
    auto list = open(plans);
    const QString someday = groupLine(*list, StatusGroupID::someday);
    ASSERT_FALSE(someday.isEmpty());
    struct Case {
        const char* name;
        QString dragged;
        QString over;
        QString washed;
    };
    const Case cases[] = {
        {"an active task over the Someday header", "p1", someday, someday.mid(8)},
        {"a Someday task over its own header", "sd", someday, ""},
        {"an active task over a row", "p1", "p2", ""},
        {"over no line", "p1", "nope", ""},
        {"no row dragged", "nope", someday, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list->drag()->washedSection(c.dragged, c.over), c.washed);
    }
    // With the active task selected too, the Someday one carries it across.
    navigation.setSelectedTaskIds(taskIdSet({"sd", "p1"}));
    EXPECT_EQ(list->drag()->washedSection(QStringLiteral("sd"), someday), someday.mid(8));
}

// Subtasks dragged out of the open editor's checklist and let go over a line of the list land beside
// it; over the editor's own line, the sidebar or no line the list takes nothing.
TEST_F(TaskListDragTest, TasksLetGoOutOfTheEditorLandBesideTheLineUnderThem) {
    navigation.expanded = ID<TaskItem>("par");
    auto list = open(plans);
    const QStringList s1{QStringLiteral("s1")};
    struct Case {
        const char* name;
        QVariantMap point;
        QString target;
    };
    const Case cases[] = {
        {"over the editor's line", pointOver(QStringLiteral("par"), true), "none"},
        {"over the sidebar", pointOver(QStringLiteral("p1"), false, {100, 300}), "sidebar"},
        {"over no line", pointOver(QString()), "none"},
    };
    const quint64 serial = undo.undoStepSerial();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list->drag()->tasksDragTarget(c.point).toMap().value(QStringLiteral("place")), c.target);
        EXPECT_FALSE(list->drag()->letGoTasks(s1, c.point));
    }
    pump();
    EXPECT_EQ(undo.undoStepSerial(), serial);
    EXPECT_EQ(stored("s1").parentId, ID<TaskItem>("par"));

    const QVariantMap overP1 = pointOver(QStringLiteral("p1"));
    EXPECT_EQ(list->drag()->tasksDragTarget(overP1).toMap().value(QStringLiteral("place")),
              QStringLiteral("line"));
    bool taken = false;
    published([&] { taken = list->drag()->letGoTasks(s1, overP1); });
    EXPECT_TRUE(taken);
    EXPECT_EQ(stored("s1").parentId, std::nullopt);
    EXPECT_EQ(list->drag()->lastDropDescription(), QStringLiteral("before:p1"));
}

// The list's foot under drop diagnostics reads "none" until a drop is let go on the list, then what the
// last one would do; the views hear of every drop that reached a place, and of no refused one.
TEST_F(TaskListDragTest, TheDropResultSaysNoneUntilADropLandsAndEachLandingTellsTheViews) {
    navigation.statusGrouped = true;
    auto list = open(plans);
    TaskListDrag& drag = *list->drag();
    int told = 0;
    QObject::connect(&drag, &TaskListDrag::dropped, [&] { ++told; });
    const QString someday = groupLine(*list, StatusGroupID::someday);
    EXPECT_EQ(drag.dropResult(), QStringLiteral("none"));
    struct Case {
        const char* name;
        QString dragged;
        QString target;
        int told;
        QString result;
    };
    const Case cases[] = {
        {"onto itself", "p1", "p1", 0, "none"},
        {"onto no line", "p1", "nope", 0, "none"},
        {"into the group it is in", "sd", someday, 0, "none"},
        {"after another row", "p1", "p2", 1, "after:p2"},
        {"into another group", "p1", someday, 2, "group:someday"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag.dropRow(c.dragged, c.target, QStringLiteral("after"));
        pump();
        list->refresh();
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(drag.dropResult(), c.result);
    }
}

// The views call the drag through the list's `drag`, by name.
TEST_F(TaskListDragTest, TheViewsReachTheDragThroughTheList) {
    auto list = open(plans);
    QJSEngine engine;
    QJSEngine::setObjectOwnership(list.get(), QJSEngine::CppOwnership);
    engine.globalObject().setProperty(QStringLiteral("list"), engine.newQObject(list.get()));
    const QJSValue result = engine.evaluate(QStringLiteral("list.drag.dropResult"));
    EXPECT_EQ(result.toString(), QStringLiteral("none")) << result.toString().toStdString();
    navigation.setSelectedTaskIds(taskIdSet({"p2", "p1"}));
    const QJSValue carried = engine.evaluate(QStringLiteral("list.drag.dragTaskIds('p2').join(',')"));
    EXPECT_EQ(carried.toString(), QStringLiteral("p1,p2")) << carried.toString().toStdString();
    EXPECT_EQ(list->drag()->parent(), list.get());
}

} // namespace
} // namespace vorlenk::test
