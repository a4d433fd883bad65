#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace vorlenk {

// How the rules of a collection combine: every rule must hold, or at least one.
enum class CollectionMatchLogic { all, any };

QString toRaw(CollectionMatchLogic logic);
// Exactly "all" or "any".
std::optional<CollectionMatchLogic> collectionMatchLogicFromRaw(QStringView raw);

template <> struct JsonCodec<CollectionMatchLogic> {
    static JsonValue encode(CollectionMatchLogic logic) { return toRaw(logic); }
    static CollectionMatchLogic decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
