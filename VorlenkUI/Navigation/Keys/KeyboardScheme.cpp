#include "VorlenkUI/Navigation/Keys/KeyboardScheme.h"

namespace vorlenk {

QString toRaw(KeyboardScheme scheme) {
    return scheme == KeyboardScheme::vim ? QStringLiteral("vim") : QStringLiteral("mac");
}

std::optional<KeyboardScheme> keyboardSchemeFromRaw(QStringView raw) {
    for (KeyboardScheme scheme : allKeyboardSchemes)
        if (toRaw(scheme) == raw)
            return scheme;
    return std::nullopt;
}

KeyboardScheme JsonCodec<KeyboardScheme>::decode(const JsonValue& json, const QString& path) {
    const std::optional<KeyboardScheme> scheme =
        keyboardSchemeFromRaw(JsonCodec<QString>::decode(json, path));
    if (!scheme)
        throw JsonError::wrongType(path, QStringLiteral("\"mac\" or \"vim\""));
    return *scheme;
}

} // namespace vorlenk
