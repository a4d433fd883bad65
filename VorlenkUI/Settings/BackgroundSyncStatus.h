#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace vorlenk {

// What limits syncing while the program is in the background, as a host reports it, with the way into
// the desktop's settings where it can be allowed. The desktop Settings window has none to report.
struct BackgroundSyncStatus {
    enum class Limit { refreshOff, refreshRestricted, lowPowerMode };

    // In the host's order.
    std::vector<Limit> limits;
    std::function<void()> openSystemSettings;

    static QString text(Limit limit);
    static QString symbol(Limit limit);
};

} // namespace vorlenk
