#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <optional>

namespace vorlenk {

// A task's notes exactly as stored, for editing on the watch.
struct WatchRawNotes {
    static constexpr qint64 limit = 8000;

    // Absent when the task has no notes or only white space.
    std::optional<QString> text{};

    // None for notes longer than the limit in user-perceived characters (counted untrimmed).
    static std::optional<WatchRawNotes> make(const std::optional<QString>& notes);

    bool operator==(const WatchRawNotes&) const = default;
};

template <> struct JsonCodec<WatchRawNotes> {
    static JsonValue encode(const WatchRawNotes& notes);
    static WatchRawNotes decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
