/*
 * Converts view filters to their raw texts and back through one shared table, with decode turning
 * an unknown text into a JsonError.
 */
#include "VorlenkCore/Lists/Filters/ViewFilter.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

// ListFilters stores these texts, so after renaming one a stored filter would read as all. A new
// enumerator needs its row and a larger size here.
constexpr RawTable<ViewFilter, 5> viewFilterTexts{{
    {ViewFilter::all, u"all"},
    {ViewFilter::available, u"available"},
    {ViewFilter::remaining, u"remaining"},
    {ViewFilter::otherPeople, u"otherPeople"},
    {ViewFilter::completed, u"completed"},
}};

} // namespace

QString toRaw(ViewFilter filter) {
    return rawOf(viewFilterTexts, filter);
}

std::optional<ViewFilter> viewFilterFromRaw(QStringView raw) {
    return fromRawOf(viewFilterTexts, raw);
}

ViewFilter JsonCodec<ViewFilter>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto filter = viewFilterFromRaw(text)) {
        return *filter;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not a view filter: %1").arg(text));
}

} // namespace vorlenk
