#pragma once

#include "VorlenkCore/Database/Rows/TableRecord.h"
#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk {

class SharedRowTexts;

// A task as a row of "task": one column per field; tag identifiers and the repeat rule as JSON text.
template <> struct TableRecord<TaskItem> {
    static const QString table;
    static const QStringList primaryKey;
    static TaskItem decode(const Row& row);
    // The same, with the task's own id and the ids it names taken from `ids` (and its own kept there for
    // the rows after it), for a read of many rows.
    static TaskItem decodeSharing(const Row& row, SharedRowTexts& ids);
    static void encode(const TaskItem& task, RowValues& values);
};

} // namespace vorlenk
