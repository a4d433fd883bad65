#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Dates/DayDate.h"

#include <QDateTime>

namespace vorlenk {

// What every writer of one mutation shares: the open write transaction's connection, the mutation's one
// time stamp and its calendar day. Writers never begin, commit or roll back the transaction.
struct WriteContext {
    Connection& db;
    QDateTime now;
    DayDate today;
};

} // namespace vorlenk
