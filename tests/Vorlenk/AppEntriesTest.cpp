/*
 * Drives the application through the ways other programs reach it: text handed to
 * servicesProvider(), requests to presenter() to show the main window, and activities given to
 * continueActivity(). A new ephemeral application is built for each test, but the cases of one
 * table share it, so the loops hide the panel or the window before each case while the navigation
 * state carries over from one case to the next. Results are read from the quick-entry panel's
 * model, the visibility of the windows and the navigation store.
 */
#include "Vorlenk/AppEnvironment.h"
#include "VorlenkUI/Shell/HandoffActivity.h"
#include "support/EventLoop.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The ways into the running application from outside (selected text, presenting the window, continued
// activities), over the application as main() builds it, with folders of the test's own.
class AppEntriesTest : public ::testing::Test {
public:
    TempDir dir;
    // Members are built in the order they are declared and destroyed in reverse: the paths need
    // dir, the application needs the paths, and the application is gone before the folder under it
    // is.
    AppServices::Locations locations{dir.file(QStringLiteral("data")),
                                     dir.file(QStringLiteral("config/defaults.json")),
                                     dir.file(QStringLiteral("config/ephemeral.json"))};
    std::unique_ptr<AppEnvironment> app = std::make_unique<AppEnvironment>(
        AppServices::make({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")}, locations));
};

TEST_F(AppEntriesTest, SelectedTextOpensQuickEntryWithItsFirstLineAndNotes) {
    const struct {
        const char* name;
        std::optional<QString> selection;
        std::optional<QString> error;
        QString text;
        std::optional<QString> notes;
    } cases[] = {
        {"one line", "Call mum", {}, "Call mum", {}},
        {"three lines", "Call mum\nabout Sunday\nbring cake", {}, "Call mum", "about Sunday\nbring cake"},
        {"blank lines first", "\n\n \t Call mum \t\nabout Sunday", {}, "Call mum", "about Sunday"},
        {"only blanks", " \n\t\n ", "Select some text to add to Vorlenk.", {}, {}},
        {"empty", "", "Select some text to add to Vorlenk.", {}, {}},
        {"no text at all", std::nullopt, "Select some text to add to Vorlenk.", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel opened by the previous case would still be visible and make a refused
        // selection look accepted.
        app->quickEntry().hide();
        EXPECT_EQ(app->servicesProvider().addText(c.selection), c.error);
        EXPECT_EQ(app->quickEntry().isVisible(), !c.error.has_value());
        if (c.error)
            continue;
        EXPECT_EQ(app->quickEntry().model().text(), c.text);
        // In "blank lines first" the empty lines are dropped, the first line with text is trimmed
        // to "Call mum", and what follows it becomes the notes. A single line leaves the notes
        // unset rather than empty.
        EXPECT_EQ(app->quickEntry().model().prefillNotes(), c.notes);
    }
    // Nothing is saved until the panel is committed.
    EXPECT_TRUE(app->services().store().tasksIn(GtdList::inbox).empty());
}

TEST_F(AppEntriesTest, WithoutTheApplicationTheTextIsLoggedAndNothingOpens) {
    LogCapture log;
    const ServicesProvider early(nullptr);
    EXPECT_EQ(early.addText(QStringLiteral("Call mum")), std::nullopt);
    EXPECT_EQ(
        log.containing(QStringLiteral("Add to Vorlenk invoked before the app environment was ready")).size(),
        1);
    // A blank selection is refused before the missing application matters, so the user gets the
    // message even here, while usable text above gives no error and is only logged.
    EXPECT_EQ(early.addText(QStringLiteral("  ")), QStringLiteral("Select some text to add to Vorlenk."));
}

TEST_F(AppEntriesTest, PresentingBringsTheMainWindowForwardAndSkipsThePanel) {
    QQuickWindow* window = app->window().window();
    // Only the quick-entry panel is up: it is no main window, so the main window opens again.
    app->window().window()->hide();
    app->quickEntry().show();
    ASSERT_TRUE(app->quickEntry().isVisible());
    // The result tells whether there was a main window to bring forward. The visible panel must
    // not count, or presentMainWindow() would leave the user without the window.
    EXPECT_FALSE(app->presenter().bringMainWindowForward());
    app->presenter().presentMainWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(app->presenter().bringMainWindowForward());
    app->quickEntry().hide();
}

TEST_F(AppEntriesTest, AContinuedActivityOfOursOpensItsPlaceAndBringsTheWindowForward) {
    const QString type = HandoffActivity::type();
    const struct {
        const char* name;
        UserActivity activity;
        bool handled;
        AppView view;
        std::optional<SidebarItem> item;
    } cases[] = {
        {"the Logbook", {type, "Logbook", {{"route", "vorlenk://open/logbook"}}}, true, AppView::logbook, {}},
        {"Today",
         {type, "Today", {{"route", "vorlenk://open/list/today"}}},
         true,
         AppView::lists,
         SidebarItem::list(GtdList::today)},
        // Ours without a usable route: the window still comes forward, nothing else moves.
        {"no route",
         {type, "Today", {{"route", "https://example.com/"}}},
         true,
         AppView::lists,
         SidebarItem::list(GtdList::today)},
        {"another program's",
         {"org.example.browse", "", {{"route", "vorlenk://open/logbook"}}},
         false,
         AppView::lists,
         SidebarItem::list(GtdList::today)},
    };
    // The order of the cases matters: "Today" moves the navigation to the Today list, and the two
    // cases after it expect to find it still there because they must not navigate.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app->window().window()->hide();
        EXPECT_EQ(app->continueActivity(c.activity), c.handled);
        // Hidden just before, the window can be visible only if this activity showed it; a refused
        // one has to leave it hidden.
        EXPECT_EQ(app->window().window()->isVisible(), c.handled);
        EXPECT_EQ(app->stores().navigation().shownView(), c.view);
        if (c.item) {
            EXPECT_EQ(app->stores().navigation().currentItem(), c.item);
        }
    }
}

} // namespace
} // namespace vorlenk::test
