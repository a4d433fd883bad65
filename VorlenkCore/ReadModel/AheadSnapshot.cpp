#include "VorlenkCore/ReadModel/AheadSnapshot.h"

#include "Platform/Log/LogCategories.h"

#include <QFile>
#include <QFileInfo>

namespace vorlenk {

namespace {

// A database file's header marks write-ahead mode by 2 in both its read and write format bytes.
bool inWriteAheadMode(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.size() < 100)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(100);
    return header.size() == 100 && header.startsWith("SQLite format 3") && header.at(18) == 2 &&
           header.at(19) == 2;
}

// Begins a read and fixes its view of the file with its first statement.
void beginRead(Connection& db) {
    db.execute(QStringLiteral("BEGIN DEFERRED"));
    db.fetchValue(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"));
}

// Changes whenever another connection, of this process or another, commits to the file.
std::optional<qint64> dataVersion(Connection& db) {
    const DatabaseValue version = db.fetchValue(QStringLiteral("PRAGMA data_version"));
    return version.integer() ? std::optional(*version.integer()) : std::nullopt;
}

} // namespace

std::unique_ptr<AheadSnapshot> AheadSnapshot::start(const QString& path,
                                                    const DatabaseConfiguration& configuration) {
    if (!inWriteAheadMode(path))
        return nullptr;
    QStringList absent;
    for (const QString& side :
         {path + QStringLiteral("-wal"), path + QStringLiteral("-shm"), path + QStringLiteral("-journal")}) {
        if (!QFileInfo::exists(side))
            absent.append(side);
    }
    std::unique_ptr<AheadSnapshot> ahead(new AheadSnapshot(path, configuration, std::move(absent)));
    // The read's view of the file is fixed here, so what is committed from now on is seen to come after it.
    try {
        ahead->first_ = ahead->openConnection();
        beginRead(*ahead->first_);
        ahead->dataVersion_ = dataVersion(*ahead->first_);
    } catch (const std::exception& error) {
        qCDebug(lcStore, "The workspace was not read ahead: %s", error.what());
        ahead->abandon();
        return nullptr;
    }
    ahead->reading_ = std::async(std::launch::async, [self = ahead.get()] { self->read(); });
    return ahead;
}

AheadSnapshot::AheadSnapshot(QString path, DatabaseConfiguration configuration, QStringList absentSideFiles)
    : path_(std::move(path)), configuration_(std::move(configuration)),
      absentSideFiles_(std::move(absentSideFiles)) {}

AheadSnapshot::~AheadSnapshot() {
    if (reading_.valid())
        reading_.wait();
}

std::unique_ptr<Connection> AheadSnapshot::openConnection() const {
    auto connection =
        std::make_unique<Connection>(path_, Connection::Mode::ReadOnly, configuration_.busyTimeoutMs);
    if (configuration_.prepareConnection)
        configuration_.prepareConnection(*connection);
    return connection;
}

void AheadSnapshot::read() {
    bool rowsGiven = false;
    try {
        follower_.readAhead(
            *first_,
            [this](int count) {
                std::vector<std::unique_ptr<Connection>> others;
                for (int part = 0; part < count; ++part) {
                    others.push_back(openConnection());
                    beginRead(*others.back());
                }
                return others;
            },
            [&](const std::shared_ptr<const WorkspaceSnapshot>& snapshot) {
                rowsRead_.set_value(snapshot);
                rowsGiven = true;
            });
        first_->execute(QStringLiteral("COMMIT"));
        read_ = dataVersion_.has_value();
    } catch (const std::exception& error) {
        // The store reads afresh and reports what fails then.
        qCDebug(lcStore, "The workspace was not read ahead: %s", error.what());
    }
    if (!rowsGiven)
        rowsRead_.set_value(nullptr);
}

std::shared_ptr<const WorkspaceSnapshot> AheadSnapshot::rows() {
    return rows_.get();
}

void AheadSnapshot::abandon() {
    if (reading_.valid())
        reading_.get();
    first_.reset();
    for (const QString& side : absentSideFiles_)
        QFile::remove(side);
}

std::optional<SnapshotFollower> AheadSnapshot::take() {
    if (reading_.valid())
        reading_.get();
    std::optional<SnapshotFollower> taken;
    try {
        if (read_ && first_ && dataVersion(*first_) == dataVersion_)
            taken.emplace(std::move(follower_));
        else if (read_ && first_)
            // A start that commits reads the whole workspace twice: worth seeing when a start is slow.
            qCDebug(lcStore,
                    "The workspace read ahead is not taken: the file was written since its read began");
    } catch (const std::exception& error) {
        qCDebug(lcStore, "The workspace read ahead could not be checked: %s", error.what());
    }
    first_.reset();
    return taken;
}

} // namespace vorlenk
