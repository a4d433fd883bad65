#pragma once

#include <functional>

namespace vorlenk {

class Connection;

struct DatabaseConfiguration {
    // Run on every connection as it opens (pragmas, collations, functions).
    std::function<void(Connection&)> prepareConnection;
    int maximumReaderCount = 4;
    int busyTimeoutMs = 5000;
};

} // namespace vorlenk
