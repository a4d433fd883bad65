#pragma once

#include "VorlenkCore/Dates/Calendar.h"

#include <QDateTime>
#include <QString>

namespace vorlenk {

// The calendar day a moment falls on in the calendar's zone, as "%04d-%02d-%02d": the day the server
// is told is the person's own day. A moment the calendar cannot place gives "0000-00-00".
QString localDayString(const QDateTime& moment, const Calendar& calendar);

} // namespace vorlenk
