/*
 * Covers the choice of keyboard scheme and the pieces the key handlers share. The scheme tests go
 * through the defaults file: they put a text there or pass launch arguments, build a
 * KeyboardSchemeStore and compare its scheme with what is stored afterwards. The gate test turns
 * on one blocking condition at a time. The last test maps Qt keys to KeyPress values and needs no
 * store.
 */
#include "KeyboardWindow.h"
#include "NavigationFixture.h"
#include "VorlenkUI/Navigation/Keys/KeyGate.h"
#include "VorlenkUI/Navigation/Keys/KeyPress.h"
#include "VorlenkUI/Navigation/Keys/KeyboardSchemeStore.h"
#include "support/SignalCount.h"

namespace vorlenk {
namespace {

class KeyboardSchemeTest : public test::NavigationFixture {};

TEST_F(KeyboardSchemeTest, OnlyTheExactTextVimChoosesVim) {
    struct Case {
        std::optional<QString> stored;
        KeyboardScheme expected;
    };
    // The comparison is exact, case included: "Vim" and "emacs" read as mac, just as a missing
    // value does.
    const std::vector<Case> cases{
        {std::nullopt, KeyboardScheme::mac},
        {QStringLiteral("vim"), KeyboardScheme::vim},
        {QStringLiteral("mac"), KeyboardScheme::mac},
        {QStringLiteral("Vim"), KeyboardScheme::mac},
        {QStringLiteral("emacs"), KeyboardScheme::mac},
    };
    for (const Case& c : cases) {
        // The missing value is made by removing the key, so the store meets an absent entry and
        // not an empty text.
        if (c.stored)
            defaults->set(KeyboardSchemeStore::defaultsKey(), *c.stored);
        else
            defaults->remove(KeyboardSchemeStore::defaultsKey());
        KeyboardSchemeStore store(defaults);
        EXPECT_EQ(store.scheme(), c.expected) << c.stored.value_or("none").toStdString();
        // Nothing is written back on reading.
        EXPECT_EQ(defaults->stringValue(KeyboardSchemeStore::defaultsKey()), c.stored);
    }
}

TEST_F(KeyboardSchemeTest, SettingAlwaysWritesButNotifiesOnChange) {
    // "Vim" already reads as mac, so setting mac changes no scheme and sends no signal, but the
    // stored text still becomes "mac".
    defaults->set(KeyboardSchemeStore::defaultsKey(), QStringLiteral("Vim"));
    KeyboardSchemeStore store(defaults);
    test::SignalCount changes(&store, &KeyboardSchemeStore::schemeChanged);
    store.setScheme(KeyboardScheme::mac);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(defaults->stringValue(KeyboardSchemeStore::defaultsKey()), QStringLiteral("mac"));
    store.setScheme(KeyboardScheme::vim);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(KeyboardSchemeTest, TheLaunchArgumentChoosesForThisAndLaterLaunches) {
    struct Case {
        QStringList arguments;
        KeyboardScheme expected;
    };
    // The order matters, as the cases share one defaults file. The first stores vim; the next
    // three give no usable value and keep it; the last replaces it with mac. "VIM" as an argument
    // is ignored, whereas an unknown stored text reads as mac.
    const std::vector<Case> cases{
        {{"vorlenk", "--keyboard-scheme", "vim"}, KeyboardScheme::vim},
        {{"vorlenk"}, KeyboardScheme::vim},
        {{"vorlenk", "--keyboard-scheme", "VIM"}, KeyboardScheme::vim},
        {{"vorlenk", "--keyboard-scheme"}, KeyboardScheme::vim},
        {{"vorlenk", "--keyboard-scheme", "mac"}, KeyboardScheme::mac},
    };
    for (const Case& c : cases) {
        KeyboardSchemeStore store(defaults);
        store.applyLaunchArguments(LaunchArguments{c.arguments});
        EXPECT_EQ(store.scheme(), c.expected) << c.arguments.join(' ').toStdString();
        // A second store over the same defaults stands for the next launch and shows that the
        // choice was written, not just held in memory.
        EXPECT_EQ(KeyboardSchemeStore(defaults).scheme(), c.expected);
    }
}

TEST_F(KeyboardSchemeTest, KeyGate) {
    test::KeyboardWindow window;
    EXPECT_FALSE(keyHandlingBlocked(nav(), nav(), window));
    // Each entry switches one condition on or off, so each has to block the keys by itself.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> conditions{
        {"editor",
         [&](bool on) { nav().setExpandedTaskId(on ? std::optional(ID<TaskItem>("t")) : std::nullopt); }},
        {"rename", [&](bool on) { nav().setRenamingItem(on ? std::optional(tag("t")) : std::nullopt); }},
        {"popover",
         [&](bool on) {
             nav().presentation().setActivePopover(
                 on ? std::optional(EditorPopover{EditorPopover::Kind::when,
                                                  ID<TaskItem>("t"),
                                                  {},
                                                  EditorPopover::Anchor::row,
                                                  EditorPopover::Purpose::edit})
                    : std::nullopt);
         }},
        {"picker", [&](bool on) { nav().presentation().setPickerSurfaceOpen(on); }},
        {"quick find", [&](bool on) { window.quickFind = on; }},
        {"typing", [&](bool on) { window.typing = on; }},
    };
    for (const auto& [name, set] : conditions) {
        set(true);
        EXPECT_TRUE(keyHandlingBlocked(nav(), nav(), window)) << name;
        set(false);
        // The gate must open again once the condition is off, or the next one would seem to block
        // when it was the last one still doing so.
        EXPECT_FALSE(keyHandlingBlocked(nav(), nav(), window)) << name;
    }
}

TEST(KeyPresses, FromToolkitKeys) {
    // A shifted letter keeps both its capital text and the Shift modifier.
    const KeyPress shiftedG = KeyPress::fromQt(Qt::Key_G, Qt::ShiftModifier, QStringLiteral("G"));
    EXPECT_EQ(shiftedG, KeyPress::typed(QStringLiteral("G"), KeyPress::Modifier::shift));
    // Alt becomes option, and the keypad flag is carried along as a modifier of its own.
    EXPECT_EQ(KeyPress::fromQt(Qt::Key_Left, Qt::AltModifier | Qt::KeypadModifier, {}).modifiers,
              KeyPress::Modifier::option | KeyPress::Modifier::numericPad);
    // The Enter key gives the same key value as Return, so handlers have one case to test.
    EXPECT_EQ(KeyPress::fromQt(Qt::Key_Enter, Qt::NoModifier, QStringLiteral("\r")).key,
              KeyPress::Key::returnKey);
    EXPECT_EQ(KeyPress::fromQt(Qt::Key_Backspace, Qt::MetaModifier, {}).modifiers,
              KeyPress::Modifier::command);
    // A key without a case of its own becomes other and is not dropped.
    EXPECT_EQ(KeyPress::fromQt(Qt::Key_F5, Qt::NoModifier, {}).key, KeyPress::Key::other);
    // Both delete keys of a PC keyboard delete.
    for (const int deleting : {int(Qt::Key_Backspace), int(Qt::Key_Delete)})
        EXPECT_EQ(KeyPress::fromQt(deleting, Qt::NoModifier, {}).key, KeyPress::Key::deleteBackward)
            << deleting;
    // Caps lock and the keypad are no chord.
    EXPECT_FALSE(KeyPress::Modifiers(KeyPress::Modifier::capsLock | KeyPress::Modifier::numericPad) &
                 chordModifiers);
    // Shift is no part of this mask, so a handler that tests it still accepts "?" typed with
    // Shift.
    EXPECT_FALSE(KeyPress::Modifiers(KeyPress::Modifier::shift) & nonShiftChordModifiers);
}

} // namespace
} // namespace vorlenk
