#pragma once

#include <QIcon>

namespace vorlenk {

// The program's icon, the one the launcher installs into the icon theme, read from the program's own
// resources: the windows and the tray item show it on a desktop without that theme and from a build tree.
struct AppIcon {
    static QIcon make();
};

} // namespace vorlenk
