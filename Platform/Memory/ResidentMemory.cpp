#include "Platform/Memory/ResidentMemory.h"

#include <array>
#include <charconv>
#include <fcntl.h>
#include <unistd.h>

namespace vorlenk {

std::optional<std::size_t> ResidentMemory::bytes() {
#if defined(__linux__)
    // Read on every rest of the window: the few bytes of statm, without a stream or a heap copy.
    const int file = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    std::array<char, 128> text{};
    const ssize_t length = ::read(file, text.data(), text.size() - 1);
    ::close(file);
    if (length <= 0)
        return std::nullopt;
    // "size resident shared ...", in pages.
    const char* const end = text.data() + length;
    const char* at = text.data();
    while (at < end && *at != ' ')
        ++at;
    std::size_t pages = 0;
    if (at == end || std::from_chars(at + 1, end, pages).ec != std::errc{})
        return std::nullopt;
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0)
        return std::nullopt;
    return pages * std::size_t(pageSize);
#else
    return std::nullopt;
#endif
}

} // namespace vorlenk
