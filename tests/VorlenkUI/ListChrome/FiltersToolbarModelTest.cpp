/*
 * Drives the filter bar's model against a seeded store and a real navigation object. The model is
 * bound to one page, but the open picker, the filters and the grouping setting live in the
 * navigation, so several bars on the same window see each other's changes. Row widths go to a
 * cache shared by the bars. Tests select a page and let it settle before they build a bar, then
 * toggle a picker open, pick a row by its index and read the outcome from both the bar and the
 * navigation.
 */
#include "VorlenkUI/ListChrome/FiltersToolbarModel.h"

#include "VorlenkUI/Design/Picker/PickerList.h"
#include "VorlenkUI/ListChrome/ContainerChoices.h"
#include "VorlenkUI/ListChrome/ListChromeFixture.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"

namespace vorlenk::test {
namespace {

// The two pages give bars for a plain list and for a grouping page. Building a bar for a page does
// not select it; that is done through the navigation.
class FiltersToolbarModelTest : public ListChromeFixture {
public:
    const ViewPage inbox{AppView::lists, SidebarItem::list(GtdList::inbox)};
    const ViewPage garden{AppView::lists, SidebarItem::project(ID<Project>("garden"))};

    // Selecting alone is not enough for tests that read the page's tasks, so the wait is part of
    // the helper.
    void showInbox() {
        navigation.select(SidebarItem::list(GtdList::inbox));
        settle(0);
    }

    // Turns entries into comparable text: "|" marks the start of a group and each indent level
    // adds two spaces. An area that starts a group reads "|Life", and its project at indent 1
    // reads "  Garden".
    static QStringList titles(const std::vector<PickerListEntry>& entries) {
        QStringList out;
        for (const PickerListEntry& entry : entries)
            out << QStringLiteral("%1%2%3").arg(entry.startsGroup ? QStringLiteral("|") : QString(),
                                                QString(entry.indent * 2, u' '), entry.title);
        return out;
    }
    // A null list gives an empty result, so a picker that did not open shows up as a failed
    // comparison and not as a crash.
    static QStringList listTitles(const PickerList* list) {
        QStringList out;
        for (int row = 0; list && row < list->rowCount(); ++row)
            out << list->data(list->index(row), PickerList::TitleRole).toString();
        return out;
    }
};

// Projects without an area come before the areas, each area is followed by its own projects, and
// Anywhere leads even when nothing is allowed.
TEST_F(FiltersToolbarModelTest, ContainerChoicesOfferProjectsOnlyUnderTheirAllowedAreas) {
    const QString anywhere = QStringLiteral("Anywhere");
    struct Case {
        const char* name;
        QSet<ID<Project>> projects;
        QSet<ID<Area>> areas;
        QStringList titles;
    };
    // When Garden and Office are allowed but only the Job area is, Garden disappears with its area
    // Life and is not moved to the loose projects.
    const Case cases[] = {
        {"nothing allowed", {}, {}, {anywhere}},
        {"everything",
         {ID<Project>("garden"), ID<Project>("loose"), ID<Project>("office")},
         {ID<Area>("life"), ID<Area>("job")},
         {anywhere, "|Loose", "|Life", "  Garden", "|Job", "  Office"}},
        {"a project whose area is not allowed",
         {ID<Project>("garden"), ID<Project>("office")},
         {ID<Area>("job")},
         {anywhere, "|Job", "  Office"}},
        {"areas alone, first one starts a group", {}, {ID<Area>("life")}, {anywhere, "|Life"}},
        {"loose project only", {ID<Project>("loose")}, {}, {anywhere, "|Loose"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PickerListEntry> entries =
            ContainerChoices::entries(store, c.projects, c.areas, anywhere);
        EXPECT_EQ(titles(entries), c.titles);
        EXPECT_EQ(entries.front().value, QVariant(QString()));
    }
}

TEST_F(FiltersToolbarModelTest, OnePickerPerWindowAndAClosingPickerLeavesAnotherKindOpen) {
    showInbox();
    FiltersToolbarModel bar(inbox, actions, navigation);
    PresentationStore& presentation = navigation.presentation();
    bar.togglePicker(QStringLiteral("tag"));
    EXPECT_EQ(bar.openPickerName(), QStringLiteral("tag"));
    ASSERT_NE(bar.pickerList(), nullptr);
    EXPECT_EQ(bar.pickerList()->label(), QStringLiteral("Tag"));
    // Opening the view picker closes the tag picker; closing it leaves none open.
    bar.togglePicker(QStringLiteral("view"));
    // The kind is read from the shared presentation and the name from the bar, so the two views of
    // the same state are checked against each other.
    EXPECT_EQ(presentation.openFilterPicker(), FilterPickerKind::view);
    EXPECT_EQ(bar.openPickerName(), QStringLiteral("view"));
    EXPECT_EQ(listTitles(bar.pickerList()),
              (QStringList{"All", "Actionable", "Remaining", "Other People", "Completed"}));
    bar.togglePicker(QStringLiteral("view"));
    EXPECT_FALSE(presentation.openFilterPicker());
    EXPECT_EQ(bar.pickerList(), nullptr);
    // The tag picker's list dismissed after the container picker opened meanwhile: that one stays.
    bar.togglePicker(QStringLiteral("tag"));
    // Kept just to compare addresses afterwards; it is not dereferenced once another picker has
    // opened.
    PickerList* tagList = bar.pickerList();
    // Set directly on the presentation, past the bar, so that the bar has to follow a change it
    // did not make.
    presentation.setOpenFilterPicker(FilterPickerKind::container);
    // Closing names the kind it means. A late dismissal of the tag list must therefore not shut
    // the container picker that has taken its place.
    bar.closePicker(QStringLiteral("tag"));
    EXPECT_EQ(presentation.openFilterPicker(), FilterPickerKind::container);
    EXPECT_NE(bar.pickerList(), tagList);
}

// Both bars read the same open picker, but the navigation shows the Inbox, so the Garden bar must
// report none. Otherwise one toggle would open a list on both pages.
TEST_F(FiltersToolbarModelTest, APageOffScreenShowsItsPickersClosed) {
    showInbox();
    FiltersToolbarModel onScreen(inbox, actions, navigation);
    FiltersToolbarModel offScreen(garden, actions, navigation);
    onScreen.togglePicker(QStringLiteral("container"));
    EXPECT_EQ(onScreen.openPickerName(), QStringLiteral("container"));
    EXPECT_EQ(offScreen.openPickerName(), QString());
    EXPECT_EQ(offScreen.pickerList(), nullptr);
}

TEST_F(FiltersToolbarModelTest, APickClosesThePickerBeforeItIsApplied) {
    showInbox();
    FiltersToolbarModel bar(inbox, actions, navigation);
    // Starts out set, so the check below also fails if the signal never arrives; it is emptied
    // only when the handler runs with the picker already closed.
    std::optional<FilterPickerKind> openWhenApplied{FilterPickerKind::view};
    // The bar is the context object, so the connection ends with it.
    QObject::connect(&navigation.foldChanges(), &FoldChanges::filtersChanged, &bar,
                     [&] { openWhenApplied = navigation.presentation().openFilterPicker(); });
    bar.togglePicker(QStringLiteral("view"));
    ASSERT_NE(bar.pickerList(), nullptr);
    // Rows count from zero: All, Actionable, Remaining, so 2 picks Remaining.
    bar.pickerList()->pick(2);
    EXPECT_FALSE(openWhenApplied);
    EXPECT_EQ(navigation.filters().viewFilter, ViewFilter::remaining);
    EXPECT_EQ(bar.viewTitle(), QStringLiteral("Remaining"));
    EXPECT_TRUE(bar.viewOn());
}

TEST_F(FiltersToolbarModelTest, TagPickerOffersOnlyTagsThePagesTasksCarryAndKeepsTheChosenOne) {
    showInbox();
    FiltersToolbarModel bar(inbox, actions, navigation);
    bar.togglePicker(QStringLiteral("tag"));
    ASSERT_NE(bar.pickerList(), nullptr);
    // Store order (by name): Home, Work; Work shows its own colour.
    EXPECT_EQ(listTitles(bar.pickerList()), (QStringList{"Any Tag", "Home", "Work"}));
    // Row 2 is Work, because Any Tag takes row 0 and pushes the tags down by one.
    EXPECT_EQ(bar.pickerList()->data(bar.pickerList()->index(2), PickerList::DotRole).value<QColor>(),
              QColor(QStringLiteral("#FF0000")));
    bar.pickerList()->pick(2);
    EXPECT_EQ(navigation.filters().tagIds, QSet<ID<Tag>>{ID<Tag>("work")});
    EXPECT_EQ(bar.tagTitle(), QStringLiteral("Work"));
    EXPECT_TRUE(bar.tagOn());
    // Flagged on top: only a carries a tag (Work); Home goes, the chosen Work stays.
    bar.setFlagged(true);
    // Copies the current filters and clears just the tag, so flagged stays on and the next list is
    // narrowed by flagged alone.
    navigation.setFilters([&] {
        ListFilters f = navigation.filters();
        f.setTagId(std::nullopt);
        return f;
    }());
    // The earlier pick closed the picker, so this toggle opens it again and the list is built for
    // the current filters.
    bar.togglePicker(QStringLiteral("tag"));
    EXPECT_EQ(listTitles(bar.pickerList()), (QStringList{"Any Tag", "Work"}));
    // Any Tag clears the tag filter.
    bar.pickerList()->pick(0);
    EXPECT_TRUE(navigation.filters().tagIds.isEmpty());
    EXPECT_EQ(bar.tagTitle(), QStringLiteral("Any Tag"));
    EXPECT_FALSE(bar.tagOn());
}

TEST_F(FiltersToolbarModelTest, ContainerPicksReplaceEachOtherAndAGoneProjectShowsAnywhere) {
    navigation.select(SidebarItem::list(GtdList::anytime));
    settle(0);
    // The Anytime list is used because its tasks bring in both areas and their projects, giving
    // the picker something to switch between.
    const ViewPage anytime{AppView::lists, SidebarItem::list(GtdList::anytime)};
    FiltersToolbarModel bar(anytime, actions, navigation);
    bar.togglePicker(QStringLiteral("container"));
    ASSERT_NE(bar.pickerList(), nullptr);
    EXPECT_EQ(listTitles(bar.pickerList()), (QStringList{"Anywhere", "Life", "Garden", "Job", "Office"}));
    // Row 1 is the area Life. The indices follow the list above: Anywhere 0, Life 1, Garden 2, Job
    // 3, Office 4.
    bar.pickerList()->pick(1);
    EXPECT_EQ(navigation.filters().areaId, ID<Area>("life"));
    EXPECT_EQ(bar.containerTitle(), QStringLiteral("Life"));
    bar.togglePicker(QStringLiteral("container"));
    bar.pickerList()->pick(4);
    EXPECT_EQ(navigation.filters().projectId, ID<Project>("office"));
    // Picking Office has to clear the area set by the pick before it, or both limits would apply
    // together.
    EXPECT_FALSE(navigation.filters().areaId);
    EXPECT_EQ(bar.containerTitle(), QStringLiteral("Office"));
    EXPECT_TRUE(bar.containerOn());
    bar.togglePicker(QStringLiteral("container"));
    bar.pickerList()->pick(0);
    EXPECT_FALSE(navigation.filters().areaId);
    EXPECT_FALSE(navigation.filters().projectId);
    EXPECT_EQ(bar.containerTitle(), QStringLiteral("Anywhere"));
    // A project the store does not have: Anywhere and off, even with an area set as well.
    ListFilters gone;
    // The unknown project takes precedence over the valid area, so the title must not fall back to
    // Life.
    gone.projectId = ID<Project>("nowhere");
    gone.areaId = ID<Area>("life");
    navigation.setFilters(gone);
    EXPECT_EQ(bar.containerTitle(), QStringLiteral("Anywhere"));
    EXPECT_FALSE(bar.containerOn());
    // The key follows the title shown, not the raw filter, so the strip is measured for what it
    // displays.
    EXPECT_EQ(bar.stripKey().container, QString());
}

TEST_F(FiltersToolbarModelTest, SummaryCountsWhatTheFiltersHideAndClearFiltersBringsItBack) {
    showInbox();
    FiltersToolbarModel bar(inbox, actions, navigation);
    EXPECT_FALSE(bar.hasSummary());
    EXPECT_FALSE(bar.showsClear());
    bar.setFlagged(true);
    EXPECT_TRUE(bar.flaggedOn());
    EXPECT_TRUE(bar.showsClear());
    ASSERT_TRUE(bar.hasSummary());
    // Three of the Inbox's tasks are not flagged and are therefore hidden.
    EXPECT_EQ(bar.summaryNumber(), QStringLiteral("3"));
    EXPECT_EQ(bar.summarySentence(), QStringLiteral("tasks are hidden by applied filters (flagged)"));
    // Switched off first, so that the next count and sentence describe overdue alone and not the
    // two filters combined.
    bar.setFlagged(false);
    bar.setOverdue(true);
    EXPECT_EQ(bar.summaryNumber(), QStringLiteral("3"));
    EXPECT_EQ(bar.summarySentence(), QStringLiteral("tasks are hidden by applied filters (overdue)"));
    // The window shows one column at a time: no line even though tasks are hidden.
    navigation.setCollapsesColumns(true);
    EXPECT_FALSE(bar.hasSummary());
    // The line returns without the filters being touched, so the column mode only suppresses it.
    navigation.setCollapsesColumns(false);
    EXPECT_TRUE(bar.hasSummary());
    bar.clearFilters();
    // Compares the whole set of filters, so one left behind by the clearing would fail here.
    EXPECT_EQ(navigation.filters(), ListFilters::none());
    EXPECT_FALSE(bar.hasSummary());
    EXPECT_FALSE(bar.showsClear());
}

// Relies on the shared cache holding no pair for this key at the start, since a known pair would
// end measuring before the first report.
TEST_F(FiltersToolbarModelTest, TheKeyFollowsTheContentAndMeasuringStopsOnceAPairIsKnown) {
    navigation.select(SidebarItem::project(ID<Project>("garden")));
    settle(0);
    FiltersToolbarModel bar(garden, actions, navigation);
    EXPECT_TRUE(bar.showsGrouping());
    EXPECT_EQ(bar.stripKey(), (FilterStripMetrics::Key{"All", "", "", true, false}));
    EXPECT_TRUE(bar.measuring());
    // Identifies the content being measured; each width report has to hand it back so that it can
    // be matched to that content.
    const int first = bar.measureKey();
    // The flag tells the rows apart: false reports the full row, true the glyph row. Half a pair
    // keeps measuring on.
    bar.recordWidth(first, false, 499.2);
    EXPECT_TRUE(bar.measuring());
    bar.recordWidth(first, true, 300);
    EXPECT_FALSE(bar.measuring());
    // Garden is a grouping page, so its limit is 300 plus a reserve of 108. At 407 neither that
    // nor the full row's 500 fits, while 408 just meets the limit and brings the titles back.
    bar.reportAvailableWidth(407);
    EXPECT_TRUE(bar.glyphsOnly());
    EXPECT_EQ(FilterStripMetrics::lastAvailableWidth(), 407);
    bar.reportAvailableWidth(408);
    EXPECT_FALSE(bar.glyphsOnly());
    // Flagged brings Clear Filters: another key, measured anew; a report under the old key is ignored
    // for it.
    bar.setFlagged(true);
    EXPECT_TRUE(bar.stripKey().showsClear);
    EXPECT_NE(bar.measureKey(), first);
    EXPECT_TRUE(bar.measuring());
    // Such a late report can arrive after the content has changed. Taken for the current key, it
    // would credit a strip with Clear Filters with the width of one without it.
    bar.recordWidth(first, false, 900);
    EXPECT_FALSE(FilterStripMetrics::cache().contains(bar.stripKey()));
    // A new bar starts from the last width any bar reported, and finds the first key's pair.
    bar.setFlagged(false);
    // With flagged off the content equals the first key again, so this bar needs no measuring of
    // its own.
    FiltersToolbarModel second(garden, actions, navigation);
    EXPECT_EQ(second.availableWidth(), 408);
    EXPECT_FALSE(second.measuring());
}

TEST_F(FiltersToolbarModelTest, GroupByStatusIsOneSettingOfTheWindow) {
    showInbox();
    FiltersToolbarModel list(inbox, actions, navigation);
    FiltersToolbarModel project(garden, actions, navigation);
    EXPECT_FALSE(list.showsGrouping());
    EXPECT_TRUE(project.showsGrouping());
    // Set through the project's bar and read back through the list's bar, which does not show the
    // toggle but still reports the shared value.
    project.setGrouped(true);
    EXPECT_TRUE(navigation.gtdStatusGrouped());
    EXPECT_TRUE(list.grouped());
    // The change must also schedule a save, or the setting would apply without being written out.
    EXPECT_TRUE(navigation.persistScheduled());
}

} // namespace
} // namespace vorlenk::test
