#pragma once

#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// A tag as a task wire embeds it; the name may be missing.
struct TagEmbedWire {
    QString id{};
    std::optional<QString> name{};

    static TagEmbedWire fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const TagEmbedWire&) const = default;
};

template <> struct JsonCodec<TagEmbedWire> : WireObjectCodec<TagEmbedWire> {};

} // namespace vorlenk
