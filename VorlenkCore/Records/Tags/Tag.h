#pragma once

#include "Platform/Json/JsonValue.h"
#include "VorlenkCore/Records/ID.h"

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// A label that tasks carry; tags form a hierarchy through `parentId`.
struct Tag {
    ID<Tag> id{};
    QString name{};
    std::optional<QString> colorStyleClass{};
    std::optional<QString> customColor{};
    std::optional<QString> textColor{};
    std::optional<QString> shortcutKey{};
    std::optional<ID<Tag>> parentId{};
    QDateTime createdAt{};
    QDateTime updatedAt{};

    // Keys and column names, in field order.
    struct Field {
        static constexpr QLatin1String id{"id"};
        static constexpr QLatin1String name{"name"};
        static constexpr QLatin1String colorStyleClass{"colorStyleClass"};
        static constexpr QLatin1String customColor{"customColor"};
        static constexpr QLatin1String textColor{"textColor"};
        static constexpr QLatin1String shortcutKey{"shortcutKey"};
        static constexpr QLatin1String parentId{"parentId"};
        static constexpr QLatin1String createdAt{"createdAt"};
        static constexpr QLatin1String updatedAt{"updatedAt"};
    };
    static constexpr std::array<QLatin1String, 9> fields{
        Field::id,          Field::name,     Field::colorStyleClass, Field::customColor, Field::textColor,
        Field::shortcutKey, Field::parentId, Field::createdAt,       Field::updatedAt};
    static constexpr QLatin1String tableName{"tag"};

    JsonObject toJson() const;
    // Requires "id", "name", "createdAt" and "updatedAt"; throws JsonError naming the key at fault.
    static Tag fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const Tag& other) const = default;
};

} // namespace vorlenk
