#pragma once

#include <QByteArray>
#include <QString>

namespace vorlenk {

class OwnFolder;

// A file read from a folder other processes of the user write into (the shared folder, the queues, the
// files beside the workspace), which is outside input: only a regular file under the name itself is
// read, never what a symlink there points at, never a named pipe, device or folder, and never more than
// a limit, so no file can make a reader wait, follow a link or take its memory. Opening and reading
// never block. Anything else found under the name is refused and logged ("vorlenk.files").
struct OutsideFile {
    enum class Status {
        read,
        // Nothing under the name.
        missing,
        // Something that is not a regular file, or a file over the limit.
        refused,
        // A regular file the system could not open or read.
        failed,
    };

    Status status = Status::missing;
    // The whole file, when read.
    QByteArray bytes;
    // Why nothing was read: what was found under the name, or the system's reason.
    QString reason;

    bool isRead() const { return status == Status::read; }

    // At most `limit` bytes: a longer file, or one that grows past it while read, is refused.
    static OutsideFile read(const QString& path, qint64 limit);
    // The entry `name` of a folder of the program's own, read relative to the open folder.
    static OutsideFile read(const OwnFolder& folder, const QString& name, qint64 limit);

private:
    static OutsideFile readAt(int folder, const QByteArray& name, const QString& path, qint64 limit);
};

} // namespace vorlenk
