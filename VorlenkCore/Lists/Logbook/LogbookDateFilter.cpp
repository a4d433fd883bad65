/*
 * Turns a logbook date filter into its text and back through one table, so that writing and
 * reading share the same spellings. The JSON decoder reads a string first, then looks it up here.
 */
#include "VorlenkCore/Lists/Logbook/LogbookDateFilter.h"

#include "Platform/Util/RawTable.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

constexpr RawTable<LogbookDateFilter, 7> logbookDateFilterTexts{{
    {LogbookDateFilter::all, u"all"},
    {LogbookDateFilter::thisWeek, u"thisWeek"},
    {LogbookDateFilter::thisMonth, u"thisMonth"},
    {LogbookDateFilter::lastMonth, u"lastMonth"},
    {LogbookDateFilter::yearSoFar, u"yearSoFar"},
    {LogbookDateFilter::lastYear, u"lastYear"},
    {LogbookDateFilter::older, u"older"},
}};

} // namespace

QString toRaw(LogbookDateFilter filter) {
    return rawOf(logbookDateFilterTexts, filter);
}

std::optional<LogbookDateFilter> logbookDateFilterFromRaw(QStringView raw) {
    return fromRawOf(logbookDateFilterTexts, raw);
}

// The leading :: reaches Qt's overload for int, since this namespace's own qHash hides it and
// takes no int.
size_t qHash(LogbookDateFilter filter, size_t seed) {
    return ::qHash(int(filter), seed);
}

LogbookDateFilter JsonCodec<LogbookDateFilter>::decode(const JsonValue& json, const QString& path) {
    const QString raw = JsonCodec<QString>::decode(json, path);
    if (const auto filter = logbookDateFilterFromRaw(raw))
        return *filter;
    // A near miss such as "thisweek" ends here too, because the lookup is exact.
    throw JsonError::invalidValue(path, QStringLiteral("Unknown logbook date filter '%1'").arg(raw));
}

} // namespace vorlenk
