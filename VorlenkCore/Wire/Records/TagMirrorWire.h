#pragma once

#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// A tag shown under a second parent, as a sync page carries it; only ever read. Its tag and parent
// are required as well as its id; a wire with deletedAt removes the local mirror.
struct TagMirrorWire {
    QString id{};
    QString tagId{};
    QString parentId{};
    std::optional<QDateTime> createdAt{};
    std::optional<QDateTime> updatedAt{};
    std::optional<QDateTime> deletedAt{};

    static TagMirrorWire fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const TagMirrorWire&) const = default;
};

template <> struct JsonCodec<TagMirrorWire> : WireObjectCodec<TagMirrorWire> {};

} // namespace vorlenk
