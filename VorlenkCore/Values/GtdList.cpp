/*
 * Maps GTD lists to their raw texts and back through one table, which the hash and the JSON
 * decoding also go through, and maps a list to the status it stands for.
 */
#include "VorlenkCore/Values/GtdList.h"

#include "Platform/Util/RawTable.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

// Both directions read this table, so a text changed here no longer decodes values stored under
// the old one.
constexpr RawTable<GtdList, 7> gtdListTexts{{
    {GtdList::inbox, u"inbox"},
    {GtdList::today, u"today"},
    {GtdList::upcoming, u"scheduled"},
    {GtdList::anytime, u"anytime"},
    {GtdList::someday, u"someday_maybe"},
    {GtdList::waitingFor, u"waiting_for"},
    {GtdList::delegated, u"delegated"},
}};

} // namespace

QString toRaw(GtdList list) {
    return rawOf(gtdListTexts, list);
}

std::optional<GtdList> gtdListFromRaw(QStringView raw) {
    return fromRawOf(gtdListTexts, raw);
}

std::optional<GtdStatus> statusOf(GtdList list) {
    switch (list) {
    case GtdList::inbox:
        return GtdStatus::inbox;
    case GtdList::today:
        return GtdStatus::today;
    // Its raw text "scheduled" has no counterpart among the statuses, so callers must handle the
    // empty result.
    case GtdList::upcoming:
        return std::nullopt;
    case GtdList::anytime:
        return GtdStatus::anytime;
    case GtdList::someday:
        return GtdStatus::somedayMaybe;
    case GtdList::waitingFor:
        return GtdStatus::waitingFor;
    case GtdList::delegated:
        return GtdStatus::delegated;
    }
    // Reached only by a value outside the enum, as each list returns above.
    return std::nullopt;
}

size_t qHash(GtdList list, size_t seed) {
    return ::qHash(toRaw(list), seed);
}

GtdList JsonCodec<GtdList>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto list = gtdListFromRaw(text)) {
        return *list;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not a GTD list: %1").arg(text));
}

} // namespace vorlenk
