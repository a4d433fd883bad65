#pragma once

#include <QDateTime>

namespace vorlenk {

class Connection;
struct SyncPageWire;

// Writes the tag mirrors of a pulled page: deleted ones go, the others are saved (a missing creation or
// change time is the moment of the pull), and a full snapshot also drops every local mirror it does
// not name. Runs inside the caller's write, after the other kinds of the page.
struct TagMirrorWriter {
    static void applyPage(const SyncPageWire& page, bool fullSnapshot, const QDateTime& now, Connection& db);
};

} // namespace vorlenk
