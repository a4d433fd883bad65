#pragma once

#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// What became of one command from the watch: applied, or skipped for a named reason.
struct WatchCommandOutcome {
    enum class Skip {
        missing,
        trashed,
        changedSince,
        unchanged,
        notATask,
        notAdjustable,
        notMovable,
        anchorsChanged,
        ranksFrozen,
        checkboxChanged
    };

    // Absent: applied.
    std::optional<Skip> skipped{};

    static WatchCommandOutcome applied() { return {}; }
    static WatchCommandOutcome skip(Skip reason) { return {reason}; }
    bool isApplied() const { return !skipped; }

    bool operator==(const WatchCommandOutcome&) const = default;
};

// The case names: "missing", "trashed", "changedSince", …
QString toRaw(WatchCommandOutcome::Skip skip);
std::optional<WatchCommandOutcome::Skip> watchCommandSkipFromRaw(QStringView raw);

} // namespace vorlenk
