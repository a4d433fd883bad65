#pragma once

#include <cstddef>
#include <optional>

namespace vorlenk {

// The process's memory held in RAM, as the system counts it.
struct ResidentMemory {
    // In bytes; none where the system does not tell (outside Linux, or its process file unreadable).
    static std::optional<std::size_t> bytes();
};

} // namespace vorlenk
