/*
 * Declares the tag form read from server JSON, and ties it to the shared decoding through
 * JsonCodec. Only the id is a plain member; the rest are optionals.
 */
#pragma once

#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// A tag as the server sends it; texts are kept as received.
struct TagWire {
    // Members must keep the order of the designated initializers in fromJson, or that function
    // stops compiling.
    QString id{};
    std::optional<QString> name{};
    std::optional<QString> colorStyleClass{};
    std::optional<QString> customColor{};
    std::optional<QString> textColor{};
    std::optional<QString> parentId{};
    std::optional<QDateTime> createdAt{};
    std::optional<QDateTime> updatedAt{};
    std::optional<QString> shortcutKey{};

    static TagWire fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const TagWire&) const = default;
};

template <> struct JsonCodec<TagWire> : WireObjectCodec<TagWire> {};

} // namespace vorlenk
