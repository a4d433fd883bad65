#pragma once

#include "Platform/Database/ColumnInfo.h"
#include "Platform/Database/DatabaseChanges.h"
#include "Platform/Database/DatabaseError.h"
#include "Platform/Database/Row.h"
#include "Platform/Database/Statement.h"

#include <QHash>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace vorlenk {

// One SQLite connection. Statements are prepared once and cached; every value reaches SQLite as a bound
// argument. Not thread-safe: the pool hands a connection to one thread at a time.
class Connection {
public:
    enum class Mode { ReadWrite, ReadOnly, Memory };

    Connection(const QString& path, Mode mode, int busyTimeoutMs);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& path() const { return path_; }
    sqlite3* handle() const { return db_; }

    void execute(const QString& sql, const StatementArguments& arguments = {});
    // Runs several statements separated by semicolons, without arguments.
    void executeScript(const QString& sql);

    template <typename F> void forEach(const QString& sql, const StatementArguments& arguments, F&& onRow) {
        Run run(*this, sql, arguments);
        const Row row(run.statement());
        while (run.statement().step())
            onRow(row);
    }
    template <typename T, typename F>
    std::vector<T> fetchAll(const QString& sql, const StatementArguments& arguments, F&& decode) {
        std::vector<T> result;
        forEach(sql, arguments, [&](const Row& row) { result.push_back(decode(row)); });
        return result;
    }
    template <typename T, typename F>
    std::optional<T> fetchOne(const QString& sql, const StatementArguments& arguments, F&& decode) {
        Run run(*this, sql, arguments);
        if (!run.statement().step())
            return std::nullopt;
        return decode(Row(run.statement()));
    }
    // The first column of the first row; NULL when there is no row.
    DatabaseValue fetchValue(const QString& sql, const StatementArguments& arguments = {});

    bool tableExists(const QString& table);
    std::vector<ColumnInfo> columns(const QString& table);

    qint64 lastInsertRowId() const;
    int changes() const;
    bool isInsideTransaction() const;

    // Runs `body` inside a savepoint: released when it returns, rolled back when it throws (the error is
    // passed on), leaving the enclosing transaction as it was before the savepoint.
    template <typename F> decltype(auto) inSavepoint(F&& body) {
        const QString name = beginSavepoint();
        try {
            if constexpr (std::is_void_v<decltype(body())>) {
                body();
                releaseSavepoint(name);
            } else {
                decltype(auto) result = body();
                releaseSavepoint(name);
                return result;
            }
        } catch (...) {
            rollbackSavepoint(name);
            throw;
        }
    }

    // Tables and rows written since the current transaction began (committed or not yet). A table whose
    // rows the row hook never sees is listed with its rows unknown: one SQLite emptied at once (a DELETE
    // without WHERE), and one without rowids (written, say, by a trigger beside the row that fired it).
    const TableSet& changedTables() const { return changes_.tables; }
    const DatabaseChanges& writtenChanges() const { return changes_; }
    void clearChangedTables() {
        changes_ = {};
        lastChangedTable_.clear();
    }

    // While a tracking region is open, every statement run adds the tables it reads to it.
    void beginReadTracking(TableSet* region) { readRegion_ = region; }
    void endReadTracking() { readRegion_ = nullptr; }
    // Adds tables read on other connections on this one's behalf (one read split across connections) to
    // the open tracking region, if there is one.
    void noteReads(const TableSet& tables) {
        if (readRegion_)
            readRegion_->insert(tables.begin(), tables.end());
    }

private:
    // A cached statement in use, with its arguments bound; resets it when done.
    class Run {
    public:
        Run(Connection& connection, const QString& sql, const StatementArguments& arguments);
        ~Run();
        Statement& statement() { return *statement_; }

    private:
        Connection& connection_;
        Statement* statement_;
        std::unique_ptr<Statement> uncached_;
        qint64 changesBefore_;
        qint64 hookedBefore_;
        std::vector<qint64> writtenHookedBefore_;
    };

    static void onUpdate(void* user, int operation, const char* database, const char* table, long long rowid);
    qint64 totalChanges() const;
    // The rows the hook was told of so far in each table the statement writes, in the statement's order.
    std::vector<qint64> hookedRowsOfWritten(const Statement& statement);
    // After a statement ran: when it changed more rows than the row hook saw, the tables it writes whose
    // rows the hook saw none of are marked changed in rows that are not known (every table it writes when
    // each was seen). The hook sees every row of a table or none: SQLite leaves it out only for a table
    // emptied at once and for a table without rowids, so the rows of the others stay known.
    void noteUnhookedChanges(const Statement& statement, qint64 changesBefore, qint64 hookedBefore,
                             const std::vector<qint64>& writtenHookedBefore);

    QString beginSavepoint();
    void releaseSavepoint(const QString& name);
    void rollbackSavepoint(const QString& name);

    sqlite3* db_ = nullptr;
    QString path_;
    AuthorizerSlot authorizer_;
    QHash<QString, std::shared_ptr<Statement>> cache_;
    DatabaseChanges changes_;
    // The table of the previous row change and its name as text: rows of one table usually change in runs.
    std::string lastChangedTable_;
    QString lastChangedTableName_;
    // Rows the hook was told of since the connection opened, by table; entries are never removed, so the
    // count of the last changed table is kept by address.
    std::map<QString, qint64> hookedRowsOf_;
    qint64* lastChangedTableRows_ = nullptr;
    std::vector<DatabaseChanges> savepointChanges_;
    // Rows the hook was told of since the connection opened, to compare with SQLite's own count.
    qint64 hookedRows_ = 0;
    TableSet* readRegion_ = nullptr;
    int savepointCounter_ = 0;
};

} // namespace vorlenk
