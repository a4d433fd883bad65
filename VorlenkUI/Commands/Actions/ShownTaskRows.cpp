#include "VorlenkUI/Commands/Actions/ShownTaskRows.h"

#include "VorlenkUI/ListModel/ListModel.h"

namespace vorlenk {

QList<ID<TaskItem>> shownTaskRows(const ListModel& model) {
    QList<ID<TaskItem>> rows;
    visitShownTaskRows(model, [&](const ID<TaskItem>& id) { rows.append(id); });
    return rows;
}

void visitShownTaskRows(const ListModel& model, const std::function<void(const ID<TaskItem>&)>& visit) {
    for (const ListModel::Section& section : model.sections) {
        if (section.isCollapsed)
            continue;
        for (const ListRow& row : section.rows)
            if (const TaskItem* task = row.taskItem())
                visit(task->id);
    }
}

} // namespace vorlenk
