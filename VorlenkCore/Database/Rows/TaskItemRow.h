#pragma once

#include "VorlenkCore/Database/Rows/TableRecord.h"
#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk {

// A task as a row of "task": one column per field; tag identifiers and the repeat rule as JSON text.
template <> struct TableRecord<TaskItem> {
    static const QString table;
    static const QStringList primaryKey;
    static TaskItem decode(const Row& row);
    static void encode(const TaskItem& task, RowValues& values);
};

} // namespace vorlenk
