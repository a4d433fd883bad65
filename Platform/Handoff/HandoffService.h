#pragma once

#include "Platform/Handoff/UserActivity.h"

#include <QString>

namespace vorlenk {

// The desktop's way of continuing what a window shows on another device. No Linux desktop offers one,
// so this one says it is unavailable: nothing is advertised and no activity ever arrives.
class HandoffService {
public:
    bool isAvailable() const { return false; }
    // Why it is unavailable, for the log.
    QString unavailableReason() const {
        return QStringLiteral("no desktop service continues activities between devices");
    }
    // Advertises the activity while a window shows a place; false, as nothing can take it.
    bool advertise(const UserActivity& activity) const {
        Q_UNUSED(activity);
        return false;
    }
};

} // namespace vorlenk
