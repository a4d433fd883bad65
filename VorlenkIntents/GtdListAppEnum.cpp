/*
 * Translates a list value three ways: to and from its raw text through one table, to a translated
 * name through a switch, and to the stored list by position. A new enumerator has to be added to
 * all three.
 */
#include "VorlenkIntents/GtdListAppEnum.h"

#include "Platform/Util/RawTable.h"

#include <QCoreApplication>

namespace vorlenk {

namespace {

// Both directions read this table, so a text written by toRaw is one gtdListAppEnumFromRaw knows.
constexpr RawTable<GtdListAppEnum, 7> gtdListAppEnumTexts{{
    {GtdListAppEnum::inbox, u"inbox"},
    {GtdListAppEnum::today, u"today"},
    {GtdListAppEnum::upcoming, u"upcoming"},
    {GtdListAppEnum::anytime, u"anytime"},
    {GtdListAppEnum::someday, u"someday"},
    {GtdListAppEnum::waiting, u"waiting"},
    {GtdListAppEnum::delegated, u"delegated"},
}};

} // namespace

QString toRaw(GtdListAppEnum list) {
    return rawOf(gtdListAppEnumTexts, list);
}

std::optional<GtdListAppEnum> gtdListAppEnumFromRaw(const QString& raw) {
    return fromRawOf(gtdListAppEnumTexts, raw);
}

QString displayName(GtdListAppEnum list) {
    switch (list) {
    case GtdListAppEnum::inbox:
        return QCoreApplication::translate("GtdListAppEnum", "Inbox");
    case GtdListAppEnum::today:
        return QCoreApplication::translate("GtdListAppEnum", "Today");
    case GtdListAppEnum::upcoming:
        return QCoreApplication::translate("GtdListAppEnum", "Upcoming");
    case GtdListAppEnum::anytime:
        return QCoreApplication::translate("GtdListAppEnum", "Anytime");
    case GtdListAppEnum::someday:
        return QCoreApplication::translate("GtdListAppEnum", "Someday");
    case GtdListAppEnum::waiting:
        return QCoreApplication::translate("GtdListAppEnum", "Waiting For");
    case GtdListAppEnum::delegated:
        return QCoreApplication::translate("GtdListAppEnum", "Delegated");
    }
    // Reached only by a number cast to the enum from outside its seven values; the name is then a
    // null string.
    return {};
}

GtdList gtdList(GtdListAppEnum list) {
    // The enumerator's number is the index: waiting is 5 and takes allGtdLists[5]. Reordering
    // either sequence alone would pick another list without any error.
    return allGtdLists[static_cast<size_t>(list)];
}

} // namespace vorlenk
