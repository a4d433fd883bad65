#include "VorlenkCore/Lists/Filters/ViewFilter.h"

namespace vorlenk {

QString toRaw(ViewFilter filter) {
    switch (filter) {
    case ViewFilter::all:
        return QStringLiteral("all");
    case ViewFilter::available:
        return QStringLiteral("available");
    case ViewFilter::remaining:
        return QStringLiteral("remaining");
    case ViewFilter::otherPeople:
        return QStringLiteral("otherPeople");
    case ViewFilter::completed:
        return QStringLiteral("completed");
    }
    return {};
}

std::optional<ViewFilter> viewFilterFromRaw(QStringView raw) {
    for (const ViewFilter filter : allViewFilters) {
        if (raw == toRaw(filter)) {
            return filter;
        }
    }
    return std::nullopt;
}

ViewFilter JsonCodec<ViewFilter>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto filter = viewFilterFromRaw(text)) {
        return *filter;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not a view filter: %1").arg(text));
}

} // namespace vorlenk
