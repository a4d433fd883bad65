#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// The date sections of the logbook, in the order they are shown.
enum class LogbookBucket { today, yesterday, thisWeek, thisMonth, lastMonth, older };

inline constexpr std::array<LogbookBucket, 6> allLogbookBuckets{
    LogbookBucket::today,     LogbookBucket::yesterday, LogbookBucket::thisWeek,
    LogbookBucket::thisMonth, LogbookBucket::lastMonth, LogbookBucket::older};

// The case names: "today", "yesterday", "thisWeek", "thisMonth", "lastMonth", "older".
QString toRaw(LogbookBucket bucket);
// Exact, case-sensitive match only.
std::optional<LogbookBucket> logbookBucketFromRaw(QStringView raw);
size_t qHash(LogbookBucket bucket, size_t seed = 0);

} // namespace vorlenk
