#pragma once

#include <QString>

namespace vorlenk {

// Whether the desktop lets the program show notifications, in the raw values the status row knows (0 to
// 4); any other value reads "Unknown". Linux has no such permission: a notification service on the
// session bus counts as allowed, none as unknown.
struct NotificationAuthorization {
    enum Status : int { notDetermined = 0, denied = 1, authorized = 2, provisional = 3, ephemeral = 4 };
    // A value outside the known ones: no service to ask.
    static constexpr int unknown = -1;

    // The status row's text.
    static QString text(int status);
};

} // namespace vorlenk
