#pragma once

#include <cerrno>
#include <sqlite3.h>

namespace vorlenk::test {

// The system's file layer with one change: once armed, every write fails as on a full disk. Only
// files opened while it is registered go through it: named by their URI ("?vfs=full-disk"), or every file
// when it is made the default. One at a time.
class FullDiskFiles {
public:
    enum class Use { byName, byDefault };
    // How a write fails: as the system's file layer answers a write past the end of the disk (SQLite's
    // own full code), or as an I/O error with "no space left" behind it, as some other writes fail.
    enum class Failure { full, ioError };

    explicit FullDiskFiles(Use use = Use::byName, Failure failure = Failure::ioError) {
        armed = false;
        failure_ = failure;
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "full-disk";
        vfs_.xOpen = &open;
        vfs_.xGetLastError = &lastError;
        sqlite3_vfs_register(&vfs_, use == Use::byDefault ? 1 : 0);
    }
    ~FullDiskFiles() {
        armed = false;
        sqlite3_vfs_unregister(&vfs_);
    }
    FullDiskFiles(const FullDiskFiles&) = delete;
    FullDiskFiles& operator=(const FullDiskFiles&) = delete;

    static inline bool armed = false;

private:
    // The base layer gives files of different kinds methods of their own (a database file locks, its
    // journal does not): each set is wrapped once and kept, so a file keeps the methods it was opened with.
    struct Wrapped {
        const sqlite3_io_methods* real;
        sqlite3_io_methods methods;
    };

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out) {
        const int code = base_->xOpen(base_, name, file, flags, out);
        if (code != SQLITE_OK || !file->pMethods)
            return code;
        for (Wrapped& wrapped : wrapped_) {
            if (!wrapped.real) {
                wrapped.real = file->pMethods;
                wrapped.methods = *file->pMethods;
                wrapped.methods.xWrite = &write;
            }
            if (wrapped.real == file->pMethods) {
                file->pMethods = &wrapped.methods;
                return code;
            }
        }
        return code;
    }
    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        if (armed) {
            errno = ENOSPC;
            return failure_ == Failure::full ? SQLITE_FULL : SQLITE_IOERR_WRITE;
        }
        for (const Wrapped& wrapped : wrapped_)
            if (file->pMethods == &wrapped.methods)
                return wrapped.real->xWrite(file, data, amount, offset);
        return SQLITE_IOERR_WRITE;
    }
    static int lastError(sqlite3_vfs*, int, char*) { return armed ? ENOSPC : 0; }

    static inline Failure failure_ = Failure::ioError;
    static inline sqlite3_vfs* base_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline Wrapped wrapped_[8] = {};
};

} // namespace vorlenk::test
