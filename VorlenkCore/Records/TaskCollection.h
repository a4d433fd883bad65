#pragma once

#include "Platform/Json/JsonValue.h"
#include "VorlenkCore/Records/CollectionMatchLogic.h"
#include "VorlenkCore/Records/ID.h"

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// A saved filter: named rules over task fields and how they combine.
struct TaskCollection {
    ID<TaskCollection> id{};
    QString name{};
    // Absent: the interface's default icon.
    std::optional<QString> icon{};
    // The rules document, kept as written.
    QString filterRulesJSON = emptyRulesJSON;
    CollectionMatchLogic matchLogic = CollectionMatchLogic::all;
    std::optional<qint64> sortOrder{};
    QDateTime createdAt{};
    QDateTime updatedAt{};

    static inline const QString emptyRulesJSON = QStringLiteral(R"({"rules":[]})");

    // Keys and column names, in field order.
    struct Field {
        static constexpr QLatin1String id{"id"};
        static constexpr QLatin1String name{"name"};
        static constexpr QLatin1String icon{"icon"};
        static constexpr QLatin1String filterRulesJSON{"filterRulesJSON"};
        static constexpr QLatin1String matchLogic{"matchLogic"};
        static constexpr QLatin1String sortOrder{"sortOrder"};
        static constexpr QLatin1String createdAt{"createdAt"};
        static constexpr QLatin1String updatedAt{"updatedAt"};
    };
    static constexpr std::array<QLatin1String, 8> fields{
        Field::id,         Field::name,      Field::icon,      Field::filterRulesJSON,
        Field::matchLogic, Field::sortOrder, Field::createdAt, Field::updatedAt};
    static constexpr QLatin1String tableName{"collection"};

    JsonObject toJson() const;
    // "icon" and "sortOrder" may be missing; throws JsonError naming the key at fault.
    static TaskCollection fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const TaskCollection& other) const = default;
};

} // namespace vorlenk
