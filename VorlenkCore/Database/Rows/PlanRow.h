#pragma once

#include "VorlenkCore/Database/Rows/TableRecord.h"
#include "VorlenkCore/Records/Plan.h"

namespace vorlenk {

// A plan as a row of "plan"; the task and project identifier lists as JSON arrays.
template <> struct TableRecord<Plan> {
    static const QString table;
    static const QStringList primaryKey;
    static Plan decode(const Row& row);
    static void encode(const Plan& record, RowValues& values);
};

} // namespace vorlenk
