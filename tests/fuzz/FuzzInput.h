#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

namespace vorlenk::fuzz {

// The bytes a fuzzer hands over, read as the UTF-8 text a person or another program would give.
inline QString text(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A broken property: stops the run where the fuzzer and the sanitizers report it, in every build type.
[[noreturn]] void fail(const char* property, const QString& input);

inline void require(bool holds, const char* property, const QString& input) {
    if (!holds)
        fail(property, input);
}

} // namespace vorlenk::fuzz
