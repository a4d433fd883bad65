#pragma once

#include <QByteArrayView>
#include <QString>

namespace vorlenk {

// The one way a file is written into a folder other processes of the user write into too (the shared
// folder, the queues, the files beside the workspace): the bytes go into a fresh hidden temporary file
// beside the name, made with O_EXCL so that nothing planted there is opened, and only a complete file
// takes the name, by a rename that replaces whatever entry holds it (a symlink in its place is replaced,
// never followed) or by a link that replaces nothing. A file never taken is deleted. A file already
// whole (a queue entry claimed, done or set aside) moves between the folders by the same two steps.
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

    // Moves the entry `from` to `to` in one step, replacing what holds `to`.
    static void move(const QString& from, const QString& to);
    // Moves `from` to `to` in one step, refused when any entry holds `to`: nothing is ever replaced. A
    // folder moves too.
    static void moveNew(const QString& from, const QString& to);

private:
    void finishWriting();
    void discard();

    QString path_;
    QString temporary_;
    Flush flush_;
    int descriptor_ = -1;
};

} // namespace vorlenk
