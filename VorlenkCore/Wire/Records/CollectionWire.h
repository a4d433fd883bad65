#pragma once

#include "Platform/Json/AnyJSON.h"
#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// A collection as the server sends it. The rule document is carried as a JSON value, unread;
// null and a missing key both give none.
struct CollectionWire {
    QString id{};
    std::optional<QString> name{};
    std::optional<QString> icon{};
    std::optional<AnyJSON> filterRules{};
    std::optional<QString> matchLogic{};
    std::optional<qint64> sortOrder{};
    std::optional<QDateTime> createdAt{};
    std::optional<QDateTime> updatedAt{};

    static CollectionWire fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const CollectionWire&) const = default;
};

template <> struct JsonCodec<CollectionWire> : WireObjectCodec<CollectionWire> {};

} // namespace vorlenk
