#pragma once

#include "VorlenkCore/API/Auth/AuthSession.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/Records/Attachments/Attachment.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

class Connection;

// Binds the local workspace to a signed-in account, or turns an account workspace back into a local one,
// each in one write transaction: the sync cursor starts over, and every row that stays is either left as
// it was or marked new so it is pushed again. A failed step leaves the workspace exactly as it was.
struct WorkspaceTransition {
    enum class AttachStrategy {
        // The rows stay as they are.
        empty,
        // The rows become new rows of the account: live series wait for their rule's create, uploaded
        // attachments whose bytes are not here go, the rest lose their server identity.
        merge,
        // The rows go, so the account's data arrives alone. The attachment rows wait, held without
        // their server identity and out of sight, for the account's attachment of the same task or
        // project with the same name and size, which takes one over with this computer's file; the
        // attachment service lets the rest go, with their files, once the account's data is in.
        replace,
    };
    enum class DetachStrategy { keepLocalCopy, remove };

    // `attachmentIdsWithBytes`: the attachments whose bytes are on this device.
    static void attach(AppDatabase& database, const AuthSession& session, AttachStrategy strategy,
                       const QDateTime& now, const QSet<QString>& attachmentIdsWithBytes);
    // What goes (the account's address, and with `remove` every row) is overwritten in the file, not only
    // let go: deleted with SQLite's secure delete, then the file rebuilt and its log emptied, so nothing of
    // it can be read from the file or its log. The overwriting after the rows went is logged when it
    // fails ("vorlenk.account"), never thrown: the detach itself has happened.
    static void detach(AppDatabase& database, DetachStrategy strategy,
                       const QSet<QString>& attachmentIdsWithBytes);

    // Whether any synced table holds a row.
    static bool hasEntityRows(AppDatabase& database);
    // Rows of every synced table in any state.
    static qint64 entityRowCount(AppDatabase& database);
    // Rows waiting to be sent ("new", "updated", "deleted").
    static qint64 dirtyRowCount(AppDatabase& database);
    // An account workspace stored for the same e-mail, compared trimmed and without case.
    static bool canResume(const WorkspaceRecord& workspace, const AuthSession& session);

    // Steps, inside the caller's write transaction.
    static void prepareSeriesForAccount(Connection& db, const QDateTime& now);
    static void resetSyncColumns(Connection& db, const std::optional<QDateTime>& modifiedAt);
    static void resetAttachmentRows(Connection& db, const QSet<QString>& keepingBytesOf,
                                    const std::optional<QDateTime>& modifiedAt);
    static void purgeWorkspaceRows(Connection& db);
    // Every attachment row as a Replace holds it (see AttachStrategy::replace), read before the purge.
    static std::vector<Synced<Attachment>> attachmentRowsHeldForAccount(Connection& db);

private:
    // The detach's one write transaction.
    static void detachRows(AppDatabase& database, DetachStrategy strategy,
                           const QSet<QString>& attachmentIdsWithBytes);
    // Rebuilds the file and empties its log.
    static void overwriteRemoved(AppDatabase& database);
};

} // namespace vorlenk
