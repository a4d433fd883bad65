#pragma once

#include "Vorlenk/CommandLine/CommandLine.h"

#include <QDBusConnection>

namespace vorlenk {

// The command line's side of automation: one call to the running application on the session bus (the
// bus starts it through its service file when it is not running; a bus without that file, as in a build
// tree, gets the application program beside the command started), its answer printed, and the exit
// status: 0 done, 1 refused (the application's own message is printed), 3 the application could not be
// reached, or a start of it ended or did not answer in time (said as a start that failed, not as the bus). An
// add that times out is asked once more with the same key, so it never adds twice; when that one gets no
// answer either (it times out, the program ended, or the start of it the call asked for failed), the
// message names the key for a later try. Needs a core application object, no display.
struct AutomationClient {
    // How long starting the program may take, when it is not running (the bus may give up sooner).
    static constexpr int startTimeoutMs = 120000;
    // How long one call to the running program may take.
    static constexpr int callTimeoutMs = 30000;

    static int run(const CommandLine& line, const QDBusConnection& bus);
};

} // namespace vorlenk
