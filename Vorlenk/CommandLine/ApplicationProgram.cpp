#include "Vorlenk/CommandLine/ApplicationProgram.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace vorlenk {

std::string ApplicationProgram::locate(const std::string& commandPath) {
    const std::filesystem::path folder = std::filesystem::path(commandPath).parent_path();
    // Resolved by name: the command's path is already free of links.
    for (const std::filesystem::path& candidate :
         {folder / fileName, (folder / ".." / "libexec" / "vorlenk" / fileName).lexically_normal()}) {
        std::error_code failure;
        if (std::filesystem::is_regular_file(candidate, failure) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

std::string ApplicationProgram::locateForThisCommand() {
    // The command's own file, not argv[0], which a shell may have found on PATH or a caller made up.
    std::error_code failure;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failure);
    return failure ? std::string() : locate(self.string());
}

int ApplicationProgram::execute(char** argv) {
    const std::string program = locateForThisCommand();
    if (program.empty()) {
        std::fprintf(stderr, "vorlenk: the application program (%s) is not installed beside this command.\n",
                     fileName);
        return 1;
    }
    ::execv(program.c_str(), argv);
    std::fprintf(stderr, "vorlenk: could not start %s: %s\n", program.c_str(), std::strerror(errno));
    return 1;
}

} // namespace vorlenk
