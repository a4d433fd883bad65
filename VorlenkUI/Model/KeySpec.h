#pragma once

#include <QString>
#include <optional>

namespace vorlenk {

// The key of a shortcut: one character (letters in lower case; shift is always a separate modifier) or
// one of the named keys.
struct KeySpec {
    enum class Kind {
        character,
        return_,
        delete_,
        space,
        escape,
        tab,
        upArrow,
        downArrow,
        leftArrow,
        rightArrow
    };

    Kind kind = Kind::character;
    // Only for a character.
    QString character;

    static KeySpec of(QChar c) { return {Kind::character, QString(c)}; }
    static KeySpec named(Kind kind) { return {kind, {}}; }

    bool isArrow() const;
    // The key as the end of a key sequence's portable text: "N", "[", "Return", "Backspace", "Space",
    // "Esc", "Tab", "Up", "Down", "Left", "Right".
    QString portableText() const;
    // The key as shown to the user: the character in upper case, or the key's name.
    QString displayText() const;

    bool operator==(const KeySpec&) const = default;
};

} // namespace vorlenk
