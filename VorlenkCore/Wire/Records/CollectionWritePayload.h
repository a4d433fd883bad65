#pragma once

#include "Platform/Json/AnyJSON.h"
#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// The body of a collection upsert: icon omitted when absent, the rest always.
struct CollectionWritePayload {
    QString name{};
    std::optional<QString> icon{};
    AnyJSON filterRules{};
    QString matchLogic{};
    qint64 sortOrder = 0;

    JsonObject toJson() const;

    bool operator==(const CollectionWritePayload&) const = default;
};

template <> struct JsonCodec<CollectionWritePayload> : PayloadObjectCodec<CollectionWritePayload> {};

} // namespace vorlenk
