#pragma once

#include <functional>

namespace vorlenk {

class Connection;

struct DatabaseConfiguration {
    // Run on every connection as it opens (pragmas, collations, functions).
    std::function<void(Connection&)> prepareConnection;
    int maximumReaderCount = 4;
    // The writer's page cache in KiB (SQLite's own default when 0). Its pages are kept for the program's
    // whole run, so a writer that touches few pages a commit is given less.
    int writerCacheKiB = 0;
    int busyTimeoutMs = 5000;
};

} // namespace vorlenk
