#include "VorlenkCore/Mutations/RecurrenceRefusal.h"

namespace vorlenk {

QString caseName(RecurrenceRefusal refusal) {
    switch (refusal) {
    case RecurrenceRefusal::isSubtask:
        return QStringLiteral("isSubtask");
    case RecurrenceRefusal::hasSubtasks:
        return QStringLiteral("hasSubtasks");
    case RecurrenceRefusal::isHeader:
        return QStringLiteral("isHeader");
    case RecurrenceRefusal::isCompleted:
        return QStringLiteral("isCompleted");
    case RecurrenceRefusal::isTrashed:
        return QStringLiteral("isTrashed");
    case RecurrenceRefusal::slotHasRow:
        return QStringLiteral("slotHasRow");
    case RecurrenceRefusal::notAFixedSeries:
        return QStringLiteral("notAFixedSeries");
    case RecurrenceRefusal::notASlot:
        return QStringLiteral("notASlot");
    case RecurrenceRefusal::seriesPending:
        return QStringLiteral("seriesPending");
    case RecurrenceRefusal::noAnchorDate:
        return QStringLiteral("noAnchorDate");
    }
    return {};
}

} // namespace vorlenk
