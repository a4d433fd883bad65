#include "VorlenkCore/Mutations/RecurrenceRefusal.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<RecurrenceRefusal, 10> caseNames{{
    {RecurrenceRefusal::isSubtask, u"isSubtask"},
    {RecurrenceRefusal::hasSubtasks, u"hasSubtasks"},
    {RecurrenceRefusal::isHeader, u"isHeader"},
    {RecurrenceRefusal::isCompleted, u"isCompleted"},
    {RecurrenceRefusal::isTrashed, u"isTrashed"},
    {RecurrenceRefusal::slotHasRow, u"slotHasRow"},
    {RecurrenceRefusal::notAFixedSeries, u"notAFixedSeries"},
    {RecurrenceRefusal::notASlot, u"notASlot"},
    {RecurrenceRefusal::seriesPending, u"seriesPending"},
    {RecurrenceRefusal::noAnchorDate, u"noAnchorDate"},
}};

} // namespace

QString caseName(RecurrenceRefusal refusal) {
    return rawOf(caseNames, refusal);
}

} // namespace vorlenk
