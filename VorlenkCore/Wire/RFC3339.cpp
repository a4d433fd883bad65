#include "VorlenkCore/Wire/RFC3339.h"

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Values/InstantText.h"

namespace vorlenk {

QString RFC3339::string(const QDateTime& instant) {
    return InstantText::toJsonText(instant);
}

std::optional<QDateTime> RFC3339::date(QStringView text) {
    return InstantText::fromJsonText(text);
}

QDateTime RFC3339::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (auto instant = date(text)) {
        return *instant;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Unrecognised timestamp ") + text);
}

} // namespace vorlenk
