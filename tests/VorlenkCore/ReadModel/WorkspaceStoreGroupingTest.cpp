/*
 * Checks how a WorkspaceStore sorts tasks into groups, counts and date buckets, by comparing its
 * answers with short strings and figures. Two fixtures write areas, projects, tags and tasks to a
 * database and then load the store, so the test bodies start from a filled snapshot. Their clock
 * stands at 2024-06-01, and the expectations about overdue, upcoming and future tasks depend on
 * that day. The render helpers turn nested results into one line of ids, so a single string
 * comparison covers membership, nesting and order together.
 */
#include "VorlenkCore/Database/Rows/TagMirrorRow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "WorkspaceFixture.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using test::rank;

// Keeps the order it is given, so comparing the result checks sorting as well as membership. No
// tasks gives an empty string.
QString rowIds(const TaskRows& tasks) {
    QStringList result;
    for (const TaskItem& task : tasks)
        result << task.id.rawValue;
    return result.join(u',');
}

// "loose(a) p(b,c) area{d p(e)}": loose tasks, loose projects, then areas with own tasks and projects.
std::string renderGrouped(const GroupedTasks& grouped) {
    QStringList parts;
    // Used for loose projects and for projects inside an area. A project group without tasks would
    // still print as "p-home()", so an unexpected empty group makes a comparison fail instead of
    // going unnoticed.
    const auto projectParts = [](const std::vector<ProjectGroup>& groups) {
        QStringList result;
        for (const ProjectGroup& group : groups)
            result << group.project.id.rawValue.toString() + u'(' + rowIds(group.tasks) + u')';
        return result;
    };
    // The loose part is left out when there are no loose tasks, which is why the waitingFor case
    // can expect a string that starts directly with "work{".
    if (!grouped.loose.empty())
        parts << QStringLiteral("loose(") + rowIds(grouped.loose) + u')';
    parts << projectParts(grouped.looseProjects);
    for (const AreaGroup& group : grouped.areas) {
        // Own tasks and project parts are collected separately and joined by a blank, so an area
        // that has projects but no own tasks gets no leading blank inside the braces.
        QStringList inside;
        if (!group.tasks.empty())
            inside << rowIds(group.tasks);
        inside << projectParts(group.projects);
        parts << group.area.id.rawValue.toString() + u'{' + inside.join(u' ') + u'}';
    }
    return parts.join(u' ').toStdString();
}

// Saturday 2024-06-01 in Berlin. Areas home and work; projects p-home and p-someday (someday) and p-done
// (completed) in home, p-loose in no area. Tasks are unranked and ordered by id.
class WorkspaceStoreGroupingTest : public ::testing::Test, protected test::WorkspaceFixture {
protected:
    // Must be declared before store: members are initialised in declaration order and the store's
    // initialiser uses this pointer. The fixture keeps its own reference so that a test can move
    // the time later.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2024, 6, 1, 10));
    WorkspaceStore store{database, Calendar::gregorian(QTimeZone("Europe/Berlin")), clock};

    // Builds the row in memory only; nothing reaches the database until the result is passed to
    // put(). The edit runs last and so can override whatever task() filled in.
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

    // The id doubles as the name. The order string is a rank, and in SetUp home ("0|a") ranks
    // before work ("0|b") although work is written first.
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
        // The leading letters of the ids run from a to p, so among unranked tasks the expected id
        // order is simply alphabetical. The edits run while this list is being built, so capturing
        // the local ids by reference is enough.
        for (const TaskItem& t : {
                 with("a-loose", [](TaskItem& t) { t.isAnytime = true; }),
                 with("b-home", [&](TaskItem& t) { t.areaId = home; }),
                 with("c-home-p", [&](TaskItem& t) { t.projectId = pHome; }),
                 with("d-home-header", [&](TaskItem& t) { t.projectId = pHome, t.type = TaskType::header; }),
                 with("e-home-done", [&](TaskItem& t) { t.projectId = pHome, t.isCompleted = true; }),
                 with("f-home-sub",
                      [&](TaskItem& t) {
                          // A subtask that is also marked anytime: it shows up next to its parent
                          // in the Anytime list, but not in areaMembers, which takes top-level
                          // tasks.
                          t.projectId = pHome, t.parentId = ID<TaskItem>("c-home-p"), t.isAnytime = true;
                      }),
                 with("g-loose-p", [&](TaskItem& t) { t.projectId = pLoose; }),
                 with("h-someday-p", [](TaskItem& t) { t.projectId = ID<Project>("p-someday"); }),
                 with("i-done-p",
                      [](TaskItem& t) { t.projectId = ID<Project>("p-done"), t.isCompleted = true; }),
                 with("j-work-waiting", [&](TaskItem& t) { t.areaId = work, t.isWaitingFor = true; }),
                 with("k-overdue",
                      [&](TaskItem& t) {
                          // Two days before the fixture's today. This makes it the one row of the
                          // Today list and the one past task of the forecast until the clock
                          // moves.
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
                          // Due after 2024-08-01, so it counts as future in the forecast, while
                          // the waiting flag still puts it in the waitingFor list beside
                          // j-work-waiting.
                          t.areaId = work, t.isWaitingFor = true, t.dueDate = DayDate{2024, 9, 10};
                      }),
                 with("p-flagged-soon",
                      [&](TaskItem& t) {
                          // The only flagged task, and due between today and the start of the
                          // future. The flagged filter therefore leaves exactly this row, and
                          // moving the clock past 06-20 turns it into an overdue one.
                          t.projectId = pLoose, t.isFlagged = true, t.dueDate = DayDate{2024, 6, 20};
                      }),
             })
            put(t);
        // The store member is constructed before SetUp writes any row, so the load comes last,
        // when the whole workspace is there to be read.
        store.sweepTrashAndLoad();
    }
};

// The expected strings show whether a list groups at all. k-overdue belongs to p-home, yet Today
// prints it under "loose" because that list is not split by container, while Anytime prints the
// same task inside "home{... p-home(...)}".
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
        EXPECT_EQ(renderGrouped(store.groupedTasksIn(c.list)), c.grouped) << toRaw(c.list).toStdString();
    // The flat list has eight ids and the grouped one seven. The difference is h-someday-p, so
    // leaving out someday projects happens in the grouping and not in the list itself.
    EXPECT_EQ(rowIds(store.tasksIn(GtdList::anytime).toVector()),
              "a-loose,b-home,c-home-p,f-home-sub,g-loose-p,h-someday-p,k-overdue,p-flagged-soon");
}

// An area page has no "home{...}" wrapper: the area's own tasks come back as the loose part and
// its projects as loose projects. Unlike Anytime, it keeps the someday project p-someday, placed
// after p-home by rank.
TEST_F(WorkspaceStoreGroupingTest, AreaPagesShowOwnTasksThenOpenProjects) {
    // Top-level only; completed tasks and headers of open projects stay, closed projects' tasks go.
    EXPECT_EQ(rowIds(store.areaMembers(ID<Area>("home"))),
              "b-home,c-home-p,d-home-header,e-home-done,h-someday-p,"
              "k-overdue");
    struct Case {
        const char* area;
        // Without a value the store gathers the area's rows itself; with one, the test hands over
        // the rows to group.
        std::optional<std::vector<const char*>> rows;
        std::string grouped;
    };
    // In the second case k-overdue is passed before b-home, yet b-home prints first, since own
    // tasks precede projects whatever the input order. The rest of p-home and all of p-someday
    // vanish because none of their rows were passed. An unknown area yields no groups.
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
            EXPECT_EQ(renderGrouped(store.groupedTasksInArea(area)), c.grouped) << c.area;
            continue;
        }
        std::vector<TaskItem> rows;
        // The lookup result is dereferenced directly, so the ids in a case must name tasks that
        // the fixture has stored.
        for (const char* id : *c.rows)
            rows.push_back(*store.task(ID<TaskItem>(id)));
        EXPECT_EQ(renderGrouped(store.groupedTasksInArea(area, rows)), c.grouped) << c.area;
    }
}

TEST_F(WorkspaceStoreGroupingTest, ProjectFigures) {
    struct Case {
        const char* project;
        qint64 open;
        double completion;
    };
    // For p-home the open tasks are c-home-p and k-overdue. Its tally adds e-home-done and
    // f-home-sub, which makes four with one completed, or 0.25. An unknown project has nothing to
    // divide by and must give 0.0.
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

// Runs the forecast queries on one snapshot, first with today at 2024-06-01 and then at 06-25. The
// due dates involved are 05-30 (k-overdue), 06-20 (p-flagged-soon) and 09-10 (o-future), one each
// for past, near and future.
TEST_F(WorkspaceStoreGroupingTest, ForecastFiguresComeFromTheCurrentSnapshotAndDay) {
    const ListFilters none;
    ListFilters flagged;
    flagged.flaggedOnly = true;
    // Starts in May so that k-overdue on 05-30 falls inside, and ends before o-future on 09-10,
    // which must stay out of the occupancy.
    const DayRange june{DayDate{2024, 5, 27}, DayDate{2024, 6, 30}};

    const ForecastModel::Input input = store.forecastInput(ForecastPlacement::due, flagged);
    // Only a task with a day can be placed: the input holds the live ones, in snapshot order.
    std::vector<TaskItem> dated;
    for (const TaskItem& task : store.snapshot().tasks)
        if (task.startDate || task.dueDate)
            dated.push_back(task);
    // The input was requested with the flagged filter, yet unflagged tasks such as k-overdue are
    // expected in it. The filter travels along in input.filters and does not thin out the tasks at
    // this stage.
    EXPECT_EQ(input.tasks.toVector(), dated);
    // Guards the comparison above: if every task had a day, it would also pass for an input that
    // drops nothing.
    EXPECT_LT(dated.size(), store.snapshot().tasks.size());
    EXPECT_EQ(input.projects, store.snapshot().projects);
    EXPECT_EQ(input.filters, flagged);
    EXPECT_EQ(input.projectAreas.areaId(ID<Project>("p-home")), ID<Area>("home"));
    EXPECT_EQ(input.today, (DayDate{2024, 6, 1}));
    EXPECT_EQ(input.placement, ForecastPlacement::due);

    EXPECT_EQ(store.forecastPastCount(ForecastPlacement::due, none), 1);
    // k-overdue is the one past task and is not flagged, so the filter brings the count from 1
    // down to 0.
    EXPECT_EQ(store.forecastPastCount(ForecastPlacement::due, flagged), 0);
    // The future starts on 2024-08-01.
    EXPECT_EQ(store.forecastFutureCount(ForecastPlacement::due, none), 1);
    // Days without tasks have no entry at all, so the map holds two keys for the whole range and
    // not a zero for each remaining day.
    const QHash<DayDate, qint64> expected{{DayDate{2024, 5, 30}, 1}, {DayDate{2024, 6, 20}, 1}};
    EXPECT_EQ(store.forecastOccupancy(ForecastPlacement::due, none, june), expected);
    const QHash<DayDate, qint64> flaggedOnly{{DayDate{2024, 6, 20}, 1}};
    EXPECT_EQ(store.forecastOccupancy(ForecastPlacement::due, flagged, june), flaggedOnly);

    const auto past = store.forecastSections(ForecastMode::past, ForecastWindow::defaultWindow(),
                                             ForecastPlacement::due, none);
    // These two checks are ASSERT because the next line calls front() and std::get, which need a
    // non-empty vector and the Overdue alternative.
    ASSERT_EQ(past.size(), 1u);
    ASSERT_TRUE(std::holds_alternative<ForecastSection::Overdue>(past.front().value));
    EXPECT_EQ(rowIds(std::get<ForecastSection::Overdue>(past.front().value).tasks), "k-overdue");

    // With today at 06-25, p-flagged-soon (due 06-20) joins k-overdue and the past count rises
    // from 1 to 2. The rows are not loaded again; refreshToday() alone must bring the new day in.
    clock->set(at(2024, 6, 25, 10));
    store.refreshToday();
    EXPECT_EQ(store.forecastPastCount(ForecastPlacement::due, none), 2);
}

// Prints "name: rows" for each section, parted by " | ". A "^" marks a row with isContextParent
// set, as in "p-home: b-work-flagged,^j-parent,i-sub".
std::string renderGrouped(const std::vector<GroupedDisplayRows>& sections) {
    QStringList parts;
    for (const GroupedDisplayRows& section : sections) {
        const QString name = std::visit(
            [](const auto& container) -> QString {
                // The choice must be made at compile time, so that container.id is never required
                // of Loose. The decay strips the const reference from the deduced type, without
                // which the comparison would never match. The explicit QString return type gives
                // std::visit the same result type for each alternative.
                if constexpr (std::is_same_v<std::decay_t<decltype(container)>, GroupedDisplayRows::Loose>)
                    return QStringLiteral("loose");
                else
                    return container.id.rawValue;
            },
            section.container);
        QStringList rows;
        for (const DisplayRow& row : section.rows)
            rows << (row.isContextParent ? QStringLiteral("^") : QString()) + row.task.id.rawValue.toString();
        parts << name + QStringLiteral(": ") + rows.join(u',');
    }
    return parts.join(QStringLiteral(" | ")).toStdString();
}

std::string renderGrouped(const std::vector<WorkspaceStore::StatusGroupRows>& groups) {
    QStringList parts;
    for (const auto& group : groups) {
        QStringList rows;
        for (const DisplayRow& row : group.rows)
            rows << (row.isContextParent ? QStringLiteral("^") : QString()) + row.task.id.rawValue.toString();
        parts << toRaw(group.group) + QStringLiteral(": ") + rows.join(u',');
    }
    return parts.join(QStringLiteral(" | ")).toStdString();
}

// Names each group by its bucket's id, not its label, so these expectations stay independent of
// the wording checked in the label test.
std::string renderGrouped(const std::vector<DateGroup>& groups) {
    QStringList parts;
    for (const DateGroup& group : groups)
        parts << group.bucket.id() + QStringLiteral(": ") + rowIds(group.tasks);
    return parts.join(QStringLiteral(" | ")).toStdString();
}

// Tags: work with calls under it and mail mirrored under it; other apart. Same day and calendar.
class WorkspaceStoreTagPagesTest : public ::testing::Test, protected test::WorkspaceFixture {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2024, 6, 1, 10));
    WorkspaceStore store{database, Calendar::gregorian(QTimeZone("Europe/Berlin")), clock};

    // Without a parent the tag is a root. A mirrored placement is not expressed here but by a
    // separate TagMirror row.
    static Tag tag(const char* id, std::optional<const char*> parent = std::nullopt) {
        Tag t;
        t.id = ID<Tag>(id);
        t.name = QString::fromUtf8(id);
        if (parent)
            t.parentId = ID<Tag>(*parent);
        t.createdAt = at(2024, 1, 1);
        t.updatedAt = t.createdAt;
        return t;
    }

    TaskItem tagged(const char* id, std::vector<const char*> tags,
                    const std::function<void(TaskItem&)>& edit) {
        TaskItem t = task(id);
        for (const char* tagId : tags)
            t.tagIds.push_back(ID<Tag>(tagId));
        edit(t);
        return t;
    }

    void SetUp() override {
        for (const Tag& t : {tag("work"), tag("calls", "work"), tag("mail"), tag("other")})
            put(t);
        // The tag mail has no parentId, so this row is its only link to work. The expectations
        // that find c-mail-someday on the work page rest on it.
        TagMirror mirror;
        mirror.id = ID<TagMirror>("m1");
        mirror.tagId = ID<Tag>("mail");
        mirror.parentId = ID<Tag>("work");
        mirror.createdAt = at(2024, 1, 1);
        mirror.updatedAt = mirror.createdAt;
        database->writer().write([&](Connection& db) { TableRows::save(db, mirror); });

        Area home;
        home.id = ID<Area>("home");
        home.name = QStringLiteral("Home");
        home.createdAt = at(2024, 1, 1);
        home.updatedAt = home.createdAt;
        put(home);
        Project pHome = project("p-home");
        pHome.areaId = home.id;
        put(pHome);
        // This project has no area, unlike the one of the same id in the other fixture.
        Project pSomeday = project("p-someday");
        pSomeday.isSomedayMaybe = true;
        put(pSomeday);

        const ID<Project> inHome("p-home");
        for (const TaskItem& t : {
                 tagged("a-calls", {"calls"}, [](TaskItem&) {}),
                 tagged("b-work-flagged", {"work"},
                        [&](TaskItem& t) { t.isFlagged = true, t.projectId = inHome; }),
                 tagged("c-mail-someday", {"mail"}, [](TaskItem& t) { t.isInSomedayMaybe = true; }),
                 tagged("d-other", {"other"}, [](TaskItem&) {}),
                 tagged("e-done", {"work"}, [](TaskItem& t) { t.isCompleted = true; }),
                 tagged("f-logged", {"work"}, [](TaskItem& t) { t.isCompleted = t.isLogged = true; }),
                 tagged("g-upcoming", {"work", "other"},
                        [&](TaskItem& t) {
                            // Starts four days after today, which makes it upcoming. It has its
                            // area directly, while b-work-flagged reaches home through its
                            // project, so the area filter is tried on both routes.
                            t.startDate = DayDate{2024, 6, 5}, t.areaId = home.id;
                        }),
                 tagged("h-header", {"work"},
                        [&](TaskItem& t) { t.type = TaskType::header, t.projectId = inHome; }),
                 tagged("i-sub", {"work"},
                        [&](TaskItem& t) {
                            // Tagged itself, but its parent j-parent carries no tag. That is what
                            // brings j-parent onto the grouped tag pages as a context row.
                            t.parentId = ID<TaskItem>("j-parent"), t.projectId = inHome, t.isAnytime = true;
                        }),
                 tagged("j-parent", {}, [&](TaskItem& t) { t.projectId = inHome; }),
                 tagged("k-someday-project", {},
                        [](TaskItem& t) {
                            // Upcoming by date but inside a someday project, so the flat Upcoming
                            // list and the grouped one must differ by exactly this task.
                            t.startDate = DayDate{2024, 6, 6}, t.projectId = ID<Project>("p-someday");
                        }),
                 tagged("l-later", {},
                        [](TaskItem& t) {
                            t.startDate = DayDate{2024, 9, 20};
                        }),
             })
            put(t);
        store.sweepTrashAndLoad();
    }
};

TEST_F(WorkspaceStoreTagPagesTest, TagPagesHoldOpenTasksOfTheTagAndItsDescendants) {
    ListFilters flagged;
    flagged.flaggedOnly = true;
    ListFilters otherTag;
    // If this choice were applied to the work page, only g-upcoming would remain, as it is the one
    // row there that also carries other. The case expects the full list.
    otherTag.tagIds = {ID<Tag>("other")};
    ListFilters inHome;
    inHome.areaId = ID<Area>("home");
    struct Case {
        const char* name;
        const char* tag;
        ListFilters filters;
        QString tasks;
    };
    const std::vector<Case> cases = {
        // Completed, logged and header rows never show.
        {"real and mirrored descendants",
         "work",
         {},
         "a-calls,b-work-flagged,c-mail-someday,g-upcoming,i-sub"},
        {"a child alone", "calls", {}, "a-calls"},
        {"a mirrored tag has no descendants of its own", "mail", {}, "c-mail-someday"},
        {"flagged only", "work", flagged, "b-work-flagged"},
        {"a tag choice has no effect", "work", otherTag,
         "a-calls,b-work-flagged,c-mail-someday,g-upcoming,i-sub"},
        {"area by the project's area too", "work", inHome, "b-work-flagged,g-upcoming,i-sub"},
        {"unknown tag", "nothing", {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowIds(store.taggedTasks(ID<Tag>(c.tag), c.filters)), c.tasks) << c.name;
}

// The result includes the tag asked for, even when no such tag exists: "not-a-tag" gives a set
// with itself. The sets are compared without regard to order.
TEST_F(WorkspaceStoreTagPagesTest, TagAndDescendantIdsFollowRealAndMirroredEdges) {
    struct Case {
        const char* tag;
        std::vector<const char*> ids;
    };
    const std::vector<Case> cases = {
        {"work", {"work", "calls", "mail"}},
        {"calls", {"calls"}},
        // A mirror places mail under work, never work under mail.
        {"mail", {"mail"}},
        {"not-a-tag", {"not-a-tag"}},
    };
    for (const Case& c : cases) {
        QSet<ID<Tag>> expected;
        for (const char* id : c.ids)
            expected.insert(ID<Tag>(id));
        EXPECT_EQ(store.tagAndDescendantIds(ID<Tag>(c.tag)), expected) << c.tag;
    }
}

// j-parent shows as "^j-parent" ahead of its tagged subtask i-sub, though the flat taggedTasks
// list leaves it out. By status the same rows regroup: g-upcoming moves by its start date and
// c-mail-someday by its someday flag. Groups without rows do not appear.
TEST_F(WorkspaceStoreTagPagesTest, TagPagesByContainerAndByStatusGroup) {
    EXPECT_EQ(renderGrouped(store.groupedTasksTaggedWith(ID<Tag>("work"), {})),
              "loose: a-calls,c-mail-someday | home: g-upcoming | p-home: b-work-flagged,^j-parent,i-sub");
    struct Case {
        const char* tag;
        std::string groups;
    };
    const std::vector<Case> cases = {
        {"work",
         "active: a-calls,b-work-flagged,^j-parent,i-sub | upcoming: g-upcoming | someday: c-mail-someday"},
        {"mail", "someday: c-mail-someday"},
        {"nothing", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(renderGrouped(store.statusGroupedTasksTaggedWith(ID<Tag>(c.tag), {})), c.groups) << c.tag;
}

TEST_F(WorkspaceStoreTagPagesTest, UpcomingGroupsLeaveOutSomedayProjects) {
    EXPECT_EQ(rowIds(store.tasksIn(GtdList::upcoming).toVector()), "g-upcoming,k-someday-project,l-later");
    // 06-05 is near enough to get a bucket of its own day, while l-later on 09-20 falls into the
    // common "later" bucket.
    EXPECT_EQ(renderGrouped(store.upcomingGroups()), "day:2024-06-05: g-upcoming | later: l-later");
}

TEST_F(WorkspaceStoreTagPagesTest, UpcomingLabelsAreFixedEnglish) {
    // A default-constructed QLocale takes the current default, so this saves it before German is
    // set. The default is shared by the whole process and would otherwise leak into later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        DateBucket bucket;
        QString label;
    };
    // The wording is relative to the clock's day: 06-01 is "Today" and 06-02 "Tomorrow". Other
    // days get weekday and date, including the day before today, which is "Friday, May 31" and not
    // a word of its own.
    const std::vector<Case> cases = {
        {DateBucket::day(DayDate{2024, 6, 1}), "Today"},
        {DateBucket::day(DayDate{2024, 6, 2}), "Tomorrow"},
        {DateBucket::day(DayDate{2024, 6, 6}), "Thursday, Jun 6"},
        {DateBucket::day(DayDate{2024, 5, 31}), "Friday, May 31"},
        {DateBucket::month(DayDate{2024, 7, 1}), "July"},
        {DateBucket::nextWeek(), "Next Week"},
        {DateBucket::restOfMonth(), "Rest of Month"},
        {DateBucket::later(), "Later"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store.upcomingLabel(c.bucket), c.label) << c.bucket.id().toStdString();
    // The checks in the loop are EXPECT and do not leave the function, so the locale is restored
    // even after a failed comparison. An ASSERT there would skip this line.
    QLocale::setDefault(before);
}

} // namespace
} // namespace vorlenk
