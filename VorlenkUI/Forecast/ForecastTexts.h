#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayRange.h"
#include "VorlenkCore/Lists/Forecast/ForecastInterval.h"
#include "VorlenkCore/Lists/Forecast/ForecastMode.h"

#include <QLocale>
#include <QString>

namespace vorlenk {

// The Forecast page's words: the presets' titles (the same in the sidebar, the presets menu and the
// page's title), the page's title by mode and window, and its empty state.
struct ForecastTexts {
    static QString intervalTitle(ForecastInterval interval);
    // "Past", "Future", the unextended preset's title, else the window's days ("3 Mar – 16 Mar", or one
    // day alone).
    static QString title(ForecastMode mode, const std::optional<ForecastInterval>& highlighted,
                         const DayRange& range, const Calendar& calendar, const QLocale& locale = QLocale());
    static QString emptyDescription(ForecastMode mode);
    static QString past();
    static QString future();
    static QString extend();
    static QString presets();
    static QString showStartDates();
    static QString clear();
    static QString previousMonth();
    static QString nextMonth();
};

} // namespace vorlenk
