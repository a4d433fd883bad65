#pragma once

#include "support/TempDir.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlenk::test {

// What another process of the user can put under a name in one of the program's folders, made for real
// on disk: a symlink to a file of the user's elsewhere, a named pipe, a symlink to one, a folder, a huge
// sparse file. Each maker puts the entry at `path` (whose folder it makes) and fails the test when it
// cannot.
struct PlantedEntries {
    enum class Kind { symlinkToUserFile, namedPipe, symlinkToPipe, folder, sparseFile };
    // 2 GB of holes: costs no disk, but a reader that reads it whole takes 2 GB of memory.
    static constexpr off_t sparseSize = off_t(2) << 30;

    static const char* label(Kind kind) {
        switch (kind) {
        case Kind::symlinkToUserFile:
            return "a symlink to a file of the user's";
        case Kind::namedPipe:
            return "a named pipe";
        case Kind::symlinkToPipe:
            return "a symlink to a named pipe";
        case Kind::folder:
            return "a folder";
        case Kind::sparseFile:
            return "a 2 GB sparse file";
        }
        return "";
    }
    static std::vector<Kind> all() {
        return {Kind::symlinkToUserFile, Kind::namedPipe, Kind::symlinkToPipe, Kind::folder,
                Kind::sparseFile};
    }

    // Runs `check(kind, path, elsewhere)` once for every kind, each time in a fresh folder with the kind
    // planted at `relative` in it (`path`) and a folder for the user's files (`elsewhere`).
    template <class Check> static void forEachKind(const QString& relative, Check check) {
        for (const Kind kind : all()) {
            SCOPED_TRACE(label(kind));
            const TempDir dir;
            const QString path = dir.file(relative);
            const QString elsewhere = dir.file(QStringLiteral("documents"));
            ASSERT_NO_FATAL_FAILURE(plant(kind, path, elsewhere));
            check(kind, path, elsewhere);
        }
    }

    // Plants `kind` at `path`; a file or pipe it points to lives in `elsewhere` (a folder of the test's).
    static void plant(Kind kind, const QString& path, const QString& elsewhere) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QDir().mkpath(elsewhere);
        const QByteArray at = QFile::encodeName(path);
        switch (kind) {
        case Kind::symlinkToUserFile:
            ASSERT_EQ(::symlink(QFile::encodeName(userFile(elsewhere)).constData(), at.constData()), 0);
            return;
        case Kind::namedPipe:
            ASSERT_EQ(::mkfifo(at.constData(), 0600), 0);
            return;
        case Kind::symlinkToPipe: {
            const QByteArray pipe = QFile::encodeName(QDir(elsewhere).filePath(QStringLiteral("pipe")));
            ::unlink(pipe.constData());
            ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
            ASSERT_EQ(::symlink(pipe.constData(), at.constData()), 0);
            return;
        }
        case Kind::folder:
            ASSERT_TRUE(QDir().mkpath(path));
            return;
        case Kind::sparseFile: {
            const int file = ::open(at.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            ASSERT_GE(file, 0);
            const int truncated = ::ftruncate(file, sparseSize);
            ::close(file);
            ASSERT_EQ(truncated, 0);
            return;
        }
        }
    }

    // The user's file a symlink points at, made with `userBytes` when missing.
    static QString userFile(const QString& elsewhere) {
        const QString path = QDir(elsewhere).filePath(QStringLiteral("thesis.txt"));
        if (!QFileInfo::exists(path)) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(userBytes());
        }
        return path;
    }
    static QByteArray userBytes() { return QByteArrayLiteral("Chapter 1. The user's own words, kept.\n"); }
    // The user's file as it is now, for comparing with userBytes().
    static QByteArray userFileNow(const QString& elsewhere) {
        QFile file(QDir(elsewhere).filePath(QStringLiteral("thesis.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // A folder of the user's (`elsewhere`/"papers") with a file and a sub-folder of its own beside `files`
    // (relative paths to their bytes: files named like the program's own, say), linked from `path` in
    // the place of one of the program's folders. Returns the user's folder.
    static QString plantFolderLink(const QString& path, const QString& elsewhere,
                                   const std::map<QString, QByteArray>& files = {}) {
        const QString folder = QDir(elsewhere).filePath(QStringLiteral("papers"));
        std::map<QString, QByteArray> all = files;
        all.emplace(QStringLiteral("thesis.txt"), userBytes());
        all.emplace(QStringLiteral("chapters/one.txt"), QByteArrayLiteral("Chapter 1.\n"));
        for (const auto& [name, bytes] : all) {
            const QString at = QDir(folder).filePath(name);
            EXPECT_TRUE(QDir().mkpath(QFileInfo(at).absolutePath()));
            QFile file(at);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ::unlink(QFile::encodeName(path).constData());
        EXPECT_EQ(::symlink(QFile::encodeName(folder).constData(), QFile::encodeName(path).constData()), 0);
        return folder;
    }
    // Everything in `folder` and below it, each entry by its relative path: a file's bytes, "(folder)", or
    // "(link) " and its target; for comparing a folder of the user's before and after.
    static std::map<QString, QByteArray> everythingIn(const QString& folder) {
        std::map<QString, QByteArray> found;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            const QString name = QDir(folder).relativeFilePath(entry.filePath());
            if (entry.isSymLink()) {
                found[name] = "(link) " + QFile::encodeName(entry.symLinkTarget());
            } else if (entry.isDir()) {
                found[name] = "(folder)";
            } else if (!entry.isFile()) {
                found[name] = "(not a file)";
            } else {
                QFile file(entry.filePath());
                found[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
            }
        }
        return found;
    }
    static bool isSymlink(const QString& path) {
        struct stat entry {};
        return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 && S_ISLNK(entry.st_mode);
    }

    static bool isRegularFile(const QString& path) {
        struct stat entry {};
        return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 && S_ISREG(entry.st_mode);
    }
};

} // namespace vorlenk::test
