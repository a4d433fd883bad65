/*
 * Maps the scheme to its text and back through one table, so that what is written and what is read
 * cannot drift apart; the JSON decoder goes through the same lookup.
 */
#include "VorlenkUI/Navigation/Keys/KeyboardScheme.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<KeyboardScheme, 2> keyboardSchemeTexts{{
    {KeyboardScheme::mac, u"mac"},
    {KeyboardScheme::vim, u"vim"},
}};

} // namespace

QString toRaw(KeyboardScheme scheme) {
    return rawOf(keyboardSchemeTexts, scheme);
}

std::optional<KeyboardScheme> keyboardSchemeFromRaw(QStringView raw) {
    return fromRawOf(keyboardSchemeTexts, raw);
}

KeyboardScheme JsonCodec<KeyboardScheme>::decode(const JsonValue& json, const QString& path) {
    const std::optional<KeyboardScheme> scheme =
        keyboardSchemeFromRaw(JsonCodec<QString>::decode(json, path));
    // A string that names no scheme is an error here, not a fallback to mac.
    if (!scheme)
        throw JsonError::wrongType(path, QStringLiteral("\"mac\" or \"vim\""));
    return *scheme;
}

} // namespace vorlenk
