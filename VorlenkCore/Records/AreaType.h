#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace vorlenk {

// An ordinary area, or the trash area.
enum class AreaType { normal, trash };

QString toRaw(AreaType type);
// Exactly "normal" or "trash".
std::optional<AreaType> areaTypeFromRaw(QStringView raw);

template <> struct JsonCodec<AreaType> {
    static JsonValue encode(AreaType type) { return toRaw(type); }
    static AreaType decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
