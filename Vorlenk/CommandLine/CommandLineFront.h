#pragma once

#include "Vorlenk/CommandLine/CommandLine.h"

#include <optional>

namespace vorlenk {

// What `vorlenk` answers itself, with no more than Qt Core and the session bus: help, the version,
// usage errors and the commands that call the running application. Everything else (the application,
// the capture queue, background refresh) is the application program's to run.
struct CommandLineFront {
    // The exit status when `line` was answered here; none when the application program must run it.
    static std::optional<int> answer(const CommandLine& line, int& argc, char** argv);
};

} // namespace vorlenk
