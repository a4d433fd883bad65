#include "VorlenkUI/TaskList/Rules/TaskListRowRules.h"

#include "VorlenkCore/Gtd/GtdPlacement.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

// The task of the visible row at `index`; none past either end, in a collapsed section or for a row
// without a task. Read in place: a section can hold thousands of rows, and each of them asks.
const TaskItem* taskAt(const ListModel::Section& section, qsizetype index) {
    if (section.isCollapsed || index < 0 || index >= qsizetype(section.rows.size()))
        return nullptr;
    return section.rows[size_t(index)].taskItem();
}

std::optional<ID<TaskItem>> idAt(const ListModel::Section& section, qsizetype index) {
    if (const TaskItem* task = taskAt(section, index))
        return task->id;
    return std::nullopt;
}

} // namespace

std::optional<ID<TaskItem>> TaskListRowRules::rowAbove(const ListModel::Section& section, qsizetype index) {
    if (index <= 0)
        return std::nullopt;
    return idAt(section, index - 1);
}

std::optional<ID<TaskItem>> TaskListRowRules::rowBelow(const ListModel::Section& section, qsizetype index) {
    return idAt(section, index + 1);
}

BlockDropRule::Row TaskListRowRules::blockRow(const ListModel::Section& section, const TaskItem& task,
                                              qsizetype index, bool isSubtask) {
    const TaskItem* next = taskAt(section, index + 1);
    BlockDropRule::Row row;
    if (isSubtask && task.parentId) {
        row.parent = task.parentId;
        if (next && next->parentId == task.parentId)
            row.nextSibling = next->id;
    } else if (next && next->parentId == task.id) {
        row.firstChild = next->id;
    }
    return row;
}

std::optional<GtdList> TaskListRowRules::awayList(const ListModel::Section& section, const TaskItem& task,
                                                  bool isSubtask, const DayDate& today) {
    if (!isSubtask || !section.viewList)
        return std::nullopt;
    const std::optional<GtdList> own = GtdPlacement::ownList(task, today);
    if (!own || *own == *section.viewList)
        return std::nullopt;
    return own;
}

double TaskListRowRules::opacity(const ListModel::Section& section, const TaskItem& task, bool isSubtask,
                                 const DayDate& today) {
    return awayList(section, task, isSubtask, today) ? 0.55 : 1.0;
}

QString TaskListRowRules::subtaskValue() {
    return uiText("subtask", "subtask");
}

QString TaskListRowRules::accessibilityValue(const QString& rowValue, std::optional<DropZone> shownZone) {
    // While a drag is over the row, where the drop goes matters more than what the row is.
    if (shownZone)
        return QStringLiteral("drop-") + toRaw(*shownZone);
    return rowValue;
}

std::optional<RowMotionStore::TaskFold>
TaskListRowRules::subtaskFold(const std::optional<RowMotionStore::TaskFold>& fold,
                              const std::optional<ID<TaskItem>>& parentId) {
    if (!fold || !parentId || fold->subject != *parentId)
        return std::nullopt;
    return fold;
}

double TaskListRowRules::foldProgress(const std::optional<RowMotionStore::TaskFold>& fold, double now) {
    return fold ? fold->progress(now, RowMotionStore::foldDuration) : 1.0;
}

} // namespace vorlenk
