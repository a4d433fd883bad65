#include "VorlenkCore/Lists/Logbook/LogbookDateFilter.h"

#include <QHashFunctions>

namespace vorlenk {

QString toRaw(LogbookDateFilter filter) {
    switch (filter) {
    case LogbookDateFilter::all:
        return QStringLiteral("all");
    case LogbookDateFilter::thisWeek:
        return QStringLiteral("thisWeek");
    case LogbookDateFilter::thisMonth:
        return QStringLiteral("thisMonth");
    case LogbookDateFilter::lastMonth:
        return QStringLiteral("lastMonth");
    case LogbookDateFilter::yearSoFar:
        return QStringLiteral("yearSoFar");
    case LogbookDateFilter::lastYear:
        return QStringLiteral("lastYear");
    case LogbookDateFilter::older:
        return QStringLiteral("older");
    }
    return {};
}

std::optional<LogbookDateFilter> logbookDateFilterFromRaw(QStringView raw) {
    for (const LogbookDateFilter filter : allLogbookDateFilters) {
        if (raw == toRaw(filter))
            return filter;
    }
    return std::nullopt;
}

size_t qHash(LogbookDateFilter filter, size_t seed) {
    return ::qHash(int(filter), seed);
}

LogbookDateFilter JsonCodec<LogbookDateFilter>::decode(const JsonValue& json, const QString& path) {
    const QString raw = JsonCodec<QString>::decode(json, path);
    if (const auto filter = logbookDateFilterFromRaw(raw))
        return *filter;
    throw JsonError::invalidValue(path, QStringLiteral("Unknown logbook date filter '%1'").arg(raw));
}

} // namespace vorlenk
