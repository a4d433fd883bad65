#pragma once

#include "VorlenkCore/Database/Rows/TableRecord.h"
#include "VorlenkCore/Records/TaskCollection.h"

namespace vorlenk {

// A collection as a row of "collection"; the match logic as its raw text.
template <> struct TableRecord<TaskCollection> {
    static const QString table;
    static const QStringList primaryKey;
    static TaskCollection decode(const Row& row);
    static void encode(const TaskCollection& record, RowValues& values);
};

} // namespace vorlenk
