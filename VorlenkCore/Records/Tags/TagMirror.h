#pragma once

#include "Platform/Json/JsonValue.h"
#include "VorlenkCore/Records/ID.h"

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <array>

namespace vorlenk {

struct Tag;

// Shows an existing tag a second time under another parent, leaving the tag's own parent alone.
// Stored without sync columns.
struct TagMirror {
    ID<TagMirror> id{};
    ID<Tag> tagId{};
    ID<Tag> parentId{};
    QDateTime createdAt{};
    QDateTime updatedAt{};

    // Keys and column names, in field order.
    struct Field {
        static constexpr QLatin1String id{"id"};
        static constexpr QLatin1String tagId{"tagId"};
        static constexpr QLatin1String parentId{"parentId"};
        static constexpr QLatin1String createdAt{"createdAt"};
        static constexpr QLatin1String updatedAt{"updatedAt"};
    };
    static constexpr std::array<QLatin1String, 5> fields{Field::id, Field::tagId, Field::parentId,
                                                         Field::createdAt, Field::updatedAt};
    static constexpr QLatin1String tableName{"tag_mirror"};

    JsonObject toJson() const;
    // All five keys are required; throws JsonError naming the key at fault.
    static TagMirror fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const TagMirror& other) const = default;
};

// One place where a tag shows through a mirror: the mirror and the parent it shows under. Never stored.
struct TagMirrorPlacement {
    ID<TagMirror> mirrorId{};
    ID<Tag> parentId{};

    bool operator==(const TagMirrorPlacement& other) const = default;
};

} // namespace vorlenk
