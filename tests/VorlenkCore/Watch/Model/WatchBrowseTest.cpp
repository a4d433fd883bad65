#include "WatchModelFixture.h"

#include <gtest/gtest.h>

using namespace vorlenk;

using namespace vorlenk::watchtest;

TEST(WatchBrowseTest, IndexKeepsFirstIdAndFilesSubtasksOnlyUnderTheirParent) {
    WatchTask dup1 = task("t"), dup2 = task("t", 1), sub = task("s"), top = task("top");
    dup2.title = "second";
    sub.parentId = ID<TaskItem>("t");
    sub.projectId = ID<Project>("p1");
    top.projectId = ID<Project>("p1");
    dup2.parentId = ID<TaskItem>("x");
    const WatchBrowse browse(fixture({dup1, dup2, sub, top}), today, Calendar::utc());
    EXPECT_EQ(browse.index().byId.value("t"), 0);
    EXPECT_EQ(browse.task("t")->title, QStringLiteral("t"));
    EXPECT_EQ(browse.index().children.value("t"), (std::vector<qsizetype>{2}));
    EXPECT_EQ(browse.index().children.value("x"), (std::vector<qsizetype>{1}));
    EXPECT_EQ(browse.index().topLevelByProject.value("p1"), (std::vector<qsizetype>{3}));
}

TEST(WatchBrowseTest, RowsShowRingProgressDateAndContext) {
    WatchTask parent = task("parent"), done = task("done"), half = task("half");
    parent.dueDate = today.addingDays(1);
    parent.startDate = today.addingDays(-2);
    parent.isInToday = true;
    parent.isFlagged = true;
    parent.projectId = ID<Project>("p1");
    parent.areaId = ID<Area>("a2");
    done.parentId = half.parentId = ID<TaskItem>("parent");
    done.isCompleted = true;
    half.completion = 0.5;
    WatchTask orphan = task("orphan");
    orphan.parentId = ID<TaskItem>("gone");
    orphan.projectId = ID<Project>("unknown");
    orphan.areaId = ID<Area>("a2");
    WatchTask completed = task("completed");
    completed.isCompleted = completed.isInToday = completed.isFlagged = completed.isInSomedayMaybe = true;
    const WatchBrowse browse(fixture({parent, done, half, orphan, completed}), today, Calendar::utc());

    const WatchBrowseRow row = browse.row(*browse.task("parent"), false, true, false);
    EXPECT_EQ(row.ring, (RingAppearance{RingState::dueSoon, true, false, RingBadge::today, 0.75}));
    EXPECT_EQ(row.progress, (WatchSubtaskProgress{1, 2}));
    EXPECT_EQ(row.date, (WatchRowDate{WatchRowDate::Kind::due, today.addingDays(1)}));
    EXPECT_EQ(row.context, (WatchRowContext{"Garden", "Home"}));
    EXPECT_EQ(browse.row(*browse.task("parent"), true, false, true).date,
              (WatchRowDate{WatchRowDate::Kind::start, today.addingDays(-2)}));
    EXPECT_FALSE(browse.row(*browse.task("parent"), true, false, true).context.has_value());
    // A subtask takes its open parent's context; one whose parent is not open keeps its own.
    EXPECT_EQ(browse.taskContext(*browse.task("half")), (WatchRowContext{"Garden", "Home"}));
    EXPECT_EQ(browse.taskContext(*browse.task("orphan")), (WatchRowContext{std::nullopt, "Travel"}));
    EXPECT_EQ(browse.row(*browse.task("completed"), false, false, false).ring,
              (RingAppearance{RingState::done, true, false, std::nullopt, 0}));
}

TEST(WatchBrowseTest, CapKeepsFiftyRowsOverSectionsInOrder) {
    const WatchBrowse browse(fixture({}), today, Calendar::utc());
    const auto section = [](const char* id, int rows) {
        WatchBrowseSection s{QString::fromUtf8(id), WatchBrowseSection::NoHeading{}, {}, {}};
        for (int i = 0; i < rows; ++i)
            s.rows.push_back({ID<TaskItem>(QStringLiteral("%1-%2").arg(id).arg(i))});
        return s;
    };
    struct Case {
        std::vector<WatchBrowseSection> sections;
        std::vector<size_t> kept;
        qint64 more;
    };
    const std::vector<Case> cases = {
        {{section("a", 30), section("b", 30), section("c", 5)}, {30, 20}, 15},
        {{section("a", 0), section("b", 50), section("c", 0)}, {0, 50}, 0},
        {{section("a", 49), section("b", 0), section("c", 3)}, {49, 0, 1}, 2},
        {{}, {}, 0},
    };
    for (const Case& c : cases) {
        WatchBrowsePage page{"t", {}, {}, c.sections, 99, "#aabbcc"};
        const WatchBrowsePage capped = browse.capped(page);
        std::vector<size_t> kept;
        for (const auto& s : capped.sections)
            kept.push_back(s.rows.size());
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(capped.moreOnPhone, c.more);
        EXPECT_EQ(capped.cueColor, QStringLiteral("#aabbcc"));
    }
}

TEST(WatchBrowseTest, DialAndCommandFacts) {
    WatchTask parent = task("parent"), child = task("child"), done = task("done"), header = task("header");
    child.parentId = ID<TaskItem>("parent");
    child.isCompleted = true;
    done.isCompleted = true;
    header.type = TaskType::header;
    WatchTask partial = task("partial");
    partial.completion = 0.3;
    partial.templateId = ID<TaskItem>("tpl");
    WatchWorkspace w = fixture({parent, child, done, header, partial});
    WatchTask logged = task("logged");
    logged.isLogged = logged.isCompleted = true;
    w.logged = {logged};
    const WatchBrowse browse(w, today, Calendar::utc());
    EXPECT_FALSE(browse.completionDial("parent").has_value());
    EXPECT_EQ(browse.completionDial("done"), 1.0);
    EXPECT_EQ(browse.completionDial("partial"), 0.3);
    EXPECT_FALSE(browse.completionDial("header").has_value());
    EXPECT_FALSE(browse.completionDial("logged").has_value());
    EXPECT_EQ(browse.commandFacts("parent"), (WatchCommandFacts{false, 0, false}));
    EXPECT_EQ(browse.commandFacts("partial"), (WatchCommandFacts{true, 0, false}));
    EXPECT_EQ(browse.commandFacts("logged"), (WatchCommandFacts{false, 0, true}));
    EXPECT_FALSE(browse.commandFacts("nothing").has_value());
}

TEST(WatchBrowseTest, ListPages) {
    WatchTask inboxInProject = task("inbox-p", 1);
    inboxInProject.isInInbox = true;
    inboxInProject.projectId = ID<Project>("p1");
    WatchTask loose = task("loose", 2);
    loose.isInInbox = true;
    WatchTask header = task("header", 3);
    header.type = TaskType::header;
    header.isInInbox = header.isInToday = true;
    WatchTask todayLater = task("today-later", 4);
    todayLater.isInToday = true;
    todayLater.startDate = today.addingDays(3);
    WatchTask upRanked = task("up-ranked", 9);
    upRanked.isAnytime = true;
    upRanked.startDate = today.addingDays(3);
    upRanked.order = LexoRank::fromRaw(QStringLiteral("0|a"));
    WatchTask upEarlier = task("up-earlier", 5);
    upEarlier.isAnytime = true;
    upEarlier.startDate = today.addingDays(2);
    WatchTask anyP3 = task("any-p3", 6);
    anyP3.isAnytime = true;
    anyP3.projectId = ID<Project>("p3");
    WatchTask anyP2 = task("any-p2", 7);
    anyP2.isAnytime = true;
    anyP2.projectId = ID<Project>("p2");
    WatchTask someday = task("someday", 8);
    someday.isInSomedayMaybe = true;
    someday.areaId = ID<Area>("a1");
    const WatchBrowse browse(
        fixture({inboxInProject, loose, header, todayLater, upRanked, upEarlier, anyP3, anyP2, someday}),
        today, Calendar::utc());
    struct Case {
        GtdList list;
        std::vector<QString> sections;
        std::vector<QString> rows;
    };
    const std::vector<Case> cases = {
        {GtdList::inbox, {"loose"}, {"inbox-p", "loose"}},
        {GtdList::today, {"loose"}, {"today-later"}},
        {GtdList::upcoming, {"loose"}, {"up-earlier", "up-ranked", "today-later"}},
        {GtdList::anytime, {"project-p2", "area-a2", "project-p3"}, {"any-p2", "any-p3"}},
        {GtdList::someday, {"area-a1"}, {"someday"}},
        {GtdList::waitingFor, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toRaw(c.list).toStdString());
        const WatchBrowsePage page = browse.list(c.list);
        EXPECT_EQ(sectionIds(page), c.sections);
        EXPECT_EQ(rowIds(page), c.rows);
        EXPECT_EQ(page.title, QString());
        EXPECT_EQ(page.moreOnPhone, 0);
    }
    const WatchBrowsePage inbox = browse.list(GtdList::inbox);
    EXPECT_EQ(inbox.sections[0].rows[0].context, (WatchRowContext{"Garden", "Home"}));
    const WatchBrowsePage upcoming = browse.list(GtdList::upcoming);
    EXPECT_EQ(upcoming.sections[0].rows[0].date,
              (WatchRowDate{WatchRowDate::Kind::start, today.addingDays(2)}));
    const WatchBrowsePage anytime = browse.list(GtdList::anytime);
    EXPECT_FALSE(anytime.sections[0].rows[0].context.has_value());
    EXPECT_EQ(anytime.sections[0].heading,
              WatchBrowseSection::Heading(WatchBrowseSection::ProjectHeading{"p2", "Taxes"}));
}

TEST(WatchBrowseTest, ListPageOfSeventyMembersShowsFiftyAndCountsTheRest) {
    std::vector<WatchTask> tasks;
    for (int i = 0; i < 70; ++i) {
        WatchTask t = task(qPrintable(QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0'))), i);
        t.isAnytime = true;
        t.projectId = ID<Project>(i < 40 ? "p2" : "p1");
        tasks.push_back(t);
    }
    const WatchBrowsePage page = WatchBrowse(fixture(tasks), today, Calendar::utc()).list(GtdList::anytime);
    EXPECT_EQ(sectionIds(page), (std::vector<QString>{"project-p2", "area-a1", "project-p1"}));
    EXPECT_EQ(page.rowIds().size(), 50u);
    EXPECT_EQ(page.moreOnPhone, 20);
}

TEST(WatchBrowsePageTest, EmptinessAndProjectRows) {
    WatchBrowseSection headingOnly{"a", WatchBrowseSection::AreaHeading{"a", "A"}, {}, {}};
    WatchBrowsePage page{"", {}, {}, {headingOnly, headingOnly}, 0, std::nullopt};
    EXPECT_TRUE(page.isEmpty());
    page.sections[1].loggedProjects = {{"p", "P", std::nullopt}};
    EXPECT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.rowIds().empty());
    EXPECT_TRUE((WatchRowContext{std::nullopt, std::nullopt}).isEmpty());
    EXPECT_FALSE((WatchRowContext{"", std::nullopt}).isEmpty());

    WatchProject p = project("p", "P");
    EXPECT_EQ(WatchProjectRow::of(p).completion, 0.0);
    p.tally = {8, 4, 1};
    const WatchProjectRow row = WatchProjectRow::of(p);
    EXPECT_EQ(row.completion, 0.5);
    EXPECT_EQ(row.outstanding, (OutstandingCount{4, 1}));
}
