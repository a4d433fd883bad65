#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QDateTime;

namespace vorlenk {

class OwnFolder;

// The folder the application shares with its widget process: a private "group" folder (owner only,
// 0700) beside the data folder. The two processes take no locks; instead every file is written and moved
// whole by AtomicFile, by an atomic replacement or by a link that never overwrites, so a reader sees a
// complete file or none.
struct AppGroupContainer {
    // "group" in the data root.
    static QString pathIn(const QString& dataRoot);
    // Makes the folder (and what is missing above it) and narrows it to the owner; none when it cannot be
    // made or made private, so nothing shared ever lands where others can read it.
    static std::optional<QString> open(const QString& path);

    // A folder with any missing folders above it, owner only. Throws SharedFileError.
    static void makeFolder(const QString& path);
    // Moves the entry `name` of `from` into `into` under its own name, or under that name with a fresh
    // prefix when the name is taken there: nothing in the folder is ever replaced. Throws SharedFileError.
    static void setAside(const OwnFolder& from, const QString& name, const OwnFolder& into);
    // Deletes the temporary files that writes cut short left, last changed before `before`, in the folder
    // at `path` and its folders two levels down (the snapshot's, the queues), each opened as our own: a
    // link in a folder's place is passed by. How many. Never throws.
    static int removeLeftovers(const QString& path, const QDateTime& before);
};

} // namespace vorlenk
