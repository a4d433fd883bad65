/*
 * Converts a match logic to and from its text through one table, so both directions and the JSON
 * codec agree on the spelling.
 */
#include "VorlenkCore/Records/CollectionMatchLogic.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

// The row count is part of the type, so a new enumerator needs both a row and a larger count.
constexpr RawTable<CollectionMatchLogic, 2> collectionMatchLogicTexts{{
    {CollectionMatchLogic::all, u"all"},
    {CollectionMatchLogic::any, u"any"},
}};

} // namespace

QString toRaw(CollectionMatchLogic logic) {
    return rawOf(collectionMatchLogicTexts, logic);
}

std::optional<CollectionMatchLogic> collectionMatchLogicFromRaw(QStringView raw) {
    return fromRawOf(collectionMatchLogicTexts, raw);
}

CollectionMatchLogic JsonCodec<CollectionMatchLogic>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    // Matching is exact, so "All" falls through to the error, which names the path and the text.
    if (const auto logic = collectionMatchLogicFromRaw(text))
        return *logic;
    throw JsonError::invalidValue(path, QStringLiteral("Not a match logic: %1").arg(text));
}

} // namespace vorlenk
