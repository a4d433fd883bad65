/*
 * Runs SQL on one SQLite handle and records which rows or tables each statement wrote. Execution
 * goes through a Run, which borrows a cached statement, binds it and takes change counts; when the
 * Run ends, those counts are compared with what SQLite reports. The update hook adds single rows
 * to `changes_` while a statement steps, and noteUnhookedChanges() adds whole tables for writes
 * the hook did not see. Savepoints keep copies of `changes_`, so they must be ended in the reverse
 * order of their start.
 */
#include "Platform/Database/Connection.h"

#include "Platform/Database/LastDatabaseError.h"

#include <cstring>
#include <sqlite3.h>

namespace vorlenk {

namespace {

// SQLite counts every block it allocates under one lock of the whole process, for memory statistics the
// program never reads: a start reading its workspace on eight connections at once queued on that lock
// thousands of times. Set once, before the library's first use, which the first connection is.
void leaveMemoryUncounted() {
    // A function-local static is initialised once even when several threads open their first
    // connection together. SQLite refuses this setting once it is initialised; the refusal is
    // ignored and only leaves the counting on.
    static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)configured;
}

} // namespace

Connection::Connection(const QString& path, Mode mode, int busyTimeoutMs) : path_(path) {
    leaveMemoryUncounted();
    // NOMUTEX drops SQLite's own lock on the handle, so two threads must never use one connection
    // at the same time. With URI, a path starting with "file:" is read as a URI.
    int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI;
    switch (mode) {
    case Mode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case Mode::Memory:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY;
        break;
    }
    const QByteArray name = mode == Mode::Memory ? QByteArray(":memory:") : path.toUtf8();
    const int code = sqlite3_open_v2(name.constData(), &db_, flags, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and the message is read from
        // it, so the error is built before the close. The destructor does not run after a throwing
        // constructor, hence the close here.
        DatabaseError error = lastDatabaseError(db_, code, {}, path);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw error;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    Statement::installAuthorizer(db_, authorizer_);
    // The hook keeps this address, so the object must not move while the handle is open.
    sqlite3_update_hook(db_, &Connection::onUpdate, this);
}

Connection::~Connection() {
    cache_.clear();
    sqlite3_close_v2(db_);
}

void Connection::onUpdate(void* user, int, const char*, const char* table, long long rowid) {
    auto* self = static_cast<Connection*>(user);
    // A bulk write to one table converts the name and looks up its counter only for the first row;
    // later rows reuse the pointer, which must therefore survive insertions into `hookedRowsOf_`.
    // Operation and database name are ignored, so inserts, updates and deletes count alike.
    if (self->lastChangedTable_ != table || !self->lastChangedTableRows_) {
        self->lastChangedTable_ = table;
        self->lastChangedTableName_ = QString::fromUtf8(table);
        self->lastChangedTableRows_ = &self->hookedRowsOf_[self->lastChangedTableName_];
    }
    self->changes_.addRow(self->lastChangedTableName_, rowid);
    ++self->hookedRows_;
    ++*self->lastChangedTableRows_;
}

qint64 Connection::totalChanges() const {
    return sqlite3_total_changes64(db_);
}

// The counts follow the iteration order of writtenTables(), which noteUnhookedChanges() relies on
// to match them by index.
std::vector<qint64> Connection::hookedRowsOfWritten(const Statement& statement) {
    std::vector<qint64> counts;
    counts.reserve(statement.writtenTables().size());
    for (const QString& table : statement.writtenTables()) {
        const auto it = hookedRowsOf_.find(table);
        counts.push_back(it == hookedRowsOf_.end() ? 0 : it->second);
    }
    return counts;
}

void Connection::noteUnhookedChanges(const Statement& statement, qint64 changesBefore, qint64 hookedBefore,
                                     const std::vector<qint64>& writtenHookedBefore) {
    // SQLite does not call the update hook for WITHOUT ROWID tables, for one. Five rows inserted
    // there raise the total by 5 and the hooked count by 0, so the check goes on; five hooked rows
    // give 5 <= 5 and end it.
    if (statement.writtenTables().empty() || totalChanges() - changesBefore <= hookedRows_ - hookedBefore)
        return;
    const std::vector<qint64> hookedAfter = hookedRowsOfWritten(statement);
    std::vector<QString> unseen;
    std::size_t i = 0;
    for (const QString& table : statement.writtenTables()) {
        if (hookedAfter[i] == writtenHookedBefore[i])
            unseen.push_back(table);
        ++i;
    }
    // Every written table had some hooked rows, so none can be singled out and all are marked as
    // changed.
    if (unseen.empty())
        unseen.assign(statement.writtenTables().begin(), statement.writtenTables().end());
    for (const QString& table : unseen)
        changes_.addTable(table);
}

Connection::Run::Run(Connection& connection, const QString& sql, const StatementArguments& arguments)
    : connection_(connection), changesBefore_(connection.totalChanges()),
      hookedBefore_(connection.hookedRows_) {
    auto it = connection.cache_.find(sql);
    if (it == connection.cache_.end())
        it = connection.cache_.insert(
            sql, std::make_shared<Statement>(connection.db_, connection.authorizer_, sql, connection.path_));
    statement_ = it->get();
    // Text holding only blanks or a comment prepares to no statement. This throws before `inUse`
    // is set, so nothing needs undoing.
    if (statement_->isEmpty())
        throw DatabaseError(SQLITE_MISUSE, SQLITE_MISUSE, QStringLiteral("empty statement"), sql,
                            connection.path_);
    if (statement_->inUse) {
        // The same query re-entered from inside its own loop: give it a statement of its own.
        uncached_ =
            std::make_unique<Statement>(connection.db_, connection.authorizer_, sql, connection.path_);
        statement_ = uncached_.get();
    }
    statement_->inUse = true;
    writtenHookedBefore_ = connection.hookedRowsOfWritten(*statement_);
    if (connection.readRegion_)
        connection.readRegion_->insert(statement_->readTables().begin(), statement_->readTables().end());
    connection.lastChangedTable_.clear();
    try {
        statement_->bind(arguments);
    } catch (...) {
        // The destructor will not run for a half-built Run. Without this, the cached statement
        // would stay in use and every later run of the same SQL would prepare its own.
        statement_->reset();
        statement_->inUse = false;
        throw;
    }
}

Connection::Run::~Run() {
    connection_.noteUnhookedChanges(*statement_, changesBefore_, hookedBefore_, writtenHookedBefore_);
    statement_->reset();
    statement_->inUse = false;
}

void Connection::execute(const QString& sql, const StatementArguments& arguments) {
    Run run(*this, sql, arguments);
    while (run.statement().step()) {
    }
}

void Connection::executeScript(const QString& sql) {
    QString rest = sql;
    while (!rest.trimmed().isEmpty()) {
        QString tail;
        // Each statement is prepared only after the one before it has run, so an INSERT can use a
        // table that the script has just created. No transaction is added: when one fails, the
        // earlier ones are not undone here.
        Statement statement(db_, authorizer_, rest, path_, &tail);
        lastChangedTable_.clear();
        if (!statement.isEmpty()) {
            const qint64 changesBefore = totalChanges();
            const qint64 hookedBefore = hookedRows_;
            const std::vector<qint64> writtenHookedBefore = hookedRowsOfWritten(statement);
            while (statement.step()) {
            }
            noteUnhookedChanges(statement, changesBefore, hookedBefore, writtenHookedBefore);
        }
        rest = tail;
    }
}

DatabaseValue Connection::fetchValue(const QString& sql, const StatementArguments& arguments) {
    return fetchOne<DatabaseValue>(sql, arguments, [](const Row& row) { return row.value(0); })
        .value_or(DatabaseValue());
}

bool Connection::tableExists(const QString& table) {
    // Views do not count, and the name must match in case, though SQLite itself ignores case in
    // table names.
    return !fetchValue(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                       {table})
                .isNull();
}

std::vector<ColumnInfo> Connection::columns(const QString& table) {
    auto result = fetchAll<ColumnInfo>(
        QStringLiteral(
            "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?) ORDER BY cid"),
        {table}, [](const Row& row) {
            return ColumnInfo{row.get<QString>(0), row.get<QString>(1), row.get<bool>(2),
                              row.getOptional<QString>(3), row.get<int>(4)};
        });
    for (auto& column : result)
        if (column.defaultValue && column.defaultValue->startsWith(QLatin1Char('\'')))
            column.defaultValue = column.defaultValue->mid(1, column.defaultValue->size() - 2);
    if (result.empty())
        throw DatabaseError(SQLITE_ERROR, SQLITE_ERROR, QStringLiteral("no such table: %1").arg(table), {},
                            path_);
    return result;
}

qint64 Connection::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_);
}

int Connection::changes() const {
    return sqlite3_changes(db_);
}

bool Connection::isInsideTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

QString Connection::beginSavepoint() {
    const QString name = QStringLiteral("vorlenk_savepoint_%1").arg(++savepointCounter_);
    execute(QStringLiteral("SAVEPOINT ") + name);
    // Copied only once SAVEPOINT has succeeded, so a failure leaves the stack matching the open
    // savepoints.
    savepointChanges_.push_back(changes_);
    return name;
}

void Connection::releaseSavepoint(const QString& name) {
    execute(QStringLiteral("RELEASE SAVEPOINT ") + name);
    savepointChanges_.pop_back();
}

void Connection::rollbackSavepoint(const QString& name) {
    execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name);
    // ROLLBACK TO undoes the work but leaves the savepoint open, so it is released as well.
    execute(QStringLiteral("RELEASE SAVEPOINT ") + name);
    // What the rolled-back part wrote is no longer a change of this transaction.
    changes_ = std::move(savepointChanges_.back());
    savepointChanges_.pop_back();
    lastChangedTable_.clear();
}

} // namespace vorlenk
