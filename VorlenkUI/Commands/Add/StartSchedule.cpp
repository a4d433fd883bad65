/*
 * Changes a draft's start day and status together, so that moving the day or switching to Someday
 * keeps the two in step. The presets work out a day and, apart from Today, leave the status to
 * setDate.
 */
#include "VorlenkUI/Commands/Add/StartSchedule.h"

#include <QRandomGenerator>

namespace vorlenk {

void StartSchedule::apply(DeferPreset preset, const DayDate& today, const Calendar& calendar) {
    switch (preset) {
    case DeferPreset::today:
        // Set directly because setDate never raises a status to Today.
        date = today;
        status = GtdStatus::today;
        return;
    case DeferPreset::tomorrow:
        setDate(today.addingDays(1), today);
        return;
    case DeferPreset::nextWeek:
        setDate(today.next(Weekday::monday, calendar), today);
        return;
    case DeferPreset::nextMonth: {
        // Starts from the first of this month, so the length of the months does not matter: 31
        // January gives 1 February.
        const DayDate first{today.year, today.month, 1};
        setDate(first.addingMonths(1, calendar), today);
        return;
    }
    case DeferPreset::random:
        // The upper bound is exclusive, so the day falls 1 to 30 days after today.
        setDate(today.addingDays(QRandomGenerator::global()->bounded(1, 31)), today);
        return;
    case DeferPreset::pickDate:
        return;
    }
}

void StartSchedule::setDate(const DayDate& day, const DayDate& today) {
    date = day;
    // A day equal to or before today keeps the Today status.
    if (status == GtdStatus::today && today < day)
        status = GtdStatus::anytime;
}

void StartSchedule::toggleSomeday() {
    if (status == GtdStatus::somedayMaybe) {
        status = GtdStatus::anytime;
        return;
    }
    status = GtdStatus::somedayMaybe;
    date.reset();
}

void StartSchedule::clear() {
    date.reset();
    status = GtdStatus::inbox;
}

} // namespace vorlenk
