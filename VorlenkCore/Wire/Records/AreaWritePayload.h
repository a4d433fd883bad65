#pragma once

#include "VorlenkCore/Wire/WireJson.h"

#include <QString>
#include <optional>

namespace vorlenk {

// The body of an area upsert: order omitted when absent, cueColor null when absent, the rest always.
struct AreaWritePayload {
    QString name{};
    QString notes{};
    std::optional<QString> order{};
    QString areaType{};
    std::optional<QString> cueColor{};

    JsonObject toJson() const;

    bool operator==(const AreaWritePayload&) const = default;
};

template <> struct JsonCodec<AreaWritePayload> : PayloadObjectCodec<AreaWritePayload> {};

} // namespace vorlenk
