#pragma once

#include "VorlenkCore/Wire/WireJson.h"

#include <QString>
#include <optional>

namespace vorlenk {

// The body that changes the account's tag-shortcut leader. The key is always sent: null clears it.
struct MeLeaderPatch {
    std::optional<QString> tagShortcutLeader{};

    JsonObject toJson() const;

    bool operator==(const MeLeaderPatch&) const = default;
};

template <> struct JsonCodec<MeLeaderPatch> : PayloadObjectCodec<MeLeaderPatch> {};

} // namespace vorlenk
