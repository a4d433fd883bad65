/*
 * Checks which rows the sidebar shows for a given workspace, filter, folding and focus, and what
 * each row carries: title, icon, count pill, height and selection. Tests change the store, the
 * navigation state or the display settings, then look rows up by key through the fixture. Store
 * writes are waited for, while navigation and density changes are mostly expected in the rows as
 * soon as the setter returns. The last two tests cover the fold's motion and row density, which
 * live outside the window and are therefore put back afterwards.
 */
#include "VorlenkUI/Sidebar/SidebarRows.h"

#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Sidebar/SidebarFixture.h"
#include "support/EventLoop.h"

namespace vorlenk::test {
namespace {

class SidebarRowsTest : public SidebarFixture {};

// These eight rows head the sidebar in every layout below, whatever the filter, folding or focus,
// so tests spell out only what comes after them.
const QStringList lists{
    QStringLiteral("list:inbox"),       QStringLiteral("gap:lists"),
    QStringLiteral("list:today"),       QStringLiteral("list:scheduled"),
    QStringLiteral("list:anytime"),     QStringLiteral("list:someday_maybe"),
    QStringLiteral("list:waiting_for"), QStringLiteral("list:delegated"),
};

// A filter ignores case and works on both levels. "KITCH" matches Kitchen, which keeps its area
// Home as parent while Garden drops out. "hom" matches Home, which keeps Kitchen although that
// name doesn't match. The band stays even when nothing else does.
TEST_F(SidebarRowsTest, ListsBandLooseProjectsAndAreasFollowFilterFoldingAndFocus) {
    const QString gardenKey = projectKey(garden);
    const QString kitchenKey = projectKey(kitchen);
    const QString homeKey = areaKey(home);
    // A filter that is absent and one that is open but empty are different inputs with the same
    // result, and so is one of spaces only. An active filter also overrides folding: "kit" shows
    // Kitchen inside a collapsed Home.
    const struct {
        const char* name;
        std::function<void()> setUp;
        std::optional<QString> filter;
        QStringList below;
    } cases[] = {
        {"everything", [] {}, std::nullopt, {QStringLiteral("band"), gardenKey, homeKey, kitchenKey}},
        {"an open empty filter", [] {}, QString(), {QStringLiteral("band"), gardenKey, homeKey, kitchenKey}},
        {"spaces filter nothing",
         [] {},
         QStringLiteral("   "),
         {QStringLiteral("band"), gardenKey, homeKey, kitchenKey}},
        {"a project's name keeps its area",
         [] {},
         QStringLiteral("KITCH"),
         {QStringLiteral("band"), homeKey, kitchenKey}},
        {"an area's name keeps all its projects",
         [] {},
         QStringLiteral("hom"),
         {QStringLiteral("band"), homeKey, kitchenKey}},
        {"a loose project's name", [] {}, QStringLiteral("gard"), {QStringLiteral("band"), gardenKey}},
        {"nothing matches", [] {}, QStringLiteral("zzz"), {QStringLiteral("band")}},
        {"a collapsed area hides its projects",
         [&] { navigation().setCollapsedAreas({home}); },
         std::nullopt,
         {QStringLiteral("band"), gardenKey, homeKey}},
        {"a filter shows a collapsed area's matches",
         [&] { navigation().setCollapsedAreas({home}); },
         QStringLiteral("kit"),
         {QStringLiteral("band"), homeKey, kitchenKey}},
        {"focus shows the heading and the area's projects",
         [&] { navigation().setFocusAreaId(home); },
         std::nullopt,
         {QStringLiteral("band"), QStringLiteral("focus:") + home.rawValue.toString(), kitchenKey}},
        {"a filter matching nothing under focus leaves the heading and a promote gap",
         [&] { navigation().setFocusAreaId(home); },
         QStringLiteral("zzz"),
         {QStringLiteral("band"), QStringLiteral("focus:") + home.rawValue.toString(),
          QStringLiteral("promote:") + home.rawValue.toString()}},
        {"a focused area the workspace lacks shows everything",
         [&] { navigation().setFocusAreaId(ID<Area>("gone")); },
         std::nullopt,
         {QStringLiteral("band"), gardenKey, homeKey, kitchenKey}},
    };
    for (const auto& c : cases) {
        // All cases share one sidebar, so folding and focus are cleared before each. This has to
        // come before setUp(), which would otherwise be undone. The filter needs no clearing, as
        // every case sets it.
        navigation().setCollapsedAreas({});
        navigation().setFocusAreaId(std::nullopt);
        c.setUp();
        sidebar->setFilter(c.filter);
        sidebar->refresh();
        EXPECT_EQ(keys(), lists + c.below) << c.name;
    }
}

// What ends an area depends on its state. Home has a project and is followed by a gap; Work is
// open and empty and ends in a promote row instead; Play is last and ends in neither. Once Work is
// collapsed, its promote row gives way to a plain gap.
TEST_F(SidebarRowsTest, AreasEndInAPromoteGapWhenEmptyAndInAGapUnlessLast) {
    published(
        [&] {
            // The order strings put Work before Play, and both sort after the fixture's Home.
            putArea("work", "Work", "0|b");
            putArea("play", "Play", "0|c");
            putProject("gig", "Gig", ID<Area>("play"), "0|a");
        },
        [&] {
            return store.project(ID<Project>("gig")).has_value() && store.area(ID<Area>("work")).has_value();
        });
    const QString work = QStringLiteral("area:work");
    const QStringList expanded{QStringLiteral("band"),
                               projectKey(garden),
                               areaKey(home),
                               projectKey(kitchen),
                               QStringLiteral("gap:") + home.rawValue.toString(),
                               work,
                               QStringLiteral("promote:work"),
                               QStringLiteral("area:play"),
                               QStringLiteral("project:gig")};
    EXPECT_EQ(keys(), lists + expanded);
    // No refresh follows: the rows have to be up to date as soon as the setter returns.
    navigation().setCollapsedAreas({ID<Area>("work")});
    const QStringList collapsed{QStringLiteral("band"),
                                projectKey(garden),
                                areaKey(home),
                                projectKey(kitchen),
                                QStringLiteral("gap:") + home.rawValue.toString(),
                                work,
                                QStringLiteral("gap:work"),
                                QStringLiteral("area:play"),
                                QStringLiteral("project:gig")};
    EXPECT_EQ(keys(), lists + collapsed);
    // One column at a time: no gaps between areas.
    navigation().setCollapsesColumns(true);
    // Both gaps were in the list just before, so their absence here comes from the column setting
    // alone.
    EXPECT_FALSE(keys().contains(QStringLiteral("gap:work")));
    EXPECT_FALSE(keys().contains(QStringLiteral("gap:") + home.rawValue.toString()));
}

TEST_F(SidebarRowsTest, RowsCarryTheirLabelsIconsPillsAndHeights) {
    published(
        [&] {
            // The empty names are stored as they are; the titles "New Area" and "New Project" come
            // from the row.
            Area untitled = putArea("blank", "", "0|z");
            Q_UNUSED(untitled);
            putProject("unnamed", "", std::nullopt, "0|b");
            TaskItem late = task("late");
            late.projectId = garden;
            late.isAnytime = true;
            // Two days before the fixture's 1 June 2024, which makes this open task overdue.
            late.dueDate = DayDate{2024, 5, 30};
            put(late);
            TaskItem done = task("done");
            done.projectId = garden;
            done.isAnytime = true;
            // A finished task counts towards the project's tally, and so its ring, but not towards
            // its pill.
            done.isCompleted = true;
            done.completedAt = at(2024, 5, 1);
            put(done);
        },
        [&] {
            // Three tasks in Garden: the fixture's "Dig the beds", the late one and the finished
            // one.
            return store.projectTally(garden).total == 3 &&
                   store.project(ID<Project>("unnamed")).has_value() &&
                   store.area(ID<Area>("blank")).has_value();
        });
    // Garden's segments overlap: the total of 2 is the open tasks, "Dig the beds" and the late
    // one, and the overdue 1 is one of those two. A count of zero gives no segment at all, as for
    // Delegated.
    const struct {
        QString key;
        QString title;
        QString identifier;
        std::vector<SidebarCountPill::Segment> pill;
        double normalHeight, compactHeight;
    } cases[] = {
        {QStringLiteral("list:inbox"),
         QStringLiteral("Inbox"),
         QStringLiteral("sidebar-inbox"),
         {{2, SidebarCountPill::Segment::Kind::total}},
         26,
         24},
        {QStringLiteral("list:delegated"),
         QStringLiteral("Delegated"),
         QStringLiteral("sidebar-delegated"),
         {},
         26,
         24},
        {projectKey(garden),
         QStringLiteral("Garden"),
         QStringLiteral("sidebar-project-") + garden.rawValue.toString(),
         {{1, SidebarCountPill::Segment::Kind::overdue}, {2, SidebarCountPill::Segment::Kind::total}},
         28,
         24},
        {QStringLiteral("project:unnamed"),
         QStringLiteral("New Project"),
         QStringLiteral("sidebar-project-unnamed"),
         {},
         28,
         24},
        {areaKey(home),
         QStringLiteral("Home"),
         QStringLiteral("sidebar-area-") + home.rawValue.toString(),
         {},
         32,
         28},
        {QStringLiteral("area:blank"),
         QStringLiteral("New Area"),
         QStringLiteral("sidebar-area-blank"),
         {},
         32,
         28},
    };
    // Density may change only the height, so title, identifier and pill are compared in both
    // rounds.
    for (RowDensity density : {RowDensity::normal, RowDensity::compact}) {
        setCurrentRowDensity(density);
        sidebar->refresh();
        for (const auto& c : cases) {
            const SidebarRow& r = row(c.key);
            EXPECT_EQ(r.title, c.title) << c.key.toStdString();
            EXPECT_EQ(r.identifier, c.identifier) << c.key.toStdString();
            EXPECT_EQ(r.pill.segments, c.pill) << c.key.toStdString();
            EXPECT_EQ(r.height, density == RowDensity::normal ? c.normalHeight : c.compactHeight)
                << c.key.toStdString();
        }
    }
    // Density is set by a free function, not on the fixture, so it would stay compact for whatever
    // runs next.
    setCurrentRowDensity(RowDensity::normal);
    // Garden: one of three tasks done, the project itself open.
    EXPECT_NEAR(row(projectKey(garden)).ringFraction, 1.0 / 3, 1e-9);
    EXPECT_FALSE(row(projectKey(garden)).ringCompleted);
    // The flag tells a placeholder title from a project that is really called "New Project".
    EXPECT_TRUE(row(QStringLiteral("project:unnamed")).untitled);
    EXPECT_EQ(row(areaKey(home)).glyph, Glyph::lucide(LucideIcon::packageOpen));
    navigation().setCollapsedAreas({home});
    // An open area and a folded one have different icons, and the row shows the new one without a
    // refresh.
    EXPECT_EQ(row(areaKey(home)).glyph, Glyph::lucide(LucideIcon::package));
    EXPECT_TRUE(row(areaKey(home)).collapsed);
    EXPECT_TRUE(row(areaKey(home)).ruleAbove);
}

// The row keeps the key "list:today" while its item, title and icon become the plan's. The list
// model matches rows by key, so a plan entering the slot changes a row instead of replacing it.
TEST_F(SidebarRowsTest, TheTodayRowStandsForTheActivePlanUnderTheSameKey) {
    published([&] {
        // The plan lists two tasks, which is where the pill's total of 2 comes from.
        putPlan("weekend", "Weekend", true, {ID<TaskItem>("6b0f4c1e-0000-4000-8000-000000000006"), dig});
    });
    const SidebarRow& today = row(QStringLiteral("list:today"));
    EXPECT_EQ(today.title, QStringLiteral("Weekend"));
    EXPECT_EQ(today.item, SidebarItem::plan(ID<Plan>("weekend")));
    EXPECT_EQ(today.identifier, QStringLiteral("sidebar-today"));
    EXPECT_EQ(today.pill.segments,
              (std::vector<SidebarCountPill::Segment>{{2, SidebarCountPill::Segment::Kind::total}}));
    EXPECT_EQ(today.glyph, Glyph::system(QStringLiteral("sparkles")));
}

TEST_F(SidebarRowsTest, SelectionFollowsTheShownItemAndCountsFollowTheWorkspace) {
    EXPECT_TRUE(row(QStringLiteral("list:inbox")).selected);
    navigation().select(SidebarItem::project(garden));
    EXPECT_TRUE(row(projectKey(garden)).selected);
    EXPECT_FALSE(row(QStringLiteral("list:inbox")).selected);

    // The fixture's Inbox has two tasks, "Call the bank" and "Water plants"; this one makes three.
    published([&] {
        TaskItem more = task("more");
        more.isInInbox = true;
        put(more);
    });
    EXPECT_EQ(row(QStringLiteral("list:inbox")).pill.segments,
              (std::vector<SidebarCountPill::Segment>{{3, SidebarCountPill::Segment::Kind::total}}));
}

TEST_F(SidebarRowsTest, AreaFocusNarrowsTheListCountsToTheArea) {
    published([&] {
        TaskItem chore = task("chore");
        chore.projectId = kitchen;
        chore.isInToday = true;
        put(chore);
    });
    // Today holds the fixture's "Pay rent" and the new chore. back() reads the total, which is the
    // last segment whether or not an overdue one stands before it.
    EXPECT_EQ(row(QStringLiteral("list:today")).pill.segments.back().value, 2);
    navigation().focusArea(home);
    // Only the chore belongs to Home, through its project Kitchen, so the count falls from 2 to 1.
    EXPECT_EQ(row(QStringLiteral("list:today")).pill.segments.back().value, 1);
    // The Inbox never takes the focus.
    EXPECT_EQ(row(QStringLiteral("list:inbox")).pill.segments.back().value, 2);
    // Unlike setting the focus id directly, focusArea() is also expected to make the area the
    // shown item, which selects its heading. Kitchen is no longer nested, as the heading takes the
    // place of the area's own row.
    EXPECT_EQ(navigation().shownItem(), SidebarItem::area(home));
    EXPECT_TRUE(row(QStringLiteral("focus:") + home.rawValue.toString()).selected);
    EXPECT_FALSE(row(projectKey(kitchen)).nested);
    navigation().exitAreaFocus();
    EXPECT_EQ(row(QStringLiteral("list:today")).pill.segments.back().value, 2);
    EXPECT_TRUE(row(projectKey(kitchen)).nested);
}

// Display settings are changed through static and free functions, so they outlast a test unless
// they are reset.
class SidebarMotionTest : public SidebarFixture {
public:
    void TearDown() override {
        // Both resets run while the sidebar still exists; the base class destroys it afterwards.
        DisplayAccessibility::setCurrent({});
        setCurrentRowDensity(RowDensity::normal);
        SidebarFixture::TearDown();
    }
    // Looks a value up by the role's name instead of its number. An unknown name would give 0,
    // which is Qt's display role, since key() falls back to a default value.
    QVariant role(const QString& key, const QByteArray& name) {
        const SidebarListModel& model = sidebar->rows();
        const int at = int(model.rows().size());
        for (int i = 0; i < at; ++i) {
            const QModelIndex index = model.index(i);
            if (model.data(index, SidebarListModel::keyRole).toString() == key)
                return model.data(index, model.roleNames().key(name));
        }
        // The test goes on after this but counts as failed. The invalid variant converts to 0, so
        // a missing row could otherwise pass for a faded one.
        ADD_FAILURE() << key.toStdString();
        return {};
    }
};

// Folding takes two steps. The row first stays in the list with its opacity at 0 and its offset at
// -4, and leaves only when the fold has ended, which needs the event loop to run.
TEST_F(SidebarMotionTest, AFoldingAreasProjectsFadeAndRiseUntilTheFoldEndsAndReducedMotionEndsItAtOnce) {
    const QString kitchenRow = projectKey(kitchen);
    EXPECT_DOUBLE_EQ(role(kitchenRow, "foldOpacity").toDouble(), 1);
    EXPECT_DOUBLE_EQ(role(kitchenRow, "foldOffset").toDouble(), 0);
    sidebar->toggleArea(areaKey(home), false);
    // Still there while the fold runs, on its way out.
    EXPECT_TRUE(keys().contains(kitchenRow));
    EXPECT_DOUBLE_EQ(role(kitchenRow, "foldOpacity").toDouble(), 0);
    EXPECT_DOUBLE_EQ(role(kitchenRow, "foldOffset").toDouble(), -4);
    EXPECT_TRUE(waitUntil([&] { return !keys().contains(kitchenRow); }));
    // Unfolding has nothing to wait for: the row is back at once with full opacity. Home is open
    // again, so the next toggle folds it.
    sidebar->toggleArea(areaKey(home), false);
    EXPECT_DOUBLE_EQ(role(kitchenRow, "foldOpacity").toDouble(), 1);

    DisplayAccessibility::setCurrent({.reduceMotion = true});
    // With reduced motion both durations are 0.
    EXPECT_EQ(InterfaceSettings::instance().fold(), 0);
    EXPECT_EQ(InterfaceSettings::instance().quick(), 0);
    sidebar->toggleArea(areaKey(home), false);
    // No waiting here, unlike the first fold: the row must be gone by the time toggleArea()
    // returns.
    EXPECT_FALSE(keys().contains(kitchenRow));
}

TEST_F(SidebarMotionTest, ANewRowDensityResizesEveryRowAtOnce) {
    int announced = 0;
    // The sidebar is the context object, so the connection ends when it is destroyed, which is
    // later than the end of this function.
    QObject::connect(&InterfaceSettings::instance(), &InterfaceSettings::densityChanged, sidebar.get(),
                     [&] { ++announced; });
    EXPECT_EQ(row(areaKey(home)).height, 32);
    setCurrentRowDensity(RowDensity::compact);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(InterfaceSettings::instance().compact());
    // Read without calling refresh(): the change of density alone must have resized the rows.
    EXPECT_EQ(row(areaKey(home)).height, 28);
    EXPECT_EQ(row(QStringLiteral("list:inbox")).height, 24);
    // Setting the same density again announces nothing.
    setCurrentRowDensity(RowDensity::compact);
    EXPECT_EQ(announced, 1);
    // Besides checking the way back, this leaves density at normal, so the call in TearDown()
    // changes nothing and announces nothing. The connection still exists then, but the counter it
    // captures does not.
    setCurrentRowDensity(RowDensity::normal);
    EXPECT_EQ(row(QStringLiteral("list:inbox")).height, 26);
}

} // namespace
} // namespace vorlenk::test
