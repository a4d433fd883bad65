/*
 * Converts logbook sections to and from their text through one table, so both directions agree,
 * and makes them usable as hash keys.
 */
#include "VorlenkCore/Lists/Logbook/LogbookBucket.h"

#include "Platform/Util/RawTable.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

constexpr RawTable<LogbookBucket, 6> logbookBucketTexts{{
    {LogbookBucket::today, u"today"},
    {LogbookBucket::yesterday, u"yesterday"},
    {LogbookBucket::thisWeek, u"thisWeek"},
    {LogbookBucket::thisMonth, u"thisMonth"},
    {LogbookBucket::lastMonth, u"lastMonth"},
    {LogbookBucket::older, u"older"},
}};

} // namespace

QString toRaw(LogbookBucket bucket) {
    return rawOf(logbookBucketTexts, bucket);
}

std::optional<LogbookBucket> logbookBucketFromRaw(QStringView raw) {
    return fromRawOf(logbookBucketTexts, raw);
}

size_t qHash(LogbookBucket bucket, size_t seed) {
    // The leading colons select Qt's integer hash instead of the overload being defined here.
    return ::qHash(int(bucket), seed);
}

} // namespace vorlenk
