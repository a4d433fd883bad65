#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

class QDateTime;

namespace vorlenk {

class OwnFolder;

// The one way a file is written into a folder other processes of the user write into too (the shared
// folder, the queues, the files beside the workspace): the bytes go into a fresh hidden temporary file
// beside the name, made with O_EXCL so that nothing planted there is opened, and only a complete file
// takes the name, by a rename that replaces whatever entry holds it (a symlink in its place is replaced,
// never followed) or by a link that replaces nothing. A file never taken is deleted. A file already
// whole (a queue entry claimed, done or set aside) moves between the folders by the same two steps.
// Inside a folder of the program's own (OwnFolder) the same is done relative to the open folder, so no
// link standing in a folder's place is ever written or moved through. A write cut short by a kill leaves
// its temporary file behind; removeLeftovers() deletes such files once they are old.
// Errors throw SharedFileError naming the path and the system's reason.
class AtomicFile {
public:
    enum class Flush {
        // The bytes reach the disk before the file takes its name, so it outlives a crash of the machine.
        toDisk,
        // Only to the system: the file outlives the program, not the machine, at a fraction of the cost.
        toSystem,
    };

    // Makes the temporary file in the folder of `path`, which must exist.
    explicit AtomicFile(QString path, Flush flush = Flush::toDisk);
    // Makes the temporary file in `folder`, for the entry `name` there; the file works through the folder's
    // descriptor, so the folder must stay open until the file is committed or dropped.
    AtomicFile(const OwnFolder& folder, const QString& name, Flush flush = Flush::toDisk);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void write(QByteArrayView bytes);
    // The file takes the name, replacing what was there.
    void commit();
    // The file takes the name only when no entry holds it; refused otherwise, and nothing is replaced.
    void commitNew();

    // The whole file in one step: the old one stays whole when this throws.
    static void replace(const QString& path, QByteArrayView bytes, Flush flush = Flush::toDisk);
    // A new file under a name that must not exist yet.
    static void publish(const QString& path, QByteArrayView bytes, Flush flush = Flush::toDisk);
    static void replace(const OwnFolder& folder, const QString& name, QByteArrayView bytes,
                        Flush flush = Flush::toDisk);
    static void publish(const OwnFolder& folder, const QString& name, QByteArrayView bytes,
                        Flush flush = Flush::toDisk);

    // Moves the entry `from` to `to` in one step, replacing what holds `to`.
    static void move(const QString& from, const QString& to);
    // Moves `from` to `to` in one step, refused when any entry holds `to`: nothing is ever replaced. A
    // folder moves too.
    static void moveNew(const QString& from, const QString& to);
    // The same between two folders of the program's own.
    static void move(const OwnFolder& from, const QString& name, const OwnFolder& into,
                     const QString& newName);
    static void moveNew(const OwnFolder& from, const QString& name, const OwnFolder& into,
                        const QString& newName);

    // Whether `entry` is the name a write of a file gives its temporary file (".<name>-<hex>.tmp"), for a
    // file whose name `isWritten` accepts.
    static bool isTemporaryOf(const QString& entry, const std::function<bool(const QString&)>& isWritten);
    // Deletes the temporary files writes of this class left in `folder`, last changed before `before`:
    // only regular files, only those of files whose names `isWritten` accepts, since a name of the same
    // form beside them may be anyone's; how many. Throws SharedFileError when the folder cannot be listed.
    static int removeLeftovers(const OwnFolder& folder, const QDateTime& before,
                               const std::function<bool(const QString&)>& isWritten);

private:
    void open(const QString& prefix, const QString& fileName);
    void finishWriting();
    void discard();

    QString path_;
    // The folder the names below are relative to: a folder of our own, or AT_FDCWD with whole paths.
    int folder_;
    QString target_;
    QString temporary_;
    Flush flush_;
    int descriptor_ = -1;
};

} // namespace vorlenk
