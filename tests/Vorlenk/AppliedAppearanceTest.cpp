/*
 * Checks how the appearance of a run is chosen and put on the application's palette. A launch
 * override comes before the stored choice, and only "system" follows the desktop, which may itself
 * state no preference; in that case the platform's own palette stays. AppliedAppearance listens to
 * an AppearanceStore and is told the desktop's preference, and it gives the platform palette back
 * when it is destroyed. The palette belongs to the whole process, so the fixture saves it before
 * each test and restores it afterwards.
 */
#include "VorlenkUI/Design/Appearance/AppliedAppearance.h"

#include "VorlenkUI/Design/Appearance/AppearancePalette.h"
#include "support/SignalCount.h"
#include "support/TempDir.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

class AppliedAppearanceTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    QPalette before = QGuiApplication::palette();

    // Restored here as well, so a test that goes wrong can't leave its colours to the tests that
    // run after it.
    void TearDown() override { QGuiApplication::setPalette(before); }

    static bool windowIsDark() {
        return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    }
};

TEST_F(AppliedAppearanceTest, TheOverrideOutranksTheStoredValueAndSystemFollowsTheDesktop) {
    struct Case {
        const char* name;
        std::optional<AppAppearance> launchOverride;
        AppAppearance stored;
        std::optional<bool> desktopDark;
        std::optional<bool> dark;
    };
    // An unset value in the last column means that no side is chosen, which is not the same as
    // light. Only "system" on a desktop without a preference gives it.
    const Case cases[] = {
        {"system, desktop silent", std::nullopt, AppAppearance::system, std::nullopt, std::nullopt},
        {"system, desktop dark", std::nullopt, AppAppearance::system, true, true},
        {"system, desktop light", std::nullopt, AppAppearance::system, false, false},
        {"light stays light on a dark desktop", std::nullopt, AppAppearance::light, true, false},
        {"dark stays dark on a light desktop", std::nullopt, AppAppearance::dark, false, true},
        {"dark run over stored light", AppAppearance::dark, AppAppearance::light, false, true},
        {"light run over stored dark", AppAppearance::light, AppAppearance::dark, true, false},
        {"light run on a silent desktop", AppAppearance::light, AppAppearance::system, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For "dark run over stored light" the override wins, so appliedAppearance() gives dark,
        // and isDark() then answers true although the desktop prefers light.
        EXPECT_EQ(AppearancePalette::isDark(appliedAppearance(c.launchOverride, c.stored), c.desktopDark),
                  c.dark);
        AppearanceStore store(defaults);
        // All cases share one defaults object, so the choice of the case before is still stored
        // until this line replaces it.
        store.setAppearance(c.stored);
        // Declared after the store it listens to, so it is destroyed first. That also brings the
        // platform palette back before the next case starts.
        AppliedAppearance applied(store, c.launchOverride);
        applied.setDesktopPrefersDark(c.desktopDark);
        EXPECT_EQ(applied.isDark(), c.dark);
        // This asks whether a side was chosen, not which one: an expected light window, false,
        // takes this branch too.
        if (c.dark) {
            EXPECT_EQ(windowIsDark(), *c.dark);
        } else {
            EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), before.color(QPalette::Window));
        }
    }
}

TEST_F(AppliedAppearanceTest, ChangesApplyWhileRunningAndThePlatformPaletteComesBackAtTheEnd) {
    AppearanceStore store(defaults);
    const QColor platformWindow = QGuiApplication::palette().color(QPalette::Window);
    {
        AppliedAppearance applied(store, std::nullopt);
        // Counting starts after construction, so the appearance applied at the start is not among
        // the changes.
        test::SignalCount changes(&applied, &AppliedAppearance::applied);
        EXPECT_EQ(applied.isDark(), std::nullopt);
        EXPECT_EQ(changes.count(), 0);

        store.setAppearance(AppAppearance::dark);
        EXPECT_TRUE(windowIsDark());
        EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window),
                  AppearancePalette::dark().color(QPalette::Window));
        store.setAppearance(AppAppearance::light);
        EXPECT_FALSE(windowIsDark());
        EXPECT_EQ(changes.count(), 2);
        // While a fixed appearance is chosen the desktop's switches change nothing.
        applied.setDesktopPrefersDark(true);
        EXPECT_FALSE(windowIsDark());
        EXPECT_EQ(changes.count(), 2);
        // The desktop's dark preference was remembered while light was fixed, so going back to
        // "system" darkens the window without the desktop stating it again.
        store.setAppearance(AppAppearance::system);
        EXPECT_TRUE(windowIsDark());
        applied.setDesktopPrefersDark(false);
        EXPECT_FALSE(windowIsDark());
        // The desktop stops stating a preference: the platform's palette again.
        applied.setDesktopPrefersDark(std::nullopt);
        EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), platformWindow);
        // Dark and light made two; "system" with the remembered dark desktop, the switch to light
        // and the withdrawn preference make three more. The ignored switch added none.
        EXPECT_EQ(changes.count(), 5);
        store.setAppearance(AppAppearance::dark);
        EXPECT_TRUE(windowIsDark());
    }
    // The object was destroyed while dark was in force, so this colour can only be back because
    // its end restored it.
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), platformWindow);
}

TEST(AppearancePaletteTest, EachPaletteKeepsItsTextsReadableOnItsBackgrounds) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QPalette p = dark ? AppearancePalette::dark() : AppearancePalette::light();
        // The Disabled group is not held to this contrast.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            for (const auto& [text, background] :
                 {std::pair{QPalette::WindowText, QPalette::Window},
                  std::pair{QPalette::Text, QPalette::Base},
                  std::pair{QPalette::ButtonText, QPalette::Button},
                  std::pair{QPalette::HighlightedText, QPalette::Highlight}}) {
                // The distance is taken without its sign, so the same limit serves dark text on
                // light and light text on dark: lightness 30 on 240 gives 210, and so does 240 on
                // 30.
                const int gap =
                    std::abs(p.color(group, text).lightness() - p.color(group, background).lightness());
                EXPECT_GE(gap, 90) << int(group) << ' ' << int(text);
            }
        }
        EXPECT_EQ(p.color(QPalette::Window).lightness() < 128, dark);
        // A platform palette is given back only when no side is chosen.
        QPalette platform;
        // A recognisable colour shows which palette comes back: this one when no side is given,
        // the fixed palette's own otherwise.
        platform.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
        EXPECT_EQ(AppearancePalette::palette(std::nullopt, platform).color(QPalette::Window),
                  QColor(0x12, 0x34, 0x56));
        EXPECT_EQ(AppearancePalette::palette(dark, platform).color(QPalette::Window),
                  p.color(QPalette::Window));
    }
}

} // namespace
} // namespace vorlenk
