/*
 * Reads and writes the links between tasks and tags, one row for each pair. Both columns form the
 * key, as in the table's own PRIMARY KEY, so a task can carry many tags but each only once.
 */
#include "VorlenkCore/Database/Rows/TaskTagRow.h"

#include "VorlenkCore/Database/Rows/RowColumns.h"

namespace vorlenk {

const QString TableRecord<TaskTagRow>::table = QStringLiteral("task_tags");
const QStringList TableRecord<TaskTagRow>::primaryKey{QStringLiteral("taskId"), QStringLiteral("tagId")};

TaskTagRow TableRecord<TaskTagRow>::decode(const Row& row) {
    return TaskTagRow{RowColumns::required<ID<TaskItem>>(row, u"taskId"),
                      RowColumns::required<ID<Tag>>(row, u"tagId")};
}

void TableRecord<TaskTagRow>::encode(const TaskTagRow& record, RowValues& values) {
    values.set(QStringLiteral("taskId"), record.taskId).set(QStringLiteral("tagId"), record.tagId);
}

} // namespace vorlenk
