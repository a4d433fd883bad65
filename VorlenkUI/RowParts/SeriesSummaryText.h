#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"

#include <QLocale>
#include <QString>

namespace vorlenk {

// The one-line summary of a repeat rule a chip and a projected row show: the rhythm ("Daily", "Every 2
// weeks", "Every 3 days after completion"), then " · " and the end when the rule ends after a count or
// on a day. A rule only a custom form can show (chosen weekdays, days of the month, positions) reads
// "Custom repeat", as does a rule text that cannot be read.
struct SeriesSummaryText {
    static QString make(const RecurrenceRule& rule, const Calendar& calendar,
                        const QLocale& locale = QLocale());
};

} // namespace vorlenk
