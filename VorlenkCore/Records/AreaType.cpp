/*
 * Maps area types to their texts and back through one table, which the JSON decoder also uses.
 */
#include "VorlenkCore/Records/AreaType.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

// A new area type needs a row here and a larger table size.
constexpr RawTable<AreaType, 2> areaTypeTexts{{
    {AreaType::normal, u"normal"},
    {AreaType::trash, u"trash"},
}};

} // namespace

QString toRaw(AreaType type) {
    return rawOf(areaTypeTexts, type);
}

std::optional<AreaType> areaTypeFromRaw(QStringView raw) {
    return fromRawOf(areaTypeTexts, raw);
}

AreaType JsonCodec<AreaType>::decode(const JsonValue& json, const QString& path) {
    // A value that is not a string fails here, before the lookup.
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto type = areaTypeFromRaw(text)) {
        return *type;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not an area type: %1").arg(text));
}

} // namespace vorlenk
