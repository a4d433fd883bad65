/*
 * Describes a task's tag link as a plain pair of ids and maps it to its table; the records
 * themselves are only declared, since ID needs just their names as type arguments here.
 */
#pragma once

#include "VorlenkCore/Database/Rows/ColumnCodec.h"
#include "VorlenkCore/Database/Rows/TableRecord.h"
#include "VorlenkCore/Records/ID.h"

namespace vorlenk {

struct TaskItem;
struct Tag;

// One link of "task_tags": a task carries a tag.
struct TaskTagRow {
    ID<TaskItem> taskId;
    ID<Tag> tagId;

    bool operator==(const TaskTagRow&) const = default;
};

template <> struct TableRecord<TaskTagRow> {
    static const QString table;
    static const QStringList primaryKey;
    static TaskTagRow decode(const Row& row);
    static void encode(const TaskTagRow& record, RowValues& values);
};

} // namespace vorlenk
