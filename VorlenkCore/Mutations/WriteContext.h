#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"

#include <QDateTime>

namespace vorlenk {

// What every writer of one mutation shares: the open write transaction's connection, the mutation's one
// time stamp, its calendar day and the calendar that day was worked out in. Writers never begin, commit or
// roll back the transaction.
struct WriteContext {
    Connection& db;
    QDateTime now;
    DayDate today;
    Calendar calendar = Calendar::utc();
};

} // namespace vorlenk
