#pragma once

#include "VorlenkCore/Database/Rows/TableRecord.h"
#include "VorlenkCore/Records/Reminder.h"

namespace vorlenk {

// A reminder as a row of "reminder", one column per field.
template <> struct TableRecord<Reminder> {
    static const QString table;
    static const QStringList primaryKey;
    static Reminder decode(const Row& row);
    static void encode(const Reminder& record, RowValues& values);
};

} // namespace vorlenk
