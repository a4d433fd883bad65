#pragma once

#include <cstdint>
#include <optional>

namespace vorlenk {

// The one table between the display server's keys and the hot key's stored form. The stored form keeps
// its own key codes and modifier bits (command 256, shift 512, option 2048, control 4096) whatever the
// desktop; this maps them to and from X11 key symbols and modifier masks. Command is Ctrl, option is Alt,
// control is Super (Mod4), shift is Shift.
class X11KeyTable {
public:
    // The key symbol of a stored key code; none for a code the table does not know.
    static std::optional<std::uint32_t> keySym(std::uint32_t keyCode);
    // The stored key code of a key symbol (letters in either case); none for a key the stored form has no
    // code for.
    static std::optional<std::uint32_t> keyCode(std::uint32_t keySym);
    // The key symbol of a toolkit key code (Qt::Key), for key presses that carry no native key; none for
    // keys the stored form has no code for.
    static std::optional<std::uint32_t> keySymForQtKey(int qtKey);
    // The X11 modifier mask of stored modifier bits; bits the table does not know are left out.
    static std::uint32_t modifierMask(std::uint32_t carbonModifiers);
    // The stored modifier bits of an X11 modifier state; Caps Lock, Num Lock and the rest are dropped.
    static std::uint32_t carbonModifiers(std::uint32_t modifierState);
};

} // namespace vorlenk
