/*
 * Takes the moment's day from the calendar and prints it zero-padded; validity is checked twice,
 * since either the moment or the day can be invalid.
 */
#include "VorlenkCore/Dates/LocalDayString.h"

namespace vorlenk {

QString localDayString(const QDateTime& moment, const Calendar& calendar) {
    const QDate day = moment.isValid() ? calendar.dateOf(moment) : QDate();
    const qint64 year = day.isValid() ? Calendar::yearOf(day) : 0;
    const int month = day.isValid() ? day.month() : 0;
    const int dayOfMonth = day.isValid() ? day.day() : 0;
    return QString::asprintf("%04lld-%02d-%02d", static_cast<long long>(year), month, dayOfMonth);
}

} // namespace vorlenk
