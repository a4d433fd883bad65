/*
 * Checks how raw build information becomes the text of the About panel, and when an update check
 * may start. The first test feeds info maps through BuildInfo::fromInfo and compares the static
 * text functions with a panel built from the same input. The second puts a model over a
 * default-made SelfUpdater, which reports itself unavailable, and expects a refusal. The last
 * builds the menus from hooks and follows the update entry from its place in Help to the hook it
 * runs.
 */
#include "ShellFixture.h"
#include "VorlenkUI/Shell/AboutAndUpdates/AboutPanelModel.h"
#include "VorlenkUI/Shell/AboutAndUpdates/CheckForUpdatesModel.h"
#include "VorlenkUI/Shell/Menus/AppCommands.h"

namespace vorlenk::test {
namespace {

TEST(AboutPanelModel, TheVersionLineCarriesTheBuildTextBesideTheVersion) {
    const QVariantMap none;
    const struct {
        const char* name;
        QString version;
        QVariantMap info;
        // No value means that neither key gave usable text, and the version line then has no
        // parentheses.
        std::optional<QString> buildText;
        QString line;
    } cases[] = {
        {"build and commit",
         "0.1.0",
         {{"CFBundleVersion", "42"}, {"VorlenkBuildCommit", "3f2a9c1"}},
         "42, 3f2a9c1",
         "Version 0.1.0 (42, 3f2a9c1)"},
        {"commit only",
         "0.1.0",
         {{"VorlenkBuildCommit", " 3f2a9c1\n"}},
         "3f2a9c1",
         "Version 0.1.0 (3f2a9c1)"},
        {"build only", "0.1.0", {{"CFBundleVersion", "42"}}, "42", "Version 0.1.0 (42)"},
        {"blank commit shows the defaults",
         "0.1.0",
         {{"CFBundleVersion", "42"}, {"VorlenkBuildCommit", "  \n"}},
         "42",
         "Version 0.1.0 (42)"},
        {"a commit that is no text", "0.1.0", {{"VorlenkBuildCommit", 7}}, std::nullopt, "Version 0.1.0"},
        {"nothing known", "0.1.0", none, std::nullopt, "Version 0.1.0"},
        {"no version",
         "",
         {{"CFBundleVersion", "42"}, {"VorlenkBuildCommit", "3f2a9c1"}},
         "42, 3f2a9c1",
         "42, 3f2a9c1"},
        {"nothing at all", "", none, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The commit is trimmed first: " 3f2a9c1\n" gives "3f2a9c1", and one of blanks counts as
        // absent. The number 7 is not text and is dropped the same way.
        const BuildInfo build = BuildInfo::fromInfo(c.info);
        EXPECT_EQ(AboutPanelModel::buildText(build), c.buildText);
        EXPECT_EQ(AboutPanelModel::versionLine(c.version, build), c.line);
        // The panel object must agree with the static function, so that the two ways to the line
        // cannot drift apart.
        const AboutPanelModel panel(c.version, build);
        EXPECT_EQ(panel.versionLine(), c.line);
        EXPECT_EQ(panel.title(), QStringLiteral("About Vorlenk"));
        EXPECT_EQ(panel.name(), QStringLiteral("Vorlenk"));
    }
}

TEST(CheckForUpdatesModel, AnUpdaterThatIsNotThereNeverLetsACheckStart) {
    const SelfUpdater updater;
    EXPECT_FALSE(updater.isAvailable());
    EXPECT_FALSE(updater.unavailableReason().isEmpty());
    CheckForUpdatesModel model(updater);
    EXPECT_FALSE(model.isOffered());
    EXPECT_FALSE(model.canCheckForUpdates());
    // Asked before and after a refresh, so neither the model's first state nor a refreshed one may
    // allow a check.
    model.refresh();
    EXPECT_FALSE(model.canCheckForUpdates());
    EXPECT_FALSE(model.checkForUpdates());
}

class UpdateEntryTest : public ShellFixture {};

TEST_F(UpdateEntryTest, TheUpdateEntryFollowsAboutAndIsEnabledOnlyWhileACheckMayStart) {
    const struct {
        const char* name;
        bool about;
        bool updates;
        bool canCheck;
        QStringList help;
        bool enabled;
    } cases[] = {
        {"no updater", true, false, false, {"keyboardShortcuts", "-", "about"}, false},
        {"a check may not start",
         true,
         true,
         false,
         {"keyboardShortcuts", "-", "about", "checkForUpdates"},
         false},
        {"a check may start", true, true, true, {"keyboardShortcuts", "-", "about", "checkForUpdates"}, true},
        {"updates without About", false, true, true, {"keyboardShortcuts", "-", "checkForUpdates"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int checks = 0;
        CommandHooks hooks;
        if (c.about)
            hooks.showAbout = [] {};
        // Both update hooks are set together. They capture locals by reference, so the commands
        // must not outlive this pass of the loop.
        if (c.updates) {
            hooks.checkForUpdates = [&] { ++checks; };
            hooks.canCheckForUpdates = [&] { return c.canCheck; };
        }
        const AppCommands commands(*stores, hooks);
        QStringList help;
        std::optional<AppMenuItem> update;
        for (const AppMenu& menu : commands.menus())
            if (menu.id == QLatin1String("help"))
                for (const AppMenuItem& item : menu.items) {
                    help << (item.kind == AppMenuItem::Kind::separator ? QStringLiteral("-") : item.id);
                    if (item.id == QLatin1String("checkForUpdates"))
                        update = item;
                }
        EXPECT_EQ(help, c.help);
        // Without the hooks there is no entry to inspect, and the assertion below would end the
        // whole test instead of this case.
        if (!c.updates)
            continue;
        ASSERT_TRUE(update);
        EXPECT_EQ(update->title, QStringLiteral("Check for Updates\u2026"));
        EXPECT_EQ(update->enabled, c.enabled);
        // A disabled entry cannot be chosen.
        EXPECT_EQ(commands.trigger(QStringLiteral("checkForUpdates")), c.enabled);
        // The count shows whether the hook itself ran, apart from what trigger() returned.
        EXPECT_EQ(checks, c.enabled ? 1 : 0);
    }
}

} // namespace
} // namespace vorlenk::test
