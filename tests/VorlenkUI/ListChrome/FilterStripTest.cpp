/*
 * Pins down the rules behind the filter strip that need neither a store nor a window: remembered
 * widths, the choice between titles and glyphs, the fields a pick writes, and the wording of the
 * summary. The width cache and the last available width are static and shared by the whole
 * process, so the tests that touch them use a fixture that resets both. The remaining tests pass
 * everything in as arguments and can run in any order. Widths travel as a pair, the full row first
 * and the glyph row second.
 */
#include "VorlenkUI/ListChrome/FilterStripMetrics.h"
#include "VorlenkUI/ListChrome/FilterSummaryLine.h"
#include "VorlenkUI/ListChrome/FiltersToolbarModel.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

using Metrics = FilterStripMetrics;

// Tag and container stay empty and grouping stays off, so two keys made here differ just by view
// title and by whether Clear Filters shows.
Metrics::Key key(const char* view, bool clear = false) {
    return {QString::fromUtf8(view), QString(), QString(), false, clear};
}

// Resets on both sides: before, so that widths left by an earlier test cannot satisfy a check, and
// after, so that later tests in the same process do not start with these widths.
class FilterStripMetricsTest : public ::testing::Test {
protected:
    void SetUp() override { Metrics::resetForTesting(); }
    void TearDown() override { Metrics::resetForTesting(); }
};

TEST_F(FilterStripMetricsTest, OnlyCompletePairsReachTheSharedCacheAndARepeatedWidthWritesNothing) {
    // Stands for one bar's own map, which holds a width until its partner arrives.
    Metrics::Measured first;
    // A zero never completes a pair.
    EXPECT_TRUE(Metrics::record(Metrics::Field::full, key("All"), 0.5, first));
    // The result tells whether something was written; a zero is refused, and the pair stays
    // incomplete.
    EXPECT_FALSE(Metrics::record(Metrics::Field::glyphs, key("All"), 0, first));
    EXPECT_FALSE(Metrics::cache().contains(key("All")));
    // With nothing in the cache the lookup falls back to the bar's own half pair.
    EXPECT_EQ(Metrics::widths(key("All"), first), (Metrics::Widths{0.5, 0}));
    // The same width twice: the second report writes nothing.
    EXPECT_TRUE(Metrics::record(Metrics::Field::full, key("All"), 480, first));
    EXPECT_FALSE(Metrics::record(Metrics::Field::full, key("All"), 480, first));
    EXPECT_TRUE(Metrics::record(Metrics::Field::glyphs, key("All"), 300, first));
    // The later 480 has replaced the first 0.5, and the glyph width completed the pair, which is
    // what moved it into the cache.
    EXPECT_EQ(Metrics::cache().value(key("All")), (Metrics::Widths{480, 300}));
    // A second bar with the same content finds both widths at once; another content is unknown.
    const Metrics::Measured second;
    // This bar's own map is empty, so the widths can come only from the cache.
    EXPECT_EQ(Metrics::widths(key("All"), second), (Metrics::Widths{480, 300}));
    EXPECT_EQ(Metrics::widths(key("All", true), second), (Metrics::Widths{}));
    // The cache wins over a bar's own map.
    Metrics::Measured stale{{key("All"), Metrics::Widths{10, 0}}};
    EXPECT_EQ(Metrics::widths(key("All"), stale), (Metrics::Widths{480, 300}));
}

// Each variant changes exactly one field of the base. If comparison skipped a field, strips with
// different content would share one measured width.
TEST_F(FilterStripMetricsTest, KeysDifferInEveryFieldAndTheLastWidthIsShared) {
    const Metrics::Key base{QStringLiteral("All"), QStringLiteral("Work"), QStringLiteral("Garden"), true,
                            false};
    Metrics::Key tag = base, container = base, grouping = base, clear = base, view = base;
    view.view = QStringLiteral("Remaining");
    tag.tag = QString();
    container.container = QStringLiteral("Life");
    grouping.showsGrouping = false;
    clear.showsClear = true;
    for (const Metrics::Key& other : {view, tag, container, grouping, clear})
        EXPECT_NE(base, other);
    // Equal keys must give equal hashes, or a hashed lookup would miss a pair already stored under
    // the same content.
    EXPECT_EQ(qHash(base), qHash(Metrics::Key(base)));
    EXPECT_EQ(Metrics::lastAvailableWidth(), 0);
    Metrics::setLastAvailableWidth(612);
    EXPECT_EQ(Metrics::lastAvailableWidth(), 612);
}

// By these rows, glyphs are used only when the full width rounded up does not fit and the glyph
// width plus a reserve does not fit either. With 300 for the glyphs, the reserve is 72 on plain
// pages (372) and 108 on grouping pages (408).
TEST(FiltersToolbarRulesTest, TogglesDropTheirTitlesOnlyWhenNeitherRowFits) {
    struct Case {
        const char* name;
        double available;
        Metrics::Widths widths;
        bool grouping;
        bool glyphsOnly;
    };
    // At 499.5 the full row wants 500 and does not fit, yet 499.5 is above 372, so titles stay and
    // truncate. At 350 the space is below 372, but 349.2 rounds up to 350 and fits, so titles stay
    // again; at 349.9 both tests fail and glyphs take over. A zero for the space or the widths
    // means unknown and keeps the titles.
    const Case cases[] = {
        {"nothing measured", 200, {0, 0}, false, false},
        {"no width yet", 0, {499.2, 300}, false, false},
        {"full row fits", 500, {499.2, 300}, false, false},
        {"full row rounded up wants 500", 499.5, {499.2, 300}, false, false},
        {"glyph row and reserve fit, titles truncate", 372, {499.2, 300}, false, false},
        {"just below the reserve", 371.9, {499.2, 300}, false, true},
        {"grouping page needs a larger reserve", 407.9, {499.2, 300}, true, true},
        {"grouping page boundary", 408, {499.2, 300}, true, false},
        {"narrow row fits from its rounded width", 350, {349.2, 300}, false, false},
        {"narrow row below its rounded width", 349.9, {349.2, 300}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FiltersToolbarModel::showsGlyphsOnly(c.available, c.widths, c.grouping), c.glyphsOnly);
    }
}

// Grouping pages are the ones that get the larger reserve tested above. No selection, a list and a
// plan are not among them.
TEST(FiltersToolbarRulesTest, GroupingPagesAndTheTagPickersSwitchOff) {
    EXPECT_FALSE(FiltersToolbarModel::isGroupingPage(std::nullopt));
    EXPECT_FALSE(FiltersToolbarModel::isGroupingPage(SidebarItem::list(GtdList::today)));
    EXPECT_FALSE(FiltersToolbarModel::isGroupingPage(SidebarItem::plan(ID<Plan>("pl"))));
    EXPECT_TRUE(FiltersToolbarModel::isGroupingPage(SidebarItem::project(ID<Project>("p"))));
    EXPECT_TRUE(FiltersToolbarModel::isGroupingPage(SidebarItem::area(ID<Area>("a"))));
    EXPECT_TRUE(FiltersToolbarModel::isGroupingPage(SidebarItem::tag(ID<Tag>("t"))));
    EXPECT_TRUE(FiltersToolbarModel::isGroupingPage(SidebarItem::collection(ID<TaskCollection>("c"))));

    // It takes both conditions, the Tags page and a selected tag; the next two lines each drop one
    // and leave the picker enabled.
    EXPECT_TRUE(FiltersToolbarModel::tagPickerDisabled(AppView::tags, ID<Tag>("t")));
    EXPECT_FALSE(FiltersToolbarModel::tagPickerDisabled(AppView::tags, std::nullopt));
    EXPECT_FALSE(FiltersToolbarModel::tagPickerDisabled(AppView::lists, ID<Tag>("t")));
}

TEST(FiltersToolbarRulesTest, ViewTitlesAndContainerPicksWriteTheRightFields) {
    EXPECT_EQ(FiltersToolbarModel::viewTitle(ViewFilter::all), QStringLiteral("All"));
    // The title differs from the enumerator's name, so it cannot be derived from it.
    EXPECT_EQ(FiltersToolbarModel::viewTitle(ViewFilter::available), QStringLiteral("Actionable"));
    EXPECT_EQ(FiltersToolbarModel::viewTitle(ViewFilter::remaining), QStringLiteral("Remaining"));
    EXPECT_EQ(FiltersToolbarModel::viewTitle(ViewFilter::otherPeople), QStringLiteral("Other People"));
    EXPECT_EQ(FiltersToolbarModel::viewTitle(ViewFilter::completed), QStringLiteral("Completed"));

    // Sets area and project together, so that each pick below has to clear the one it does not
    // set.
    ListFilters both;
    both.flaggedOnly = true;
    both.areaId = ID<Area>("life");
    both.projectId = ID<Project>("garden");
    const ListFilters project =
        FiltersToolbarModel::withContainer(both, ContainerFilter::project(ID<Project>("office")));
    EXPECT_EQ(project.projectId, ID<Project>("office"));
    EXPECT_FALSE(project.areaId);
    // Filters outside the container pair pass through a pick unchanged.
    EXPECT_TRUE(project.flaggedOnly);
    const ListFilters area = FiltersToolbarModel::withContainer(both, ContainerFilter::area(ID<Area>("job")));
    EXPECT_EQ(area.areaId, ID<Area>("job"));
    EXPECT_FALSE(area.projectId);
    // No container clears both fields, which is how Anywhere is applied.
    const ListFilters anywhere = FiltersToolbarModel::withContainer(both, std::nullopt);
    EXPECT_FALSE(anywhere.areaId);
    EXPECT_FALSE(anywhere.projectId);

    // With both fields set the project wins over the area.
    EXPECT_EQ(FiltersToolbarModel::containerSelection(both), ContainerFilter::project(ID<Project>("garden")));
    EXPECT_EQ(FiltersToolbarModel::containerSelection(area), ContainerFilter::area(ID<Area>("job")));
    EXPECT_FALSE(FiltersToolbarModel::containerSelection(anywhere));
    // The picker list's values read back as the same choice; anything else is anywhere.
    for (const std::optional<ContainerFilter>& choice :
         {std::optional<ContainerFilter>(), std::optional(ContainerFilter::area(ID<Area>("job"))),
          std::optional(ContainerFilter::project(ID<Project>("garden")))})
        EXPECT_EQ(ContainerFilter::fromVariant(ContainerFilter::toVariant(choice)), choice);
    // A known prefix with no id behind it counts as no choice, and so does an unknown prefix on
    // the next line.
    EXPECT_FALSE(ContainerFilter::fromVariant(QStringLiteral("area:")));
    EXPECT_FALSE(ContainerFilter::fromVariant(QStringLiteral("tag:work")));
}

TEST(FilterSummaryLineTest, SingularPluralAndTheLocalesDigitGrouping) {
    const QStringList parts{QStringLiteral("flagged"), QStringLiteral("tag: Work")};
    // The sentence leaves out the number, which is formatted on its own; the count passed in only
    // selects "task is" or "tasks are". The parts are joined in the order given.
    EXPECT_EQ(FilterSummaryLine::sentence(1, parts),
              QStringLiteral("task is hidden by applied filters (flagged, tag: Work)"));
    EXPECT_EQ(FilterSummaryLine::sentence(2, parts),
              QStringLiteral("tasks are hidden by applied filters (flagged, tag: Work)"));
    EXPECT_EQ(FilterSummaryLine::sentence(3, {QStringLiteral("overdue")}),
              QStringLiteral("tasks are hidden by applied filters (overdue)"));
    // The locale is passed in, so the result does not depend on the machine running the test.
    EXPECT_EQ(FilterSummaryLine::number(1234, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("1,234"));
    EXPECT_EQ(FilterSummaryLine::number(1234, QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("1.234"));
    EXPECT_EQ(FilterSummaryLine::number(3, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("3"));
}

} // namespace
} // namespace vorlenk::test
