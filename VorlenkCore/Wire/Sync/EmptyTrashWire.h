#pragma once

#include "VorlenkCore/Wire/WireJson.h"

#include <optional>

namespace vorlenk {

// The reply of emptying the trash on the server: whether it worked and how many rows went.
struct EmptyTrashWire {
    std::optional<bool> success{};
    std::optional<qint64> tasks{};
    std::optional<qint64> projects{};

    static EmptyTrashWire fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const EmptyTrashWire&) const = default;
};

template <> struct JsonCodec<EmptyTrashWire> : WireObjectCodec<EmptyTrashWire> {};

} // namespace vorlenk
