#pragma once

#include "Vorlenk/CommandLine/CommandLine.h"

namespace vorlenk {

// `vorlenk add --queue TEXT`: writes one capture request file into the shared folder's capture queue,
// without the application, which imports it when it next runs (or at once, when it runs). Prints the
// request file's path; exit status 0, or 1 when the file could not be written.
struct QueuedCapture {
    static int run(const CommandLine& line);
};

} // namespace vorlenk
