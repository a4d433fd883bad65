#pragma once

#include "VorlenkCore/Database/SyncState/SyncState.h"

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// The six sync columns of a synced row.
struct SyncMeta {
    SyncState syncState = SyncState::created;
    std::optional<QDateTime> lastSyncedAt{};
    std::optional<QDateTime> locallyModifiedAt{};
    std::optional<QDateTime> inflightSince{};
    qint64 failureCount = 0;
    std::optional<QString> lastError{};

    // Column names, in field order; syncState and failureCount are required.
    struct Column {
        static constexpr QLatin1String syncState{"syncState"};
        static constexpr QLatin1String lastSyncedAt{"lastSyncedAt"};
        static constexpr QLatin1String locallyModifiedAt{"locallyModifiedAt"};
        static constexpr QLatin1String inflightSince{"inflightSince"};
        static constexpr QLatin1String failureCount{"failureCount"};
        static constexpr QLatin1String lastError{"lastError"};
    };
    static constexpr std::array<QLatin1String, 6> columns{Column::syncState,         Column::lastSyncedAt,
                                                          Column::locallyModifiedAt, Column::inflightSince,
                                                          Column::failureCount,      Column::lastError};

    // A row made on this machine: "new", modified now, nothing else.
    static SyncMeta fresh(const QDateTime& now);
    bool isVisible() const { return syncState != SyncState::deleted; }
    void markDeleted(const QDateTime& now);
    // A "new" row stays new; every other state becomes "updated".
    void markLocallyModified(const QDateTime& now);

    bool operator==(const SyncMeta& other) const = default;
};

size_t qHash(const SyncMeta& meta, size_t seed = 0);

} // namespace vorlenk
