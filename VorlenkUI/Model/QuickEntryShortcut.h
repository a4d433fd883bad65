#pragma once

#include "VorlenkUI/Model/KeyModifiers.h"
#include "VorlenkUI/Model/KeySpec.h"

#include <variant>

namespace vorlenk {

// What a catalogue lookup does with the Quick Entry command's shortcut, which follows the global hot key:
// a key replaces the catalogue's key and modifiers, standard keeps them, none removes the shortcut.
struct QuickEntryShortcut {
    struct Key {
        KeySpec key;
        KeyModifiers modifiers;
        bool operator==(const Key&) const = default;
    };
    struct Standard {
        bool operator==(const Standard&) const = default;
    };
    struct None {
        bool operator==(const None&) const = default;
    };
    std::variant<Key, Standard, None> value = Standard{};

    static QuickEntryShortcut standard() { return {Standard{}}; }
    static QuickEntryShortcut none() { return {None{}}; }
    static QuickEntryShortcut key(KeySpec key, KeyModifiers modifiers) {
        return {Key{std::move(key), modifiers}};
    }

    bool operator==(const QuickEntryShortcut&) const = default;
};

} // namespace vorlenk
