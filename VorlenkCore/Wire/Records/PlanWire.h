#pragma once

#include "Platform/Json/AnyJSON.h"
#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// A plan as the server sends it. A null list is no list, not an empty one; a wire with deletedAt
// is a deletion notice, acted on by the caller.
struct PlanWire {
    QString id{};
    std::optional<QString> name{};
    std::optional<QString> glyph{};
    std::optional<AnyJSON> options{};
    std::optional<qint64> sortOrder{};
    std::optional<bool> isActive{};
    std::optional<std::vector<QString>> taskIds{};
    std::optional<std::vector<QString>> projectIds{};
    std::optional<QDateTime> deletedAt{};
    std::optional<QDateTime> createdAt{};
    std::optional<QDateTime> updatedAt{};

    static PlanWire fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const PlanWire&) const = default;
};

template <> struct JsonCodec<PlanWire> : WireObjectCodec<PlanWire> {};

} // namespace vorlenk
