/*
 * Gives a key two texts: a fixed one for key sequences and one for the user, whose words go
 * through uiText. The two switches cover the same kinds, so a new kind needs a case in both.
 */
#include "VorlenkUI/Model/KeySpec.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

bool KeySpec::isArrow() const {
    return kind == Kind::upArrow || kind == Kind::downArrow || kind == Kind::leftArrow ||
           kind == Kind::rightArrow;
}

// These names must stay untranslated, because a key sequence is read from them. The character "n"
// gives "N", while "[" has no upper case and stays as it is.
QString KeySpec::portableText() const {
    switch (kind) {
    case Kind::character:
        // The forward-delete key is the one character that is not typed.
        if (character == QStringLiteral("\u2326"))
            return QStringLiteral("Del");
        return character.toUpper();
    case Kind::return_:
        return QStringLiteral("Return");
    case Kind::delete_:
        // Kind::delete_ is the key that erases backwards; "Del" belongs to forward delete above.
        return QStringLiteral("Backspace");
    case Kind::space:
        return QStringLiteral("Space");
    case Kind::escape:
        return QStringLiteral("Esc");
    case Kind::tab:
        return QStringLiteral("Tab");
    case Kind::upArrow:
        return QStringLiteral("Up");
    case Kind::downArrow:
        return QStringLiteral("Down");
    case Kind::leftArrow:
        return QStringLiteral("Left");
    case Kind::rightArrow:
        return QStringLiteral("Right");
    }
    return {};
}

QString KeySpec::displayText() const {
    switch (kind) {
    case Kind::character:
        if (character == QStringLiteral("\u2326"))
            return uiText("key.forwardDelete", "Del");
        return character.toUpper();
    case Kind::return_:
        // The shown name may differ from the portable one: this key is "Return" in a sequence.
        return uiText("key.return", "Enter");
    case Kind::delete_:
        return uiText("key.delete", "Backspace");
    case Kind::space:
        return uiText("key.space", "Space");
    case Kind::escape:
        return uiText("key.escape", "Esc");
    case Kind::tab:
        return uiText("key.tab", "Tab");
    case Kind::upArrow:
        // Arrows are signs rather than words, so they need no translation.
        return QStringLiteral("\u2191");
    case Kind::downArrow:
        return QStringLiteral("\u2193");
    case Kind::leftArrow:
        return QStringLiteral("\u2190");
    case Kind::rightArrow:
        return QStringLiteral("\u2192");
    }
    return {};
}

} // namespace vorlenk
