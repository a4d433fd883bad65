#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace vorlenk::test {

// The environment of a program started by a test or a benchmark that must touch nothing of the
// user's: home, data, configuration and runtime folders under `root` (the runtime folder made, owner
// only), the offscreen platform, no display, no server environment chosen and no session bus.
struct IsolatedProgramEnvironment {
    static QProcessEnvironment under(const QString& root);
};

} // namespace vorlenk::test
