#pragma once

#include "Platform/Database/Connection.h"
#include "Platform/Database/DatabaseConfiguration.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <type_traits>
#include <vector>

namespace vorlenk {

// Access to one database: a single writer connection serialised across threads, and a pool of reader
// connections that read committed data concurrently with the writer (write-ahead log). The in-memory
// variant is private to the pool and uses one connection for both.
class DatabasePool : public std::enable_shared_from_this<DatabasePool> {
public:
    using TransactionObserver = std::function<void(const TableSet& changedTables)>;
    using ChangeObserver = std::function<void(const DatabaseChanges& changes)>;

    // Opens or creates the database file. A file that is not a database is refused before anything is
    // written to it; the error names the file.
    static std::shared_ptr<DatabasePool> open(const QString& path, DatabaseConfiguration configuration = {});
    static std::shared_ptr<DatabasePool> inMemory(DatabaseConfiguration configuration = {});

    ~DatabasePool();
    DatabasePool(const DatabasePool&) = delete;
    DatabasePool& operator=(const DatabasePool&) = delete;

    const QString& path() const { return path_; }
    bool isInMemory() const { return inMemory_; }

    // One write transaction: committed when `body` returns, rolled back when it throws (the error is passed
    // on). Observers learn the changed tables after the commit.
    template <typename F> decltype(auto) write(F&& body) {
        WriterLock lock(*this);
        Connection& db = *writer_;
        beginWrite(db);
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<F, Connection&>>) {
                body(db);
                commitWrite(db);
            } else {
                decltype(auto) result = body(db);
                commitWrite(db);
                return result;
            }
        } catch (...) {
            rollbackWrite(db);
            throw;
        }
    }

    // The writer connection outside any transaction (for work that manages its own, such as migrations).
    // Observers learn the tables it changed afterwards, with the rows not known: such work may change the
    // schema or commit in parts.
    template <typename F> decltype(auto) writeWithoutTransaction(F&& body) {
        WriterLock lock(*this);
        struct Report {
            DatabasePool& pool;
            ~Report() { pool.reportUntrackedWrite(); }
        } report{*this};
        writer_->clearChangedTables();
        return body(*writer_);
    }

    // One read transaction on a reader: sees the database as of its start, committed data only.
    template <typename F> decltype(auto) read(F&& body) {
        ReaderLease lease(*this);
        Connection& db = lease.connection();
        // A read on the in-memory connection inside a write on the same thread joins that write.
        const bool own = !db.isInsideTransaction();
        if (own)
            db.execute(QStringLiteral("BEGIN DEFERRED"));
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<F, Connection&>>) {
                body(db);
                if (own)
                    db.execute(QStringLiteral("COMMIT"));
            } else {
                decltype(auto) result = body(db);
                if (own)
                    db.execute(QStringLiteral("COMMIT"));
                return result;
            }
        } catch (...) {
            if (own && db.isInsideTransaction())
                db.execute(QStringLiteral("ROLLBACK"));
            throw;
        }
    }

    // One read split across threads: `count` read transactions on as many connections of their own, all
    // seeing the database as of one moment, since they begin while no write can commit. Each connection is
    // for one thread at a time; they are closed when `body` returns. The in-memory variant hands over its
    // one connection, inside one read.
    template <typename F> decltype(auto) readTogether(int count, F&& body) {
        if (inMemory_)
            return read([&](Connection& db) {
                Connection* const one[] = {&db};
                return body(std::span<Connection* const>(one));
            });
        const std::vector<std::unique_ptr<Connection>> owned = beginTogether(count);
        std::vector<Connection*> connections;
        for (const auto& connection : owned)
            connections.push_back(connection.get());
        // Closing a connection ends its read, also when `body` throws.
        return body(std::span<Connection* const>(connections));
    }

    // Commits made while the returned hold lives are told to the observers once, all together, as the last
    // hold goes (on the thread that lets it go): a command whose steps commit one after another is
    // followed as one change. Hold it only while those steps run.
    [[nodiscard]] std::shared_ptr<void> gatherCommits();

    // Hands back what the pool keeps for work, for a process at rest: every idle reader but one closes
    // (with the statements it prepared), and the connections not in use let go of the pages they cache;
    // one in use keeps its own. The next reads and writes find the pages in the system's file cache, and
    // reads that overlap open their readers again.
    void handBack();
    // The reader connections open; for tests.
    std::size_t openReaders();

    // Called on the writing thread after each commit that changed at least one table.
    int addTransactionObserver(TransactionObserver observer);
    // The same, told the rows too.
    int addChangeObserver(ChangeObserver observer);
    void removeTransactionObserver(int token);

private:
    DatabasePool(QString path, bool inMemory, DatabaseConfiguration configuration);

    class WriterLock {
    public:
        explicit WriterLock(DatabasePool& pool);
        ~WriterLock();

    private:
        DatabasePool& pool_;
    };

    class ReaderLease {
    public:
        explicit ReaderLease(DatabasePool& pool);
        ~ReaderLease();
        Connection& connection() { return *connection_; }

    private:
        DatabasePool& pool_;
        Connection* connection_;
        std::unique_lock<std::recursive_mutex> memoryLock_;
    };

    std::unique_ptr<Connection> openConnection(Connection::Mode mode);
    std::vector<std::unique_ptr<Connection>> beginTogether(int count);
    void beginWrite(Connection& db);
    void commitWrite(Connection& db);
    void rollbackWrite(Connection& db);
    void reportUntrackedWrite();
    void notify(const DatabaseChanges& changes);
    void tellObservers(const DatabaseChanges& changes);
    void endGathering();

    QString path_;
    bool inMemory_;
    DatabaseConfiguration configuration_;

    std::recursive_mutex writerMutex_; // recursive only for in-memory reads inside a write
    std::thread::id writerThread_;
    std::unique_ptr<Connection> writer_;

    std::mutex readersMutex_;
    std::condition_variable readerAvailable_;
    std::vector<std::unique_ptr<Connection>> readers_;
    std::vector<Connection*> idleReaders_;

    std::mutex gatherMutex_;
    int gathering_ = 0;
    DatabaseChanges gathered_;

    std::mutex observersMutex_;
    std::vector<std::pair<int, std::shared_ptr<ChangeObserver>>> observers_;
    int nextObserverToken_ = 1;
};

} // namespace vorlenk
