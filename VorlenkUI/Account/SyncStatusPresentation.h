#pragma once

#include "VorlenkCore/Wire/Sync/SyncStatus.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

// How a sync status is shown wherever it appears (sidebar footer, status popover, account menu and
// settings): one symbol, one short text, one tint and whether it spins. Rows that failed to sync too
// often take over a calm status (synced or not yet synced), so they are never hidden behind a green
// check; so do changes still waiting to be sent over "synced" (a row between its failures, a push the
// server holds back), which is only said once nothing waits. Every other status keeps its own look
// whatever the counts.
struct SyncStatusPresentation {
    enum class Tint { green, orange, secondary, accent };

    QString symbolName;
    QString text;
    Tint tint = Tint::secondary;
    bool spins = false;

    // `unsentRows`: the changes not on the server yet, those that failed too often among them.
    static SyncStatusPresentation of(const SyncStatus& status, qint64 failedRows, qint64 unsentRows = 0);
    // The tint's name as the views read it: "green", "orange", "secondary" or "accent".
    static QString tintName(Tint tint);

    bool operator==(const SyncStatusPresentation&) const = default;
};

// The text of a status without flagged rows.
QString syncStatusText(const SyncStatus& status);
// How long ago a sync was: "just now" under a minute (and for a time ahead of now), else the locale's
// relative words.
QString lastSyncedPhrase(const QDateTime& at, const QDateTime& now);
// The line under the status: when the last sync was, the error's own message, or what to do; none for
// a status that says it all.
std::optional<QString> syncStatusDetail(const SyncStatus& status, const QDateTime& now);
// The notice after a push found rows deleted for good on another computer and removed them here too;
// empty for none.
QString deletedElsewhereNotice(qint64 count);

} // namespace vorlenk
