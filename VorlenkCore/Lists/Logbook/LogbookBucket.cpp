#include "VorlenkCore/Lists/Logbook/LogbookBucket.h"

#include <QHashFunctions>

namespace vorlenk {

QString toRaw(LogbookBucket bucket) {
    switch (bucket) {
    case LogbookBucket::today:
        return QStringLiteral("today");
    case LogbookBucket::yesterday:
        return QStringLiteral("yesterday");
    case LogbookBucket::thisWeek:
        return QStringLiteral("thisWeek");
    case LogbookBucket::thisMonth:
        return QStringLiteral("thisMonth");
    case LogbookBucket::lastMonth:
        return QStringLiteral("lastMonth");
    case LogbookBucket::older:
        return QStringLiteral("older");
    }
    return {};
}

std::optional<LogbookBucket> logbookBucketFromRaw(QStringView raw) {
    for (const LogbookBucket bucket : allLogbookBuckets) {
        if (raw == toRaw(bucket))
            return bucket;
    }
    return std::nullopt;
}

size_t qHash(LogbookBucket bucket, size_t seed) {
    return ::qHash(int(bucket), seed);
}

} // namespace vorlenk
