/*
 * Checks how tasks are sorted into loose tasks, projects and areas, and how that grouping becomes
 * the sections and rows on screen. The tests build records with the shared fixtures, run a
 * grouping function and compare its result as one line of text, so a table case shows the whole
 * expected layout. Later tests cover the area page, tag matching and the rules of the single
 * lists. The last one holds two routes to the same list page against each other: grouping by the
 * ids in the tasks, and grouping by places computed beforehand.
 */
#include "VorlenkCore/Lists/Grouping/GroupedTasks.h"

#include "GroupingFixtures.h"
#include "VorlenkCore/Lists/Grouping/GroupedDisplayRows.h"
#include "VorlenkCore/Lists/Grouping/GroupingRule.h"
#include "VorlenkCore/Lists/Grouping/PlacedGroups.h"
#include "VorlenkCore/Lists/Grouping/TaskPlaces.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace vorlenk;
using namespace vorlenk::fixtures;

namespace {

// The grouping written as text: "loose: a b | P: c | [A]: d | [A] Q: e".
QString joined(const TaskRows& tasks) {
    const std::vector<QString> taskIds = ids(tasks.toVector());
    return QStringList(taskIds.begin(), taskIds.end()).join(QLatin1Char(' '));
}

// Order in the text follows the order inside the grouping: loose tasks, projects without an area,
// then each area followed by its projects. Comparing the text therefore checks sorting as well as
// membership.
QString render(const GroupedTasks& grouped) {
    QStringList parts;
    // Trimming turns an empty loose part into "loose:". Area parts are not trimmed, so an area
    // without tasks of its own ends in a space and shows as "[A]:  | " with two spaces in the
    // expected strings.
    parts << (QStringLiteral("loose: ") + joined(grouped.loose)).trimmed();
    for (const ProjectGroup& group : grouped.looseProjects) {
        parts << group.project.id.rawValue.toString() + QStringLiteral(": ") + joined(group.tasks);
    }
    for (const AreaGroup& group : grouped.areas) {
        parts << QStringLiteral("[%1]: ").arg(group.area.id.rawValue) + joined(group.tasks);
        for (const ProjectGroup& project : group.projects) {
            parts << QStringLiteral("[%1] %2: ").arg(group.area.id.rawValue, project.project.id.rawValue) +
                         joined(project.tasks);
        }
    }
    return parts.join(QStringLiteral(" | "));
}

} // namespace

TEST(GroupedTasksTest, Make) {
    // Given with B first although A ranks lower, so the expected "[A]" before "[B]" can only come
    // from sorting.
    const std::vector<Area> areas = {area("B", rank("0|b")), area("A", rank("0|a"))};
    struct Case {
        const char* name;
        std::vector<TaskItem> tasks;
        std::vector<Project> projects;
        QString grouping;
    };
    // A known project decides the place alone: t2 names area B, but its project Q lies in A, so it
    // lands under "[A] Q". The task's own area counts only when its project is unknown, and a task
    // whose area is unknown too ends up loose.
    const std::vector<Case> cases = {
        {"empty tasks", {}, {project("P"), project("Q", "A")}, QStringLiteral("loose:")},
        {"project wins over area",
         {taskIn("t1", "P", "A"), taskIn("t2", "Q", "B")},
         {project("P"), project("Q", "A")},
         QStringLiteral("loose: | P: t1 | [A]:  | [A] Q: t2")},
        {"unknown project falls back to area, then loose",
         {taskIn("t1", "gone", "B"), taskIn("t2", "gone", "nowhere"), taskIn("t3", nullptr)},
         {},
         QStringLiteral("loose: t2 t3 | [B]: t1")},
        {"project in an area that is not given is shown nowhere",
         {taskIn("t1", "X"), taskIn("t2", nullptr, "A")},
         {project("X", "missing")},
         QStringLiteral("loose: | [A]: t2")},
        {"areas in rank order, tasks in input order",
         {taskIn("t1", nullptr, "B"), taskIn("t2", nullptr, "A"), taskIn("t3", nullptr, "B")},
         {},
         QStringLiteral("loose: | [A]: t2 | [B]: t1 t3")},
        {"projects without tasks never appear",
         {taskIn("t1", "P")},
         {project("P"), project("Q"), project("R", "A")},
         QStringLiteral("loose: | P: t1")},
    };
    for (const Case& c : cases) {
        const GroupedTasks grouped = GroupedTasks::make(c.tasks, c.projects, areas);
        EXPECT_EQ(render(grouped), c.grouping) << c.name;
    }
    EXPECT_TRUE(GroupedTasks::make({}, {project("P")}, areas).isEmpty());
    // The task t1 belongs to a known project whose area is not given. It does not fall back to
    // loose, and allTasks leaves it out as well.
    const GroupedTasks hidden =
        GroupedTasks::make({taskIn("t1", "X"), taskIn("t2", nullptr)}, {project("X", "missing")}, areas);
    EXPECT_EQ(ids(hidden.allTasks()), texts({"t2"}));
}

TEST(GroupedTasksTest, ProjectsFollowTheRankOrder) {
    // The input order differs from the expected order, and three projects share the rank "0|a".
    // Among those, the earlier creation time comes first, and early-a precedes early-z although
    // both were created in the same minute and early-z was given first. The project without a rank
    // goes last.
    const std::vector<Project> projects = {
        project("unranked"),
        project("late", nullptr,
                [](Project& p) {
                    p.order = rank("0|a");
                    p.createdAt = created(5);
                }),
        project("early-z", nullptr,
                [](Project& p) {
                    p.order = rank("0|a");
                    p.createdAt = created(1);
                }),
        project("early-a", nullptr,
                [](Project& p) {
                    p.order = rank("0|a");
                    p.createdAt = created(1);
                }),
        project("longer", nullptr, [](Project& p) { p.order = rank("0|ab"); }),
        project("prefix", nullptr, [](Project& p) { p.order = rank("0|9"); }),
    };
    std::vector<TaskItem> tasks;
    for (const Project& p : projects) {
        tasks.push_back(
            taskIn(qPrintable(p.id.rawValue.toString() + QStringLiteral("-t")), qPrintable(p.id.rawValue)));
    }
    // Each task names its own project; rebuild with stable id storage.
    for (size_t i = 0; i < tasks.size(); ++i) {
        // Tasks were added in project order, so the same index pairs each task with its project.
        // Every project needs a task here, because projects without tasks don't appear in the
        // grouping.
        tasks[i].projectId = projects[i].id;
    }
    // No areas are passed and no project names one, so all six groups end up in looseProjects.
    const GroupedTasks grouped = GroupedTasks::make(tasks, projects, {});
    std::vector<QString> order;
    for (const ProjectGroup& group : grouped.looseProjects) {
        order.push_back(group.project.id.rawValue);
    }
    EXPECT_EQ(order, texts({"prefix", "early-a", "early-z", "late", "longer", "unranked"}));
}

TEST(GroupedTasksTest, AreaMembersAndAreaPage) {
    const std::vector<Project> projects = {
        project("open", "A"),
        project("done", "A", [](Project& p) { p.isCompleted = true; }),
        project("logged", "A", [](Project& p) { p.isLogged = true; }),
        project("trashed", "A", [](Project& p) { p.isTrashed = true; }),
        project("elsewhere", "B"),
    };
    // Only "own" and "inOpen" count as members of A. The project decides before the task's area:
    // "inOpen" names area Z but its project is in A, while "otherProject" names A but its project
    // is in B. The subtask is left out, as are tasks of completed, logged or trashed projects,
    // even when they name A themselves.
    const std::vector<TaskItem> tasks = {
        taskIn("own", nullptr, "A"),
        task("sub",
             [](TaskItem& t) {
                 t.areaId = ID<Area>("A");
                 t.parentId = ID<TaskItem>("own");
             }),
        taskIn("inOpen", "open", "Z"),
        taskIn("inDone", "done", "A"),
        taskIn("inLogged", "logged"),
        taskIn("inTrashed", "trashed"),
        taskIn("otherProject", "elsewhere", "A"),
        taskIn("otherArea", nullptr, "B"),
    };
    const std::vector<TaskItem> members = GroupedTasks::areaMembers(ID<Area>("A"), tasks, projects);
    EXPECT_EQ(ids(members), texts({"own", "inOpen"}));

    const std::vector<Area> areas = {area("A", rank("0|a")), area("B", rank("0|b"))};
    // On the page of one area, the area's own tasks become the loose ones and its projects become
    // loose projects, so neither carries the "[A]" prefix in the text.
    const GroupedTasks page = GroupedTasks::area(ID<Area>("A"), members, projects, areas);
    EXPECT_EQ(render(page), QStringLiteral("loose: own | open: inOpen"));

    // No group for the area: the plain grouping comes back unchanged.
    const std::vector<TaskItem> others = {taskIn("x", nullptr, "B"), taskIn("y", nullptr)};
    // The expected value is built from the projects at index 0 and 4, the two that are neither
    // completed, logged nor trashed.
    EXPECT_EQ(GroupedTasks::area(ID<Area>("A"), others, projects, areas),
              GroupedTasks::make(others, {projects[0], projects[4]}, areas));
    // Tasks of the page's completed projects fall to the area's own tasks.
    EXPECT_EQ(render(GroupedTasks::area(ID<Area>("A"), {taskIn("d", "done", "A"), taskIn("e", "elsewhere")},
                                        projects, areas)),
              QStringLiteral("loose: d"));
}

TEST(GroupedDisplayRowsTest, Sections) {
    const std::vector<Area> areas = {area("A", rank("0|a"))};
    const std::vector<Project> projects = {project("P"), project("Q", "A")};
    const QHash<QString, TaskItem> workspace = {{QStringLiteral("parent"), taskIn("parent", nullptr)}};
    const ContextParents::Resolve resolve = [&](const ID<TaskItem>& id) -> std::optional<TaskItem> {
        if (!workspace.contains(id.rawValue)) {
            return std::nullopt;
        }
        return workspace.value(id.rawValue);
    };
    const auto describe = [](const std::vector<GroupedDisplayRows>& sections) {
        QStringList parts;
        for (const GroupedDisplayRows& section : sections) {
            // The container is a variant, and std::visit needs the same return type for every
            // alternative, hence the explicit QString on the lambda.
            QString name = std::visit(
                [](const auto& container) -> QString {
                    using T = std::decay_t<decltype(container)>;
                    if constexpr (std::is_same_v<T, Project>) {
                        return container.id.rawValue;
                    } else if constexpr (std::is_same_v<T, Area>) {
                        return QStringLiteral("[%1]").arg(container.id.rawValue);
                    } else {
                        return QStringLiteral("loose");
                    }
                },
                section.container);
            QStringList rows;
            for (const DisplayRow& row : section.rows) {
                rows << (row.isContextParent ? QStringLiteral("(%1)").arg(row.task.id.rawValue)
                                             : row.task.id.rawValue.toString());
            }
            parts << name + QStringLiteral(":") +
                         (rows.isEmpty() ? QString() : QLatin1Char(' ') + rows.join(u' '));
        }
        return parts.join(QStringLiteral(" | "));
    };

    // Even an empty grouping yields one section, the loose one, without rows.
    EXPECT_EQ(describe(GroupedDisplayRows::sections(GroupedTasks::make({}, projects, areas), resolve)),
              QStringLiteral("loose:"));

    // The subtask's parent lies in another section: it is shown there as context.
    const TaskItem child = task("child", [](TaskItem& t) {
        t.projectId = ID<Project>("Q");
        t.parentId = ID<TaskItem>("parent");
    });
    const GroupedTasks grouped = GroupedTasks::make({taskIn("p1", "P"), child}, projects, areas);
    // Area A gets a section without rows because its project Q has a task. The row "(parent)" is
    // not among the grouped tasks; it comes from the resolver and stands before its child.
    EXPECT_EQ(describe(GroupedDisplayRows::sections(grouped, resolve)),
              QStringLiteral("loose: | P: p1 | [A]: | Q: (parent) child"));
    const auto sections = GroupedDisplayRows::sections(grouped, resolve);
    // The last section is Q. Its tasks include the context parent, so a caller that wants only the
    // grouped tasks must not take them from here.
    EXPECT_EQ(ids(sections.back().tasks()), texts({"parent", "child"}));
}

TEST(GroupedDisplayRowsTest, TagMatch) {
    const QSet<ID<Tag>> tags = {ID<Tag>("x")};
    struct Case {
        const char* name;
        std::function<void(TaskItem&)> edit;
        bool matches;
    };
    // Each edit starts from an open task tagged "y" and "x" and spoils one condition. The first
    // case shows that sharing a single tag with the wanted set is enough.
    const std::vector<Case> cases = {
        {"open tagged", [](TaskItem&) {}, true},
        {"completed", [](TaskItem& t) { t.isCompleted = true; }, false},
        {"logged", [](TaskItem& t) { t.isLogged = true; }, false},
        {"trashed", [](TaskItem& t) { t.isTrashed = true; }, false},
        {"template", [](TaskItem& t) { t.isTemplate = true; }, false},
        {"header", [](TaskItem& t) { t.type = TaskType::header; }, false},
        {"other tag", [](TaskItem& t) { t.tagIds = {"y"}; }, false},
    };
    for (const Case& c : cases) {
        TaskItem t = task("t", [](TaskItem& t) { t.tagIds = {"y", "x"}; });
        c.edit(t);
        EXPECT_EQ(GroupedDisplayRows::isTagMatch(t, tags), c.matches) << c.name;
    }
    // An empty set of wanted tags matches nothing; it does not mean "no filter".
    EXPECT_FALSE(GroupedDisplayRows::isTagMatch(task("t", [](TaskItem& t) { t.tagIds = {"x"}; }), {}));
}

TEST(GroupedTasksTest, ListPages) {
    const std::vector<Area> areas = {area("A", rank("0|a"))};
    const std::vector<Project> projects = {
        project("open", "A"),
        project("dreams", nullptr, [](Project& p) { p.isSomedayMaybe = true; }),
        project("done", nullptr, [](Project& p) { p.isCompleted = true; }),
    };
    // The pair t3 and t4 shares the completed project "done" and differs only in the area, which
    // shows where a task goes once its project no longer counts.
    const std::vector<TaskItem> members = {
        taskIn("t1", "open"), taskIn("t2", "dreams"), taskIn("t3", "done", "A"),
        taskIn("t4", "done"), taskIn("t5", nullptr),
    };
    // These lists are not grouped: all members stay loose in input order, including those that
    // name a project.
    for (const GtdList list : {GtdList::inbox, GtdList::today, GtdList::upcoming}) {
        EXPECT_FALSE(GroupingRule::shouldGroup(list));
        const GroupedTasks grouped = GroupedTasks::list(list, members, projects, areas);
        EXPECT_EQ(ids(grouped.loose.toVector()), ids(members));
        EXPECT_TRUE(grouped.looseProjects.empty() && grouped.areas.empty());
    }
    struct Case {
        GtdList list;
        QString grouping;
    };
    const std::vector<Case> cases = {
        // Anytime drops tasks of projects in Someday; a completed project's tasks fall to their own area.
        {GtdList::anytime, QStringLiteral("loose: t4 t5 | [A]: t3 | [A] open: t1")},
        {GtdList::someday, QStringLiteral("loose: t4 t5 | dreams: t2 | [A]: t3 | [A] open: t1")},
        {GtdList::waitingFor, QStringLiteral("loose: t4 t5 | dreams: t2 | [A]: t3 | [A] open: t1")},
        {GtdList::delegated, QStringLiteral("loose: t4 t5 | dreams: t2 | [A]: t3 | [A] open: t1")},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(GroupingRule::shouldGroup(c.list));
        EXPECT_EQ(render(GroupedTasks::list(c.list, members, projects, areas)), c.grouping)
            << toRaw(c.list).toStdString();
    }
}

// A project in Someday takes its tasks off Anytime even when they also name an area or the project is no
// longer open; the other lists group them as before.
TEST(GroupedTasksTest, AnytimeDropsSomedayProjectsBeforeAreas) {
    const std::vector<Area> areas = {area("A", rank("0|a"))};
    const std::vector<Project> projects = {
        project("dreams", nullptr, [](Project& p) { p.isSomedayMaybe = true; }),
        project("shelved", nullptr, [](Project& p) { p.isSomedayMaybe = p.isCompleted = true; }),
        project("open", "A"),
    };
    // Both t1 and t2 name area A as well as a Someday project, so they would turn up under "[A]"
    // if Anytime merely ignored the project instead of dropping the task.
    const std::vector<TaskItem> members = {
        taskIn("t1", "dreams", "A"),
        taskIn("t2", "shelved", "A"),
        taskIn("t3", "open"),
        taskIn("t4", nullptr, "A"),
    };
    struct Case {
        GtdList list;
        QString grouping;
    };
    // In the Someday list, t1 stays with its project "dreams", which has no area, despite naming A
    // itself. The project "shelved" is completed, so t2 falls to area A and precedes t4 by input
    // order.
    const std::vector<Case> cases = {
        {GtdList::anytime, QStringLiteral("loose: | [A]: t4 | [A] open: t3")},
        {GtdList::someday, QStringLiteral("loose: | dreams: t1 | [A]: t2 t4 | [A] open: t3")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(render(GroupedTasks::list(c.list, members, projects, areas)), c.grouping)
            << toRaw(c.list).toStdString();
}

// Grouped by the places worked out beforehand over every project and area, a list page is what grouping by
// the tasks' ids over the open projects and normal areas gives: with repeated ids, projects that closed or
// went to Someday, a trash area, and ids that name nothing.
TEST(GroupedTasksTest, PlacedGroupingEqualsGroupingByIds) {
    // The id "B" appears twice with ranks on either side of A: "0|b" sorts after it and "0|0"
    // before it. If the two routes picked different entries, the order of the areas would differ.
    const std::vector<Area> areas = {
        area("B", rank("0|b")),
        area("A", rank("0|a")),
        area("bin", rank("0|0"), 0),
        area("B", rank("0|0")),
    };
    std::vector<Area> allAreas = areas;
    // The area fixture takes no type, so the trash area is marked here, by its index in the list
    // above.
    allAreas[2].areaType = AreaType::trash;
    std::vector<Area> normalAreas;
    for (const Area& a : allAreas) {
        if (a.areaType == AreaType::normal) {
            normalAreas.push_back(a);
        }
    }
    // Repeated ids differ in state and area: "twice" is completed in its first entry and open in A
    // and B afterwards, and "dreams" is in Someday first and not after. The test does not spell
    // out which entry wins, only that both routes agree.
    const std::vector<Project> projects = {
        project("twice", nullptr, [](Project& p) { p.isCompleted = true; }),
        project("twice", "A"),
        project("twice", "B"),
        project("dreams", "A", [](Project& p) { p.isSomedayMaybe = true; }),
        project("dreams", nullptr),
        project("done", "B", [](Project& p) { p.isCompleted = true; }),
        project("inBin", "bin"),
        project("solo", nullptr, [](Project& p) { p.order = rank("0|a"); }),
        project("first", nullptr, [](Project& p) { p.order = rank("0|a"); }),
    };
    const std::vector<TaskItem> members = {
        taskIn("t1", "twice"),         taskIn("t2", "dreams", "B"), taskIn("t3", "done", "B"),
        taskIn("t4", "done", "bin"),   taskIn("t5", "inBin"),       taskIn("t6", "solo", "A"),
        taskIn("t7", "gone", "A"),     taskIn("t8", nullptr, "B"),  taskIn("t9", nullptr),
        taskIn("t10", "first"),        taskIn("t11", "dreams"),     taskIn("t12", nullptr, "nowhere"),
        taskIn("t13", "twice", "bin"),
    };
    // The finder sees closed projects and the trash area too, unlike the grouping by ids below,
    // which gets only the normal areas.
    const TaskPlaces finder(projects, allAreas);
    std::vector<TaskPlace> places;
    for (const TaskItem& task : members) {
        // One place is added per member in the same order; the places are handed over as a
        // separate list, so the two must stay aligned by index.
        places.push_back(finder.of(task));
    }
    for (const GtdList list : allGtdLists) {
        const GroupedTasks byIds = GroupedTasks::list(list, members, projects, normalAreas);
        const GroupedTasks placed = PlacedGroups::list(list, members, places, projects, allAreas);
        // The text is compared first because a mismatch prints both layouts. The equality check
        // after it also covers what the text leaves out, since render shows only ids.
        EXPECT_EQ(render(placed), render(byIds)) << toRaw(list).toStdString();
        EXPECT_TRUE(placed == byIds) << toRaw(list).toStdString();
    }
    EXPECT_TRUE(PlacedGroups::list(GtdList::anytime, {}, {}, projects, allAreas).isEmpty());
}
