#pragma once

#include <QString>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace vorlenk {

// A folder of the program's own inside a folder other processes of the user write into (the shared
// folder, the folder beside the workspace), held open so that every use of it goes through the open
// folder: its entries are listed, read, written, moved into and deleted relative to it, never through a
// path another process could change in between. The base it is opened under is taken as the user has
// it, so a link the user made above it keeps working; every folder below the base is opened without
// following a link, so a symlink (or a file, or anything else) standing in a folder's place is refused
// and logged ("vorlenk.files"), never followed and never replaced: what the user keeps behind it is never
// listed, moved or deleted. Errors throw SharedFileError naming the path and the reason.
class OwnFolder {
public:
    enum class Kind { file, folder, link, other };
    struct Entry {
        QString name;
        Kind kind;
    };

    // `relative` (folder names separated by "/", none for the base itself) under `base`; none when the
    // base or a folder on the way is missing.
    static std::optional<OwnFolder> open(const QString& base, const QString& relative = {});
    // The same, making the base and every missing folder on the way (those below the base owner only).
    static OwnFolder make(const QString& base, const QString& relative = {});

    OwnFolder(OwnFolder&& other) noexcept;
    OwnFolder& operator=(OwnFolder&& other) noexcept;
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;
    ~OwnFolder();

    const QString& path() const { return path_; }
    // The path of the entry `name`, for the log and for callers that hand entries on by path.
    QString filePath(const QString& name) const;
    int descriptor() const { return descriptor_; }

    // The folder `name` in this one, opened the same way; none when missing.
    std::optional<OwnFolder> openFolder(const QString& name) const;
    // The same, made (owner only) when missing.
    OwnFolder makeFolder(const QString& name) const;

    // Every entry but "." and "..", by name, each with what it is itself (a link is a link).
    std::vector<Entry> list() const;
    // The entry itself, as lstat sees it; none when nothing holds the name.
    std::optional<struct stat> status(const QString& name) const;
    // Deletes the entry `name`; a folder never is, and a symlink is deleted, not what it points at.
    void remove(const QString& name) const;

    // A single entry's name: not empty, no "/", not "." or "..". Throws SharedFileError otherwise.
    void checkName(const QString& name) const;

private:
    OwnFolder(int descriptor, QString path);
    static std::optional<OwnFolder> reach(const QString& base, const QString& relative, bool make);
    std::optional<OwnFolder> child(const QString& name, bool make) const;

    int descriptor_ = -1;
    QString path_;
};

} // namespace vorlenk
