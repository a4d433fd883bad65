#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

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
    // The files the program writes whole into one folder of the shared one: the folder ("/"-separated
    // names below it, none for the shared folder itself) and which names there are its files.
    struct WrittenFiles {
        QString folder;
        std::function<bool(const QString& name)> isWritten;
    };
    // Deletes the temporary files that writes of `written` cut short left, last changed before `before`,
    // in the folder at `path` and the folders `written` names below it, each opened as our own: a link
    // in a folder's place is passed by, and nothing else there is touched, as the user's own files and
    // folders may stand beside ours. How many. Never throws.
    static int removeLeftovers(const QString& path, const QDateTime& before,
                               const std::vector<WrittenFiles>& written);
};

} // namespace vorlenk
