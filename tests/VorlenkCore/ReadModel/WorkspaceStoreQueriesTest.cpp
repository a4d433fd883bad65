/*
 * Checks the read queries of a WorkspaceStore against one fixed workspace of tags, areas,
 * projects, tasks and plans, with the clock held at a known instant until a test advances it.
 * SetUp writes the rows to the fixture's database and then calls sweepTrashAndLoad; the tests
 * query the store and compare ids, counts and groups. A test that writes further rows calls
 * sweepTrashAndLoad again before it queries, whereas moving the shared clock takes effect without
 * a reload. Many dates sit exactly on an edge, such as the start of a Berlin month or one second
 * inside the trash retention. Expected lists and totals depend on the whole data set, so a row
 * added to SetUp can change the results of several tests.
 */
#include "VorlenkCore/Database/Rows/PlanRow.h"
#include "VorlenkCore/Database/Rows/TagMirrorRow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskCollectionRow.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "WorkspaceFixture.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// Keeps the order of the records, so comparing the result with a list checks the order as well as
// the members.
template <class T> std::vector<QString> idsOf(const std::vector<T>& records) {
    std::vector<QString> ids;
    for (const T& record : records)
        ids.push_back(record.id.rawValue);
    return ids;
}

// Overload resolution prefers this plain function to the template above. TrashRow needs it because
// its id is a method and a task row can carry children.
std::vector<QString> idsOf(const std::vector<TrashRow>& rows) {
    std::vector<QString> ids;
    for (const TrashRow& row : rows) {
        QString id = row.id();
        // Subtasks folded into a trashed parent are added in brackets, so one string shows both
        // the row and its nesting: "task:bin-parent(bin-sub-1,bin-sub-2)". A project row, or a
        // task without children, keeps its bare id.
        if (const auto* task = std::get_if<TrashRow::Task>(&row.value)) {
            QStringList children;
            for (const TaskItem& child : task->children)
                children << child.id.rawValue;
            if (!children.isEmpty())
                id += u'(' + children.join(u',') + u')';
        }
        ids.push_back(id);
    }
    return ids;
}

// Wednesday 3 April 2024, 12:00 in Berlin; summer time began on Sunday 31 March.
class WorkspaceStoreQueriesTest : public ::testing::Test, protected test::WorkspaceFixture {
protected:
    // Members are initialised in the order they are declared. The store's initialiser reads berlin
    // and clock, so both must stay above it; database belongs to the base class and exists
    // already.
    const QTimeZone berlin{"Europe/Berlin"};
    // The test and the store share this one clock, so clock->advance moves the store's idea of now
    // as well. The hour given is UTC: 10:00 is 12:00 in Berlin, two hours ahead in summer time.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2024, 4, 3, 10));
    WorkspaceStore store{database, Calendar::gregorian(berlin), clock};

    // Turns Berlin wall time into UTC, with the offset of that date: local(2024, 4, 1) is 22:00
    // UTC on 31 March, while local(2024, 1, 1) is 23:00 UTC on 31 December, since winter time is
    // only one hour ahead.
    QDateTime local(int y, int m, int d, int h = 0, int min = 0, int s = 0) const {
        return QDateTime(QDate(y, m, d), QTime(h, min, s), berlin).toUTC();
    }

    // Starts from the fixture's plain task and lets the caller change just the fields that matter
    // to its case.
    static TaskItem with(const char* id, const std::function<void(TaskItem&)>& edit) {
        TaskItem t = task(id);
        edit(t);
        return t;
    }
    static Project projectWith(const char* id, const std::function<void(Project&)>& edit) {
        Project p = project(id);
        edit(p);
        return p;
    }
    // The parent is set as a bare id and is not looked up here. That lets SetUp name a parent that
    // is stored later, and build two tags that are each other's parent.
    static Tag tag(const char* id, const char* name, const char* parent = nullptr) {
        Tag t{.id = ID<Tag>(id),
              .name = QString::fromUtf8(name),
              .createdAt = at(2024, 1, 1),
              .updatedAt = at(2024, 1, 1)};
        if (parent)
            t.parentId = ID<Tag>(parent);
        return t;
    }
    static Area area(const char* id, AreaType type = AreaType::normal) {
        return Area{.id = ID<Area>(id),
                    .name = QString::fromUtf8(id),
                    .areaType = type,
                    .createdAt = at(2024, 1, 1),
                    .updatedAt = at(2024, 1, 1)};
    }
    // The task and project ids are not checked for existence, so a plan can name a project that
    // was never stored, as plan-a does with "deleted".
    static Plan plan(const char* id, qint64 sortOrder, bool active, std::vector<ID<TaskItem>> tasks,
                     std::vector<ID<Project>> projects, const char* options = "{}") {
        return Plan{.id = ID<Plan>(id),
                    .name = QString::fromUtf8(id),
                    .optionsJSON = QString::fromUtf8(options),
                    .sortOrder = sortOrder,
                    .isActive = active,
                    .taskIds = std::move(tasks),
                    .projectIds = std::move(projects),
                    .createdAt = at(2024, 1, 1),
                    .updatedAt = at(2024, 1, 1)};
    }
    // Sets completed, logged and the completion date together. The date decides the logbook
    // period; the "undated-log" task in SetUp leaves it out on purpose and is therefore built
    // without this helper.
    TaskItem loggedAt(const char* id, const QDateTime& completed, const char* parent = nullptr) const {
        return with(id, [&](TaskItem& t) {
            t.isCompleted = true, t.isLogged = true, t.completedAt = completed;
            if (parent)
                t.parentId = ID<TaskItem>(parent);
        });
    }
    // Batch and parent are independent. A subtask with its parent's batch is listed inside the
    // parent's trash row, while one with another batch gets a row of its own although its parent
    // is in the trash too.
    TaskItem trashedAt(const char* id, const QDateTime& when, const char* batch = nullptr,
                       const char* parent = nullptr) const {
        return with(id, [&](TaskItem& t) {
            t.isTrashed = true, t.rare.edit().trashedAt = when;
            if (batch)
                t.rare.set(&TaskRareFields::trashedBatchId, QString::fromUtf8(batch));
            if (parent)
                t.parentId = ID<TaskItem>(parent);
        });
    }

    void SetUp() override {
        // Read once, so that the trash dates below are exact distances from the same instant the
        // store will see.
        const QDateTime now = clock->now();
        // Tags: calls under Work, mail mirrored under Work, loop-a and loop-b naming each other.
        for (const Tag& t : {tag("work", "Work"), tag("calls", "calls", "work"), tag("mail", "mail"),
                             tag("loop-a", "loop a", "loop-b"), tag("loop-b", "loop b", "loop-a"),
                             tag("spaced", "spaced "), tag("work-2", "WORK")})
            put(t);
        // The mirror hangs mail under work without touching mail's own parentId, which stays
        // empty. Mail therefore remains a root in the outline and still counts as a descendant of
        // work in tag queries.
        database->writer().write([&](Connection& db) {
            TableRows::save(db, TagMirror{.id = ID<TagMirror>("m1"),
                                          .tagId = ID<Tag>("mail"),
                                          .parentId = ID<Tag>("work"),
                                          .createdAt = at(2024, 1, 1),
                                          .updatedAt = at(2024, 1, 1)});
        });
        // The area named Trash is told apart by its type. It is still a stored area and counts in
        // the quick-find catalogue, but it is no capture target and cannot be found by name.
        for (const Area& a : {area("Home"), area("Trash", AreaType::trash), area("Office")})
            put(a);
        // Garden, "garden " and GARDEN differ only in case or a trailing blank, which makes the
        // name lookup choose. Done is completed but not logged and Shipped is both; the review
        // queue keeps the first and drops the second.
        for (const Project& p : {
                 projectWith("Garden", [](Project& p) { p.areaId = ID<Area>("Home"); }),
                 projectWith("Later", [](Project& p) { p.isSomedayMaybe = true; }),
                 projectWith("Done", [](Project& p) { p.isCompleted = true; }),
                 projectWith("Shipped",
                             [&](Project& p) {
                                 // Midnight in Berlin on 1 April, so Shipped falls in April
                                 // although its UTC date is still 31 March.
                                 p.isCompleted = true, p.isLogged = true, p.completedAt = local(2024, 4, 1);
                             }),
                 projectWith("Binned",
                             [&](Project& p) { p.isTrashed = true, p.trashedAt = now.addDays(-2); }),
                 projectWith("garden ", [](Project& p) { p.areaId = ID<Area>("Office"); }),
                 projectWith("GARDEN", [](Project&) {}),
             })
            put(p);
        // The ids double as the expected values of the tests, and several lists are expected in id
        // order rather than in the order written here: weed is stored before mow but listed after
        // it.
        for (const TaskItem& t : {
                 with("call-bob", [](TaskItem& t) { t.tagIds = {ID<Tag>("calls")}, t.isInInbox = true; }),
                 with("write-mail",
                      [](TaskItem& t) {
                          // No tag with the id "gone" is stored, so this task checks that a
                          // dangling tag id is passed over.
                          t.tagIds = {ID<Tag>("mail"), ID<Tag>("gone")};
                      }),
                 with("work-done", [](TaskItem& t) { t.tagIds = {ID<Tag>("work")}, t.isCompleted = true; }),
                 with("work-header",
                      [](TaskItem& t) { t.tagIds = {ID<Tag>("work")}, t.type = TaskType::header; }),
                 with("looped", [](TaskItem& t) { t.tagIds = {ID<Tag>("loop-a")}; }),
                 with("weed", [](TaskItem& t) { t.projectId = ID<Project>("Garden"); }),
                 with("mow", [](TaskItem& t) { t.projectId = ID<Project>("Garden"), t.isWaitingFor = true; }),
                 with("home-loose", [](TaskItem& t) { t.areaId = ID<Area>("Home"); }),
                 with("due-soon",
                      [](TaskItem& t) {
                          // Tomorrow, seen from the clock's 3 April: inside the one-day window of
                          // a plan.
                          t.dueDate = DayDate{2024, 4, 4};
                      }),
                 with("due-later",
                      [](TaskItem& t) {
                          // Two days ahead: outside a plan's one-day window, but inside the
                          // store's own window once a test has set that to five days.
                          t.dueDate = DayDate{2024, 4, 5};
                      }),
                 with("waiting", [](TaskItem& t) { t.isWaitingFor = true; }),
                 with("today", [](TaskItem& t) { t.isInToday = true; }),
                 // Trash: a parent with two subtasks in one batch, one subtask trashed on its own.
                 trashedAt("bin-parent", now.addSecs(-1800), "b1"),
                 trashedAt("bin-sub-1", now.addSecs(-1800), "b1", "bin-parent"),
                 trashedAt("bin-sub-2", now.addSecs(-1800), "b1", "bin-parent"),
                 trashedAt("bin-alone", local(2024, 4, 2, 9), "b2", "bin-parent"),
                 trashedAt("bin-expired", now.addDays(-30)),
                 trashedAt("bin-last-second", now.addDays(-30).addSecs(1)),
                 with("bin-undated", [](TaskItem& t) { t.isTrashed = true; }),
                 // Logbook around the first instant of April (22:00 UTC on 31 March).
                 loggedAt("march-last", local(2024, 3, 31, 23, 59, 59)),
                 loggedAt("april-first", local(2024, 4, 1)),
                 loggedAt("parent", local(2024, 4, 3, 9)),
                 loggedAt("sub-with-parent", local(2024, 4, 3, 9), "parent"),
                 loggedAt("sub-earlier", local(2024, 3, 20), "parent"),
                 loggedAt("last-year", local(2023, 6, 1)),
                 loggedAt("new-year", local(2024, 1, 1)),
                 with("undated-log", [](TaskItem& t) { t.isCompleted = true, t.isLogged = true; }),
                 with("shipped-task",
                      [&](TaskItem& t) {
                          // Completed at the same instant as its project, and logged along with
                          // it.
                          t.isCompleted = true, t.isLogged = true, t.completedAt = local(2024, 4, 1),
                          t.projectId = ID<Project>("Shipped");
                      }),
                 with("shipped-header",
                      [&](TaskItem& t) {
                          // A header that is logged but has no completion date. The project's list
                          // of logged tasks and the logbook counts both leave it out.
                          t.isLogged = true, t.type = TaskType::header, t.projectId = ID<Project>("Shipped");
                      }),
             })
            put(t);
        // Stored out of sortOrder, so that plans() has to sort them. Both plan-b and plan-c are
        // active, which leaves activePlan() a choice to make.
        for (const Plan& p : {plan("plan-b", 2, true, {}, {}),
                              plan("plan-a", 1, false, {ID<TaskItem>("today"), ID<TaskItem>("home-loose")},
                                   {ID<Project>("Garden"), ID<Project>("Binned"), ID<Project>("deleted")},
                                   R"({"includeDue":true})"),
                              plan("plan-c", 3, true, {}, {})})
            put(p);
        // Must come after the writes, because the tests read what the store loads here.
        store.sweepTrashAndLoad();
    }
};

TEST_F(WorkspaceStoreQueriesTest, TagLookupsAndOutline) {
    EXPECT_EQ(store.tag(ID<Tag>("calls"))->name, QStringLiteral("calls"));
    EXPECT_EQ(store.tag(ID<Tag>("gone")), std::nullopt);
    // The task carries mail and gone; the id without a stored tag is dropped instead of yielding
    // an empty entry.
    EXPECT_EQ(idsOf(store.tagsFor(*store.task(ID<TaskItem>("write-mail")))), std::vector<QString>{"mail"});
    struct NameCase {
        const char* text;
        std::optional<QString> id;
    };
    // The text searched for is trimmed of blanks and tabs and compared without regard to case.
    // "spaced " becomes "spaced", which differs from the stored name with its blank. A leading
    // newline is not trimmed, so "\nwork" finds nothing, and text that is blank after trimming
    // matches no tag.
    const std::vector<NameCase> names = {
        {"CALLS", QStringLiteral("calls")},
        {"spaced", std::nullopt},
        {"spaced ", std::nullopt}, // the tag's own trailing blank is never matched
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"\nwork", std::nullopt},
    };
    for (const NameCase& c : names) {
        const std::optional<Tag> found = store.tagNamed(QString::fromUtf8(c.text));
        EXPECT_EQ(found ? std::optional(found->id.rawValue) : std::nullopt, c.id) << c.text;
    }
    // Of two names differing only in case, the first in tag order.
    const auto firstWork = std::find_if(store.tags().begin(), store.tags().end(),
                                        [](const Tag& t) { return t.name.toLower() == u"work"; });
    // Work and WORK both match, so the expected tag is taken from the store's own order instead of
    // being written down as an id.
    EXPECT_EQ(store.tagNamed(u" \twork ")->id, firstWork->id);
    std::vector<QString> roots;
    // With no tag expanded, just the roots are listed, at depth 0. Of the seven tags these are
    // work, mail, spaced, work-2 and one of the two loop tags.
    for (const TagRow& row : store.tagRows({})) {
        EXPECT_EQ(row.depth, 0);
        roots.push_back(row.tag.id.rawValue);
    }
    EXPECT_EQ(roots.size(), 5u); // calls sits under work; the loop keeps one of its two tags as a root
    std::vector<std::pair<QString, qint64>> expanded;
    // Expanding work brings its child calls into the outline one level down.
    for (const TagRow& row : store.tagRows({ID<Tag>("work")}))
        expanded.emplace_back(row.tag.id.rawValue, row.depth);
    EXPECT_NE(std::find(expanded.begin(), expanded.end(), std::pair<QString, qint64>{"calls", 1}),
              expanded.end());
}

TEST_F(WorkspaceStoreQueriesTest, TaggedTasksAndCountsFollowRealAndMirroredDescendants) {
    // call-bob comes in through the child tag calls and write-mail through the mirror of mail.
    // work-done and work-header carry the tag itself but are left out, one being completed and the
    // other a header.
    EXPECT_EQ(idsOf(store.tasksTaggedWith(ID<Tag>("work"))),
              (std::vector<QString>{"call-bob", "write-mail"}));
    // A mirror works in one direction: mail does not take in the tasks of work or calls.
    EXPECT_EQ(idsOf(store.tasksTaggedWith(ID<Tag>("mail"))), std::vector<QString>{"write-mail"});
    // loop-a and loop-b are each other's descendants, so the walk has to stop at a tag it has
    // already visited; the task is listed once.
    EXPECT_EQ(idsOf(store.tasksTaggedWith(ID<Tag>("loop-a"))), std::vector<QString>{"looped"});
    EXPECT_EQ(store.countsForTag(ID<Tag>("spaced")), TagCount{});
    // An unknown tag gives the same zero count as a known tag without tasks, not an error.
    EXPECT_EQ(store.countsForTag(ID<Tag>("nothing")), TagCount{});
    EXPECT_EQ(store.countsForTag(ID<Tag>("calls")).selfCount, 1);
    EXPECT_TRUE(store.countsForTag(ID<Tag>("work")).rollup.has_value());
}

TEST_F(WorkspaceStoreQueriesTest, TrashWithinRetentionByBand) {
    EXPECT_EQ(store.trashRetentionDays(), 30);
    // Retention is half-open: bin-expired, trashed exactly 30 days ago, is gone, while
    // bin-last-second, one second younger, is still there. A trashed task without a date does not
    // expire.
    EXPECT_EQ(idsOf(store.visibleTrashedTasks()),
              (std::vector<QString>{"bin-alone", "bin-last-second", "bin-parent", "bin-sub-1", "bin-sub-2",
                                    "bin-undated"}));
    EXPECT_EQ(idsOf(store.visibleTrashedProjects()), std::vector<QString>{"Binned"});
    // Newest first, with the undated row last. The two subtasks of batch b1 are folded into their
    // parent, whereas bin-alone belongs to b2 and stands by itself.
    EXPECT_EQ(idsOf(store.trashRows()),
              (std::vector<QString>{"task:bin-parent(bin-sub-1,bin-sub-2)", "task:bin-alone",
                                    "project:Binned", "task:bin-last-second", "task:bin-undated"}));
    // An undated task is listed in the recent bands but not in the older one.
    EXPECT_EQ(idsOf(store.trashRows(TrashBand::lastHour)),
              (std::vector<QString>{"task:bin-parent(bin-sub-1,bin-sub-2)", "task:bin-undated"}));
    EXPECT_EQ(idsOf(store.trashRows(TrashBand::today)), idsOf(store.trashRows(TrashBand::lastHour)));
    // The week starts on Monday 1 April. Binned was trashed on that day at noon and bin-alone on
    // the Tuesday, so both are inside it.
    EXPECT_EQ(idsOf(store.trashRows(TrashBand::thisWeek)),
              (std::vector<QString>{"task:bin-parent(bin-sub-1,bin-sub-2)", "task:bin-alone",
                                    "project:Binned", "task:bin-undated"}));
    EXPECT_EQ(idsOf(store.trashRows(TrashBand::older)), std::vector<QString>{"task:bin-last-second"});
    const std::map<TrashBand, qint64> counts = store.trashBandCounts();
    // The counts take in folded subtasks, so they exceed the number of rows. The last hour holds
    // two rows but four items: bin-parent, its two subtasks and bin-undated. The bands also
    // overlap, so they do not add up to the total of seven.
    EXPECT_EQ(counts, (std::map<TrashBand, qint64>{{TrashBand::lastHour, 4},
                                                   {TrashBand::today, 4},
                                                   {TrashBand::thisWeek, 6},
                                                   {TrashBand::thisMonth, 6},
                                                   {TrashBand::older, 1},
                                                   {TrashBand::all, 7}}));
    EXPECT_EQ(store.trashCount(), 7);
    // A second later the last-second task has run out too.
    clock->advance(1000);
    // The band is worked out against the clock at the time of the call, so no reload is needed for
    // the count to drop.
    EXPECT_EQ(store.trashCount(), 6);
    // A retention of zero days is not taken literally, which would empty the trash at once; after
    // the reload the store uses 30 days again.
    database->updateWorkspace([](WorkspaceRecord& record) { record.trashRetentionDays = 0; });
    store.sweepTrashAndLoad();
    EXPECT_EQ(store.trashRetentionDays(), 30);
}

TEST_F(WorkspaceStoreQueriesTest, PlansListTheirLiveProjectsAndDueTasks) {
    EXPECT_EQ(idsOf(store.plans()), (std::vector<QString>{"plan-a", "plan-b", "plan-c"}));
    // plan-a sorts first but is inactive. Of the two active plans, plan-b with sortOrder 2 comes
    // before plan-c with 3.
    EXPECT_EQ(store.activePlan()->id, ID<Plan>("plan-b"));
    EXPECT_EQ(store.plan(ID<Plan>("none")), std::nullopt);
    // Deliberately wider than the plan's window: with five days in force, due-later on 5 April
    // would show up if plans used this setting.
    store.setDueSoonDays(5);
    std::vector<QString> groups;
    for (const PlanLayout::Group& group : store.groupsInPlan(ID<Plan>("plan-a"))) {
        QStringList tasks;
        for (const ID<TaskItem>& id : group.taskIds)
            tasks << id.rawValue;
        groups.push_back(group.id() + u':' + tasks.join(u','));
    }
    // Due within one day, whatever the store's window; the trashed and the deleted project get no group.
    EXPECT_EQ(groups.size(), 4u) << groups.front().toStdString();
    const std::vector<QString> tasks = idsOf(store.tasksInPlan(ID<Plan>("plan-a")));
    EXPECT_NE(std::find(tasks.begin(), tasks.end(), "due-soon"), tasks.end());
    EXPECT_EQ(std::find(tasks.begin(), tasks.end(), "due-later"), tasks.end());
    // weed is not named by the plan and comes in through the project Garden.
    EXPECT_NE(std::find(tasks.begin(), tasks.end(), "weed"), tasks.end());
    EXPECT_TRUE(store.groupsInPlan(ID<Plan>("none")).empty());
    EXPECT_TRUE(store.tasksInPlan(ID<Plan>("none")).empty());
}

TEST_F(WorkspaceStoreQueriesTest, ReviewQueueOfOneAreaLeavesOutProjectsWithoutArea) {
    std::vector<QString> all;
    // Without an area all are reviewed: Garden, Later, Done, "garden " and GARDEN. Someday
    // projects and completed ones not yet logged are therefore included.
    for (const ReviewSection& section : store.reviewQueue(true))
        for (const Project& project : section.projects)
            all.push_back(project.id.rawValue);
    EXPECT_EQ(all.size(), 5u); // neither the logged nor the trashed project
    // GARDEN has no area and "garden " belongs to Office, so Home is left with one section holding
    // one project.
    const auto home = store.reviewQueue(true, ID<Area>("Home"));
    ASSERT_EQ(home.size(), 1u);
    EXPECT_EQ(idsOf(home[0].projects), std::vector<QString>{"Garden"});
    EXPECT_EQ(store.reviewRelativeDate(*store.project(ID<Project>("Garden"))),
              ReviewRelativeDate{ReviewRelativeDate::Never{}});
    // The project has never been reviewed. That is an absent value, not zero days, which would
    // mean a review today.
    EXPECT_EQ(store.daysSinceReview(*store.project(ID<Project>("Garden"))), std::nullopt);
}

TEST_F(WorkspaceStoreQueriesTest, QuickFindCatalogueOffersTrashedProjectsWhileWithinRetention) {
    const QuickFindCatalogue catalogue =
        store.quickFindCatalogue({{"forecast", "Forecast", "Days ahead"}}, {});
    EXPECT_EQ(catalogue.views.size(), 1u);
    EXPECT_EQ(catalogue.projects.size(), store.snapshot().projects.size());
    ASSERT_EQ(catalogue.trashedProjects.size(), 1u);
    EXPECT_EQ(catalogue.trashedProjects[0]->id, ID<Project>("Binned"));
    EXPECT_EQ(catalogue.areas.size(), 3u);
    // The snapshot's records are shared, not copied.
    EXPECT_EQ(catalogue.tasks.front().get(), &store.snapshot().tasks.front());
    // 29 days are 2,505,600,000 ms, more than a 32-bit int can hold, hence the qint64 on the first
    // factor. Binned was trashed two days before the start, so it is now 31 days old and past its
    // retention.
    clock->advance(qint64(29) * 86400 * 1000);
    const QuickFindCatalogue later = store.quickFindCatalogue({}, {});
    EXPECT_TRUE(later.trashedProjects.empty());
    EXPECT_EQ(later.projects.size(), catalogue.projects.size());
}

TEST_F(WorkspaceStoreQueriesTest, LogbookPeriodsAreHalfOpenAcrossTheSpringChange) {
    // This week and this month both hold april-first, parent, sub-with-parent, shipped-task and
    // Shipped. march-last, one second before midnight, falls in last month with sub-earlier. The
    // year so far is everything but last-year, as new-year lies on its first instant.
    const std::map<LogbookDateFilter, qint64> counts = store.logbookCounts();
    // Dated logged items: march-last, april-first, parent, both subtasks, last-year, new-year,
    // shipped-task and the Shipped project.
    EXPECT_EQ(counts, (std::map<LogbookDateFilter, qint64>{{LogbookDateFilter::all, 9},
                                                           {LogbookDateFilter::thisWeek, 5},
                                                           {LogbookDateFilter::thisMonth, 5},
                                                           {LogbookDateFilter::lastMonth, 2},
                                                           {LogbookDateFilter::yearSoFar, 8},
                                                           {LogbookDateFilter::lastYear, 1},
                                                           {LogbookDateFilter::older, 0}}));
    // Writes groups as "bucket:row,row|bucket:row", so a single comparison covers the buckets,
    // their order and the rows within them.
    auto render = [](const std::vector<LogbookGroup>& groups) {
        QStringList parts;
        for (const LogbookGroup& group : groups) {
            QStringList rows;
            for (const LogbookRow& row : group.rows)
                rows << row.id();
            parts << toRaw(group.bucket) + u':' + rows.join(u',');
        }
        return parts.join(u'|').toStdString();
    };
    EXPECT_EQ(render(store.logbook(LogbookDateFilter::lastMonth)),
              "lastMonth:task:march-last,task:sub-earlier");
    // sub-with-parent has no row here although the counts include it, because it was completed
    // together with its parent. sub-earlier was completed on another day and gets its own row in
    // the bucket of that day.
    EXPECT_EQ(render(store.logbook(LogbookDateFilter::thisWeek)),
              "today:task:parent|thisWeek:task:april-first,task:shipped-task,project:Shipped");
    EXPECT_EQ(render(store.logbook(LogbookDateFilter::all)),
              "today:task:parent|thisWeek:task:april-first,task:shipped-task,project:Shipped|"
              "lastMonth:task:march-last,task:sub-earlier|older:task:new-year,task:last-year");
    // A manifest lists the logged subtasks of a logged parent. It includes those completed outside
    // the chosen period and marks them: sub-earlier, from 20 March, is out of range for this week.
    const auto manifests = store.logbookManifests(LogbookDateFilter::thisWeek);
    // Asserted, not just expected, because the entries read next depend on it.
    ASSERT_EQ(manifests.size(), 1);
    const auto& entries = manifests.value(ID<TaskItem>("parent"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].task.id, ID<TaskItem>("sub-with-parent"));
    EXPECT_FALSE(entries[0].isOutOfRange);
    EXPECT_TRUE(entries[1].isOutOfRange);
    EXPECT_EQ(idsOf(store.loggedTasksInProject(ID<Project>("Shipped"))),
              std::vector<QString>{"shipped-task"});
    EXPECT_TRUE(store.loggedTasksInProject(ID<Project>("none")).empty());
}

TEST_F(WorkspaceStoreQueriesTest, CollectionsSelectTheirMembersFilterAndGroupThem) {
    // Due on 6 April, so it belongs both to the flagged collections and to the one for the coming
    // week.
    put(with("flagged-due", [](TaskItem& t) { t.isFlagged = true, t.dueDate = DayDate{2024, 4, 6}; }));
    put(with("due-today", [](TaskItem& t) { t.dueDate = DayDate{2024, 4, 3}; }));
    put(with("someday-parent", [](TaskItem& t) { t.isInSomedayMaybe = true; }));
    // Tagged like a member of the calls collections, but its parent is not. The status grouping
    // further down has to find that parent outside the members.
    put(with("someday-child", [](TaskItem& t) {
        t.parentId = ID<TaskItem>("someday-parent"), t.tagIds = {ID<Tag>("calls")};
    }));
    const auto collection = [](const char* id, const char* rules, CollectionMatchLogic logic) {
        return TaskCollection{.id = ID<TaskCollection>(id),
                              .name = QString::fromUtf8(id),
                              .filterRulesJSON = QString::fromUtf8(rules),
                              .matchLogic = logic,
                              .createdAt = at(2024, 1, 1),
                              .updatedAt = at(2024, 1, 1)};
    };
    using L = CollectionMatchLogic;
    put(collection("logged", R"({"rules":[{"field":"logged","operator":"equals","value":true}]})", L::all));
    put(collection("refused", R"({"rules":[],"version":2})", L::any));
    // With match logic any or all, a collection without rules selects nothing rather than every
    // task.
    put(collection("no-rules", R"({"rules":[]})", L::any));
    put(collection(
        "due-week",
        R"({"rules":[{"field":"due_date","operator":"in_next","value":{"amount":7,"unit":"days"}}]})",
        L::all));
    // The rule compares the tags a task carries itself. Unlike tasksTaggedWith, it does not follow
    // child or mirrored tags, so call-bob and write-mail are no members.
    put(collection("work", R"({"rules":[{"field":"tags","operator":"contains_any","value":["work"]}]})",
                   L::all));
    // Same two rules as the next collection, with different logic. No task is both flagged and
    // tagged calls, so any gives three members and all gives none.
    put(collection("flagged-or-calls",
                   R"({"rules":[{"field":"flagged","operator":"equals","value":true},)"
                   R"({"field":"tags","operator":"contains_any","value":["calls"]}]})",
                   L::any));
    put(collection("flagged-and-calls",
                   R"({"rules":[{"field":"flagged","operator":"equals","value":true},)"
                   R"({"field":"tags","operator":"contains_any","value":["calls"]}]})",
                   L::all));
    // Loads the tasks and collections just written; the queries below would otherwise miss them.
    store.sweepTrashAndLoad();

    // The expected members are taken from the snapshot in its own order, without headers, so that
    // the order of the logged collection is checked too.
    std::vector<QString> logged;
    for (const TaskItem& t : store.snapshot().loggedTasks) {
        if (t.type != TaskType::header)
            logged.push_back(t.id.rawValue);
    }
    ASSERT_FALSE(logged.empty());
    const std::vector<QString> none;
    struct Case {
        const char* collection;
        std::vector<QString> members;
    };
    for (const Case& c : std::vector<Case>{
             {"logged", logged},
             {"refused", none},
             {"no-rules", none},
             {"unknown", none},
             // From now on: tomorrow and the days after are in, today's due day has begun already.
             {"due-week", {"due-soon", "due-later", "flagged-due"}},
             // Headers never, completed tasks not yet logged do.
             {"work", {"work-done"}},
             {"flagged-or-calls", {"call-bob", "flagged-due", "someday-child"}},
             {"flagged-and-calls", none},
         }) {
        SCOPED_TRACE(c.collection);
        std::vector<QString> members = idsOf(store.tasksInCollection(ID<TaskCollection>(c.collection)));
        std::vector<QString> expected = c.members;
        // For the other collections just the set of members matters, so both sides are sorted
        // before they are compared.
        if (std::string(c.collection) != "logged") {
            std::ranges::sort(members);
            std::ranges::sort(expected);
        }
        EXPECT_EQ(members, expected);
    }
    EXPECT_EQ(store.collection(ID<TaskCollection>("unknown")), std::nullopt);
    EXPECT_EQ(store.collection(ID<TaskCollection>("work"))->name, QStringLiteral("work"));

    // An unknown collection: one empty loose section, no status groups.
    const ListFilters all;
    const auto unknown = store.groupedTasksInCollection(ID<TaskCollection>("unknown"), all);
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<GroupedDisplayRows::Loose>(unknown[0].container));
    EXPECT_TRUE(unknown[0].rows.empty());
    EXPECT_TRUE(store.statusGroupedTasksInCollection(ID<TaskCollection>("unknown"), all).empty());

    // Active filters narrow the members; the same filters over no members give nothing.
    ListFilters flagged;
    // Of the members call-bob, flagged-due and someday-child, just flagged-due is flagged.
    flagged.flaggedOnly = true;
    std::vector<QString> narrowed;
    for (const GroupedDisplayRows& section :
         store.groupedTasksInCollection(ID<TaskCollection>("flagged-or-calls"), flagged))
        for (const DisplayRow& row : section.rows)
            narrowed.push_back(row.id().rawValue);
    EXPECT_EQ(narrowed, (std::vector<QString>{"flagged-due"}));
    EXPECT_TRUE(
        store.statusGroupedTasksInCollection(ID<TaskCollection>("flagged-and-calls"), flagged).empty());

    // A logged task of a logged project is grouped under that project.
    bool underShipped = false;
    for (const GroupedDisplayRows& section :
         store.groupedTasksInCollection(ID<TaskCollection>("logged"), all)) {
        // The container is a variant; get_if gives null for a section that is not a project's, so
        // loose sections are skipped.
        if (const auto* p = std::get_if<Project>(&section.container); p && p->id == ID<Project>("Shipped"))
            for (const DisplayRow& row : section.rows)
                underShipped = underShipped || row.id() == ID<TaskItem>("shipped-task");
    }
    EXPECT_TRUE(underShipped);

    // By status: a subtask of a Someday parent lands in Someday, though its parent is no member; the
    // groups other than active are one loose section each.
    std::vector<QString> groups;
    for (const auto& group :
         store.statusGroupedTasksInCollection(ID<TaskCollection>("flagged-or-calls"), all)) {
        QStringList rows;
        for (const GroupedDisplayRows& section : group.sections)
            for (const DisplayRow& row : section.rows)
                rows << row.id().rawValue;
        groups.push_back(toRaw(group.group) + u':' + rows.join(u','));
        if (group.group != StatusGroupID::active) {
            // Guards the access to the first section below.
            ASSERT_EQ(group.sections.size(), 1u);
            EXPECT_TRUE(std::holds_alternative<GroupedDisplayRows::Loose>(group.sections[0].container));
        }
    }
    ASSERT_FALSE(groups.empty());
    EXPECT_TRUE(std::ranges::any_of(groups, [](const QString& g) {
        return g.startsWith(u"someday:") && g.contains(u"someday-child");
    })) << QStringList(groups.begin(), groups.end()).join(u' ').toStdString();
}

// Collection pages find a subtask's parent by the address of its row; the rows are those laid out by id.
TEST_F(WorkspaceStoreQueriesTest, CollectionPagesPlaceSubtasksAsByTheirParentsIds) {
    // Makes a task a member by tagging it probe, and optionally a subtask or logged. Tasks built
    // without it, p-live and p-other, are no members.
    const auto probe = [](TaskItem& t, const char* parent, bool logged) {
        t.tagIds = {ID<Tag>("probe")};
        if (parent)
            t.parentId = ID<TaskItem>(parent);
        if (logged)
            t.isCompleted = true, t.isLogged = true, t.completedAt = at(2024, 4, 1);
    };
    // A logged member with a logged and a live child, and one with a logged child only; a live non-member
    // with a live and a logged child; a logged non-member with a logged child.
    put(with("p-logged", [&](TaskItem& t) { probe(t, nullptr, true); }));
    put(with("p-logged-child", [&](TaskItem& t) { probe(t, "p-logged", true); }));
    put(with("p-logged-live-child", [&](TaskItem& t) { probe(t, "p-logged", false); }));
    put(with("q-logged", [&](TaskItem& t) { probe(t, nullptr, true); }));
    put(with("q-logged-child", [&](TaskItem& t) { probe(t, "q-logged", true); }));
    put(task("p-live"));
    put(with("p-live-child", [&](TaskItem& t) { probe(t, "p-live", false); }));
    put(with("p-live-logged-child", [&](TaskItem& t) { probe(t, "p-live", true); }));
    put(loggedAt("p-other", at(2024, 4, 1)));
    put(with("p-other-child", [&](TaskItem& t) { probe(t, "p-other", true); }));
    const ID<TaskCollection> id("probe");
    // matchLogic is left at its default, which makes no difference with a single rule.
    put(TaskCollection{.id = id,
                       .name = QStringLiteral("probe"),
                       .filterRulesJSON = QStringLiteral(
                           R"({"rules":[{"field":"tags","operator":"contains_any","value":["probe"]}]})"),
                       .createdAt = at(2024, 1, 1),
                       .updatedAt = at(2024, 1, 1)});
    store.sweepTrashAndLoad();

    // The sections built for comparison get no trashed project.
    std::vector<Project> projects;
    for (const Project& p : store.snapshot().projects)
        if (!p.isTrashed)
            projects.push_back(p);
    // Builds the expected sections step by step, looking up each parent by id through store.task.
    // The store's own page must come out identical, whichever way it finds the parents.
    const std::vector<GroupedDisplayRows> byId =
        GroupedDisplayRows::sections(GroupedTasks::make(store.tasksInCollection(id), projects, store.areas()),
                                     [&](const ID<TaskItem>& parent) { return store.task(parent); });
    const std::vector<GroupedDisplayRows> grouped = store.groupedTasksInCollection(id, {});
    EXPECT_EQ(grouped, byId);
    QStringList rows;
    // A caret marks a parent shown just to give its subtasks context, which keeps it apart from
    // the same task as a regular row.
    for (const GroupedDisplayRows& section : grouped)
        for (const DisplayRow& row : section.rows)
            rows << (row.isContextParent ? QStringLiteral("^") : QString()) + row.id().rawValue.toString();
    // p-live has two members as children but appears once, above both.
    EXPECT_EQ(rows.count(u"^p-live"), 1) << rows.join(u' ').toStdString();
    // Children of a logged member are not listed, whether they are logged or live: the parent's
    // row stands for them. p-live may appear as a context row but not as a regular one.
    for (const char* absent :
         {"p-logged-child", "p-logged-live-child", "q-logged-child", "^p-logged", "^p-other", "p-live"})
        EXPECT_FALSE(rows.contains(QString::fromUtf8(absent))) << absent;
    // p-other-child is listed without a context row, since its parent is logged and no member.
    for (const char* present :
         {"p-logged", "q-logged", "p-live-child", "p-live-logged-child", "p-other-child"})
        EXPECT_TRUE(rows.contains(QString::fromUtf8(present))) << present;

    // Every member is active, so the status page is the same sections in one group.
    const auto byStatus = store.statusGroupedTasksInCollection(id, {});
    ASSERT_EQ(byStatus.size(), 1u);
    EXPECT_EQ(byStatus[0].group, StatusGroupID::active);
    EXPECT_EQ(byStatus[0].sections, grouped);
}

TEST_F(WorkspaceStoreQueriesTest, CaptureTargetsAndContainers) {
    std::vector<QString> targets;
    for (const CaptureTarget& target : store.captureTargets())
        targets.push_back(target.name);
    // Projects come first, then areas, each in code order, where capitals sort before small
    // letters. Completed, logged and trashed projects and the trash area are missing; the someday
    // project Later is offered.
    EXPECT_EQ(targets, (std::vector<QString>{"GARDEN", "Garden", "Later", "garden ", "Home", "Office"}));
    using D = CaptureDestination;
    struct Case {
        D destination;
        std::vector<QString> tasks;
    };
    // Without a location and a box the inbox is meant. With the inbox as location, the box decides
    // the list. Within a project the box does not narrow anything: neither mow nor weed is in
    // Today, and both are returned. An unknown project and the delegated box without a location
    // give an empty list.
    const std::vector<Case> cases = {
        {D{std::nullopt, std::nullopt}, idsOf(store.tasksIn(GtdList::inbox).toVector())},
        {D{std::nullopt, CaptureBox::waiting}, idsOf(store.tasksIn(GtdList::waitingFor).toVector())},
        {D{std::nullopt, CaptureBox::delegated}, {}},
        {D{CaptureLocation::inbox(), CaptureBox::today}, idsOf(store.tasksIn(GtdList::today).toVector())},
        {D{CaptureLocation::project(ID<Project>("Garden"), std::nullopt), CaptureBox::today},
         {"mow", "weed"}},
        {D{CaptureLocation::project(ID<Project>("none"), std::nullopt), std::nullopt}, {}},
        {D{CaptureLocation::area(ID<Area>("Home")), std::nullopt},
         idsOf(store.tasksInArea(ID<Area>("Home")).toVector())},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idsOf(store.captureContainer(c.destination)), c.tasks);
    // The text is trimmed and compared without case. GARDEN and Garden both match, and the first
    // in target order wins.
    EXPECT_EQ(store.projectNamed(u" garden\t")->id, ID<Project>("GARDEN"));
    EXPECT_EQ(store.projectNamed(u"Later")->id, ID<Project>("Later"));
    // Names are looked up among the projects that can still take tasks, so completed, trashed and
    // logged ones are not found even by their exact name.
    EXPECT_EQ(store.projectNamed(u"Done"), std::nullopt);
    EXPECT_EQ(store.projectNamed(u"Binned"), std::nullopt);
    EXPECT_EQ(store.projectNamed(u"Shipped"), std::nullopt);
    EXPECT_EQ(store.projectNamed(u"  "), std::nullopt);
    EXPECT_EQ(store.areaNamed(u"home ")->id, ID<Area>("Home"));
    EXPECT_EQ(store.areaNamed(u"Trash"), std::nullopt);
}

} // namespace
} // namespace vorlenk
