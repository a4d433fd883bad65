/*
 * Checks that the number the sidebar shows beside a list equals the number of open tasks its page
 * lists. Each round fills a workspace file at random, loads a WorkspaceStore from it and compares
 * count() with the rows gathered by pageRows(), which goes through the store calls for the groups
 * or tasks of that list. The file has to be filled before the store loads, and the clock must
 * stand on the day from which the random dates are counted.
 */
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "WorkspaceFixture.h"

#include <QSet>
#include <gtest/gtest.h>
#include <random>

namespace vorlenk {
namespace {

// The open tasks each list's page lists, by id.
QSet<QString> openRows(const std::vector<TaskItem>& tasks) {
    // A set, so a task that a page lists in two groups counts once. Completion is the one thing
    // filtered here; a header counts if the page gives it.
    QSet<QString> ids;
    for (const TaskItem& task : tasks)
        if (!task.isCompleted)
            ids.insert(task.id.rawValue);
    return ids;
}

QSet<QString> pageRows(const WorkspaceStore& store, GtdList list) {
    switch (list) {
    case GtdList::inbox:
        return openRows(store.tasksIn(list).toVector());
    case GtdList::today: {
        // Today's groups carry ids, not tasks, so each is looked up in the store, and an id
        // without a task is passed over.
        std::vector<TaskItem> tasks;
        for (const PlanLayout::Group& group : store.todayGroups())
            for (const ID<TaskItem>& id : group.taskIds)
                if (const auto task = store.task(id))
                    tasks.push_back(*task);
        return openRows(tasks);
    }
    case GtdList::upcoming: {
        std::vector<TaskItem> tasks;
        for (const DateGroup& group : store.upcomingGroups())
            tasks.insert(tasks.end(), group.tasks.begin(), group.tasks.end());
        return openRows(tasks);
    }
    case GtdList::anytime:
    case GtdList::someday:
    case GtdList::waitingFor:
    case GtdList::delegated:
        return openRows(store.groupedTasksIn(list).allTasks());
    }
    // Reached only by a value outside the enum, since each list returns above. Without a default
    // case, compilers can warn when a new list is not handled.
    return {};
}

// A workspace drawn at random: areas of both kinds, projects open, someday, done, in shown, hidden or
// unknown areas, and tasks in every list, some of them subtasks, overdue, completed or headers.
class RandomWorkspace : public test::WorkspaceFixture {
public:
    // The generator is shared by reference, so each round goes on from where the last one stopped
    // and draws another workspace. Adding or moving a draw changes all that come after it.
    explicit RandomWorkspace(std::mt19937& random) {
        const auto chance = [&](int percent) { return int(random() % 100) < percent; };
        // Gives 0 to count - 1. The count must be above zero, which is why the draw of a parent
        // first checks that there are tasks.
        const auto pick = [&](int count) { return int(random() % unsigned(count)); };
        // Days counted from today, Saturday 1 June 2024.
        const auto day = [](int offset) {
            // Goes through QDate so that offsets cross the ends of months: -7 is 25 May and 30 is
            // 1 July.
            const QDate date = QDate(2024, 6, 1).addDays(offset);
            return DayDate{date.year(), date.month(), date.day()};
        };
        const std::vector<const char*> areaIds{"a0", "a1", "a2"};
        for (size_t i = 0; i < areaIds.size(); ++i) {
            Area area;
            area.id = ID<Area>(areaIds[i]);
            area.name = QString::fromUtf8(areaIds[i]);
            area.createdAt = area.updatedAt = at(2024, 1, 1);
            area.areaType = i == 2 ? AreaType::trash : AreaType::normal;
            put(area);
        }
        std::vector<ID<Project>> projects;
        for (int i = 0; i < 6; ++i) {
            Project project = WorkspaceFixture::project(qPrintable(QStringLiteral("p%1").arg(i)));
            // A shown area, the hidden one, one that is gone, or none.
            const int area = pick(5);
            if (area < 3)
                project.areaId = ID<Area>(areaIds[size_t(area)]);
            else if (area == 3)
                project.areaId = ID<Area>("gone");
            project.isSomedayMaybe = chance(30);
            project.isCompleted = chance(10);
            if (chance(15))
                project.startDate = day(pick(20));
            put(project);
            projects.push_back(project.id);
        }
        std::vector<QString> tasks;
        for (int i = 0; i < 40; ++i) {
            TaskItem task = WorkspaceFixture::task(qPrintable(QStringLiteral("t%1").arg(i)));
            // A parent is drawn from the tasks already put, so no cycle can arise. About 20%
            // become subtasks, 40% get a project, 16% an area and 24% none of these.
            if (!tasks.empty() && chance(20)) {
                task.parentId = ID<TaskItem>(tasks[size_t(pick(int(tasks.size())))]);
            } else if (chance(50)) {
                task.projectId = projects[size_t(pick(int(projects.size())))];
            } else if (chance(40)) {
                task.areaId = ID<Area>(chance(80) ? areaIds[size_t(pick(3))] : "gone");
            }
            switch (pick(7)) {
            case 0:
                // A task that already has a parent, project or area is not put in the inbox; this
                // draw then leaves it without a list flag.
                task.isInInbox = !task.projectId && !task.areaId && !task.parentId;
                break;
            case 1:
                task.isInToday = true;
                break;
            case 2:
                // 1 to 30 days ahead, so a start date drawn here is never today.
                task.startDate = day(1 + pick(30));
                break;
            case 3:
                task.isInSomedayMaybe = true;
                break;
            case 4:
                task.isWaitingFor = true;
                break;
            case 5:
                task.isDelegated = true;
                break;
            default:
                break;
            }
            // From 7 days ago to 6 days ahead, 25 May to 7 June, so overdue, due today and due
            // later all occur.
            if (chance(30))
                task.dueDate = day(pick(14) - 7);
            task.isCompleted = chance(10);
            if (task.projectId && chance(5))
                task.type = TaskType::header;
            put(task);
            tasks.push_back(task.id.rawValue);
        }
    }
};

// What the sidebar says beside a list is what its page holds: the count is the number of open task rows
// the page lists, whatever the workspace.
TEST(SidebarCountPropertyTest, EveryListsCountIsTheOpenRowsOfItsPage) {
    // A fixed seed, so a failing round comes back with the same workspace on the next run.
    std::mt19937 random(59);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        RandomWorkspace workspace(random);
        auto clock = std::make_shared<ManualClock>(test::WorkspaceFixture::at(2024, 6, 1, 10));
        WorkspaceStore store(workspace.database, Calendar::gregorian(QTimeZone("Europe/Berlin")), clock);
        store.sweepTrashAndLoad();
        for (const GtdList list : allGtdLists) {
            const QSet<QString> rows = pageRows(store, list);
            EXPECT_EQ(store.count(list), rows.size()) << toRaw(list).toStdString();
        }
    }
}

} // namespace
} // namespace vorlenk
