#pragma once

#include <QFlags>
#include <QString>
#include <Qt>

namespace vorlenk {

// One key-down as the key handlers see it: which key, the modifiers held and the characters it typed.
// Kept free of any window so that handlers are tested with plain values.
struct KeyPress {
    enum class Key {
        character,
        leftArrow,
        rightArrow,
        upArrow,
        downArrow,
        returnKey,
        space,
        deleteBackward,
        escape,
        tab,
        home,
        end,
        pageUp,
        pageDown,
        other
    };
    enum class Modifier {
        shift = 0x1,
        control = 0x2,
        option = 0x4,
        command = 0x8,
        capsLock = 0x10,
        numericPad = 0x20
    };
    Q_DECLARE_FLAGS(Modifiers, Modifier)

    Key key = Key::character;
    Modifiers modifiers{};
    // What the press typed: one character for most keys; empty or several from an input method.
    QString text{};

    static KeyPress typed(const QString& text, Modifiers modifiers = {}) {
        return {Key::character, modifiers, text};
    }
    static KeyPress special(Key key, Modifiers modifiers = {});

    // From the toolkit's key code, modifiers and text. Alt is the option key and the Super (Meta) key
    // the command key; the keypad flag counts as no chord.
    static KeyPress fromQt(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

    bool operator==(const KeyPress&) const = default;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(KeyPress::Modifiers)

// The modifiers that make a press a chord rather than a bare key; caps lock and the keypad do not count.
inline constexpr KeyPress::Modifiers chordModifiers =
    KeyPress::Modifiers(int(KeyPress::Modifier::shift) | int(KeyPress::Modifier::control) |
                        int(KeyPress::Modifier::option) | int(KeyPress::Modifier::command));
// The same without Shift, for keys whose character is typed with Shift.
inline constexpr KeyPress::Modifiers nonShiftChordModifiers = KeyPress::Modifiers(
    int(KeyPress::Modifier::control) | int(KeyPress::Modifier::option) | int(KeyPress::Modifier::command));

} // namespace vorlenk
