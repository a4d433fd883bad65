/*
 * Runs the application's own object graph over a temporary folder and hands it selected text, as a
 * desktop service would. addText() answers with nothing when it has accepted the text, or with the
 * message for the user; accepted text opens the quick-entry panel prefilled, and saving is left to
 * the panel. The last test checks that the presenter doesn't take that panel for a main window.
 */
#include "Vorlenk/AppEnvironment.h"
#include "support/EventLoop.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The application as main() builds it, over folders of the test's own.
class ServicesProviderTest : public ::testing::Test {
public:
    TempDir dir;
    // Members are built from top to bottom and destroyed in reverse, so the folder exists before
    // the paths are made and outlasts the application that uses them.
    AppServices::Locations locations{dir.file(QStringLiteral("data")),
                                     dir.file(QStringLiteral("config/defaults.json")),
                                     dir.file(QStringLiteral("config/ephemeral.json"))};
    std::unique_ptr<AppEnvironment> app = std::make_unique<AppEnvironment>(
        AppServices::make({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")}, locations));
};

TEST_F(ServicesProviderTest, SelectedTextOpensQuickEntryWithItsFirstLineAndNotes) {
    // The first line with anything in it becomes the title, trimmed, and what follows becomes the
    // notes: "\n\n \t Call mum \t\nabout Sunday" gives "Call mum" and "about Sunday". A single
    // line gives no notes at all, which the optional keeps apart from empty ones.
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
        // Without this the panel of an accepted case would still be up when a refused one checks
        // that nothing opened.
        app->quickEntry().hide();
        EXPECT_EQ(app->servicesProvider().addText(c.selection), c.error);
        EXPECT_EQ(app->quickEntry().isVisible(), !c.error.has_value());
        if (c.error)
            continue;
        EXPECT_EQ(app->quickEntry().model().text(), c.text);
        EXPECT_EQ(app->quickEntry().model().prefillNotes(), c.notes);
    }
    // Nothing is saved until the panel is committed.
    EXPECT_TRUE(app->services().store().tasksIn(GtdList::inbox).empty());
}

TEST_F(ServicesProviderTest, WithoutTheApplicationTheTextIsLoggedAndNothingOpens) {
    LogCapture log;
    const ServicesProvider early(nullptr);
    // A missing application is no error to the caller: the answer is the same as for accepted
    // text, and only the log tells.
    EXPECT_EQ(early.addText(QStringLiteral("Call mum")), std::nullopt);
    EXPECT_EQ(
        log.containing(QStringLiteral("Add to Vorlenk invoked before the app environment was ready")).size(),
        1);
    // Blank text gets its message even with no application to open.
    EXPECT_EQ(early.addText(QStringLiteral("  ")), QStringLiteral("Select some text to add to Vorlenk."));
}

TEST_F(ServicesProviderTest, PresentingBringsTheMainWindowForwardAndSkipsThePanel) {
    // The pointer is kept to show that presenting brings back this same window.
    QQuickWindow* window = app->window().window();
    // Only the quick-entry panel is up: it is no main window, so the main window opens again.
    app->window().window()->hide();
    app->quickEntry().show();
    ASSERT_TRUE(app->quickEntry().isVisible());
    // A visible panel doesn't count, so the answer is false until presentMainWindow() has shown
    // the window; the same call then gives true.
    EXPECT_FALSE(app->presenter().bringMainWindowForward());
    app->presenter().presentMainWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(app->presenter().bringMainWindowForward());
    app->quickEntry().hide();
}

} // namespace
} // namespace vorlenk::test
