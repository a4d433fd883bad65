// The `vorlenk` command: answers help, the version, usage errors and the automation commands itself, on
// Qt Core and the session bus alone, so a script's call starts fast; every other start becomes the
// application program in the same process.
#include "Vorlenk/CommandLine/ApplicationProgram.h"
#include "Vorlenk/CommandLine/CommandLine.h"
#include "Vorlenk/CommandLine/CommandLineFront.h"

int main(int argc, char** argv) {
    using namespace vorlenk;
    const CommandLine line = CommandLine::checkEnvironment(
        CommandLine::parse(argc, argv), qEnvironmentVariable(CommandLine::environmentVariable));
    if (const std::optional<int> status = CommandLineFront::answer(line, argc, argv))
        return *status;
    return ApplicationProgram::execute(argv);
}
