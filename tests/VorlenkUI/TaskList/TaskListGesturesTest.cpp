#include "VorlenkUI/TaskList/TaskListGestures.h"

#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include <QJSEngine>
#include <QJSValue>

namespace vorlenk::test {
namespace {

// The gestures on a page's rows over the command fixture's workspace, with the project's header hdr
// and logged task old, and the area Home with its anytime task ha and its
// project Paint, which starts on 5 June (a row of Upcoming).
class TaskListGesturesTest : public CommandsFixture {
public:
    const ViewPage plans{AppView::lists, SidebarItem::project(ID<Project>("p"))};
    const ViewPage anytime{AppView::lists, SidebarItem::list(GtdList::anytime)};
    const ViewPage upcoming{AppView::lists, SidebarItem::list(GtdList::upcoming)};

    void seed() override {
        CommandsFixture::seed();
        put(with("hdr", [](TaskItem& t) {
            t.type = TaskType::header, t.projectId = ID<Project>("p"), t.title = QStringLiteral("Later");
        }));
        put(with("old", [](TaskItem& t) {
            t.projectId = ID<Project>("p"), t.isCompleted = t.isLogged = true,
            t.completedAt = at(2024, 5, 30);
        }));
        putArea("h", "Home");
        putProject("hp", "Paint", ID<Area>("h"), [](Project& p) { p.startDate = DayDate{2024, 6, 5}; });
        put(with("ha", [](TaskItem& t) { t.isAnytime = true, t.areaId = ID<Area>("h"); }));
    }

    // Shows the page, as the window does, so the command layer acts on it.
    std::unique_ptr<TaskListViewModel> open(const ViewPage& page) {
        navigation.select(*page.pin);
        return std::make_unique<TaskListViewModel>(page, actions);
    }
    static QString sectionLine(const TaskListViewModel& list,
                               const std::function<bool(const ListModel::Section&)>& is) {
        for (const ListModel::Section& section : list.listModel().sections)
            if (is(section))
                return QStringLiteral("section:") + section.id;
        ADD_FAILURE() << "no such section";
        return {};
    }
    static QStringList lines(const TaskListViewModel& list) {
        QStringList ids;
        for (const TaskListEntry& line : list.rows().entries())
            ids << line.id;
        return ids;
    }
};

// Only a task's or a header's line that takes clicks joins the selection: a section's header, a passive
// logged row and a line that is gone leave it as it was, and their ring changes nothing.
TEST_F(TaskListGesturesTest, AClickSelectsOnlyTheLinesThatTakeASelection) {
    auto list = open(plans);
    list->gestures()->toggleLogged(QStringLiteral("section:logged"));
    ASSERT_GE(list->rows().indexOf(QStringLiteral("logged-old")), 0) << lines(*list).join(u',').toStdString();
    TaskListGestures& gestures = *list->gestures();
    struct Case {
        const char* line;
        bool extend;
        QStringList selected;
    };
    const Case cases[] = {
        {"p1", false, {"p1"}},
        {"hdr", false, {"hdr"}},
        {"s1", true, {"hdr", "s1"}},
        {"section:logged", false, {"hdr", "s1"}},
        {"logged-old", false, {"hdr", "s1"}},
        {"logged-old", true, {"hdr", "s1"}},
        {"nope", false, {"hdr", "s1"}},
        {"p2", false, {"p2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        gestures.selectRow(QString::fromUtf8(c.line), c.extend);
        EXPECT_EQ(navigation.selectedTaskIds(), taskIdSet(c.selected));
    }

    const quint64 serial = undo.undoStepSerial();
    for (const char* passive : {"logged-old", "section:logged", "nope"}) {
        SCOPED_TRACE(passive);
        gestures.toggleComplete(QString::fromUtf8(passive));
        pump();
        EXPECT_EQ(undo.undoStepSerial(), serial);
    }
    EXPECT_EQ(idsOf(store.loggedTasksInProject(ID<Project>("p"))), QStringList{QStringLiteral("old")});
}

// A Shift-click takes the lines from the selection's anchor to the clicked one in the order the page
// shows them, leaving out those that take no selection between them; with Ctrl they join what was
// selected.
TEST_F(TaskListGesturesTest, AShiftClickSelectsTheSelectableLinesFromTheAnchorInPageOrder) {
    auto list = open(plans);
    list->gestures()->toggleLogged(QStringLiteral("section:logged"));
    TaskListGestures& gestures = *list->gestures();
    gestures.selectRow(QStringLiteral("p2"), false);
    gestures.selectRange(QStringLiteral("s1"), false);
    EXPECT_EQ(navigation.selectedTaskIds(), taskIdSet({"p2", "par", "s1"}));
    // Backwards from the same anchor.
    gestures.selectRange(QStringLiteral("p1"), false);
    EXPECT_EQ(navigation.selectedTaskIds(), taskIdSet({"p1", "p2"}));
    // A passive line is no end of a range.
    gestures.selectRange(QStringLiteral("logged-old"), false);
    EXPECT_EQ(navigation.selectedTaskIds(), taskIdSet({"p1", "p2"}));

    gestures.selectRow(QStringLiteral("hdr"), false);
    gestures.selectRow(QStringLiteral("p1"), true);
    gestures.selectRange(QStringLiteral("p2"), true);
    EXPECT_EQ(navigation.selectedTaskIds(), taskIdSet({"hdr", "p1", "p2"}));
}

// The header of a project group opens the project's page and folds the group; an area group's header
// opens the area's page and folds nothing; other headers and task rows open nothing. A project row
// opens its project.
TEST_F(TaskListGesturesTest, AGroupsHeaderOpensItsPageAndOnlyAProjectGroupFolds) {
    auto list = open(anytime);
    const QString projectGroup = sectionLine(*list, [](const ListModel::Section& s) {
        return std::holds_alternative<ListModel::SectionKind::ProjectGroup>(s.kind.value);
    });
    const QString areaGroup = sectionLine(*list, [](const ListModel::Section& s) {
        return std::holds_alternative<ListModel::SectionKind::AreaGroup>(s.kind.value);
    });
    struct Case {
        QString line;
        std::optional<SidebarItem> opens;
    };
    const Case cases[] = {
        {projectGroup, SidebarItem::project(ID<Project>("p"))},
        {areaGroup, SidebarItem::area(ID<Area>("h"))},
        {QStringLiteral("p1"), std::nullopt},
        {QStringLiteral("nope"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        navigation.select(*anytime.pin);
        list->gestures()->openSection(c.line);
        list->gestures()->openProject(c.line);
        EXPECT_EQ(navigation.currentItem(), c.opens.value_or(*anytime.pin));
    }

    navigation.select(*anytime.pin);
    list->gestures()->toggleGroup(areaGroup);
    EXPECT_TRUE(navigation.collapsedProjects().isEmpty());
    list->gestures()->toggleGroup(projectGroup);
    EXPECT_EQ(navigation.collapsedProjects(), QSet<ID<Project>>{ID<Project>("p")});
    list->refresh();
    list->gestures()->toggleGroup(projectGroup);
    EXPECT_TRUE(navigation.collapsedProjects().isEmpty());

    auto later = open(upcoming);
    ASSERT_GE(later->rows().indexOf(QStringLiteral("project-hp")), 0)
        << lines(*later).join(u',').toStdString();
    later->gestures()->openSection(QStringLiteral("project-hp"));
    EXPECT_EQ(navigation.currentItem(), *upcoming.pin);
    later->gestures()->openProject(QStringLiteral("project-hp"));
    EXPECT_EQ(navigation.currentItem(), SidebarItem::project(ID<Project>("hp")));
}

// A double-click in the gap below a line selects that line alone when it takes a selection, and the new
// task goes below it; below the last line, or over no line, the selection is left alone and the task
// goes to the end (on the project's page, the last of its open lines, above the logged tasks).
TEST_F(TaskListGesturesTest, ADoubleClickInTheSpaceSelectsTheLineAboveOnlyWhereTheTaskGoesBelowIt) {
    auto list = open(plans);
    const QStringList shown = lines(*list);
    std::vector<QSet<ID<TaskItem>>> selections;
    QObject::connect(&navigation.selectionChanges(), &SelectionChanges::selectedTaskIdsChanged, [&] {
        if (!navigation.selectedTaskIds().isEmpty())
            selections.push_back(navigation.selectedTaskIds());
    });
    struct Case {
        const char* name;
        int above;
        std::vector<QSet<ID<TaskItem>>> selections;
        const char* landsAfter;
    };
    const Case cases[] = {
        {"below a task", int(shown.indexOf(QStringLiteral("p1"))), {taskIdSet({"p1"})}, "p1"},
        {"below a header", int(shown.indexOf(QStringLiteral("hdr"))), {taskIdSet({"hdr"})}, "hdr"},
        {"below the last line", int(shown.size()) - 1, {}, "hdr"},
        {"over no line", -1, {}, "hdr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GE(c.above, -1);
        navigation.setSelectedTaskIds(taskIdSet({"p2"}));
        selections.clear();
        list->gestures()->newTaskInSpace(c.above);
        EXPECT_EQ(selections, c.selections);
        // The new task opened for its title; left blank it goes away again.
        ASSERT_TRUE(navigation.expandedTaskId().has_value());
        const ID<TaskItem> made = *navigation.expandedTaskId();
        ASSERT_TRUE(waitUntil([&] { return store.task(made).has_value(); }));
        list->refresh();
        const QStringList now = lines(*list);
        const qsizetype at = now.indexOf(made.rawValue);
        ASSERT_GT(at, 0);
        EXPECT_EQ(now[at - 1], QString::fromUtf8(c.landsAfter)) << now.join(u',').toStdString();
        list->gestures()->cancelEdit(made.rawValue);
        ASSERT_TRUE(waitUntil([&] { return !store.task(made).has_value(); }));
        list->refresh();
    }
}

// The views call the gestures through the list's `gestures`, by name.
TEST_F(TaskListGesturesTest, TheViewsReachTheGesturesThroughTheList) {
    auto list = open(plans);
    QJSEngine engine;
    QJSEngine::setObjectOwnership(list.get(), QJSEngine::CppOwnership);
    engine.globalObject().setProperty(QStringLiteral("list"), engine.newQObject(list.get()));
    const QJSValue done = engine.evaluate(QStringLiteral("list.gestures.selectRow('p2', false)"));
    EXPECT_FALSE(done.isError()) << done.toString().toStdString();
    EXPECT_EQ(navigation.selectedTaskIds(), taskIdSet({"p2"}));
    EXPECT_EQ(list->gestures()->parent(), list.get());
}

} // namespace
} // namespace vorlenk::test
