#include "WatchModelFixture.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using namespace vorlenk::watchtest;

namespace {

Plan plan(const char* id, const char* name, std::vector<ID<TaskItem>> tasks,
          std::vector<ID<Project>> projects, bool includeDue = false) {
    Plan p;
    p.id = ID<Plan>(id);
    p.name = QString::fromUtf8(name);
    p.taskIds = std::move(tasks);
    p.projectIds = std::move(projects);
    if (includeDue)
        p.optionsJSON = QStringLiteral("{\"includeDue\":true}");
    return p;
}

Tag tag(const char* id, const char* name, std::optional<ID<Tag>> parent = std::nullopt) {
    Tag t;
    t.id = ID<Tag>(id);
    t.name = QString::fromUtf8(name);
    t.parentId = std::move(parent);
    return t;
}

QDateTime utc(int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(2025, month, day), QTime(hour, minute), Qt::UTC);
}

} // namespace

TEST(WatchPlanPageTest, SectionsFollowThePlanLayoutWithADueWindowOfOneDay) {
    WatchTask loose = task("t-loose", 1), home = task("t-home", 2), member = task("t-member", 3),
              inP2 = task("t-p2", 4), inTrashed = task("t-trashed", 5), other = task("t-other", 6);
    home.areaId = ID<Area>("a1");
    member.projectId = ID<Project>("p1");
    inP2.projectId = ID<Project>("p2");
    inTrashed.projectId = ID<Project>("p-trash");
    other.projectId = ID<Project>("p3");
    WatchTask over = task("d-over", 7), soon = task("d-soon", 8), later = task("d-later", 9),
              done = task("d-done");
    over.dueDate = today.addingDays(-3);
    over.projectId = ID<Project>("p3");
    soon.dueDate = today.addingDays(1);
    later.dueDate = today.addingDays(2);
    done.dueDate = today;
    done.isCompleted = true;
    WatchWorkspace w = fixture({loose, home, member, inP2, inTrashed, other, over, soon, later, done});
    WatchProject trashed = project("p-trash", "Old");
    trashed.project.isTrashed = true;
    w.header.projects.push_back(trashed);
    w.header.plans = {plan("pl1", "Errands", {"t-loose", "t-home", "t-member"}, {"p2", "p-trash"}),
                      plan("pl2", "Due", {}, {}, true)};

    struct Case {
        const char* plan;
        DayDate day;
        std::vector<QString> sections;
        std::vector<QString> rows;
    };
    const std::vector<Case> cases = {
        {"pl1",
         today,
         {"plan-arealess", "plan-project-p2", "plan-area-a1", "plan-project-p1"},
         {"t-loose", "t-p2", "t-home", "t-member"}},
        {"pl2", today, {"plan-due"}, {"d-over", "d-soon"}},
        // The browse day, not the header's, sets the window.
        {"pl2", today.addingDays(1), {"plan-due"}, {"d-over", "d-soon", "d-later"}},
        {"unknown", today, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan);
        const WatchBrowsePage page = WatchBrowse(w, c.day, Calendar::utc()).plan(ID<Plan>(c.plan));
        EXPECT_EQ(sectionIds(page), c.sections);
        EXPECT_EQ(rowIds(page), c.rows);
    }
    const WatchBrowse browse(w, today, Calendar::utc());
    EXPECT_EQ(browse.plan(ID<Plan>("unknown")), WatchBrowsePage{});
    const WatchBrowsePage errands = browse.plan(ID<Plan>("pl1"));
    EXPECT_EQ(errands.title, QStringLiteral("Errands"));
    EXPECT_EQ(errands.sections[1].heading,
              WatchBrowseSection::Heading(WatchBrowseSection::ProjectHeading{"p2", "Taxes"}));
    EXPECT_EQ(errands.sections[2].heading,
              WatchBrowseSection::Heading(WatchBrowseSection::AreaHeading{"a1", "Home"}));
    // Project rows carry no context; the others name where the task lives.
    EXPECT_TRUE(errands.sections[0].rows[0].context.has_value());
    EXPECT_FALSE(errands.sections[1].rows[0].context.has_value());
    EXPECT_EQ(errands.sections[2].rows[0].context, (WatchRowContext{std::nullopt, "Home"}));
    const WatchBrowsePage due = browse.plan(ID<Plan>("pl2"));
    EXPECT_EQ(due.sections[0].heading, WatchBrowseSection::Heading(WatchBrowseSection::DueHeading{}));
    EXPECT_EQ(due.sections[0].rows[0].context, (WatchRowContext{"Trip", "Travel"}));
}

TEST(WatchPlanPageTest, APlanOfFiftyFiveTasksShowsFifty) {
    std::vector<WatchTask> tasks = many("t", 55, [](WatchTask&) {});
    WatchWorkspace w = fixture(tasks);
    std::vector<ID<TaskItem>> ids;
    for (const auto& t : tasks)
        ids.push_back(t.id);
    w.header.plans = {plan("pl", "Big", ids, {})};
    const WatchBrowsePage page = WatchBrowse(w, today, Calendar::utc()).plan(ID<Plan>("pl"));
    EXPECT_EQ(page.rowIds().size(), 50u);
    EXPECT_EQ(page.moreOnPhone, 5);
    EXPECT_EQ(page.title, QStringLiteral("Big"));
}

TEST(WatchTagPageTest, TagPagesTakeDescendantTagsAndGroupByContainer) {
    WatchTask mobile = task("m1", 1), calls = task("x1", 2), work = task("w1", 3), travel = task("h1", 4),
              done = task("done", 5), header = task("hdr", 6), parent = task("par", 7), kid = task("kid", 8);
    mobile.tagIds = {"mobile"};
    calls.tagIds = {"calls"};
    work.tagIds = {"work"};
    work.projectId = ID<Project>("p1");
    travel.tagIds = {"work"};
    travel.areaId = ID<Area>("a2");
    done.tagIds = {"work"};
    done.isCompleted = true;
    header.tagIds = {"work"};
    header.type = TaskType::header;
    kid.tagIds = {"mobile"};
    kid.parentId = ID<TaskItem>("par");
    WatchWorkspace w = fixture({mobile, calls, work, travel, done, header, parent, kid});
    w.header.tags = {tag("work", "Work"), tag("calls", "Calls", ID<Tag>("work")),
                     tag("mobile", "Mobile", ID<Tag>("calls")), tag("home", "Home")};
    w.header.counts.tags = {{"calls", 2, 0}, {"work", 1, 0}};
    w.header.counts.tagRollups = {{"calls", 3, 0}};
    const WatchBrowse browse(w, today, Calendar::utc());

    struct Case {
        const char* tag;
        QString title;
        std::vector<QString> sections;
        std::vector<QString> rows;
    };
    const std::vector<Case> cases = {
        {"work",
         "Work",
         {"tag-loose", "tag-area-a1-1", "tag-project-p1", "tag-area-a2-3"},
         {"m1", "x1", "par", "kid", "w1", "h1"}},
        // The parent's tag does not count for its children.
        {"calls", "Calls", {"tag-loose"}, {"m1", "x1", "par", "kid"}},
        {"home", "Home", {"tag-loose"}, {}},
        {"nothing", "", {"tag-loose"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const WatchBrowsePage page = browse.tag(ID<Tag>(c.tag));
        EXPECT_EQ(page.title, c.title);
        EXPECT_EQ(sectionIds(page), c.sections);
        EXPECT_EQ(rowIds(page), c.rows);
    }
    const WatchBrowsePage work1 = browse.tag(ID<Tag>("work"));
    ASSERT_EQ(work1.tags.size(), 1u);
    EXPECT_EQ(work1.tags[0], (WatchTagRow{"calls", "Calls", 0, true, {2, 3}}));
    EXPECT_TRUE(work1.sections[0].rows[2].isContextParent);
    EXPECT_FALSE(work1.sections[0].rows[3].isContextParent);
    EXPECT_FALSE(work1.sections[0].rows[0].context.has_value());

    std::vector<QString> roots;
    for (const WatchTagRow& row : browse.tags()) {
        roots.push_back(row.id.rawValue);
        EXPECT_EQ(row.depth, 0);
    }
    EXPECT_EQ(roots.size(), 2u);
    EXPECT_NE(std::find(roots.begin(), roots.end(), "work"), roots.end());
    EXPECT_NE(std::find(roots.begin(), roots.end(), "home"), roots.end());
}

TEST(WatchForecastTest, StripDayAndOverduePagesPlaceTasksByDueDay) {
    WatchTask dueToday = task("f-today", 1), dueIn2 = task("f-2", 2), dueLate = task("f-late", 3),
              startOnly = task("f-start", 4), overdue = task("f-over", 5), done = task("f-done", 6);
    dueToday.dueDate = today;
    dueIn2.dueDate = today.addingDays(2);
    dueLate.dueDate = today.addingDays(7);
    startOnly.startDate = today.addingDays(1);
    overdue.dueDate = today.addingDays(-1);
    overdue.projectId = ID<Project>("p1");
    done.dueDate = today.addingDays(1);
    done.isCompleted = true;
    WatchWorkspace w = fixture({dueToday, dueIn2, dueLate, startOnly, overdue, done});
    WatchProject launch = project("p-launch", "Launch");
    launch.project.startDate = today.addingDays(3);
    w.header.projects.push_back(launch);
    const WatchBrowse browse(w, today, berlin());

    const WatchForecastPage strip = browse.forecast();
    EXPECT_EQ(strip.overdue, 1);
    std::vector<qint64> counts;
    for (qint64 i = 0; i < qint64(strip.days.size()); ++i) {
        EXPECT_EQ(strip.days[size_t(i)].day, today.addingDays(i));
        counts.push_back(strip.days[size_t(i)].count);
    }
    EXPECT_EQ(counts, (std::vector<qint64>{1, 0, 1, 1, 0, 0, 0}));

    struct Case {
        DayDate day;
        QString section;
        std::vector<QString> rows;
        std::vector<QString> projects;
    };
    const std::vector<Case> cases = {
        {today, "forecast-2025-03-30", {"f-today"}, {}},
        {today.addingDays(1), "forecast-2025-03-31", {}, {}},
        {today.addingDays(3), "forecast-2025-04-02", {}, {"p-launch"}},
        // Beyond the strip nothing is placed, not even on the day's own page.
        {today.addingDays(7), "forecast-2025-04-06", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section.toStdString());
        const WatchBrowsePage page = browse.forecastDay(c.day);
        EXPECT_EQ(sectionIds(page), std::vector<QString>{c.section});
        EXPECT_EQ(rowIds(page), c.rows);
        std::vector<QString> projects;
        for (const auto& p : page.projects)
            projects.push_back(p.id.rawValue);
        EXPECT_EQ(projects, c.projects);
    }
    EXPECT_EQ(browse.forecastDay(today).sections[0].rows[0].context, (WatchRowContext{}));

    const WatchBrowsePage overduePage = browse.forecastOverdue();
    EXPECT_EQ(sectionIds(overduePage), std::vector<QString>{"forecast-overdue"});
    EXPECT_EQ(rowIds(overduePage), std::vector<QString>{"f-over"});
    EXPECT_EQ(overduePage.sections[0].rows[0].context, (WatchRowContext{"Garden", "Home"}));
}

TEST(WatchForecastTest, EmptyWorkspaceAndManyOverdueTasks) {
    const WatchForecastPage empty = WatchBrowse(fixture({}), today, berlin()).forecast();
    EXPECT_EQ(empty.days.size(), 7u);
    EXPECT_EQ(empty.overdue, 0);
    EXPECT_TRUE(
        std::all_of(empty.days.begin(), empty.days.end(), [](const auto& d) { return d.count == 0; }));
    EXPECT_EQ(sectionIds(WatchBrowse(fixture({}), today, berlin()).forecastOverdue()),
              std::vector<QString>{"forecast-overdue"});

    const auto overdue = many("o", 60, [](WatchTask& t) { t.dueDate = today.addingDays(-2); });
    const WatchBrowse browse(fixture(overdue), today, berlin());
    EXPECT_EQ(browse.forecast().overdue, 60);
    const WatchBrowsePage page = browse.forecastOverdue();
    EXPECT_EQ(page.rowIds().size(), 50u);
    EXPECT_EQ(page.moreOnPhone, 10);
}

TEST(WatchReviewTest, ReviewPageCountAndOneProjectUseTheWatchsOwnReviews) {
    const QDateTime now = utc(3, 30, 10);
    const auto reviewedProject = [&](const char* id, std::optional<qint64> daysAgo) {
        WatchProject p = project(id, id);
        if (daysAgo)
            p.project.lastReviewedAt = now.addDays(-*daysAgo);
        return p;
    };
    WatchWorkspace w = fixture({});
    WatchProject done = reviewedProject("r-done", std::nullopt);
    done.project.isCompleted = true;
    WatchProject logged = reviewedProject("r-logged", std::nullopt);
    logged.project.isLogged = true;
    w.header.projects = {reviewedProject("r-never", std::nullopt),
                         reviewedProject("r-over", 20),
                         reviewedProject("r-week", 5),
                         reviewedProject("r-up", 2),
                         done,
                         logged};
    const WatchBrowse browse(w, today, berlin());

    struct Case {
        QHash<ID<Project>, QDateTime> reviewed;
        std::vector<std::pair<ReviewGroup, std::vector<QString>>> sections;
        qint64 count;
    };
    const std::vector<Case> cases = {
        {{},
         {{ReviewGroup::neverReviewed, {"r-never", "r-done"}},
          {ReviewGroup::overdue, {"r-over"}},
          {ReviewGroup::thisWeek, {"r-week"}}},
         4},
        {{{ID<Project>("r-over"), now.addSecs(-3600)}},
         {{ReviewGroup::neverReviewed, {"r-never", "r-done"}}, {ReviewGroup::thisWeek, {"r-week"}}},
         3},
    };
    for (const Case& c : cases) {
        const WatchReviewPage page = browse.review(now, c.reviewed);
        std::vector<std::pair<ReviewGroup, std::vector<QString>>> sections;
        for (const auto& s : page.sections) {
            std::vector<QString> ids;
            for (const auto& p : s.projects)
                ids.push_back(p.id.rawValue);
            std::sort(ids.begin(), ids.end());
            sections.push_back({s.group, ids});
        }
        for (auto& s : sections)
            std::sort(s.second.begin(), s.second.end());
        auto expected = c.sections;
        for (auto& s : expected)
            std::sort(s.second.begin(), s.second.end());
        EXPECT_EQ(sections, expected);
        EXPECT_EQ(page.moreOnPhone, 0);
        EXPECT_EQ(browse.reviewDueCount(now, c.reviewed), c.count);
    }
    const std::vector<std::tuple<const char*, std::optional<QDateTime>, bool>> single = {
        {"r-never", std::nullopt, true},       {"r-over", std::nullopt, true},
        {"r-over", now.addSecs(-3600), false}, {"r-up", std::nullopt, false},
        {"r-done", std::nullopt, false},       {"r-logged", std::nullopt, false},
        {"unknown", std::nullopt, false},
    };
    for (const auto& [id, reviewedAt, due] : single)
        EXPECT_EQ(browse.isDueForReview(ID<Project>(id), now, reviewedAt), due) << id;
}

TEST(WatchReviewTest, ThirtyOverdueAndThirtyDueSoonFillFiftyRows) {
    const QDateTime now = utc(3, 30, 10);
    WatchWorkspace w = fixture({});
    w.header.projects.clear();
    for (int i = 0; i < 60; ++i) {
        WatchProject p = project(qPrintable(QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0'))), "R");
        p.project.lastReviewedAt = now.addDays(i < 30 ? -20 : -12);
        w.header.projects.push_back(p);
    }
    const WatchBrowse browse(w, today, berlin());
    const WatchReviewPage page = browse.review(now, {});
    ASSERT_EQ(page.sections.size(), 2u);
    EXPECT_EQ(page.sections[0].group, ReviewGroup::overdue);
    EXPECT_EQ(page.sections[0].projects.size(), 30u);
    EXPECT_EQ(page.sections[1].group, ReviewGroup::dueSoon);
    EXPECT_EQ(page.sections[1].projects.size(), 20u);
    EXPECT_EQ(page.moreOnPhone, 10);
    EXPECT_EQ(browse.reviewDueCount(now, {}), 60);
}

TEST(WatchLogbookTest, OneSectionPerDayOfTheWindowNewestFirst) {
    const auto logged = [](const char* id, std::optional<QDateTime> at) {
        WatchTask t = task(id);
        t.isLogged = t.isCompleted = true;
        t.completedAt = at;
        t.loggedProjectName = "Garden";
        t.loggedAreaName = "Home";
        return t;
    };
    WatchWorkspace w = fixture({});
    // 22:30 UTC on the 28th is 23:30 in Berlin, still the 28th there.
    w.logged = {logged("l-today", utc(3, 30, 8)), logged("l-late", utc(3, 28, 22, 30)),
                logged("l-old", utc(3, 26, 12)), logged("l-untimed", std::nullopt)};
    WatchProject finished = project("pl-done", "Move", ID<Area>("a1"));
    finished.project.isCompleted = finished.project.isLogged = true;
    finished.project.completedAt = utc(3, 29, 10);
    w.header.projects.push_back(finished);
    const QDateTime now = utc(3, 30, 12);

    struct Case {
        DayDate loggedSince;
        std::vector<QString> sections;
    };
    const std::vector<Case> cases = {
        {today.addingDays(-3), {"logbook-2025-03-30", "logbook-2025-03-29", "logbook-2025-03-28"}},
        {today.addingDays(-10),
         {"logbook-2025-03-30", "logbook-2025-03-29", "logbook-2025-03-28", "logbook-2025-03-26"}},
        {today.addingDays(1), {}},
    };
    for (const Case& c : cases) {
        w.header.loggedSince = c.loggedSince;
        const WatchBrowsePage page = WatchBrowse(w, today, berlin()).logbook(now);
        EXPECT_EQ(sectionIds(page), c.sections);
        EXPECT_EQ(page.title, QString());
    }
    w.header.loggedSince = today.addingDays(-3);
    const WatchBrowsePage page = WatchBrowse(w, today, berlin()).logbook(now);
    ASSERT_EQ(page.sections.size(), 3u);
    const WatchBrowseRow& row = page.sections[0].rows.at(0);
    EXPECT_EQ(row.id, ID<TaskItem>("l-today"));
    EXPECT_FALSE(row.date.has_value());
    EXPECT_FALSE(row.progress.has_value());
    EXPECT_EQ(row.context, (WatchRowContext{"Garden", "Home"}));
    EXPECT_EQ(row.ring.state, RingState::done);
    EXPECT_EQ(page.sections[0].heading, WatchBrowseSection::Heading(WatchBrowseSection::DayHeading{today}));
    EXPECT_TRUE(page.sections[1].rows.empty());
    EXPECT_EQ(page.sections[1].loggedProjects,
              (std::vector<WatchLoggedProjectRow>{{"pl-done", "Move", QStringLiteral("Home")}}));
    EXPECT_EQ(rowIds(page), (std::vector<QString>{"l-today", "l-late"}));
}

TEST(WatchAreasPageTest, OverviewSharesFiftyProjectRowsAndCountsTheRest) {
    WatchWorkspace w = fixture({});
    w.header.projects.clear();
    for (int i = 0; i < 60; ++i)
        w.header.projects.push_back(
            project(qPrintable(QStringLiteral("lp%1").arg(i, 2, 10, QLatin1Char('0'))), "L"));
    for (const char* id : {"ap1", "ap2", "ap3"})
        w.header.projects.push_back(project(id, id, ID<Area>("a1")));
    WatchProject completed = project("c", "C"), trashed = project("t", "T", ID<Area>("a1")),
                 elsewhere = project("x", "X", ID<Area>("a-unknown"));
    completed.project.isCompleted = true;
    trashed.project.isTrashed = true;
    w.header.projects.insert(w.header.projects.end(), {completed, trashed, elsewhere});
    const WatchAreasPage big = WatchBrowse(w, today, Calendar::utc()).areasAndProjects();
    EXPECT_EQ(big.looseProjects.size(), 50u);
    ASSERT_EQ(big.areas.size(), 2u);
    EXPECT_EQ(big.areas[0].id, ID<Area>("a1"));
    EXPECT_TRUE(big.areas[0].projects.empty());
    EXPECT_EQ(big.moreOnPhone, 13);

    const WatchAreasPage small = WatchBrowse(fixture({}), today, Calendar::utc()).areasAndProjects();
    EXPECT_EQ(small.looseProjects.size(), 1u);
    EXPECT_EQ(small.areas[0].name, QStringLiteral("Home"));
    EXPECT_EQ(small.areas[0].projects[0].id, ID<Project>("p1"));
    EXPECT_EQ(small.areas[1].projects[0].id, ID<Project>("p3"));
    EXPECT_EQ(small.moreOnPhone, 0);
}

TEST(WatchAreasPageTest, AreaPageShowsItsOwnTopLevelTasksAndItsOpenProjects) {
    WatchTask own = task("a-own", 1), sub = task("a-sub", 2), inProject = task("a-proj", 3);
    own.areaId = sub.areaId = inProject.areaId = ID<Area>("a1");
    sub.parentId = ID<TaskItem>("a-own");
    inProject.projectId = ID<Project>("p1");
    WatchWorkspace w = fixture({own, sub, inProject});
    WatchProject closed = project("p-closed", "Closed", ID<Area>("a1"));
    closed.project.isCompleted = true;
    w.header.projects.push_back(closed);
    const std::vector<std::pair<std::optional<QString>, std::optional<QString>>> cues = {
        {"#A1b2C3", "#A1b2C3"},
        {"A1B2C3", std::nullopt},
        {"#12345", std::nullopt},
        {std::nullopt, std::nullopt}};
    for (const auto& [cue, shown] : cues) {
        w.header.areas[0].cueColor = cue;
        const WatchBrowsePage page = WatchBrowse(w, today, Calendar::utc()).area(ID<Area>("a1"));
        EXPECT_EQ(page.title, QStringLiteral("Home"));
        EXPECT_EQ(sectionIds(page), std::vector<QString>{"area-a1"});
        EXPECT_EQ(rowIds(page), std::vector<QString>{"a-own"});
        ASSERT_EQ(page.projects.size(), 1u);
        EXPECT_EQ(page.projects[0].id, ID<Project>("p1"));
        EXPECT_EQ(page.cueColor, shown);
    }
    const WatchBrowsePage unknown = WatchBrowse(w, today, Calendar::utc()).area(ID<Area>("zz"));
    EXPECT_EQ(unknown.title, QString());
    EXPECT_EQ(sectionIds(unknown), std::vector<QString>{"area-zz"});
    EXPECT_TRUE(unknown.isEmpty());
}

TEST(WatchAreasPageTest, ProjectPageSplitsAtHeaders) {
    const auto header = [](const char* id, int n) {
        WatchTask t = task(id, n);
        t.type = TaskType::header;
        return t;
    };
    const auto in = [](WatchTask t, const char* project) {
        t.projectId = ID<Project>(project);
        return t;
    };
    WatchTask sub = in(task("p1-sub", 9), "p1");
    sub.parentId = ID<TaskItem>("x1");
    WatchWorkspace w = fixture({in(header("h1", 1), "p1"), in(task("x1", 2), "p1"), in(header("h2", 3), "p1"),
                                in(header("h3", 4), "p1"), in(task("x2", 5), "p1"), sub,
                                in(task("y1", 6), "p2"), in(task("y2", 7), "p2")});
    w.header.areas[0].cueColor = "#aabbcc";
    const WatchBrowse browse(w, today, Calendar::utc());
    struct Case {
        const char* project;
        QString title;
        std::vector<QString> sections;
        std::vector<QString> rows;
        std::optional<QString> cue;
    };
    const std::vector<Case> cases = {
        {"p1", "Garden", {"header-h1", "header-h2", "header-h3"}, {"x1", "x2"}, "#aabbcc"},
        {"p2", "Taxes", {"project-p2"}, {"y1", "y2"}, std::nullopt},
        {"p3", "Trip", {}, {}, std::nullopt},
        {"zz", "", {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        const WatchBrowsePage page = browse.project(ID<Project>(c.project));
        EXPECT_EQ(page.title, c.title);
        EXPECT_EQ(sectionIds(page), c.sections);
        EXPECT_EQ(rowIds(page), c.rows);
        EXPECT_EQ(page.cueColor, c.cue);
    }
    const WatchBrowsePage garden = browse.project(ID<Project>("p1"));
    EXPECT_EQ(garden.sections[0].heading,
              WatchBrowseSection::Heading(WatchBrowseSection::HeaderHeading{"h1", "h1"}));
    EXPECT_TRUE(garden.sections[1].rows.empty());
    EXPECT_EQ(garden.sections[0].rows[0].progress, (WatchSubtaskProgress{0, 1}));

    const auto tasks = many("t", 55, [](WatchTask& t) { t.projectId = ID<Project>("p2"); });
    const WatchBrowsePage big =
        WatchBrowse(fixture(tasks), today, Calendar::utc()).project(ID<Project>("p2"));
    EXPECT_EQ(big.rowIds().size(), 50u);
    EXPECT_EQ(big.moreOnPhone, 5);
}
