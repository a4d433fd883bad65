#pragma once

#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

// An area as the server sends it; texts are kept as received, the type word included.
struct AreaWire {
    QString id{};
    std::optional<QString> name{};
    std::optional<QString> notes{};
    std::optional<QString> order{};
    std::optional<QString> areaType{};
    std::optional<QDateTime> createdAt{};
    std::optional<QDateTime> updatedAt{};
    std::optional<QString> cueColor{};

    static AreaWire fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const AreaWire&) const = default;
};

template <> struct JsonCodec<AreaWire> : WireObjectCodec<AreaWire> {};

} // namespace vorlenk
