/*
 * Maps follow-up lists to and from their JSON texts and to the task status they stand for. One
 * table serves both text directions, so changing a text changes what is written and what is
 * recognised together, and options already stored with the old text no longer match.
 */
#include "VorlenkCore/Gtd/FollowUps/FollowUpGtd.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<FollowUpGtd, 6> followUpGtdTexts{{
    {FollowUpGtd::inbox, u"inbox"},
    {FollowUpGtd::anytime, u"anytime"},
    {FollowUpGtd::today, u"today"},
    {FollowUpGtd::someday, u"someday"},
    {FollowUpGtd::waitingFor, u"waitingFor"},
    {FollowUpGtd::delegated, u"delegated"},
}};

} // namespace

QString toRaw(FollowUpGtd gtd) {
    return rawOf(followUpGtdTexts, gtd);
}

std::optional<FollowUpGtd> followUpGtdFromRaw(QStringView raw) {
    return fromRawOf(followUpGtdTexts, raw);
}

GtdStatus statusOf(FollowUpGtd gtd) {
    switch (gtd) {
    case FollowUpGtd::inbox:
        return GtdStatus::inbox;
    case FollowUpGtd::anytime:
        return GtdStatus::anytime;
    case FollowUpGtd::today:
        return GtdStatus::today;
    case FollowUpGtd::someday:
        return GtdStatus::somedayMaybe;
    case FollowUpGtd::waitingFor:
        return GtdStatus::waitingFor;
    case FollowUpGtd::delegated:
        return GtdStatus::delegated;
    }
    // The cases above cover all six enumerators, so only a value cast from outside them gets here.
    return GtdStatus::waitingFor;
}

} // namespace vorlenk
