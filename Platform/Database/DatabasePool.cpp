#include "Platform/Database/DatabasePool.h"

#include "Platform/Database/UnwritableDatabaseError.h"
#include "Platform/Log/LogCategories.h"

#include <algorithm>
#include <sqlite3.h>
#include <utility>

namespace vorlenk {

std::shared_ptr<DatabasePool> DatabasePool::open(const QString& path, DatabaseConfiguration configuration) {
    // A file or folder that may not be written is refused before anything touches it.
    UnwritableDatabaseError::refuseUnwritable(path);
    std::shared_ptr<DatabasePool> pool(new DatabasePool(path, false, std::move(configuration)));
    try {
        pool->writer_ = pool->openConnection(Connection::Mode::ReadWrite);
        // SQLite quietly falls back to reading when it may not write; every write would fail later.
        if (sqlite3_db_readonly(pool->writer_->handle(), "main") == 1)
            throw UnwritableDatabaseError(UnwritableDatabaseError::Cause::readOnlyFile, path);
        // Read the schema before anything may write: a file that is not a database fails here untouched.
        pool->writer_->fetchValue(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        const auto mode = pool->writer_->fetchValue(QStringLiteral("PRAGMA journal_mode = WAL"));
        if (!mode.text() || mode.text()->compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            throw DatabaseError(SQLITE_ERROR, SQLITE_ERROR,
                                QStringLiteral("could not switch to write-ahead logging (journal mode %1)")
                                    .arg(mode.debugDescription()),
                                {}, path);
        // With a write-ahead log this keeps every commit safe from crashes of the application without
        // waiting for the disk on each one; only a power cut can lose the last commits, never the file.
        pool->writer_->execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
        // Each statement of a write transaction that may stop halfway (a trigger, a checked reference)
        // keeps the pages it changes as they were, so that it alone can be taken back: past 64 KB that
        // record goes to a file of its own, and a write of many rows then wrote every page it touched
        // there once more. The writer keeps it, and its sorts, in memory; readers keep SQLite's own.
        pool->writer_->execute(QStringLiteral("PRAGMA temp_store = MEMORY"));
        if (const int kib = pool->configuration_.writerCacheKiB; kib > 0)
            pool->writer_->execute(QStringLiteral("PRAGMA cache_size = -%1").arg(kib));
    } catch (const UnwritableDatabaseError&) {
        throw;
    } catch (const DatabaseError& error) {
        throw error.withPath(path);
    }
    return pool;
}

std::shared_ptr<DatabasePool> DatabasePool::inMemory(DatabaseConfiguration configuration) {
    std::shared_ptr<DatabasePool> pool(
        new DatabasePool(QStringLiteral(":memory:"), true, std::move(configuration)));
    pool->writer_ = pool->openConnection(Connection::Mode::Memory);
    return pool;
}

DatabasePool::DatabasePool(QString path, bool inMemory, DatabaseConfiguration configuration)
    : path_(std::move(path)), inMemory_(inMemory), configuration_(std::move(configuration)) {}

DatabasePool::~DatabasePool() = default;

std::unique_ptr<Connection> DatabasePool::openConnection(Connection::Mode mode) {
    auto connection = std::make_unique<Connection>(path_, mode, configuration_.busyTimeoutMs);
    if (configuration_.prepareConnection)
        configuration_.prepareConnection(*connection);
    return connection;
}

std::vector<std::unique_ptr<Connection>> DatabasePool::beginTogether(int count) {
    std::vector<std::unique_ptr<Connection>> connections;
    for (int i = 0; i < std::max(1, count); ++i)
        connections.push_back(openConnection(Connection::Mode::ReadOnly));
    // A read's view of the file is fixed by its first statement; no commit can land between the first
    // statements while the writer is held, so every read sees the same commit.
    const WriterLock lock(*this);
    for (const auto& connection : connections) {
        connection->execute(QStringLiteral("BEGIN DEFERRED"));
        connection->fetchValue(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"));
    }
    return connections;
}

DatabasePool::WriterLock::WriterLock(DatabasePool& pool) : pool_(pool) {
    pool_.writerMutex_.lock();
    if (pool_.writerThread_ == std::this_thread::get_id()) {
        pool_.writerMutex_.unlock();
        throw DatabaseError(SQLITE_MISUSE, SQLITE_MISUSE,
                            QStringLiteral("a write was started inside another write on the same thread"), {},
                            pool_.path_);
    }
    pool_.writerThread_ = std::this_thread::get_id();
}

DatabasePool::WriterLock::~WriterLock() {
    pool_.writerThread_ = {};
    pool_.writerMutex_.unlock();
}

DatabasePool::ReaderLease::ReaderLease(DatabasePool& pool) : pool_(pool), connection_(nullptr) {
    if (pool_.inMemory_) {
        memoryLock_ = std::unique_lock(pool_.writerMutex_);
        connection_ = pool_.writer_.get();
        return;
    }
    std::unique_lock lock(pool_.readersMutex_);
    const auto maximum = std::size_t(std::max(1, pool_.configuration_.maximumReaderCount));
    pool_.readerAvailable_.wait(
        lock, [&] { return !pool_.idleReaders_.empty() || pool_.readers_.size() < maximum; });
    if (!pool_.idleReaders_.empty()) {
        connection_ = pool_.idleReaders_.back();
        pool_.idleReaders_.pop_back();
        return;
    }
    pool_.readers_.push_back(pool_.openConnection(Connection::Mode::ReadOnly));
    connection_ = pool_.readers_.back().get();
}

DatabasePool::ReaderLease::~ReaderLease() {
    if (pool_.inMemory_)
        return;
    {
        std::lock_guard lock(pool_.readersMutex_);
        pool_.idleReaders_.push_back(connection_);
    }
    pool_.readerAvailable_.notify_one();
}

void DatabasePool::handBack() {
    // A write or read under way is never waited for: its connection keeps its pages until the next rest.
    if (std::unique_lock writer(writerMutex_, std::try_to_lock); writer && writer_)
        sqlite3_db_release_memory(writer_->handle());
    if (inMemory_)
        return;
    std::vector<std::unique_ptr<Connection>> closing;
    {
        std::lock_guard lock(readersMutex_);
        // The one kept is the reader used last, whose pages the next read is likeliest to want.
        while (idleReaders_.size() > 1) {
            Connection* const idle = idleReaders_.front();
            idleReaders_.erase(idleReaders_.begin());
            const auto owned = std::ranges::find(readers_, idle, &std::unique_ptr<Connection>::get);
            closing.push_back(std::move(*owned));
            readers_.erase(owned);
        }
        for (Connection* reader : idleReaders_)
            sqlite3_db_release_memory(reader->handle());
    }
    // Closed outside the lock, and a read waiting for a reader may open one now.
    closing.clear();
    readerAvailable_.notify_all();
}

std::size_t DatabasePool::openReaders() {
    std::lock_guard lock(readersMutex_);
    return readers_.size();
}

void DatabasePool::beginWrite(Connection& db) {
    db.clearChangedTables();
    db.execute(QStringLiteral("BEGIN IMMEDIATE"));
}

void DatabasePool::commitWrite(Connection& db) {
    db.execute(QStringLiteral("COMMIT"));
    const DatabaseChanges changes = db.writtenChanges();
    db.clearChangedTables();
    notify(changes);
}

void DatabasePool::reportUntrackedWrite() {
    const DatabaseChanges changes = writer_->writtenChanges().withoutRows();
    writer_->clearChangedTables();
    notify(changes);
}

void DatabasePool::notify(const DatabaseChanges& changes) {
    if (changes.empty())
        return;
    {
        std::lock_guard lock(gatherMutex_);
        if (gathering_ > 0) {
            gathered_.merge(changes);
            return;
        }
    }
    tellObservers(changes);
}

std::shared_ptr<void> DatabasePool::gatherCommits() {
    {
        std::lock_guard lock(gatherMutex_);
        ++gathering_;
    }
    return std::shared_ptr<void>(this, [self = shared_from_this()](void*) { self->endGathering(); });
}

void DatabasePool::endGathering() {
    // Under the writer's lock, as a commit's own notice is: a commit made meanwhile on another thread is
    // told after the gathered ones, in the order they were made.
    std::lock_guard writer(writerMutex_);
    DatabaseChanges changes;
    {
        std::lock_guard lock(gatherMutex_);
        if (--gathering_ > 0)
            return;
        changes = std::exchange(gathered_, {});
    }
    if (!changes.empty())
        tellObservers(changes);
}

void DatabasePool::tellObservers(const DatabaseChanges& changes) {
    std::vector<std::shared_ptr<ChangeObserver>> observers;
    {
        std::lock_guard lock(observersMutex_);
        for (const auto& [token, observer] : observers_)
            observers.push_back(observer);
    }
    for (const auto& observer : observers)
        (*observer)(changes);
}

void DatabasePool::rollbackWrite(Connection& db) {
    db.clearChangedTables();
    if (!db.isInsideTransaction())
        return;
    try {
        db.execute(QStringLiteral("ROLLBACK"));
    } catch (const DatabaseError& error) {
        // The failure that led here is the one the caller must see.
        qCWarning(lcPersistence).noquote() << "Rollback failed:" << error.what();
    }
}

int DatabasePool::addTransactionObserver(TransactionObserver observer) {
    return addChangeObserver(
        [observer = std::move(observer)](const DatabaseChanges& changes) { observer(changes.tables); });
}

int DatabasePool::addChangeObserver(ChangeObserver observer) {
    std::lock_guard lock(observersMutex_);
    const int token = nextObserverToken_++;
    observers_.emplace_back(token, std::make_shared<ChangeObserver>(std::move(observer)));
    return token;
}

void DatabasePool::removeTransactionObserver(int token) {
    std::lock_guard lock(observersMutex_);
    std::erase_if(observers_, [&](const auto& entry) { return entry.first == token; });
}

} // namespace vorlenk
