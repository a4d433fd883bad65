#pragma once

#include <QString>

namespace vorlenk {

// The program's own updater. Programs on Linux are updated by the system's package manager, not by
// themselves, so this one says it is unavailable: a check can never start and asking for one does
// nothing and says so.
class SelfUpdater {
public:
    bool isAvailable() const { return false; }
    // Why it is unavailable, for the log and the menu's help text.
    QString unavailableReason() const {
        return QStringLiteral("updates come from the system's package manager");
    }
    // Whether a check the user asks for may start now.
    bool canCheckForUpdates() const { return false; }
    // Starts a check the user asked for; false when none started.
    bool checkForUpdates() const { return false; }
};

} // namespace vorlenk
