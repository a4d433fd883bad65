// Before a push sends edits of tasks the server already has: the server's copy may have changed since
// this computer last pulled it (another computer renamed the task while this one was offline). The
// edit still goes and wins, as any later write does; the title it replaces is kept in the task's notes,
// which travel with the edit, so the other computer's words are never gone without a trace.

#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/API/Errors/CaughtError.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Sync/SyncCycle.h"
#include "VorlenkCore/Sync/Tables/SyncWriter.h"

namespace vorlenk {

namespace {

// Pages of server changes looked through at most; beyond them an edit is sent without the look.
constexpr int overwriteLookPages = 10;

struct EditedTasks {
    std::optional<QDateTime> pulledUpTo;
    std::optional<QString> changeToken;
    // Title by id, of the tasks edited here whose server copy this computer had.
    QHash<QString, QString> titles;
};

QString keptTitleLine(const QString& title) {
    return QStringLiteral("Title on another computer: \u201c%1\u201d").arg(title);
}

} // namespace

QCoro::Task<qint64> SyncCycle::keepOverwrittenTitles(std::stop_token stop) const {
    EditedTasks edited;
    std::exception_ptr error;
    try {
        auto task = readDetached([](Connection& db) {
            EditedTasks found;
            const SyncCursorRecord cursor = SyncCursorRecord::fetchOrDefault(db);
            found.pulledUpTo = cursor.lastSyncTime;
            found.changeToken = cursor.changeToken;
            if (!found.pulledUpTo)
                return found;
            for (const Synced<TaskItem>& row : TableRows::fetchAll<Synced<TaskItem>>(
                     db, QStringLiteral(R"("syncState" = ? AND "lastSyncedAt" IS NOT NULL)"),
                     {toRaw(SyncState::updated)}))
                found.titles.insert(row.model.id.rawValue, row.model.title);
            return found;
        });
        edited = co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    if (error || !edited.pulledUpTo || edited.titles.isEmpty())
        co_return 0;

    // Nothing changed on the server since the last pull: its change token says so, for one light request.
    std::optional<SyncStatusWire> status;
    try {
        auto request = api->status(stop);
        status = co_await std::move(request);
    } catch (...) {
        // The push goes as it would have; the pull reports what is wrong with the server.
    }
    if (!status || (status->changeToken && status->changeToken == edited.changeToken))
        co_return 0;

    // The server's titles of those tasks, changed since the last pull.
    QHash<QString, QString> theirs;
    QDateTime since = *edited.pulledUpTo;
    for (int page = 0; page < overwriteLookPages && !stop.stop_requested(); ++page) {
        SyncPageWire changes;
        bool answered = true;
        try {
            auto request = api->changes(since, stop);
            changes = co_await std::move(request);
        } catch (...) {
            answered = false;
        }
        if (!answered)
            break;
        for (const TaskWire& wire : changes.tasks) {
            const auto mine = edited.titles.constFind(wire.id);
            if (mine != edited.titles.cend() && wire.title && *wire.title != *mine)
                theirs.insert(wire.id, *wire.title);
        }
        if (!changes.truncated || !changes.nextSince)
            break;
        since = *changes.nextSince;
    }
    if (theirs.isEmpty() || stop.stop_requested())
        co_return 0;

    qint64 kept = 0;
    try {
        auto task = writeDetached([theirs](Connection& db) {
            qint64 count = 0;
            for (auto it = theirs.cbegin(); it != theirs.cend(); ++it) {
                auto row = SyncWriter::fetch<TaskItem>(db, it.key());
                if (!row || row->sync.syncState != SyncState::updated || row->model.title == it.value())
                    continue;
                const QString line = keptTitleLine(it.value());
                const QString notes = row->model.notes.value_or(QString());
                if (notes.contains(line))
                    continue;
                row->model.notes = notes.isEmpty() ? line : notes + QStringLiteral("\n\n") + line;
                SyncedKind<TaskItem>::save(db, *row);
                ++count;
            }
            return count;
        });
        kept = co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        qCCritical(lcSync).noquote()
            << QStringLiteral("Could not keep the titles an edit replaces: %1").arg(caughtErrorText(error));
        co_return 0;
    }
    if (kept > 0)
        qCInfo(lcSync).noquote()
            << QStringLiteral("Kept another computer's title of %1 task(s) in its notes").arg(kept);
    co_return kept;
}

} // namespace vorlenk
