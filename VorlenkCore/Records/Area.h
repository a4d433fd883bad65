#pragma once

#include "Platform/Json/JsonValue.h"
#include "VorlenkCore/Records/AreaType.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Values/LexoRank.h"

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// Groups projects and tasks; may carry a colour cue.
struct Area {
    ID<Area> id{};
    QString name{};
    std::optional<QString> notes{};
    std::optional<LexoRank> order{};
    AreaType areaType = AreaType::normal;
    QDateTime createdAt{};
    QDateTime updatedAt{};
    // Kept as written; only a "#RRGGBB" text shows as a cue.
    std::optional<QString> cueColor{};

    // Keys and column names, in field order.
    struct Field {
        static constexpr QLatin1String id{"id"};
        static constexpr QLatin1String name{"name"};
        static constexpr QLatin1String notes{"notes"};
        static constexpr QLatin1String order{"order"};
        static constexpr QLatin1String areaType{"areaType"};
        static constexpr QLatin1String createdAt{"createdAt"};
        static constexpr QLatin1String updatedAt{"updatedAt"};
        static constexpr QLatin1String cueColor{"cueColor"};
    };
    static constexpr std::array<QLatin1String, 8> fields{Field::id,        Field::name,     Field::notes,
                                                         Field::order,     Field::areaType, Field::createdAt,
                                                         Field::updatedAt, Field::cueColor};
    static constexpr QLatin1String tableName{"area"};

    JsonObject toJson() const;
    // Throws JsonError naming the key at fault.
    static Area fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const Area& other) const = default;
};

} // namespace vorlenk
