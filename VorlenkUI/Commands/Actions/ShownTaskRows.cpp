#include "VorlenkUI/Commands/Actions/ShownTaskRows.h"

#include "VorlenkUI/ListModel/ListModel.h"

namespace vorlenk {

QList<ID<TaskItem>> shownTaskRows(const ListModel& model) {
    QList<ID<TaskItem>> rows;
    for (const ListModel::Section& section : model.sections) {
        if (section.isCollapsed)
            continue;
        for (const ListRow& row : section.rows)
            if (const TaskItem* task = row.taskItem())
                rows.append(task->id);
    }
    return rows;
}

} // namespace vorlenk
