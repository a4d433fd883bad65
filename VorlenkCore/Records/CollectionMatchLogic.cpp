#include "VorlenkCore/Records/CollectionMatchLogic.h"

namespace vorlenk {

QString toRaw(CollectionMatchLogic logic) {
    return logic == CollectionMatchLogic::all ? QStringLiteral("all") : QStringLiteral("any");
}

std::optional<CollectionMatchLogic> collectionMatchLogicFromRaw(QStringView raw) {
    if (raw == u"all")
        return CollectionMatchLogic::all;
    if (raw == u"any")
        return CollectionMatchLogic::any;
    return std::nullopt;
}

CollectionMatchLogic JsonCodec<CollectionMatchLogic>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto logic = collectionMatchLogicFromRaw(text))
        return *logic;
    throw JsonError::invalidValue(path, QStringLiteral("Not a match logic: %1").arg(text));
}

} // namespace vorlenk
