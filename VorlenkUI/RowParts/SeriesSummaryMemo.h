#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QLocale>
#include <QString>
#include <functional>
#include <optional>

namespace vorlenk {

// The process-wide memo of series summaries, so a list of many rows of one series makes its text once.
// Keyed by the rule (every field, unknown keys included), the calendar and the locale: a text made in
// one language is never served in another. Emptied whole when a miss finds more than 256 entries;
// entries are never refreshed otherwise. Any thread.
struct SeriesSummaryMemo {
    using Maker =
        std::function<QString(const TaskItem& seriesTemplate, const RecurrenceRule& rule,
                              const DayDate& today, const Calendar& calendar, const QLocale& locale)>;

    static constexpr qsizetype capacity = 256;

    // The summary of the template's rule; none when it has no rule (the memo is not consulted then).
    static std::optional<QString> summary(const TaskItem& seriesTemplate, const DayDate& today,
                                          const Calendar& calendar, const QLocale& locale = QLocale());

    // The text maker; SeriesSummaryText until the window's stores install the repeat editor's sentence.
    static void setMaker(Maker maker);
    static qsizetype size();
    static void clear();
};

} // namespace vorlenk
