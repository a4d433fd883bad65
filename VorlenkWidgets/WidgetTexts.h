#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Integration/Widgets/WidgetEvent.h"
#include "VorlenkCore/Lists/NextUpReason.h"

#include <QColor>
#include <QLocale>
#include <QString>
#include <optional>

namespace vorlenk {

// The widgets' words and the colours that go with them. Every fixed text is looked up in the widgets'
// own translation context with the English text as the key and a note for translators; texts that come
// from data (titles, the environment name) are shown as they are.
struct WidgetTexts {
    static QString tr(const char* text, const char* comment = nullptr);

    // An integer in the locale's format, with its grouping separators ("1,234").
    static QString count(qint64 value, const QLocale& locale = QLocale());
    // "item to process" for exactly 1, else "items to process".
    static QString itemsToProcess(qint64 count);
    // The environment label as the headers show it: upper-cased.
    static QString footnote(const std::optional<QString>& environmentLabel);
    static QString reason(const NextUpReason& reason);
    static QColor reasonTint(const NextUpReason& reason);
    // "All day", or the start on the region's clock, as the application writes event times.
    static QString eventTime(const WidgetEvent& event, const Calendar& calendar,
                             const QLocale& locale = QLocale());
    // The weekday in full, the day and the month in full, in the locale's order ("Friday, 18 December").
    static QString summaryDate(const QDateTime& date, const Calendar& calendar,
                               const QLocale& locale = QLocale());
    // The very short standalone weekday symbol of the day ("M", "T", …).
    static QString weekdayLetter(const DayDate& day, const Calendar& calendar,
                                 const QLocale& locale = QLocale());
    // "#" and six hexadecimal digits; none for anything else (the bar then takes the accent colour).
    static std::optional<QColor> eventColor(const std::optional<QString>& colorHex);

    // The shared tints: Today yellow, Inbox blue, Forecast red; and the flag's orange.
    static QColor todayTint();
    static QColor inboxTint();
    static QColor forecastTint();
    static QColor flagTint();
};

} // namespace vorlenk
