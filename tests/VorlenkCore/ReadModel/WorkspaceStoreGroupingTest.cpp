#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "WorkspaceFixture.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using test::rank;

QString ids(const std::vector<TaskItem>& tasks) {
    QStringList result;
    for (const TaskItem& task : tasks)
        result << task.id.rawValue;
    return result.join(u',');
}

// "loose(a) p(b,c) area{d p(e)}": loose tasks, loose projects, then areas with own tasks and projects.
std::string render(const GroupedTasks& grouped) {
    QStringList parts;
    const auto projectParts = [](const std::vector<ProjectGroup>& groups) {
        QStringList result;
        for (const ProjectGroup& group : groups)
            result << group.project.id.rawValue + u'(' + ids(group.tasks) + u')';
        return result;
    };
    if (!grouped.loose.empty())
        parts << QStringLiteral("loose(") + ids(grouped.loose) + u')';
    parts << projectParts(grouped.looseProjects);
    for (const AreaGroup& group : grouped.areas) {
        QStringList inside;
        if (!group.tasks.empty())
            inside << ids(group.tasks);
        inside << projectParts(group.projects);
        parts << group.area.id.rawValue + u'{' + inside.join(u' ') + u'}';
    }
    return parts.join(u' ').toStdString();
}

// Saturday 2024-06-01 in Berlin. Areas home and work; projects p-home and p-someday (someday) and p-done
// (completed) in home, p-loose in no area. Tasks are unranked and ordered by id.
class WorkspaceStoreGroupingTest : public ::testing::Test, protected test::WorkspaceFixture {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2024, 6, 1, 10));
    WorkspaceStore store{database, Calendar::gregorian(QTimeZone("Europe/Berlin")), clock};

    TaskItem with(const char* id, const std::function<void(TaskItem&)>& edit) {
        TaskItem t = task(id);
        edit(t);
        return t;
    }

    Project projectWith(const char* id, const std::function<void(Project&)>& edit) {
        Project p = project(id);
        edit(p);
        return p;
    }

    static Area area(const char* id, const char* order) {
        Area a;
        a.id = ID<Area>(id);
        a.name = QString::fromUtf8(id);
        a.order = rank(order);
        a.createdAt = at(2024, 1, 1);
        a.updatedAt = a.createdAt;
        return a;
    }

    void SetUp() override {
        const ID<Area> home("home");
        const ID<Area> work("work");
        const ID<Project> pHome("p-home");
        const ID<Project> pLoose("p-loose");
        put(area("work", "0|b"));
        put(area("home", "0|a"));
        put(projectWith("p-home", [&](Project& p) { p.areaId = home, p.order = rank("0|a"); }));
        put(projectWith("p-loose", [&](Project& p) { p.order = rank("0|b"); }));
        put(projectWith("p-someday", [&](Project& p) {
            p.areaId = home, p.isSomedayMaybe = true, p.order = rank("0|c");
        }));
        put(projectWith("p-done",
                        [&](Project& p) { p.areaId = home, p.isCompleted = true, p.order = rank("0|d"); }));
        for (const TaskItem& t : {
                 with("a-loose", [](TaskItem& t) { t.isAnytime = true; }),
                 with("b-home", [&](TaskItem& t) { t.areaId = home; }),
                 with("c-home-p", [&](TaskItem& t) { t.projectId = pHome; }),
                 with("d-home-header", [&](TaskItem& t) { t.projectId = pHome, t.type = TaskType::header; }),
                 with("e-home-done", [&](TaskItem& t) { t.projectId = pHome, t.isCompleted = true; }),
                 with("f-home-sub",
                      [&](TaskItem& t) {
                          t.projectId = pHome, t.parentId = ID<TaskItem>("c-home-p"), t.isAnytime = true;
                      }),
                 with("g-loose-p", [&](TaskItem& t) { t.projectId = pLoose; }),
                 with("h-someday-p", [](TaskItem& t) { t.projectId = ID<Project>("p-someday"); }),
                 with("i-done-p",
                      [](TaskItem& t) { t.projectId = ID<Project>("p-done"), t.isCompleted = true; }),
                 with("j-work-waiting", [&](TaskItem& t) { t.areaId = work, t.isWaitingFor = true; }),
                 with("k-overdue",
                      [&](TaskItem& t) {
                          t.projectId = pHome, t.dueDate = DayDate{2024, 5, 30};
                      }),
                 with("l-logged",
                      [&](TaskItem& t) { t.projectId = pLoose, t.isCompleted = t.isLogged = true; }),
                 with("m-logged",
                      [&](TaskItem& t) { t.projectId = pLoose, t.isCompleted = t.isLogged = true; }),
                 with("n-logged",
                      [&](TaskItem& t) { t.projectId = pLoose, t.isCompleted = t.isLogged = true; }),
                 with("o-future",
                      [&](TaskItem& t) {
                          t.areaId = work, t.isWaitingFor = true, t.dueDate = DayDate{2024, 9, 10};
                      }),
                 with("p-flagged-soon",
                      [&](TaskItem& t) {
                          t.projectId = pLoose, t.isFlagged = true, t.dueDate = DayDate{2024, 6, 20};
                      }),
             })
            put(t);
        store.sweepTrashAndLoad();
    }
};

TEST_F(WorkspaceStoreGroupingTest, ListPagesGroupOnlyTheListsThatGroup) {
    struct Case {
        GtdList list;
        std::string grouped;
    };
    const std::vector<Case> cases = {
        // Someday projects' tasks leave Anytime; subtasks stay with their project.
        {GtdList::anytime, "loose(a-loose) p-loose(g-loose-p,p-flagged-soon) "
                           "home{b-home p-home(c-home-p,f-home-sub,k-overdue)}"},
        {GtdList::today, "loose(k-overdue)"},
        {GtdList::waitingFor, "work{j-work-waiting,o-future}"},
        {GtdList::someday, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(render(store.groupedTasksIn(c.list)), c.grouped) << toRaw(c.list).toStdString();
    EXPECT_EQ(ids(store.tasksIn(GtdList::anytime).toVector()),
              "a-loose,b-home,c-home-p,f-home-sub,g-loose-p,h-someday-p,k-overdue,p-flagged-soon");
}

TEST_F(WorkspaceStoreGroupingTest, AreaPagesShowOwnTasksThenOpenProjects) {
    // Top-level only; completed tasks and headers of open projects stay, closed projects' tasks go.
    EXPECT_EQ(ids(store.areaMembers(ID<Area>("home"))),
              "b-home,c-home-p,d-home-header,e-home-done,h-someday-p,"
              "k-overdue");
    struct Case {
        const char* area;
        std::optional<std::vector<const char*>> rows;
        std::string grouped;
    };
    const std::vector<Case> cases = {
        {"home", std::nullopt,
         "loose(b-home) p-home(c-home-p,d-home-header,e-home-done,k-overdue) p-someday(h-someday-p)"},
        {"home", std::vector<const char*>{"k-overdue", "b-home"}, "loose(b-home) p-home(k-overdue)"},
        {"work", std::nullopt, "loose(j-work-waiting,o-future)"},
        {"nowhere", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const ID<Area> area(c.area);
        if (!c.rows) {
            EXPECT_EQ(render(store.groupedTasksInArea(area)), c.grouped) << c.area;
            continue;
        }
        std::vector<TaskItem> rows;
        for (const char* id : *c.rows)
            rows.push_back(*store.task(ID<TaskItem>(id)));
        EXPECT_EQ(render(store.groupedTasksInArea(area, rows)), c.grouped) << c.area;
    }
}

TEST_F(WorkspaceStoreGroupingTest, ProjectFigures) {
    struct Case {
        const char* project;
        qint64 open;
        double completion;
    };
    const std::vector<Case> cases = {
        // Headers, completed tasks and subtasks are not open top-level tasks; the tally counts the
        // subtask and the completed task but not the header: 1 of 4.
        {"p-home", 2, 0.25},
        // Three logged of five.
        {"p-loose", 2, 0.6},
        {"p-done", 0, 1.0},
        {"unknown", 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.openTaskCountInProject(ID<Project>(c.project)), c.open) << c.project;
        EXPECT_DOUBLE_EQ(store.projectCompletion(ID<Project>(c.project)), c.completion) << c.project;
    }
}

TEST_F(WorkspaceStoreGroupingTest, ForecastFiguresComeFromTheCurrentSnapshotAndDay) {
    const ListFilters none;
    ListFilters flagged;
    flagged.flaggedOnly = true;
    const DayRange june{DayDate{2024, 5, 27}, DayDate{2024, 6, 30}};

    const ForecastModel::Input input = store.forecastInput(ForecastPlacement::due, flagged);
    EXPECT_EQ(input.tasks, store.snapshot().tasks);
    EXPECT_EQ(input.projects, store.snapshot().projects);
    EXPECT_EQ(input.filters, flagged);
    EXPECT_EQ(input.projectAreas.areaId(ID<Project>("p-home")), ID<Area>("home"));
    EXPECT_EQ(input.today, (DayDate{2024, 6, 1}));
    EXPECT_EQ(input.placement, ForecastPlacement::due);

    EXPECT_EQ(store.forecastPastCount(ForecastPlacement::due, none), 1);
    EXPECT_EQ(store.forecastPastCount(ForecastPlacement::due, flagged), 0);
    // The future starts on 2024-08-01.
    EXPECT_EQ(store.forecastFutureCount(ForecastPlacement::due, none), 1);
    const QHash<DayDate, qint64> expected{{DayDate{2024, 5, 30}, 1}, {DayDate{2024, 6, 20}, 1}};
    EXPECT_EQ(store.forecastOccupancy(ForecastPlacement::due, none, june), expected);
    const QHash<DayDate, qint64> flaggedOnly{{DayDate{2024, 6, 20}, 1}};
    EXPECT_EQ(store.forecastOccupancy(ForecastPlacement::due, flagged, june), flaggedOnly);

    clock->set(at(2024, 6, 25, 10));
    store.refreshToday();
    EXPECT_EQ(store.forecastPastCount(ForecastPlacement::due, none), 2);
}

} // namespace
} // namespace vorlenk
