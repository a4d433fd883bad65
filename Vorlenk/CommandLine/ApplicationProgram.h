#pragma once

#include <string>

namespace vorlenk {

// The application program behind the `vorlenk` command: the window, the session-bus service, the
// capture queue's writer and background refresh, with Qt Quick and the whole core. The command keeps
// its own start small, so a call from a script loads none of that, and hands every other start to this
// program in the same process (same id, arguments and environment). The program is installed in
// libexec/vorlenk; in a build tree it sits beside the command.
struct ApplicationProgram {
    static constexpr const char* fileName = "vorlenk-application";

    // Where the program is for a command at `commandPath`: beside it, else in ../libexec/vorlenk; empty
    // when neither exists.
    static std::string locate(const std::string& commandPath);
    // Where the program is for the command running in this process; empty when it is not there.
    static std::string locateForThisCommand();
    // Replaces this process with the program, with `argv` unchanged. Returns only when that failed,
    // having said why on standard error, with the exit status to end with.
    static int execute(char** argv);
};

} // namespace vorlenk
