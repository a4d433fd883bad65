/*
 * Checks the weekly review queue at three levels: the store that orders projects by how soon they
 * are due, and the sidebar and bar models that draw it. The queue is derived from each project's
 * last review and interval, narrowed by the focused area and the upcoming switch held in the
 * navigation state. The selected id lives apart from the queue, so it can outlast its project's
 * place there until something moves it on. Marking a project writes to the database, and the new
 * order is read once the store has published the change.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/LogbookReview/LogbookReviewFixture.h"
#include "VorlenkUI/LogbookReview/ReviewBarModel.h"
#include "VorlenkUI/LogbookReview/ReviewSidebarModel.h"
#include "support/StoreCaughtUp.h"

#include <QSignalSpy>

namespace vorlenk::test {
namespace {

// The review queue, in page order: never reviewed "Alpha" (na) and "Beta" (nb); overdue od; due soon ds;
// this week tw; and, only with upcoming shown, up. od sits in the area Home, the area Away holds nothing.
// The logged project lg never takes part.
class ReviewStoreTest : public LogbookReviewFixture {
public:
    // Being static, the ids can be used by the lambdas in seed() that capture nothing, such as the
    // one that puts od into an area.
    static inline const ID<Area> home{"home"};
    static inline const ID<Area> away{"away"};

    void seed() override {
        for (const auto& [id, name] : {std::pair{home, "Home"}, std::pair{away, "Away"}}) {
            Area area;
            area.id = id;
            area.name = QString::fromUtf8(name);
            area.createdAt = area.updatedAt = at(2024, 1, 1);
            put(area);
        }
        // The edit runs after the shared fields are set and before the project is stored, so it
        // can add an area or a logged state in the same write. Left out, it is an empty function
        // and is skipped.
        const auto reviewed = [&](const char* id, const char* name, std::optional<QDateTime> last,
                                  qint64 interval, const std::function<void(Project&)>& edit = {}) {
            Project p = project(id);
            p.name = QString::fromUtf8(name);
            p.lastReviewedAt = std::move(last);
            p.reviewInterval = interval;
            if (edit)
                edit(p);
            put(p);
        };
        // Beta is stored before Alpha, so the expected order na, nb cannot come from the order of
        // insertion.
        reviewed("nb", "Beta", std::nullopt, 7);
        reviewed("na", "Alpha", std::nullopt, 7);
        // Due dates are the last review plus the interval in days. Seen from 1 June: od fell due
        // on 27 May, ds falls due on 3 June, tw on 8 June, and up, with thirty days, on 1 July.
        // That puts the four into overdue, due soon, this week and upcoming.
        reviewed("od", "Overdue", at(2024, 5, 20), 7, [](Project& p) { p.areaId = home; });
        reviewed("ds", "Soon", at(2024, 5, 27, 12), 7);
        reviewed("tw", "Week", at(2024, 6, 1, 9), 7);
        reviewed("up", "Later", at(2024, 6, 1, 9), 30);
        // This project was never reviewed either, so only its logged state keeps it out of the
        // first group.
        reviewed("lg", "Logged", std::nullopt, 7,
                 [](Project& p) { p.isCompleted = true, p.isLogged = true, p.completedAt = at(2024, 5, 1); });
    }

    // Gives the stored id whether or not the project is in the queue. review.selectedProject(), by
    // contrast, is empty for a project outside it.
    std::optional<QString> selected() const {
        const std::optional<ID<Project>> id = review.selectedProjectId();
        return id ? std::optional(id->rawValue) : std::nullopt;
    }
    // A null id clears the selection.
    void select(const char* id) { review.select(id ? std::optional(ID<Project>(id)) : std::nullopt); }
};

TEST_F(ReviewStoreTest, RowsPutEachGroupsHeaderBeforeItsProjects) {
    const struct {
        bool upcoming;
        QStringList rows;
    } cases[] = {
        {false,
         {"header-neverReviewed", "na", "nb", "header-overdue", "od", "header-dueSoon", "ds",
          "header-thisWeek", "tw"}},
        {true,
         {"header-neverReviewed", "na", "nb", "header-overdue", "od", "header-dueSoon", "ds",
          "header-thisWeek", "tw", "header-upcoming", "up"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upcoming);
        review.setShowsUpcoming(c.upcoming);
        const std::vector<ReviewRowItem> rows = review.rows();
        EXPECT_EQ(itemIds(rows), c.rows);
        QStringList projects;
        for (const ReviewRowItem& row : rows) {
            if (const ReviewRowItem::Header* header = row.headerValue()) {
                // Only the never reviewed group has two projects, na and nb; the others hold one
                // each.
                EXPECT_EQ(header->count, header->group == ReviewGroup::neverReviewed ? 2 : 1);
            } else {
                // The id is empty for headers, so it may be dereferenced only in this branch.
                projects << row.projectId()->rawValue;
            }
            EXPECT_EQ(row.isHeader(), !row.projectId());
        }
        EXPECT_EQ(ids(review.projects()), projects);
        EXPECT_FALSE(review.isEmpty());
        EXPECT_FALSE(review.isAllUpToDate());
        EXPECT_FALSE(review.hasOnlyUpcoming());
    }
    EXPECT_EQ(review.groupOf(ID<Project>("ds")), ReviewGroup::dueSoon);
    EXPECT_EQ(review.groupOf(ID<Project>("lg")), std::nullopt);
}

TEST_F(ReviewStoreTest, StepsMoveThroughTheQueueWithoutWrapping) {
    // A selection outside the queue is treated like none at all: a forward step then enters at the
    // first project and a backward step at the last. That holds for up, which is hidden here, and
    // for the logged lg. From inside the queue a step past either end is refused.
    const struct {
        const char* name;
        const char* from;
        qsizetype offset;
        std::optional<QString> to; // none: the step is not offered and changes nothing
    } cases[] = {
        {"next of the middle", "od", 1, "ds"},
        {"previous of the middle", "od", -1, "nb"},
        {"two ahead", "na", 2, "od"},
        {"previous of the first", "na", -1, std::nullopt},
        {"next of the last", "tw", 1, std::nullopt},
        {"next with nothing selected", nullptr, 1, "na"},
        {"previous with nothing selected", nullptr, -1, "tw"},
        {"next of a project outside the queue", "up", 1, "na"},
        {"previous of a project outside the queue", "lg", -1, "tw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        select(c.from);
        EXPECT_EQ(review.canStep(c.offset), c.to.has_value());
        if (c.offset == 1) {
            EXPECT_EQ(review.canSelectNext(), c.to.has_value());
        }
        if (c.offset == -1) {
            EXPECT_EQ(review.canSelectPrevious(), c.to.has_value());
        }
        review.step(c.offset);
        // A refused step leaves the selection where it was, so the expected value falls back to
        // the starting project.
        EXPECT_EQ(selected(), c.to ? c.to : (c.from ? std::optional<QString>(c.from) : std::nullopt));
    }
    select("od");
    review.selectNext();
    EXPECT_EQ(selected(), QStringLiteral("ds"));
    review.selectPrevious();
    EXPECT_EQ(selected(), QStringLiteral("od"));
}

TEST_F(ReviewStoreTest, AnEmptyQueueOffersNothingAndClearsTheSelection) {
    // The selection is made before the area changes, so that a project no longer in the queue is
    // still selected when the area becomes empty.
    select("na");
    navigation.focusArea(away);
    EXPECT_TRUE(review.rows().empty());
    EXPECT_TRUE(review.isEmpty());
    EXPECT_TRUE(review.isAllUpToDate());
    EXPECT_FALSE(review.hasOnlyUpcoming());
    for (qsizetype offset : {-1, 0, 1})
        EXPECT_FALSE(review.neighbour(offset)) << offset;
    EXPECT_FALSE(review.canSelectNext());
    EXPECT_FALSE(review.canSelectPrevious());
    EXPECT_FALSE(review.selectedProject()) << "a project outside the focused area is not in the queue";
    // With no project to move to, the selection is cleared rather than left on na.
    review.ensureSelection();
    EXPECT_EQ(selected(), std::nullopt);
}

TEST_F(ReviewStoreTest, AFocusedAreaKeepsOnlyItsProjects) {
    select("na");
    navigation.focusArea(home);
    EXPECT_EQ(ids(review.projects()), QStringList{"od"});
    EXPECT_FALSE(review.selectedProject());
    review.ensureSelection();
    EXPECT_EQ(selected(), QStringLiteral("od"));
    // A second call changes nothing, because od is now in the queue.
    review.ensureSelection();
    EXPECT_EQ(selected(), QStringLiteral("od"));
}

TEST_F(ReviewStoreTest, MarkingMovesOnToTheProjectThatFollowed) {
    // A mark now with a seven-day interval puts the project into this week's group, after tw.
    const struct {
        const char* name;
        const char* marked;
        const char* after;
    } cases[] = {
        {"last of the queue", "tw", "tw"},
        {"overdue", "od", "ds"},
        {"never reviewed, staying in the queue at a new place", "na", "nb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The follower has to be the one from the queue before the mark. Once marked, na sits in
        // this week's group near the end, and its neighbours there are no longer nb.
        select(c.marked);
        published([&] { review.markReviewed(); });
        EXPECT_EQ(store.project(ID<Project>(c.marked))->lastReviewedAt, clock->now());
        EXPECT_EQ(selected(), QString::fromUtf8(c.after));
    }
    // Only the first two places are compared. The three marked projects carry the same review
    // time, so they are checked by group and not by their order.
    EXPECT_EQ(ids(review.projects()).mid(0, 2), (QStringList{"nb", "ds"}));
    for (const char* id : {"tw", "od", "na"})
        EXPECT_EQ(review.groupOf(ID<Project>(id)), ReviewGroup::thisWeek) << id;
}

TEST_F(ReviewStoreTest, MarkingNeedsASelectedProject) {
    const auto unchanged = [&] {
        const qint64 version = store.snapshotVersion();
        review.markReviewed();
        // Waits until the store has taken in what the database holds; otherwise a write still on
        // its way would go unnoticed by the version check. The assertion returns from this lambda
        // alone, not from the test.
        ASSERT_TRUE(storeCaughtUp(store, *database));
        EXPECT_EQ(store.snapshotVersion(), version);
        for (const Project& project : store.snapshot().projects)
            EXPECT_NE(project.lastReviewedAt, clock->now()) << project.id.rawValue.toStdString();
    };
    select(nullptr);
    unchanged();
    // The review page's selection can hold a sidebar item that is not a project. It then counts as
    // no selected project, and marking does nothing.
    navigation.pageSelection(AppView::review).setItem(SidebarItem::list(GtdList::inbox));
    EXPECT_EQ(selected(), std::nullopt);
    unchanged();

    // A project named directly is selected, then marked.
    published([&] { review.markReviewed(ID<Project>("ds")); });
    EXPECT_EQ(store.project(ID<Project>("ds"))->lastReviewedAt, clock->now());
    EXPECT_EQ(selected(), QStringLiteral("tw"));
}

TEST_F(ReviewStoreTest, TheUpcomingSwitchMovesASelectionThatLeftTheQueue) {
    // With upcoming projects hidden again, up has no place in the queue and the selection goes to
    // the first project. A selection that is still in the queue stays, and an empty one stays
    // empty.
    review.setShowsUpcoming(true);
    select("up");
    review.setShowsUpcoming(false);
    EXPECT_FALSE(navigation.showsUpcomingReviews());
    EXPECT_EQ(selected(), QStringLiteral("na"));

    review.setShowsUpcoming(true);
    select("ds");
    review.setShowsUpcoming(false);
    EXPECT_EQ(selected(), QStringLiteral("ds")) << "still in the queue";

    select(nullptr);
    review.setShowsUpcoming(true);
    review.setShowsUpcoming(false);
    EXPECT_EQ(selected(), std::nullopt);
    EXPECT_FALSE(review.showsUpcoming());
}

TEST_F(ReviewStoreTest, OnlyUpcomingProjectsLeaveTheQueueUpToDate) {
    review.setShowsUpcoming(true);
    for (const char* id : {"na", "nb", "od", "ds", "tw"}) {
        // The longer interval is set first, then the mark moves the last review to now. Together
        // they put the next review thirty days ahead, so each of the five joins up in the upcoming
        // group.
        published([&] { actions.projects().setReviewInterval(30, ID<Project>(id)); });
        published([&] { actions.selection().markReviewed(ID<Project>(id)); });
    }
    EXPECT_TRUE(review.isAllUpToDate());
    EXPECT_TRUE(review.hasOnlyUpcoming());
    EXPECT_FALSE(review.isEmpty());
    EXPECT_EQ(review.rows().front().id(), QStringLiteral("header-upcoming"));
    EXPECT_EQ(review.relativeDate(*store.project(ID<Project>("tw"))),
              (ReviewRelativeDate{ReviewRelativeDate::InDays{30}}));
    // Hiding the upcoming group empties the queue, and "only upcoming" then turns false: it speaks
    // of projects that are shown.
    review.setShowsUpcoming(false);
    EXPECT_TRUE(review.isEmpty());
    EXPECT_FALSE(review.hasOnlyUpcoming());
}

TEST_F(ReviewStoreTest, ChangesOfTheQueueOrSelectionAreTold) {
    int told = 0;
    QObject::connect(&review, &ReviewStore::changed, [&] { ++told; });
    select("na");
    // The signal may come more than once for a single change, so the test asks for at least one
    // and resets the counter before each step.
    EXPECT_GE(told, 1);
    told = 0;
    review.setShowsUpcoming(true);
    EXPECT_GE(told, 1);
    told = 0;
    navigation.focusArea(home);
    EXPECT_GE(told, 1);
    told = 0;
    published([&] { actions.selection().markReviewed(ID<Project>("od")); });
    EXPECT_GE(told, 1);
}

TEST_F(ReviewStoreTest, TheSidebarDrawsTheQueueAsTintedBlocks) {
    navigation.show(AppView::review);
    // Building the model while its page is on screen is enough to select the first project; nobody
    // calls ensureSelection here.
    ReviewSidebarModel sidebar(review);
    // Shown with nothing selected: the first project is.
    EXPECT_EQ(selected(), QStringLiteral("na"));
    const KeyedRows& rows = sidebar.rows();
    EXPECT_EQ(rows.ids(), itemIds(review.rows()));
    // Each group is one block: the header rounds the top corners, the last project rounds the
    // bottom ones, and a gap stands above each header but the first. The spoken text joins project
    // name, group title and due date. The wait counts full days, so tw, due on 8 June at 9:00,
    // reads "In 6 days" because slightly less than seven days remain.
    const struct {
        const char* id;
        const char* identifier;
        const char* spoken;
        double gap, top, bottom;
        bool selected;
    } cases[] = {
        {"header-neverReviewed", "review-header-neverReviewed", "Never Reviewed, 2", 0, 5, 0, false},
        {"na", "review-row-na", "Alpha, Never Reviewed, Never reviewed", 0, 0, 0, true},
        {"nb", "review-row-nb", "Beta, Never Reviewed, Never reviewed", 0, 0, 5, false},
        {"header-overdue", "review-header-overdue", "Overdue, 1", 13, 5, 0, false},
        {"od", "review-row-od", "Overdue, Overdue, 5 days ago", 0, 0, 5, false},
        {"tw", "review-row-tw", "Week, This Week, In 6 days", 0, 0, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const int at = rows.indexOf(QString::fromUtf8(c.id));
        ASSERT_GE(at, 0);
        const QVariantMap& line = rows.lines()[size_t(at)].values;
        EXPECT_EQ(line.value("identifier").toString(), QString::fromUtf8(c.identifier));
        EXPECT_EQ(line.value("accessibleName").toString(), QString::fromUtf8(c.spoken));
        EXPECT_EQ(line.value("gap").toDouble(), c.gap);
        EXPECT_EQ(line.value("topRadius").toDouble(), c.top);
        EXPECT_EQ(line.value("bottomRadius").toDouble(), c.bottom);
        EXPECT_EQ(line.value("selected").toBool(), c.selected);
    }
    // A header has no progress value at all, which differs from a project without tasks, whose
    // progress is zero.
    EXPECT_EQ(rows.lines()[0].values.value("fraction"), QVariant());
    EXPECT_EQ(rows.lines()[1].values.value("fraction").toDouble(), 0.0) << "no tasks: no progress";

    // Headers take no selection; up and down step through the projects.
    sidebar.choose(QStringLiteral("header-overdue"));
    EXPECT_EQ(selected(), QStringLiteral("na"));
    sidebar.choose(QStringLiteral("od"));
    EXPECT_EQ(selected(), QStringLiteral("od"));
    sidebar.move(1);
    EXPECT_EQ(selected(), QStringLiteral("ds"));
    // Two steps back lead from ds over od to nb. The header between od and nb takes no step of its
    // own.
    sidebar.move(-1);
    sidebar.move(-1);
    EXPECT_EQ(selected(), QStringLiteral("nb"));

    // The context menu marks its own row's project and moves on from it.
    published([&] { sidebar.markReviewed(QStringLiteral("ds")); });
    EXPECT_EQ(store.project(ID<Project>("ds"))->lastReviewedAt, clock->now());
    // The selection stood on nb before the menu was used. It lands on tw because that project
    // followed ds, the one marked.
    EXPECT_EQ(selected(), QStringLiteral("tw"));
    EXPECT_FALSE(sidebar.upToDateShown());
    EXPECT_FALSE(sidebar.emptyShown());

    // An empty queue shows the empty state; coming back to the page, a selection that left the queue
    // gives way, and so it does when the queue changes while the page is on screen.
    navigation.focusArea(away);
    navigation.show(AppView::review);
    EXPECT_EQ(navigation.focusAreaId(), away);
    EXPECT_TRUE(sidebar.emptyShown());
    EXPECT_EQ(sidebar.rows().count(), 0);
    EXPECT_EQ(selected(), std::nullopt);
    // Leaving the area refills the queue while the page is on screen, and the sidebar itself
    // selects the first project again.
    navigation.exitAreaFocus();
    EXPECT_EQ(selected(), QStringLiteral("na"));
    sidebar.setShowsUpcoming(true);
    EXPECT_TRUE(sidebar.showsUpcoming());
    EXPECT_EQ(sidebar.rows().ids().last(), QStringLiteral("up"));
}

TEST_F(ReviewStoreTest, TheBarTellsTheLastReviewAndStepsThroughTheQueue) {
    navigation.show(AppView::review);
    ReviewBarModel bar(review);
    // The expected colour gets its opacity through the same call with the same number. QColor
    // stores channels as integers, so this avoids comparing differently rounded values.
    const auto tinted = [](QColor colour) {
        colour.setAlphaF(0.14f);
        return colour;
    };
    // With no project shown both directions are still offered, because a step from outside the
    // queue enters it at one end. The tints are those of the project's group, at low opacity.
    const struct {
        const char* selected;
        bool shown;
        const char* text;
        QColor tint;
        bool previous, next;
    } cases[] = {
        {nullptr, false, "", Qt::transparent, true, true},
        {"na", true, "Never reviewed", tinted(QColor(0xAF, 0x52, 0xDE)), false, true},
        {"od", true, "Last reviewed 12 days ago", tinted(QColor(0xFF, 0x3B, 0x30)), true, true},
        {"tw", true, "Last reviewed today", tinted(QColor(0x34, 0xC7, 0x59)), true, false},
        // Not in the queue while upcoming projects are hidden: nothing to review.
        {"up", false, "", Qt::transparent, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected ? c.selected : "nothing");
        select(c.selected);
        EXPECT_EQ(bar.shown(), c.shown);
        // The queue holds projects: without one shown, the content column says there is nothing to review.
        EXPECT_EQ(bar.contentEmptyShown(), !c.shown);
        EXPECT_EQ(bar.lastReviewedText(), QString::fromUtf8(c.text));
        EXPECT_EQ(bar.tint(), c.tint);
        EXPECT_EQ(bar.canSelectPrevious(), c.previous);
        EXPECT_EQ(bar.canSelectNext(), c.next);
    }
    select("od");
    bar.selectNext();
    EXPECT_EQ(selected(), QStringLiteral("ds"));
    bar.selectPrevious();
    EXPECT_EQ(selected(), QStringLiteral("od"));
    // After the mark the bar already speaks of the next project: ds was last reviewed on 27 May,
    // five days before 1 June.
    published([&] { bar.markReviewed(); });
    EXPECT_EQ(store.project(ID<Project>("od"))->lastReviewedAt, clock->now());
    EXPECT_EQ(selected(), QStringLiteral("ds"));
    EXPECT_EQ(bar.lastReviewedText(), QStringLiteral("Last reviewed 5 days ago"));
}

// Off the Review page the bar does not follow the queue; shown again, it says what a bar made then says.
TEST_F(ReviewStoreTest, TheBarOffItsPageWaitsAndShownAgainEqualsOneMadeAfresh) {
    navigation.show(AppView::review);
    ReviewBarModel bar(review);
    select("na");
    const auto same = [&](const ReviewBarModel& fresh) {
        EXPECT_EQ(bar.shown(), fresh.shown());
        EXPECT_EQ(bar.contentEmptyShown(), fresh.contentEmptyShown());
        EXPECT_EQ(bar.lastReviewedText(), fresh.lastReviewedText());
        EXPECT_EQ(bar.tint(), fresh.tint());
        EXPECT_EQ(bar.canSelectPrevious(), fresh.canSelectPrevious());
        EXPECT_EQ(bar.canSelectNext(), fresh.canSelectNext());
    };
    // The cases run in order on the same bar, each starting from the state the previous one left.
    // The second therefore reviews the project that the first selected.
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"another project selected", [&] { select("tw"); }},
        {"the selected project reviewed",
         [&] { published([&] { review.markReviewed(ID<Project>("tw")); }); }},
        {"nothing selected", [&] { select(nullptr); }},
        {"the upcoming shown", [&] { navigation.setShowsUpcomingReviews(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.show(AppView::lists);
        // The spy is created after the page has been left, so a signal caused by leaving would not
        // be counted. The zero below then belongs to the change alone.
        QSignalSpy changes(&bar, &ReviewBarModel::changed);
        c.change();
        EXPECT_EQ(changes.count(), 0);
        navigation.show(AppView::review);
        // The bar to compare with is built only now, after the change and the return to the page,
        // so it reads the current state from scratch.
        same(ReviewBarModel(review));
    }
}

} // namespace
} // namespace vorlenk::test
