#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Lists/Agenda/AgendaMerge.h"
#include "VorlenkCore/Lists/Agenda/AgendaRow.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <vector>

namespace vorlenk {

// How calendar events show inside task lists: a day's (or a dated section's) events form one compact
// tinted block under the section's header, at most five rows (all six when there are exactly six) and
// then a line counting the rest. Each row has its calendar's colour bar, the title and a time text
// ("All day", the start time, "Until" and the end time, or "Continues"), preceded by its day when the
// section spans several days. Rows are no list items: they take no selection, drag or drop.
struct CalendarEventRows {
    static constexpr qsizetype limit = AgendaMerge::visibleLimit;

    // The time of day in the locale's short time style, in the calendar's zone.
    static QString eventTimeText(const QDateTime& at, const Calendar& calendar,
                                 const QLocale& locale = QLocale());
    static QString timingText(const AgendaRow::Timing& timing, const Calendar& calendar,
                              const QLocale& locale = QLocale());
    // The timing text, after the day ("EEE d" and " · ") when the row names its day.
    static QString timeText(const AgendaRow& row, bool showsDay, const Calendar& calendar,
                            const QLocale& locale = QLocale());
    // "Event", the time text, the title, the location when there is one, and "<calendar> calendar" when the
    // calendar has a title, joined with ", ".
    static QString accessibilityText(const AgendaRow& row, bool showsDay, const Calendar& calendar,
                                     const QLocale& locale = QLocale());
    // The calendar's colour; the standard grey for text that is no colour.
    static QColor barColor(const QString& colorHex);
    // "3 more events".
    static QString moreText(qsizetype count);
    // The rows shown and how many are left out.
    static AgendaMerge::Capped capped(const std::vector<AgendaRow>& rows) {
        return AgendaMerge::capped(rows, limit);
    }

    static double titleSize(RowDensity density) { return density == RowDensity::compact ? 11 : 12; }
    static double timeSize(RowDensity density) { return density == RowDensity::compact ? 10 : 11; }
    static double leadingInset(RowDensity density) { return density == RowDensity::compact ? 28 : 32; }
};

} // namespace vorlenk
