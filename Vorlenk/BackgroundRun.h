#pragma once

#include <QString>
#include <QStringList>

namespace vorlenk {

// `vorlenk --background-refresh`, started by the user's systemd timer: one budgeted sync with the local
// upkeep (captures, reminders, notifications, widget snapshot), then a full pull when one is due, without
// a window, then exit. It holds the environment's sync lock for the whole run, the lock the window holds
// while it runs, so two runs never overlap each other or the window's own sync; when the lock is taken
// the run does nothing and exits 0.
struct BackgroundRun {
    // "sync.lock" in the workspace folder of this process's server environment.
    static QString lockPath();
    static int run(int& argc, char** argv);
};

} // namespace vorlenk
