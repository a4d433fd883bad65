#pragma once

#include <QtGlobal>
#include <optional>

namespace vorlenk {

// The outcome of one import run.
struct ReminderImportResult {
    // Why a run ended before handling every reminder of the list.
    enum class Stop { inactive, readOnly, interrupted, sourceFailed };

    qint64 imported = 0;
    // Their task was already there.
    qint64 skipped = 0;
    qint64 afterActionFailures = 0;
    std::optional<Stop> stop;

    bool operator==(const ReminderImportResult&) const = default;
};

} // namespace vorlenk
