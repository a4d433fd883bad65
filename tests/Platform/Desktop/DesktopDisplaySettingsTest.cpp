/*
 * Covers how desktop settings become display values, first as a plain conversion and then live
 * over D-Bus. The table test hands maps of group, key and value straight to fromSettings() and
 * needs no bus. The fixture tests start a private session bus, where a fake portal serves the
 * settings and emits changes while a DesktopDisplaySettings on a second connection follows them.
 * Since signals arrive through the event loop, those tests wait for a value before they check the
 * count of changes.
 */
#include "Platform/Desktop/DesktopDisplaySettings.h"

#include "support/EventLoop.h"
#include "support/FakeSettingsPortal.h"
#include "support/PrivateSessionBus.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using namespace vorlenk::test;

namespace {

const QString interfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString a11yGroup = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");

TEST(DesktopDisplaySettingsTest, TheDesktopsSettingsReadAsReduceMotionContrastAndLargeText) {
    using Values = DesktopDisplaySettings::Values;
    const struct {
        const char* name;
        // Keyed by group, then by key, and a key counts only in its own group. A value may sit in
        // one more QDBusVariant and has to be unwrapped. Text counts as large at 1.25 but not yet
        // at 1.2.
        PortalSettings settings;
        // Members left out keep their defaults, so {} expects every switch off and no colour
        // preference. prefersDark has three states: scheme 1 gives true, 2 gives false, and 0 or
        // the unknown 7 leave it empty.
        Values values;
    } cases[] = {
        {"nothing known", {}, {}},
        {"animations on", {{interfaceGroup, {{"enable-animations", true}}}}, {}},
        {"animations off", {{interfaceGroup, {{"enable-animations", false}}}}, {.reduceMotion = true}},
        {"wrapped once more",
         {{interfaceGroup, {{"enable-animations", QVariant::fromValue(QDBusVariant(false))}}}},
         {.reduceMotion = true}},
        {"portal contrast", {{appearanceGroup, {{"contrast", 1u}}}}, {.increaseContrast = true}},
        {"portal contrast normal", {{appearanceGroup, {{"contrast", 0u}}}}, {}},
        {"high-contrast theme", {{a11yGroup, {{"high-contrast", true}}}}, {.increaseContrast = true}},
        {"text at 125 %", {{interfaceGroup, {{"text-scaling-factor", 1.25}}}}, {.largeText = true}},
        {"text at 120 %", {{interfaceGroup, {{"text-scaling-factor", 1.2}}}}, {}},
        {"text scale not a number", {{interfaceGroup, {{"text-scaling-factor", "big"}}}}, {}},
        {"a key of another group", {{a11yGroup, {{"enable-animations", false}}}}, {}},
        {"dark preferred", {{appearanceGroup, {{"color-scheme", 1u}}}}, {.prefersDark = true}},
        {"light preferred", {{appearanceGroup, {{"color-scheme", 2u}}}}, {.prefersDark = false}},
        {"no colour preference", {{appearanceGroup, {{"color-scheme", 0u}}}}, {}},
        {"colour scheme out of range", {{appearanceGroup, {{"color-scheme", 7u}}}}, {}},
        {"colour scheme wrapped once more",
         {{appearanceGroup, {{"color-scheme", QVariant::fromValue(QDBusVariant(1u))}}}},
         {.prefersDark = true}},
        {"colour scheme of another group", {{interfaceGroup, {{"color-scheme", 1u}}}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DesktopDisplaySettings::fromSettings(c.settings), c.values);
    }
}

class DesktopDisplaySettingsBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus.isAvailable())
            GTEST_SKIP() << "no dbus-daemon to run a private session bus";
    }

    // Declared before the portal, so it is constructed first and outlives it.
    PrivateSessionBus bus;
    FakeSettingsPortal portal;
};

TEST_F(DesktopDisplaySettingsBusTest, ReadsThePortalOnceAndFollowsItsChanges) {
    // The second group holds the same key with the opposite value, so reduceMotion comes out true
    // only if groups are kept apart.
    portal.settings = {{interfaceGroup, {{"enable-animations", false}, {"text-scaling-factor", 1.0}}},
                       {QStringLiteral("org.other"), {{"enable-animations", true}}}};
    ASSERT_TRUE(portal.registerOn(bus.connect(QStringLiteral("portal"))));
    DesktopDisplaySettings settings(bus.connect(QStringLiteral("client")));
    int changes = 0;
    QObject::connect(&settings, &DesktopDisplaySettings::changed, [&] { ++changes; });
    ASSERT_TRUE(waitUntil([&] { return settings.values().reduceMotion; }));
    EXPECT_FALSE(settings.values().largeText);
    // The first reading is itself announced as a change. It is counted although the handler was
    // connected after construction, so the values must not be filled in silently by the
    // constructor.
    EXPECT_EQ(changes, 1);

    portal.change(interfaceGroup, QStringLiteral("text-scaling-factor"), 1.5);
    ASSERT_TRUE(waitUntil([&] { return settings.values().largeText; }));
    EXPECT_TRUE(settings.values().reduceMotion);
    portal.change(interfaceGroup, QStringLiteral("enable-animations"), true);
    ASSERT_TRUE(waitUntil([&] { return !settings.values().reduceMotion; }));
    EXPECT_EQ(changes, 3);
    // A change that leaves the values as they were is no change.
    portal.change(interfaceGroup, QStringLiteral("text-scaling-factor"), 1.75);
    // Serves as a fence: signals from one connection arrive in order, so once the contrast shows,
    // the 1.75 before it has been handled. Text was already large at 1.5, so the count goes from 3
    // to 4, not 5.
    portal.change(appearanceGroup, QStringLiteral("contrast"), 1u);
    ASSERT_TRUE(waitUntil([&] { return settings.values().increaseContrast; }));
    EXPECT_EQ(changes, 4);
    // The desktop switching to dark and back to no preference is heard while running.
    portal.change(appearanceGroup, QStringLiteral("color-scheme"), 1u);
    // Comparing with true tells a dark preference from both false and an empty optional.
    ASSERT_TRUE(waitUntil([&] { return settings.values().prefersDark == true; }));
    portal.change(appearanceGroup, QStringLiteral("color-scheme"), 0u);
    ASSERT_TRUE(waitUntil([&] { return !settings.values().prefersDark.has_value(); }));
    EXPECT_EQ(changes, 6);
}

TEST_F(DesktopDisplaySettingsBusTest, WithoutAPortalEverythingStaysOff) {
    DesktopDisplaySettings settings(bus.connect(QStringLiteral("client")));
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives a wrong
    // change time to show.
    settle(200);
    EXPECT_EQ(settings.values(), DesktopDisplaySettings::Values{});
}

} // namespace
