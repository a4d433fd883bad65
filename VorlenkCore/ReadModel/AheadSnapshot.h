#pragma once

#include "Platform/Database/Connection.h"
#include "Platform/Database/DatabaseConfiguration.h"
#include "VorlenkCore/ReadModel/SnapshotFollower.h"

#include <QString>
#include <QStringList>
#include <future>
#include <memory>
#include <optional>

namespace vorlenk {

// The first snapshot of a workspace file, read on read-only connections of its own while the file is still
// being checked and opened, so the longest read of a start need not wait for the check. It stands for the
// file only while nothing at all has been committed to it since its read began: when the writes of the
// start, or another process, have committed anything, it is refused and the store reads afresh.
class AheadSnapshot {
public:
    // Begins a read of the file at `path` as it is now and goes on with it on a thread of its own. None when
    // there is nothing to read ahead: no file, an empty one, one not in write-ahead mode (whose switch to it
    // could not wait for a reader), or one that cannot even be begun reading.
    static std::unique_ptr<AheadSnapshot> start(const QString& path,
                                                const DatabaseConfiguration& configuration);
    // Waits for the read.
    ~AheadSnapshot();
    AheadSnapshot(const AheadSnapshot&) = delete;
    AheadSnapshot& operator=(const AheadSnapshot&) = delete;

    // For a file the open refused: waits for the read, closes its connections and removes the side files
    // they made, so the folder is left as it was found.
    void abandon();
    // Waits for the read and lets go of the file. The follower that read it, none when the read failed or
    // anything has been committed since it began.
    std::optional<SnapshotFollower> take();
    // Waits for the snapshot read, not for its indexes, which are built after it: what needs only the rows
    // can be worked out meanwhile. None when the read failed. Whether it stands for the file is known only
    // once it is taken.
    std::shared_ptr<const WorkspaceSnapshot> rows();

private:
    AheadSnapshot(QString path, DatabaseConfiguration configuration, QStringList absentSideFiles);
    std::unique_ptr<Connection> openConnection() const;
    void read();

    QString path_;
    DatabaseConfiguration configuration_;
    QStringList absentSideFiles_;
    SnapshotFollower follower_;
    // The first part's connection, kept after the read to tell whether anything was committed since.
    std::unique_ptr<Connection> first_;
    std::optional<qint64> dataVersion_;
    bool read_ = false;
    std::promise<std::shared_ptr<const WorkspaceSnapshot>> rowsRead_;
    std::shared_future<std::shared_ptr<const WorkspaceSnapshot>> rows_ = rowsRead_.get_future().share();
    std::future<void> reading_;
};

} // namespace vorlenk
