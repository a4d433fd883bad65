#include "VorlenkCore/Records/AreaType.h"

namespace vorlenk {

QString toRaw(AreaType type) {
    return type == AreaType::normal ? QStringLiteral("normal") : QStringLiteral("trash");
}

std::optional<AreaType> areaTypeFromRaw(QStringView raw) {
    if (raw == QLatin1String("normal")) {
        return AreaType::normal;
    }
    if (raw == QLatin1String("trash")) {
        return AreaType::trash;
    }
    return std::nullopt;
}

AreaType JsonCodec<AreaType>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto type = areaTypeFromRaw(text)) {
        return *type;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not an area type: %1").arg(text));
}

} // namespace vorlenk
