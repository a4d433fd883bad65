/*
 * Checks that a column's keyboard focus and the store's focused column keep in step. The tests
 * build ColumnFocus objects over the fixture's store and the fake window, change one side and read
 * the other. Plain focus changes and the closing of an editor show at once. The refocus after an
 * edit and the focus after a reveal come later through the event loop, so those tests wait with
 * waitUntil.
 */
#include "VorlenkUI/Navigation/ColumnFocus.h"

#include "KeyboardWindow.h"
#include "NavigationFixture.h"

namespace vorlenk {
namespace {

class ColumnFocusTest : public test::NavigationFixture {
protected:
    test::KeyboardWindow window;
    // A fresh store shows the inbox of the lists view, so this is the page on screen and today is
    // a hidden one.
    const ViewPage inbox{AppView::lists, SidebarItem::list(GtdList::inbox)};
    const ViewPage today{AppView::lists, SidebarItem::list(GtdList::today)};
};

TEST_F(ColumnFocusTest, FocusAndTheFocusedColumnFollowEachOther) {
    ColumnFocus sidebar(nav(), nav(), window, inbox, KeyboardColumn::sidebar);
    ColumnFocus content(nav(), nav(), window, inbox, KeyboardColumn::content);
    sidebar.setFocused(true);
    EXPECT_EQ(nav().focusedColumn(), KeyboardColumn::sidebar);
    // The Vim "l" key names the content column: the content list takes focus.
    nav().setFocusedColumn(KeyboardColumn::content);
    EXPECT_TRUE(content.isFocused());
    // Losing focus changes nothing.
    content.setFocused(false);
    EXPECT_EQ(nav().focusedColumn(), KeyboardColumn::content);
}

TEST_F(ColumnFocusTest, AHiddenPageNeitherClaimsNorTakesFocus) {
    ColumnFocus hidden(nav(), nav(), window, today, KeyboardColumn::content);
    hidden.setFocused(true);
    // The hidden page was given focus, yet the store still has no focused column. The checks below
    // try the other direction: naming the content column does not focus the hidden page.
    EXPECT_FALSE(nav().focusedColumn());
    hidden.setFocused(false);
    nav().setFocusedColumn(KeyboardColumn::content);
    EXPECT_FALSE(hidden.isFocused());
}

TEST_F(ColumnFocusTest, ClosingTheEditorReturnsFocusToTheContentList) {
    struct Case {
        const char* name;
        bool collapses;
        bool attached;
        bool returns;
    };
    // Focus returns only in the wide layout with a keyboard attached. Collapsed columns or a
    // missing keyboard each leave the list unfocused.
    for (const Case& c : {Case{"wide", false, true, true}, Case{"narrow", true, true, false},
                          Case{"no keyboard", false, false, false}}) {
        nav().setCollapsesColumns(c.collapses);
        window.attached = c.attached;
        // The editor is open before the ColumnFocus exists and closes after, so the object sees
        // just the closing.
        nav().setExpandedTaskId(ID<TaskItem>("t"));
        ColumnFocus content(nav(), nav(), window, std::nullopt, KeyboardColumn::content);
        nav().setExpandedTaskId(std::nullopt);
        EXPECT_EQ(content.isFocused(), c.returns) << c.name;
    }
}

TEST_F(ColumnFocusTest, AfterEditingFocusLeavesAndComesBack) {
    ColumnFocus content(nav(), nav(), window, today, KeyboardColumn::content);
    content.setFocused(true);
    content.setEditing(true);
    content.setEditing(false);
    EXPECT_TRUE(content.isRefocusPending());
    int changes = 0;
    // Connected once the edit is over, while the list still has focus. The two changes are then
    // focus going off and coming back on.
    QObject::connect(&content, &ColumnFocus::isFocusedChanged, [&] { ++changes; });
    ASSERT_TRUE(test::waitUntil([&] { return changes == 2; }));
    EXPECT_TRUE(content.isFocused());
    EXPECT_FALSE(content.isRefocusPending());
}

// Return ends one new task's edit and Ctrl+N opens the next within the refocus pauses: the list must not
// take the keyboard from the new title, or the letters typed then are lost.
TEST_F(ColumnFocusTest, AnEditorOpenedBeforeTheRefocusKeepsTheKeyboard) {
    for (const bool editingAgain : {true, false}) {
        SCOPED_TRACE(editingAgain ? "editing again" : "an editor expanded");
        // Both passes share one store, so the id expanded in the first must be cleared before the
        // second.
        nav().setExpandedTaskId(std::nullopt);
        ColumnFocus content(nav(), nav(), window, today, KeyboardColumn::content);
        content.setFocused(true);
        content.setEditing(true);
        content.setEditing(false);
        ASSERT_TRUE(content.isRefocusPending());
        // With focus already off, a refocus that went ahead would show up as a change from the
        // count of 0.
        content.setFocused(false);
        nav().setExpandedTaskId(ID<TaskItem>("next"));
        // The second pass leaves editing off, so the expanded task alone has to stop the refocus.
        if (editingAgain)
            content.setEditing(true);
        int changes = 0;
        QObject::connect(&content, &ColumnFocus::isFocusedChanged, [&] { ++changes; });
        // Waiting for the pending flag to drop matters: before that, zero changes would prove
        // nothing.
        ASSERT_TRUE(test::waitUntil([&] { return !content.isRefocusPending(); }));
        EXPECT_EQ(changes, 0);
        EXPECT_FALSE(content.isFocused());
    }
}

TEST_F(ColumnFocusTest, ARevealFocusesTheContentListOnTheNextTurn) {
    ColumnFocus content(nav(), nav(), window, std::nullopt, KeyboardColumn::content);
    ColumnFocus sidebar(nav(), nav(), window, std::nullopt, KeyboardColumn::sidebar);
    nav().reveal(ID<TaskItem>("t"), SidebarItem::list(GtdList::anytime), std::nullopt);
    EXPECT_FALSE(content.isFocused());
    ASSERT_TRUE(test::waitUntil([&] { return content.isFocused(); }));
    // Neither object is tied to a page, so the column alone decides which of them the reveal
    // focuses.
    EXPECT_FALSE(sidebar.isFocused());
    EXPECT_EQ(nav().focusedColumn(), KeyboardColumn::content);
}

} // namespace
} // namespace vorlenk
