#pragma once

#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// The body of a tag upsert: all five keys always sent, a cleared colour, parent or shortcut as
// null. The text colour only ever comes from the server.
struct TagWritePayload {
    QString name{};
    std::optional<QString> colorStyleClass{};
    std::optional<QString> customColor{};
    std::optional<QString> parentId{};
    std::optional<QString> shortcutKey{};

    JsonObject toJson() const;

    bool operator==(const TagWritePayload&) const = default;
};

template <> struct JsonCodec<TagWritePayload> : PayloadObjectCodec<TagWritePayload> {};

} // namespace vorlenk
