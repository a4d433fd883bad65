#include "VorlenkCore/Sync/Transition/WorkspaceTransition.h"

#include "Platform/Log/LogCategories.h"
#include "Platform/Text/TextBlanks.h"
#include "VorlenkCore/Database/Rows/AttachmentRow.h"
#include "VorlenkCore/Database/Rows/ColumnCodec.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/SyncCursorRecord.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Sync/Tables/EntityTable.h"
#include "VorlenkCore/Sync/Writers/TaskTreeDeletion.h"

namespace vorlenk {

namespace {

QString quoted(const QString& table) {
    return u'"' + table + u'"';
}

DatabaseValue timeValue(const std::optional<QDateTime>& at) {
    return at ? ColumnCodec<QDateTime>::encode(*at) : DatabaseValue();
}

// Rows not changed since they last matched the server: a change makes a row "updated", or leaves it
// "new" with a change after its sync time. Instants are stored as fixed-width UTC text, so they
// compare as text.
const QString unchangedSinceSynced =
    QStringLiteral("syncState IN (?, ?) AND lastSyncedAt IS NOT NULL AND (locallyModifiedAt IS NULL OR "
                   "locallyModifiedAt <= lastSyncedAt)");

void resetCursor(Connection& db) {
    TableRows::save(db, SyncCursorRecord{});
}

void bindWorkspace(Connection& db, APIEnvironment environment, WorkspaceMode mode,
                   const std::optional<QString>& email, const std::optional<QString>& userId) {
    WorkspaceRecord record =
        TableRows::fetchOne<WorkspaceRecord>(db).value_or(WorkspaceRecord::defaultFor(environment));
    record.mode = mode;
    record.accountEmail = email;
    record.accountUserId = userId;
    TableRows::save(db, record);
}

QString normalisedEmail(const QString& email) {
    return trimmedSpacesAndTabs(email).toString().toLower();
}

} // namespace

void WorkspaceTransition::attach(AppDatabase& database, const AuthSession& session, AttachStrategy strategy,
                                 const QDateTime& now, const QSet<QString>& attachmentIdsWithBytes) {
    database.writer().write([&](Connection& db) {
        switch (strategy) {
        case AttachStrategy::empty:
            break;
        case AttachStrategy::merge:
            prepareSeriesForAccount(db, now);
            resetSyncColumns(db, now);
            resetAttachmentRows(db, attachmentIdsWithBytes, now);
            break;
        case AttachStrategy::replace: {
            std::vector<Synced<Attachment>> held = attachmentRowsHeldForAccount(db);
            purgeWorkspaceRows(db);
            for (const Synced<Attachment>& row : held)
                TableRows::save(db, row);
            break;
        }
        }
        resetCursor(db);
        bindWorkspace(db, database.environment(), WorkspaceMode::account, session.email, session.userId);
    });
}

void WorkspaceTransition::detach(AppDatabase& database, DetachStrategy strategy,
                                 const QSet<QString>& attachmentIdsWithBytes) {
    // What the detach removes is overwritten as it goes (secure delete), what earlier edits left in the
    // file's free space after. The writer deletes as it did before once done: 0 off, 1 on, 2 fast.
    const qint64 before = database.writer().writeWithoutTransaction([](Connection& db) {
        const DatabaseValue mode = db.fetchValue(QStringLiteral("PRAGMA secure_delete"));
        db.execute(QStringLiteral("PRAGMA secure_delete = ON"));
        return mode.integer() ? *mode.integer() : 0;
    });
    const auto restoreSecureDelete = [&] {
        database.writer().writeWithoutTransaction([&](Connection& db) {
            db.execute(before == 1   ? QStringLiteral("PRAGMA secure_delete = ON")
                       : before == 2 ? QStringLiteral("PRAGMA secure_delete = FAST")
                                     : QStringLiteral("PRAGMA secure_delete = OFF"));
        });
    };
    try {
        detachRows(database, strategy, attachmentIdsWithBytes);
    } catch (...) {
        restoreSecureDelete();
        throw;
    }
    overwriteRemoved(database);
    restoreSecureDelete();
}

void WorkspaceTransition::overwriteRemoved(AppDatabase& database) {
    try {
        database.writer().writeWithoutTransaction([](Connection& db) {
            // Rebuilt, the file keeps no free page or freed cell of what was removed or edited before.
            db.execute(QStringLiteral("VACUUM"));
            // Its log held every page as it was: it is copied into the file and emptied.
            bool busy = false;
            db.forEach(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), {},
                       [&](const Row& row) { busy = row.get<qint64>(0) != 0; });
            if (busy)
                qCWarning(lcAccount, "The workspace log could not be emptied after the account was removed: "
                                     "a read held it");
        });
    } catch (const std::exception& error) {
        qCWarning(lcAccount, "What the account left in the workspace file could not be overwritten: %s",
                  error.what());
    }
}

void WorkspaceTransition::detachRows(AppDatabase& database, DetachStrategy strategy,
                                     const QSet<QString>& attachmentIdsWithBytes) {
    database.writer().write([&](Connection& db) {
        switch (strategy) {
        case DetachStrategy::keepLocalCopy:
            // No series waits for a rule push any more.
            db.execute(
                QStringLiteral(R"(UPDATE "task" SET "ruleCreatePending" = 0, "ruleAckedRev" = "ruleRev" )"
                               R"(WHERE "isTemplate" = 1 AND "parentId" IS NULL)"));
            db.execute(QStringLiteral(R"(DELETE FROM "recurrence_request")"));
            resetSyncColumns(db, std::nullopt);
            resetAttachmentRows(db, attachmentIdsWithBytes, std::nullopt);
            break;
        case DetachStrategy::remove:
            purgeWorkspaceRows(db);
            break;
        }
        resetCursor(db);
        bindWorkspace(db, database.environment(), WorkspaceMode::local, std::nullopt, std::nullopt);
    });
}

void WorkspaceTransition::prepareSeriesForAccount(Connection& db, const QDateTime& now) {
    Q_UNUSED(now);
    const std::vector<Synced<TaskItem>> templates = TableRows::fetchAll<Synced<TaskItem>>(
        db, QStringLiteral(R"("isTemplate" = 1 AND "parentId" IS NULL)"), {});
    for (Synced<TaskItem> row : templates) {
        if (!row.model.rare->recurrence)
            continue;
        if (row.model.rare->recurrence->stoppedAt || row.model.isTrashed) {
            TaskTreeDeletion::deleteTaskTree(db, row.model.id.rawValue);
            continue;
        }
        // The server has never seen the series: its rule goes as a create.
        row.model.ruleCreatePending = true;
        row.model.rare.set(&TaskRareFields::ruleRev, row.model.rare->ruleAckedRev + 1);
        TaskWriter::save(db, row);
    }
}

void WorkspaceTransition::resetSyncColumns(Connection& db, const std::optional<QDateTime>& modifiedAt) {
    db.execute(QStringLiteral(R"(DELETE FROM "tag_mirror")"));
    for (const EntityTable& table : EntityTable::all()) {
        const QString name = quoted(table.tableName);
        db.execute(QStringLiteral("DELETE FROM ") + name + QStringLiteral(" WHERE syncState = ?"),
                   {toRaw(SyncState::deleted)});
        if (modifiedAt) {
            // A row the local copy has not changed since it last matched the server is not the
            // person's change: it waits "synced", without a sync time, for the first download, where the
            // account's version replaces it; one the account lacks is sent as new from there. Sending
            // it now would undo whatever another computer changed meanwhile.
            const StatementArguments unchanged{toRaw(SyncState::created), toRaw(SyncState::synced)};
            StatementArguments arguments = unchanged;
            arguments.push_back(toRaw(SyncState::synced));
            arguments.push_back(toRaw(SyncState::created));
            arguments.insert(arguments.end(), unchanged.begin(), unchanged.end());
            arguments.push_back(timeValue(modifiedAt));
            db.execute(QStringLiteral("UPDATE ") + name + QStringLiteral(" SET syncState = CASE WHEN ") +
                           unchangedSinceSynced +
                           QStringLiteral(" THEN ? ELSE ? END, locallyModifiedAt = CASE WHEN ") +
                           unchangedSinceSynced +
                           QStringLiteral(" THEN locallyModifiedAt ELSE ? END, lastSyncedAt = NULL, "
                                          "inflightSince = NULL, failureCount = 0, lastError = NULL"),
                       arguments);
        } else {
            // A row in step with the server keeps when it last was, so that signing in again can tell it
            // from the rows changed since.
            db.execute(QStringLiteral("UPDATE ") + name +
                           QStringLiteral(" SET syncState = ?, lastSyncedAt = CASE WHEN syncState = ? THEN "
                                          "lastSyncedAt END, inflightSince = NULL, failureCount = 0, "
                                          "lastError = NULL"),
                       {toRaw(SyncState::created), toRaw(SyncState::synced)});
        }
    }
}

void WorkspaceTransition::resetAttachmentRows(Connection& db, const QSet<QString>& keepingBytesOf,
                                              const std::optional<QDateTime>& modifiedAt) {
    db.execute(QStringLiteral("DELETE FROM attachment WHERE syncState = ?"), {toRaw(SyncState::deleted)});
    if (keepingBytesOf.isEmpty()) {
        db.execute(QStringLiteral("DELETE FROM attachment WHERE remoteId IS NOT NULL"));
    } else {
        QStringList marks;
        StatementArguments arguments;
        for (const QString& id : keepingBytesOf) {
            marks.append(QStringLiteral("?"));
            arguments.push_back(id);
        }
        db.execute(QStringLiteral("DELETE FROM attachment WHERE remoteId IS NOT NULL AND id NOT IN (") +
                       marks.join(u',') + u')',
                   arguments);
    }
    db.execute(
        QStringLiteral("UPDATE attachment SET syncState = ?, locallyModifiedAt = ?, lastSyncedAt = NULL, "
                       "inflightSince = NULL, failureCount = 0, lastError = NULL, remoteId = NULL, "
                       "filePath = NULL, thumbnailPath = NULL, uploadedAt = NULL"),
        {toRaw(SyncState::created), timeValue(modifiedAt)});
}

std::vector<Synced<Attachment>> WorkspaceTransition::attachmentRowsHeldForAccount(Connection& db) {
    std::vector<Synced<Attachment>> rows = TableRows::fetchAll<Synced<Attachment>>(db);
    for (Synced<Attachment>& row : rows) {
        Attachment& attachment = row.model;
        // Whatever the server said of it may be another account's: the account's own copy says it again.
        attachment.remoteId.reset();
        attachment.uploadedAt.reset();
        attachment.filePath.reset();
        attachment.thumbnailPath.reset();
        attachment.expiresAt.reset();
        attachment.expiredAt.reset();
        const SyncState state =
            row.sync.syncState == SyncState::deleted ? SyncState::deleted : SyncState::synced;
        row.sync = SyncMeta{state, {}, {}, {}, 0, {}};
    }
    return rows;
}

void WorkspaceTransition::purgeWorkspaceRows(Connection& db) {
    db.execute(QStringLiteral("DELETE FROM task_tags"));
    db.execute(QStringLiteral("DELETE FROM attachment"));
    db.execute(QStringLiteral(R"(DELETE FROM "tag_mirror")"));
    const std::vector<EntityTable>& tables = EntityTable::all();
    for (auto table = tables.rbegin(); table != tables.rend(); ++table)
        db.execute(QStringLiteral("DELETE FROM ") + quoted(table->tableName));
}

bool WorkspaceTransition::hasEntityRows(AppDatabase& database) {
    return entityRowCount(database) > 0;
}

qint64 WorkspaceTransition::entityRowCount(AppDatabase& database) {
    return database.reader().read([](Connection& db) { return EntityTable::totalRowCount(db); });
}

qint64 WorkspaceTransition::dirtyRowCount(AppDatabase& database) {
    return database.reader().read([](Connection& db) { return EntityTable::totalDirtyCount(db); });
}

bool WorkspaceTransition::canResume(const WorkspaceRecord& workspace, const AuthSession& session) {
    return workspace.mode == WorkspaceMode::account && workspace.accountEmail &&
           normalisedEmail(*workspace.accountEmail) == normalisedEmail(session.email);
}

} // namespace vorlenk
