/*
 * Checks a hot key made of two unsigned numbers, a key code and a mask of modifier bits, in its
 * several forms. fromString and storedString convert to and from "code:mask" text, displayString
 * gives the text for people, and quickEntryShortcut turns the pair into a menu shortcut where the
 * key has one.
 */
#include "VorlenkUI/Model/HotKeySpec.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(HotKeySpec, ReadsOnlyTheStoredForm) {
    // Empty pieces between colons are dropped before counting, so "49::4096" and "49:4096:" still
    // have two, while "49:4096:0" has three and is refused. Each piece must fit 32 unsigned bits:
    // 4294967295 is the largest accepted, one more is refused, and "-0" passes as zero though "-1"
    // does not.
    const std::vector<std::pair<const char*, std::optional<HotKeySpec>>> cases{
        {"49:4096", HotKeySpec{49, 4096}},
        {"40:768", HotKeySpec{40, 768}},
        {"49::4096", HotKeySpec{49, 4096}},
        {":49:4096", HotKeySpec{49, 4096}},
        {"49:4096:", HotKeySpec{49, 4096}},
        {"+49:4096", HotKeySpec{49, 4096}},
        {"-0:4096", HotKeySpec{0, 4096}},
        {"4294967295:0", HotKeySpec{4294967295u, 0}},
        {"", std::nullopt},
        {"none", std::nullopt},
        {"49", std::nullopt},
        {"49:4096:0", std::nullopt},
        {"49:x", std::nullopt},
        {"49 :4096", std::nullopt},
        {"49:-1", std::nullopt},
        {"4294967296:0", std::nullopt},
        {"+:4096", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(HotKeySpec::fromString(QString::fromLatin1(text)), expected) << text;
    EXPECT_EQ(HotKeySpec::defaultQuickEntry().storedString(), QStringLiteral("49:4096"));
    EXPECT_EQ((HotKeySpec{40, 6144}).storedString(), QStringLiteral("40:6144"));
}

struct DisplayCase {
    HotKeySpec spec;
    const char* shown;
    std::optional<QuickEntryShortcut> shortcut;
};

TEST(HotKeySpec, ShowsAndMirrorsAsTheQuickEntryShortcut) {
    // Mask bits add up: 256 is command, 512 shift, 2048 option and 4096 control, so 768 is shift
    // with command and 4352 is control with command. Command is shown as Ctrl and control as
    // Super. Other bits are ignored, as mask 1 shows. F5, Home and code 10 have a display text but
    // no shortcut.
    const std::vector<DisplayCase> cases{
        {{49, 4096},
         "Super+Space",
         QuickEntryShortcut::key(KeySpec::named(KeySpec::Kind::space), KeyModifier::control)},
        {{96, 256}, "Ctrl+F5", QuickEntryShortcut::none()},
        {{0, 768},
         "Ctrl+Shift+A",
         QuickEntryShortcut::key(KeySpec::of(u'a'), KeyModifier::shift | KeyModifier::command)},
        {{10, 256}, "Ctrl+#10", QuickEntryShortcut::none()},
        {{40, 4352},
         "Ctrl+Super+K",
         QuickEntryShortcut::key(KeySpec::of(u'k'), KeyModifier::control | KeyModifier::command)},
        {{40, 1}, "K", QuickEntryShortcut::key(KeySpec::of(u'k'), {})},
        {{76, 2048},
         "Alt+Enter",
         QuickEntryShortcut::key(KeySpec::named(KeySpec::Kind::return_), KeyModifier::option)},
        {{117, 256},
         "Ctrl+\u2326",
         QuickEntryShortcut::key(KeySpec::of(QChar(0x2326)), KeyModifier::command)},
        {{115, 256}, "Ctrl+Home", QuickEntryShortcut::none()},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.spec.storedString().toStdString());
        EXPECT_EQ(c.spec.displayString(), QString::fromUtf8(c.shown));
        EXPECT_EQ(quickEntryShortcut(c.spec), c.shortcut);
    }
    // No hot key at all gives the same result as one without a matching shortcut.
    EXPECT_EQ(quickEntryShortcut(std::optional<HotKeySpec>()), QuickEntryShortcut::none());
}

TEST(HotKeySpec, AHotKeyNeedsCommandOptionOrControl) {
    // Shift alone (512) is not enough, but shift with control (512 | 4096) is.
    const std::vector<std::pair<std::uint32_t, bool>> cases{
        {0, false}, {512, false}, {256, true}, {2048, true}, {4096, true}, {512 | 4096, true}, {1, false}};
    for (const auto& [modifiers, accepted] : cases)
        EXPECT_EQ((HotKeySpec{40, modifiers}).hasCommandOptionOrControl(), accepted) << modifiers;
    EXPECT_EQ(HotKeySpec::carbonBits(KeyModifier::control | KeyModifier::option), 6144u);
}

} // namespace
} // namespace vorlenk
