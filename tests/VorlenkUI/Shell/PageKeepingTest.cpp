/*
 * Checks how PageKeeping::read combines an environment map with stored defaults. Both come in as
 * arguments, so a case states its whole input without touching the process environment. The
 * expected values list the keep switch, the list limit and the build-ahead switch, in that order.
 */
#include "VorlenkUI/Shell/Pages/PageKeeping.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

TEST(PageKeepingTest, SwitchesComeFromTheEnvironmentAndThePreference) {
    // Only "0" decides the keep switch by itself, beating a stored true; "1" leaves a stored false
    // in force. A limit that doesn't parse as a whole number gives 12, while 0 and -2 pass through
    // unclamped.
    const struct {
        const char* name;
        QHash<QString, QString> environment;
        std::optional<bool> keepPagesPreference;
        PageKeeping expected;
    } cases[] = {
        {"defaults", {}, std::nullopt, {true, 12, false}},
        {"keeping off by the environment", {{"VORLENK_KEEP_PAGES", "0"}}, true, {false, 12, false}},
        {"any other value defers to the preference",
         {{"VORLENK_KEEP_PAGES", "1"}},
         false,
         {false, 12, false}},
        {"the preference alone", {}, false, {false, 12, false}},
        {"a list limit", {{"VORLENK_LIST_PAGES", "3"}}, std::nullopt, {true, 3, false}},
        {"zero is accepted", {{"VORLENK_LIST_PAGES", "0"}}, std::nullopt, {true, 0, false}},
        {"signs are accepted", {{"VORLENK_LIST_PAGES", "-2"}}, std::nullopt, {true, -2, false}},
        {"a word falls back", {{"VORLENK_LIST_PAGES", "abc"}}, std::nullopt, {true, 12, false}},
        {"a fraction falls back", {{"VORLENK_LIST_PAGES", "2.5"}}, std::nullopt, {true, 12, false}},
        {"blanks fall back", {{"VORLENK_LIST_PAGES", " 4"}}, std::nullopt, {true, 12, false}},
        {"build ahead", {{"VORLENK_BUILD_AHEAD", "1"}}, std::nullopt, {true, 12, true}},
        {"build ahead needs exactly 1", {{"VORLENK_BUILD_AHEAD", "true"}}, std::nullopt, {true, 12, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case keeps a preference stored by one from reaching the next.
        TempDir dir;
        const auto defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
        // Without a preference the key stays unset, so the case exercises the built-in true.
        if (c.keepPagesPreference)
            defaults->set(QStringLiteral("keepPages"), *c.keepPagesPreference);
        EXPECT_EQ(PageKeeping::read(c.environment, *defaults), c.expected);
    }
}

TEST(PageKeepingTest, AKeepPagesEntryThatIsNoBooleanCountsAsAbsent) {
    TempDir dir;
    const auto defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    // The string "no" is not converted to false: the result is the same true as with no entry.
    defaults->set(QStringLiteral("keepPages"), QStringLiteral("no"));
    EXPECT_TRUE(PageKeeping::read({}, *defaults).keepPages);
}

} // namespace
} // namespace vorlenk::test
