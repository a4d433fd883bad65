#pragma once

#include "VorlenkUI/Model/QuickEntryShortcut.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>

namespace vorlenk {

// The global key combination that opens quick entry, in its stored form under the user default
// "quickEntryHotKey": a key code and modifier bits, both decimal, joined by a colon ("49:4096" is the
// default, control and the space bar). Key codes are those of the stored form's own key table, not the
// display server's; the hot-key service translates. Modifier bits: command 256, shift 512, option 2048,
// control 4096; other bits stay in the value but are shown nowhere.
struct HotKeySpec {
    static constexpr std::uint32_t commandBit = 256;
    static constexpr std::uint32_t shiftBit = 512;
    static constexpr std::uint32_t optionBit = 2048;
    static constexpr std::uint32_t controlBit = 4096;

    std::uint32_t keyCode = 0;
    std::uint32_t carbonModifiers = 0;

    static HotKeySpec defaultQuickEntry() { return {49, controlBit}; }
    // Reads the stored form; any other text ("none" among them) reads as none.
    static std::optional<HotKeySpec> fromString(const QString& text);
    // The names the display text gives the key codes; fixed English, not the keyboard layout's.
    static const QHash<std::uint32_t, QString>& keyNames();
    static std::uint32_t carbonBits(KeyModifiers modifiers);

    QString storedString() const;
    // A hot key needs command, option or control; shift alone does not count.
    bool hasCommandOptionOrControl() const {
        return (carbonModifiers & (commandBit | optionBit | controlBit)) != 0;
    }
    KeyModifiers modifiers() const;
    // "Ctrl+Shift+K"; a key without a name shows as "#" and its code.
    QString displayString() const;

    bool operator==(const HotKeySpec&) const = default;
};

// The key of a hot key's code as a menu key, or none when the menu has no such key.
std::optional<KeySpec> keySpecForKeyCode(std::uint32_t keyCode);
// The Quick Entry menu shortcut that mirrors a hot key: none when its key has no menu key.
QuickEntryShortcut quickEntryShortcut(const HotKeySpec& hotKey);
// The Quick Entry menu shortcut for the hot key in force, none when there is none.
QuickEntryShortcut quickEntryShortcut(const std::optional<HotKeySpec>& hotKey);

} // namespace vorlenk
