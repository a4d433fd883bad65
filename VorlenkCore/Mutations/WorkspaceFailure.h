#pragma once

#include <QString>
#include <exception>

namespace vorlenk {

// Why the workspace could not be opened or did not take a write, in a few lower-case words that finish a
// sentence of the caller's ("the disk is full", "the workspace file is damaged"): read-only files and
// folders, damage and a full disk in words of their own, any other database failure in SQLite's words,
// anything else as the error describes itself.
struct WorkspaceFailure {
    static QString reason(const std::exception& error);
};

} // namespace vorlenk
