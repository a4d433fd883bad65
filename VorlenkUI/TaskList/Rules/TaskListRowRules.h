#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/Drops/BlockDropRule.h"
#include "VorlenkUI/ListModel/ListModel.h"
#include "VorlenkUI/Navigation/Motion/RowMotionStore.h"

#include <optional>

namespace vorlenk {

// What a task row learns from its neighbours in its section and from the page it is on. The index is
// the row's place among the section's visible rows.
struct TaskListRowRules {
    // The task of the visible row just above; none at the top or for a row without a task.
    static std::optional<ID<TaskItem>> rowAbove(const ListModel::Section& section, qsizetype index);
    static std::optional<ID<TaskItem>> rowBelow(const ListModel::Section& section, qsizetype index);
    // Where the row stands among parents and subtasks, for the drop-landing rule.
    static BlockDropRule::Row blockRow(const ListModel::Section& section, const TaskItem& task,
                                       qsizetype index, bool isSubtask);
    // A subtask whose own list differs from the list the section shows; none otherwise.
    static std::optional<GtdList> awayList(const ListModel::Section& section, const TaskItem& task,
                                           bool isSubtask, const DayDate& today);
    // Dimmed subtasks (with an away list) at 0.55, others 1.
    static double opacity(const ListModel::Section& section, const TaskItem& task, bool isSubtask,
                          const DayDate& today);

    // What assistive technology reads as a subtask row's value.
    static QString subtaskValue();
    // The row's value while a drag is over it: where the drop would go ("drop-before", "drop-nest",
    // "drop-after"); otherwise the row's own value.
    static QString accessibilityValue(const QString& rowValue, std::optional<DropZone> shownZone);

    // The fold in progress that moves a subtask row: its parent's; none for other rows and folds.
    static std::optional<RowMotionStore::TaskFold>
    subtaskFold(const std::optional<RowMotionStore::TaskFold>& fold,
                const std::optional<ID<TaskItem>>& parentId);
    // The row's presence under that fold at `now`: 1 without one.
    static double foldProgress(const std::optional<RowMotionStore::TaskFold>& fold, double now);
};

} // namespace vorlenk
