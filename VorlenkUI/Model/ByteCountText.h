#pragma once

#include <QString>

namespace vorlenk {

// A byte amount as the interface shows it (settings, attachment tiles): decimal units (1 kB = 1000
// bytes), whole kilobytes, megabytes to one decimal and larger units to two, in the current locale's
// digits ("524.3 MB", "1.07 GB"); nothing at all reads "Zero KB".
struct ByteCountText {
    static QString of(qint64 bytes);
};

} // namespace vorlenk
