#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Shell/Pages/KeptPage.h"
#include "VorlenkUI/Sidebar/Drops/DragSession.h"
#include "VorlenkUI/TaskList/TaskListPageFixture.h"

namespace vorlenk::test {
namespace {

// Drops on a page's task list that the rows and headers decide in the model: tasks onto status groups,
// and project rows let go over the list. Adds the Someday task sd to project p, area h with the empty
// project hp starting on 5 June (a row of Upcoming) and the task ht starting then too.
class TaskListDrops : public TaskListPageFixture {
public:
    const ViewPage plans{AppView::lists, SidebarItem::project(ID<Project>("p"))};
    const ViewPage upcoming{AppView::lists, SidebarItem::list(GtdList::upcoming)};

    void seed() override {
        CommandsFixture::seed();
        put(with("sd", [](TaskItem& t) { t.isInSomedayMaybe = true, t.projectId = ID<Project>("p"); }));
        putArea("h", "Home");
        putProject("hp", "Paint", ID<Area>("h"), [](Project& p) { p.startDate = DayDate{2024, 6, 5}; });
        put(with("ht", [](TaskItem& t) {
            t.isAnytime = true, t.areaId = ID<Area>("h"), t.startDate = DayDate{2024, 6, 5};
        }));
    }
    // The project is no open project any more: it became a task.
    bool converted(const char* id) {
        return std::ranges::none_of(store.openProjects(),
                                    [&](const Project& p) { return p.id == ID<Project>(id); });
    }
    static bool inSomeday(const std::optional<TaskItem>& task) { return task && task->isInSomedayMaybe; }
};

TEST_F(TaskListDrops, TasksDroppedOnAStatusGroupMoveOnlyWhenTheyCrossIntoIt) {
    navigation.statusGrouped = true;
    auto list = open(plans);
    const QString someday = groupLine(*list, StatusGroupID::someday);
    struct Case {
        const char* name;
        QString dragged;
        QString target;
        QString zone;
        QString hint;
        std::optional<DropTarget> drop;
    };
    const std::vector<Case> cases{
        {"an active task over the Someday header", "p1", someday, "after", "section",
         DropTarget{DropTarget::StatusGroup{StatusGroupID::someday}}},
        {"a Someday task over its own header", "sd", someday, "after", "",
         DropTarget{DropTarget::StatusGroup{StatusGroupID::someday}}},
        {"over a row, in its middle", "p1", "p2", "nest", "nest",
         DropTarget{DropTarget::Row{ID<TaskItem>("p2"), DropZone::nest}}},
        {"over a row, above it", "p1", "p2", "before", "before",
         DropTarget{DropTarget::Row{ID<TaskItem>("p2"), DropZone::before}}},
        {"onto itself", "p1", "p1", "nest", "", std::nullopt},
        {"onto no line", "p1", "nope", "after", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list->drag()->dropTarget(c.dragged, c.target, c.zone), c.drop);
        EXPECT_EQ(list->drag()->dropHint(c.dragged, c.target, c.zone), c.hint);
    }

    // Already there: the drop does nothing and is not accepted.
    const quint64 serial = undo.undoStepSerial();
    EXPECT_FALSE(list->drag()->dropRow(QStringLiteral("sd"), someday, QStringLiteral("after")));
    pump();
    EXPECT_EQ(undo.undoStepSerial(), serial);
    EXPECT_TRUE(inSomeday(store.task(ID<TaskItem>("sd"))));

    // Crossing into the group moves the task there, one step.
    bool accepted = false;
    published(
        [&] { accepted = list->drag()->dropRow(QStringLiteral("p1"), someday, QStringLiteral("after")); });
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(inSomeday(store.task(ID<TaskItem>("p1"))));
    EXPECT_EQ(list->drag()->lastDropDescription(), QStringLiteral("group:someday"));
    EXPECT_EQ(undoStepsSince(serial), 1);
}

// A row dragged to a point of the window, as the view hands the point over: the list follows it and
// makes the drop there itself, and leaves a drop on the sidebar to the sidebar.
TEST_F(TaskListDrops, ARowLetGoAtAPointDropsWhereThePointLands) {
    navigation.statusGrouped = true;
    auto list = open(plans);
    const QString someday = groupLine(*list, StatusGroupID::someday);
    QVariantMap point{
        {QStringLiteral("scene"), QPointF(100, 300)},
        {QStringLiteral("window"), QSizeF(800, 600)},
        {QStringLiteral("sidebar"), QRectF(0, 0, 200, 600)},
        {QStringLiteral("line"), QVariantMap{{QStringLiteral("rowId"), someday},
                                             {QStringLiteral("y"), 10.0},
                                             {QStringLiteral("height"), 40.0},
                                             {QStringLiteral("contentHeight"), 40.0}}},
    };
    const QString p1 = QStringLiteral("p1");
    const quint64 serial = undo.undoStepSerial();
    EXPECT_EQ(list->drag()->dragTarget(nullptr, point).toMap().value(QStringLiteral("place")),
              QStringLiteral("sidebar"));
    EXPECT_EQ(list->drag()->followDrag(nullptr, p1, point), QString());
    EXPECT_EQ(list->drag()->letGoDrag(nullptr, p1, point).toMap().value(QStringLiteral("place")),
              QStringLiteral("sidebar"));
    pump();
    EXPECT_EQ(undo.undoStepSerial(), serial);
    EXPECT_FALSE(inSomeday(store.task(ID<TaskItem>("p1"))));

    point.insert(QStringLiteral("scene"), QPointF(400, 300));
    EXPECT_EQ(list->drag()->followDrag(nullptr, p1, point), QStringLiteral("section"));
    QVariantMap landed;
    published([&] { landed = list->drag()->letGoDrag(nullptr, p1, point).toMap(); });
    EXPECT_EQ(landed.value(QStringLiteral("place")), QStringLiteral("line"));
    EXPECT_EQ(landed.value(QStringLiteral("id")), someday);
    EXPECT_TRUE(inSomeday(store.task(ID<TaskItem>("p1"))));
    EXPECT_EQ(undoStepsSince(serial), 1);
}

TEST_F(TaskListDrops, AProjectRowLetGoOnTheListBecomesATaskThere) {
    auto list = open(upcoming);
    const QString projectRow = QStringLiteral("project-hp");
    ASSERT_GE(list->rows().indexOf(projectRow), 0);
    // A project never nests: over a row's middle it lands after it.
    EXPECT_EQ(list->drag()->dropTarget(projectRow, QStringLiteral("ht"), QStringLiteral("nest")),
              (DropTarget{DropTarget::Row{ID<TaskItem>("ht"), DropZone::after}}));
    EXPECT_EQ(list->drag()->dropHint(projectRow, QStringLiteral("ht"), QStringLiteral("before")),
              QStringLiteral("before"));
    // Tasks let go over the list's empty space are refused.
    EXPECT_FALSE(list->drag()->dropOnList(QStringLiteral("ht")));

    bool accepted = false;
    published([&] {
        accepted = list->drag()->dropRow(projectRow, QStringLiteral("ht"), QStringLiteral("before"));
    });
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(converted("hp"));
    list->refresh();
    QStringList titles;
    for (const TaskItem& t : actions.pages().listModel().tasks())
        titles << t.title;
    EXPECT_TRUE(titles.contains(QStringLiteral("Paint"))) << titles.join(u',').toStdString();

    // Undone, and let go over the empty space instead: a task of the page.
    const qint64 version = store.snapshotVersion();
    undo.undo();
    ASSERT_TRUE(
        waitUntil([&] { return store.snapshotVersion() > version && store.project(ID<Project>("hp")); }));
    list->refresh();
    published([&] { accepted = list->drag()->dropOnList(projectRow); });
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(converted("hp"));
}

// A project dragged from the Lists sidebar over a page's list: over a row it lands above or below it
// (never under it), over a header atop its section, over the list's space at the page's default place.
TEST_F(TaskListDrops, AProjectDraggedFromTheSidebarBecomesATaskWhereItIsLetGo) {
    auto list = open(upcoming);
    DragSession session;
    EXPECT_EQ(list->drag()->trackProjectDrag(&session, QStringLiteral("ht"), 5, 40), QString())
        << "no project dragged";
    session.setProjectPayload(std::vector<ID<Project>>{ID<Project>("hp")});
    struct Case {
        const char* name;
        QString line;
        double y;
        QString hint;
        std::optional<DropTarget> target;
    };
    const ID<TaskItem> ht("ht");
    const Case cases[] = {
        {"upper half of a row", QStringLiteral("ht"), 5, QStringLiteral("before"),
         DropTarget{DropTarget::Row{ht, DropZone::before}}},
        {"middle of a row", QStringLiteral("ht"), 20, QStringLiteral("after"),
         DropTarget{DropTarget::Row{ht, DropZone::after}}},
        {"the list's space", QString(), 0, QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list->drag()->trackProjectDrag(&session, c.line, c.y, 40), c.hint);
        EXPECT_EQ(list->drag()->projectDropTarget(c.line, c.y, 40), c.target);
    }
    bool accepted = false;
    published([&] { accepted = list->drag()->dropDraggedProjects(&session, QStringLiteral("ht"), 5, 40); });
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(converted("hp"));
}

TEST_F(TaskListDrops, WithDropDiagnosticsTaskDropsAreOnlyDescribed) {
    actions.setShowsDropDiagnostics(true);
    auto list = open(plans);
    struct Case {
        const char* name;
        QString dragged;
        QString target;
        QString zone;
        QString description;
    };
    const std::vector<Case> cases{
        {"into a row", "p1", "p2", "nest", "nest:p2"},
        {"above a row", "p2", "p1", "before", "before:p1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const quint64 serial = undo.undoStepSerial();
        EXPECT_FALSE(list->drag()->dropRow(c.dragged, c.target, c.zone));
        EXPECT_EQ(list->drag()->lastDropDescription(), c.description);
        pump();
        EXPECT_EQ(undo.undoStepSerial(), serial);
        EXPECT_FALSE(stored(c.dragged.toUtf8().constData()).parentId);
    }

    // A project let go on the list is converted all the same.
    auto upcomingList = open(upcoming);
    bool accepted = false;
    published([&] {
        accepted = upcomingList->drag()->dropRow(QStringLiteral("project-hp"), QStringLiteral("ht"),
                                                 QStringLiteral("before"));
    });
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(converted("hp"));
}

// The Tags page as the window builds it, over the tag Errands on the inbox task ea and on the project
// task ep: the tag gathers tasks from wherever they live, and nothing on its page stands for a place a
// dropped task could move to.
class TagPageDrops : public TaskListDrops {
public:
    const ViewPage errands{AppView::tags, SidebarItem::tag(ID<Tag>("errands"))};

    void seed() override {
        TaskListDrops::seed();
        Tag tag;
        tag.id = ID<Tag>("errands");
        tag.name = QStringLiteral("Errands");
        tag.createdAt = tag.updatedAt = at(2024, 1, 1);
        put(tag);
        put(with("ea", [](TaskItem& t) { t.isInInbox = true, t.tagIds = {ID<Tag>("errands")}; }));
        put(with("ep", [](TaskItem& t) {
            t.isAnytime = true, t.projectId = ID<Project>("p"), t.tagIds = {ID<Tag>("errands")};
        }));
    }
};

TEST_F(TagPageDrops, RowsAndHeadersOfTheTagsPageTakeNoDrops) {
    navigation.view = AppView::tags;
    navigation.selections.insert(AppView::tags, *errands.pin);
    KeptPage page(errands, actions);
    page.setShown(true);
    ASSERT_NE(page.list(), nullptr);
    TaskListViewModel& list = *page.list();
    EXPECT_EQ(page.listIdentifier(), QStringLiteral("tag-task-list"));
    ASSERT_GE(list.rows().indexOf(QStringLiteral("ea")), 0);
    ASSERT_GE(list.rows().indexOf(QStringLiteral("ep")), 0);
    QStringList targets{QStringLiteral("ep"), QStringLiteral("ea")};
    for (const ListModel::Section& section : list.listModel().sections)
        targets << QStringLiteral("section:") + section.id;
    ASSERT_GT(targets.size(), 2) << "the page shows its sections' headers";
    for (const QString& target : targets)
        for (const QString& zone :
             {QStringLiteral("before"), QStringLiteral("nest"), QStringLiteral("after")}) {
            SCOPED_TRACE((target + u' ' + zone).toStdString());
            const QString dragged = target == u"ea" ? QStringLiteral("ep") : QStringLiteral("ea");
            EXPECT_EQ(list.drag()->dropTarget(dragged, target, zone), std::nullopt);
            EXPECT_EQ(list.drag()->dropHint(dragged, target, zone), QString());
        }

    // Let go on a row, dragged in the list or out of the open editor's checklist: nothing moves.
    const quint64 serial = undo.undoStepSerial();
    EXPECT_FALSE(list.drag()->dropRow(QStringLiteral("ea"), QStringLiteral("ep"), QStringLiteral("nest")));
    EXPECT_FALSE(list.drag()->dropRow(QStringLiteral("ea"), QStringLiteral("ep"), QStringLiteral("after")));
    EXPECT_FALSE(
        list.drag()->dropTasksOnLine({QStringLiteral("ea")}, QStringLiteral("ep"), QStringLiteral("nest")));
    DragSession session;
    EXPECT_EQ(list.drag()->trackProjectDrag(&session, QStringLiteral("ep"), 5, 40), QString());
    pump();
    EXPECT_EQ(undo.undoStepSerial(), serial);
    const std::optional<TaskItem> ea = store.task(ID<TaskItem>("ea"));
    ASSERT_TRUE(ea);
    EXPECT_EQ(ea->parentId, std::nullopt);
    EXPECT_EQ(ea->projectId, std::nullopt);
    EXPECT_TRUE(ea->isInInbox);

    // The same two tasks on their project's page: there the row takes the drop, as a subtask.
    navigation.view = AppView::lists;
    navigation.selections.insert(AppView::lists, *plans.pin);
    KeptPage projectPage(plans, actions);
    projectPage.setShown(true);
    EXPECT_EQ(projectPage.listIdentifier(), QString());
    EXPECT_EQ(projectPage.list()->drag()->dropTarget(QStringLiteral("p1"), QStringLiteral("ep"),
                                                     QStringLiteral("nest")),
              (DropTarget{DropTarget::Row{ID<TaskItem>("ep"), DropZone::nest}}));
}

} // namespace
} // namespace vorlenk::test
