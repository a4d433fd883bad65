/*
 * Checks which of the two columns the narrow layout puts on screen, and how pushes and view
 * switches change it. The answer comes from the view, its selection and the column remembered for
 * it. The tests set these on the fixture's store and read back compactColumn, shownItem and the
 * deferred content state. The wide layout appears as the contrast, where no column hides the
 * other.
 */
#include "NavigationFixture.h"

namespace vorlenk {
namespace {

class CompactColumnsTest : public test::NavigationFixture {
protected:
    void SetUp() override { nav().setCollapsesColumns(true); }
};

TEST_F(CompactColumnsTest, ColumnOfEachView) {
    // Remembered columns say content everywhere; only what the views hold decides.
    QHash<AppView, CompactColumn> remembered;
    for (AppView view : allAppViews)
        remembered.insert(view, CompactColumn::content);
    struct Case {
        AppView view;
        bool remember;
        CompactColumn expected;
    };
    const std::vector<Case> cases{
        {AppView::tags, true, CompactColumn::sidebar},        // nothing selected
        {AppView::review, true, CompactColumn::sidebar},      // nothing selected
        {AppView::collections, true, CompactColumn::sidebar}, // nothing selected
        {AppView::forecast, false, CompactColumn::content},   // content only
        {AppView::logbook, false, CompactColumn::content},    {AppView::trash, false, CompactColumn::content},
        {AppView::lists, false, CompactColumn::sidebar}, // always a selection, nothing remembered
        {AppView::lists, true, CompactColumn::content},
    };
    for (const Case& c : cases) {
        // The whole map is replaced for each case, so nothing remembered in one case reaches the
        // next.
        nav().setCompactColumns(c.remember ? remembered : QHash<AppView, CompactColumn>{});
        EXPECT_EQ(nav().compactColumn(c.view), c.expected) << toRaw(c.view).toStdString();
    }
    nav().setCompactColumns({{AppView::tags, CompactColumn::sidebar}});
    // With a tag selected, the tags view follows the remembered column: sidebar here, content once
    // the map says so.
    nav().selectTag(ID<Tag>("t"));
    EXPECT_EQ(nav().compactColumn(AppView::tags), CompactColumn::sidebar);
    nav().setCompactColumns(remembered);
    EXPECT_EQ(nav().compactColumn(AppView::tags), CompactColumn::content);
}

TEST_F(CompactColumnsTest, PushingInTheNarrowLayout) {
    EXPECT_EQ(nav().shownItem(), std::nullopt); // sidebar column on screen
    EXPECT_EQ(nav().currentItem(), list(GtdList::inbox));

    // Pushing nothing leaves the map empty, so the narrow layout stays on the sidebar.
    nav().push(std::nullopt);
    EXPECT_TRUE(nav().compactColumns().isEmpty());

    // The item already selected only moves to the content column.
    nav().push(list(GtdList::inbox));
    EXPECT_EQ(nav().compactColumn(), CompactColumn::content);
    EXPECT_EQ(nav().shownItem(), list(GtdList::inbox));
    // Going back to the sidebar first means the project push has to do both: select the project
    // and move to the content column.
    nav().setCompactColumn(CompactColumn::sidebar);
    nav().push(project("p"));
    EXPECT_EQ(nav().currentItem(), project("p"));
    EXPECT_EQ(nav().compactColumn(), CompactColumn::content);
}

TEST_F(CompactColumnsTest, PushingInTheWideLayout) {
    nav().setCollapsesColumns(false);
    nav().push(project("p"));
    EXPECT_EQ(nav().shownItem(), project("p"));
    // Here pushing nothing drops the selection stored for lists, and the shown item falls back to
    // the inbox.
    nav().push(std::nullopt);
    EXPECT_FALSE(nav().selections().contains(AppView::lists));
    EXPECT_EQ(nav().shownItem(), list(GtdList::inbox));
}

TEST_F(CompactColumnsTest, RememberingTheContentColumnEndsDeferredContent) {
    nav().show(AppView::tags);
    nav().selectTag(ID<Tag>("t"));
    nav().show(AppView::forecast);
    // Set while forecast is on screen, so returning to tags finds a selected tag but a remembered
    // sidebar. That pair is what defers the content.
    nav().setCompactColumns({{AppView::tags, CompactColumn::sidebar}});
    nav().show(AppView::tags);
    EXPECT_TRUE(nav().defersContent());
    EXPECT_TRUE(nav().revealContentIfSelected());
    EXPECT_FALSE(nav().defersContent());
    // Without a selection there is nothing to reveal, and the call reports false.
    nav().selectTag(std::nullopt);
    EXPECT_FALSE(nav().revealContentIfSelected());
}

TEST_F(CompactColumnsTest, KeepsColumn) {
    EXPECT_TRUE(nav().keepsColumn(CompactColumn::content)); // no switch yet
    nav().show(AppView::review);                            // sidebar → sidebar
    EXPECT_TRUE(nav().keepsColumn(CompactColumn::sidebar));
    EXPECT_FALSE(nav().keepsColumn(CompactColumn::content));
    // Review sat on its sidebar and forecast has content only, so this switch changes the column.
    nav().show(AppView::forecast);
    EXPECT_FALSE(nav().keepsColumn(CompactColumn::sidebar));
    // The last switch is still the same one; the wide layout alone makes the content column count
    // as kept.
    nav().setCollapsesColumns(false);
    EXPECT_TRUE(nav().keepsColumn(CompactColumn::content));
}

} // namespace
} // namespace vorlenk
