#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// How bare keys are read: the standard keys alone, or Vim-style keys on top of them.
enum class KeyboardScheme { mac, vim };

inline constexpr std::array<KeyboardScheme, 2> allKeyboardSchemes{KeyboardScheme::mac, KeyboardScheme::vim};

// "mac" or "vim".
QString toRaw(KeyboardScheme scheme);
// Exact, case-sensitive match only.
std::optional<KeyboardScheme> keyboardSchemeFromRaw(QStringView raw);

inline size_t qHash(KeyboardScheme scheme, size_t seed = 0) {
    return static_cast<size_t>(scheme) ^ seed;
}

template <> struct JsonCodec<KeyboardScheme> {
    static JsonValue encode(KeyboardScheme scheme) { return toRaw(scheme); }
    static KeyboardScheme decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
