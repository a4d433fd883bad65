#pragma once

#include "Platform/Json/AnyJSON.h"
#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// The body of a plan upsert: glyph omitted when absent, the rest always (empty lists as empty arrays).
struct PlanWritePayload {
    QString name{};
    std::optional<QString> glyph{};
    AnyJSON options{};
    qint64 sortOrder = 0;
    bool isActive = false;
    std::vector<QString> taskIds{};
    std::vector<QString> projectIds{};

    JsonObject toJson() const;

    bool operator==(const PlanWritePayload&) const = default;
};

template <> struct JsonCodec<PlanWritePayload> : PayloadObjectCodec<PlanWritePayload> {};

} // namespace vorlenk
