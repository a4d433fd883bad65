#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DateBucket.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Lists/Forecast/DateGroup.h"
#include "VorlenkCore/Lists/Forecast/ForecastPlacement.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <array>
#include <vector>

namespace vorlenk {

// Sorts dated tasks and projects into the sections of the upcoming-style lists: each of the seven days from
// today, the seven days after, the rest of today's month, the following month, later.
struct DateGrouping {
    // Tasks by their placement day from today on; projects by their start day from tomorrow on, whatever
    // the placement. Groups holding tasks come in bucket order; groups only projects reached follow, in
    // the order of their first project. The groups share the tasks' rows.
    static std::vector<DateGroup> groups(const TaskRows& tasks, const std::vector<Project>& projects,
                                         const DayDate& today, const Calendar& calendar,
                                         ForecastPlacement placement);
    // Days before today fall in their own day bucket.
    static DateBucket bucket(const DayDate& day, const DayDate& today, const Calendar& calendar);
    // The first day a bucket stands for: next week today + 7, the rest of the month today + 14, later
    // 9999-12-31, after every other.
    static DayDate firstDay(const DateBucket& bucket, const DayDate& today);
    static std::array<DateBucket, 11> bucketOrder(const DayDate& today, const Calendar& calendar);
    // "Today", "Tomorrow", "Next Week", "Rest of Month" and "Later" are fixed English titles; other days
    // ("EEEE, MMM d") and the month ("MMMM") are written in the locale's words.
    static QString label(const DateBucket& bucket, const DayDate& today, const Calendar& calendar,
                         const QLocale& locale);
    // DateTexts::fixedDay: the day in the fixed `pattern` ("EEE d MMM"), whatever the locale's own order.
    static QString formatted(const DayDate& day, QStringView pattern, const Calendar& calendar,
                             const QLocale& locale);
};

} // namespace vorlenk
