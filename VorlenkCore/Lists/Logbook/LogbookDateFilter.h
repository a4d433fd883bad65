#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// The periods the logbook can be narrowed to, in the order they are offered.
enum class LogbookDateFilter { all, thisWeek, thisMonth, lastMonth, yearSoFar, lastYear, older };

inline constexpr std::array<LogbookDateFilter, 7> allLogbookDateFilters{
    LogbookDateFilter::all,       LogbookDateFilter::thisWeek,  LogbookDateFilter::thisMonth,
    LogbookDateFilter::lastMonth, LogbookDateFilter::yearSoFar, LogbookDateFilter::lastYear,
    LogbookDateFilter::older};

// The case names: "all", "thisWeek", …
QString toRaw(LogbookDateFilter filter);
// Exact, case-sensitive match only.
std::optional<LogbookDateFilter> logbookDateFilterFromRaw(QStringView raw);
size_t qHash(LogbookDateFilter filter, size_t seed = 0);

// One JSON string, the raw value; any other text fails to read.
template <> struct JsonCodec<LogbookDateFilter> {
    static JsonValue encode(LogbookDateFilter filter) { return toRaw(filter); }
    static LogbookDateFilter decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
