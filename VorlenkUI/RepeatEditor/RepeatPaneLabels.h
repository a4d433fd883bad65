#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkUI/RepeatEditor/RepeatPaneModel.h"

#include <QLocale>
#include <QString>

namespace vorlenk {

// The repeat editor's words (frequencies, units, positions, kinds, errors, the delete question) and the
// two weekday calculations they rest on. Weekday and month names come from the locale, ordinals from
// its number rules; every fixed word goes through the interface's text lookup. Pure functions.
struct RepeatPaneLabels {
    // Sunday 0, Monday 1 … Saturday 6: an index into Sunday-first weekday names.
    static int symbolIndex(RecurrenceWeekday weekday);
    // The weekday at a position (0 to 6) of the calendar's week.
    static RecurrenceWeekday weekday(int position, const Calendar& calendar);
    static QString frequencyName(RepeatPaneModel::Frequency frequency);
    // Singular only for a count of exactly 1.
    static QString unitWord(RepeatPaneModel::Frequency frequency, qint64 count);
    static QString ordinal(qint64 number);
    // -1 is "last".
    static QString positionName(qint64 position);
    static QString kindName(const RepeatPaneModel::Kind& kind, const QLocale& locale = QLocale());
    static QString deleteConfirmation(qint64 openCount);
    static QString errorText(RepeatPaneModel::SaveError error, bool needsWeekday);

    // The locale's names at a Sunday-first index.
    static QString weekdayName(int symbolIndex, QLocale::FormatType format,
                               const QLocale& locale = QLocale());
    static QString monthName(qint64 month, const QLocale& locale = QLocale());

    // A looked-up text with its "%lld" or its "%@" filled in.
    static QString withNumber(QString text, qint64 number);
    static QString withText(QString text, const QString& inserted);
};

} // namespace vorlenk
