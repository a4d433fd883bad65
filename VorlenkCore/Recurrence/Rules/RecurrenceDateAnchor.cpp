/*
 * Both directions between an anchor and its raw text go through one table, so they stay in step.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceDateAnchor.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

// A new anchor needs a row here and the row count raised.
constexpr RawTable<RecurrenceDateAnchor, 2> recurrenceDateAnchorTexts{{
    {RecurrenceDateAnchor::dueDate, u"due_date"},
    {RecurrenceDateAnchor::startDate, u"start_date"},
}};

} // namespace

QString toRaw(RecurrenceDateAnchor anchor) {
    return rawOf(recurrenceDateAnchorTexts, anchor);
}

std::optional<RecurrenceDateAnchor> recurrenceDateAnchorFromRaw(QStringView raw) {
    return fromRawOf(recurrenceDateAnchorTexts, raw);
}

} // namespace vorlenk
