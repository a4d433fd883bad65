#include "VorlenkCore/Gtd/FollowUps/FollowUpGtd.h"

namespace vorlenk {

QString toRaw(FollowUpGtd gtd) {
    switch (gtd) {
    case FollowUpGtd::inbox:
        return QStringLiteral("inbox");
    case FollowUpGtd::anytime:
        return QStringLiteral("anytime");
    case FollowUpGtd::today:
        return QStringLiteral("today");
    case FollowUpGtd::someday:
        return QStringLiteral("someday");
    case FollowUpGtd::waitingFor:
        return QStringLiteral("waitingFor");
    case FollowUpGtd::delegated:
        return QStringLiteral("delegated");
    }
    return {};
}

std::optional<FollowUpGtd> followUpGtdFromRaw(QStringView raw) {
    for (FollowUpGtd gtd : allFollowUpGtds) {
        if (raw == toRaw(gtd))
            return gtd;
    }
    return std::nullopt;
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
    return GtdStatus::waitingFor;
}

} // namespace vorlenk
