/*
 * Maps GTD statuses to their raw texts and back, with the switch as the single source of the
 * texts.
 */
#include "VorlenkCore/Ordering/GtdStatus.h"

namespace vorlenk {

QString toRaw(GtdStatus status) {
    switch (status) {
    case GtdStatus::inbox:
        return QStringLiteral("inbox");
    case GtdStatus::today:
        return QStringLiteral("today");
    case GtdStatus::anytime:
        return QStringLiteral("anytime");
    case GtdStatus::somedayMaybe:
        return QStringLiteral("someday_maybe");
    case GtdStatus::waitingFor:
        return QStringLiteral("waiting_for");
    case GtdStatus::delegated:
        return QStringLiteral("delegated");
    }
    // Reached only by a value outside the enumerators; gives a null string.
    return {};
}

// Compares case-sensitively, so "Today" gives none. A new status must also be in allGtdStatuses to
// be found here.
std::optional<GtdStatus> gtdStatusFromRaw(QStringView raw) {
    for (const GtdStatus status : allGtdStatuses) {
        if (raw == toRaw(status)) {
            return status;
        }
    }
    return std::nullopt;
}

} // namespace vorlenk
