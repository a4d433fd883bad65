/*
 * Checks a switch whose shown state depends on a stored setting and on an access answer that
 * arrives later through a callback. The switching tests pass a request function that keeps the
 * callback instead of calling it, so they can look at the toggle between question and answer and
 * choose the order of the answers. A second callback receives what the toggle reports. The last
 * test covers a separate rule that picks a capability tier from a size class and a condition.
 */
#include "VorlenkUI/Shell/AccessGatedToggle.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using Access = AccessGatedToggle::Access;

TEST(AccessGatedToggle, ShowsOnOnlyWhileTheSettingIsOnAndAccessIsNotDenied) {
    const std::vector<std::tuple<bool, Access, bool>> cases{{true, Access::notDetermined, true},
                                                            {true, Access::granted, true},
                                                            {true, Access::denied, false},
                                                            {false, Access::granted, false},
                                                            {false, Access::notDetermined, false}};
    // Denied access hides a setting that is on, while undetermined access does not. Empty
    // callbacks are enough because nothing here calls setOn().
    for (const auto& [setting, access, shown] : cases)
        EXPECT_EQ(AccessGatedToggle(setting, access, {}, {}).isOn(), shown);
}

struct SwitchOnCase {
    const char* name;
    Access before;
    Access answer;
    bool settingAfter;
};

TEST(AccessGatedToggle, SwitchingOnAsksEveryTimeAndKeepsTheSettingOnlyWhenGranted) {
    const std::vector<SwitchOnCase> cases{
        {"granted", Access::notDetermined, Access::granted, true},
        {"denied again", Access::denied, Access::denied, false},
        {"granted after a denial", Access::denied, Access::granted, true},
        {"granted before, asked again", Access::granted, Access::granted, true},
    };
    for (const SwitchOnCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::function<void(Access)> pending;
        int requests = 0;
        std::vector<bool> results;
        AccessGatedToggle toggle(
            false, c.before, [&](auto answer) { ++requests, pending = answer; },
            [&](bool granted) { results.push_back(granted); });
        toggle.setOn(true);
        EXPECT_EQ(requests, 1);
        // Until the answer comes the switch shows what it showed.
        EXPECT_FALSE(toggle.isOn());
        pending(c.answer);
        EXPECT_EQ(toggle.access(), c.answer);
        EXPECT_EQ(toggle.settingOn(), c.settingAfter);
        EXPECT_EQ(toggle.isOn(), c.settingAfter);
        // One request gives exactly one report, and a refusal is reported too: "denied again"
        // yields {false}.
        EXPECT_EQ(results, std::vector<bool>{c.settingAfter});
    }
}

TEST(AccessGatedToggle, SwitchingOffAsksNothingAndTheLastAnswerWins) {
    int requests = 0;
    int results = 0;
    std::vector<std::function<void(Access)>> pending;
    AccessGatedToggle toggle(
        true, Access::granted, [&](auto answer) { ++requests, pending.push_back(answer); },
        [&](bool) { ++results; });
    toggle.setOn(false);
    EXPECT_FALSE(toggle.settingOn());
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(results, 0);
    toggle.setOn(true);
    toggle.setOn(true);
    ASSERT_EQ(pending.size(), 2u);
    // The answers come in reverse order: the second request is granted first, then the first is
    // denied. The denial arrives last, so the setting ends off.
    pending[1](Access::granted);
    pending[0](Access::denied);
    EXPECT_FALSE(toggle.settingOn());
    EXPECT_EQ(toggle.access(), Access::denied);
}

TEST(CapabilityTier, FullOnlyForARegularSizeWithTheCondition) {
    EXPECT_EQ(resolveCapabilityTier(SizeClass::regular, true), CapabilityTier::full);
    EXPECT_EQ(resolveCapabilityTier(SizeClass::regular, false), CapabilityTier::reduced);
    EXPECT_EQ(resolveCapabilityTier(SizeClass::compact, true), CapabilityTier::reduced);
    EXPECT_EQ(resolveCapabilityTier(SizeClass::compact, false), CapabilityTier::reduced);
}

} // namespace
} // namespace vorlenk
