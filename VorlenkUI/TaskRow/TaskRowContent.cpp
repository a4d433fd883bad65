#include "VorlenkUI/TaskRow/TaskRowContent.h"

#include "VorlenkUI/Design/PresentationTexts.h"
#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

TaskRowContent TaskRowContent::make(const Inputs& inputs) {
    TaskRowContent content;
    const TaskItem& task = inputs.task;
    if (inputs.accessibilitySize)
        content.layout = Layout::accessibility;
    else if (inputs.layout == TaskRowLayout::twoLine)
        content.layout = Layout::twoLine;

    content.title = PresentationTexts::displayTitle(task);
    content.titleSecondary = task.isCompleted || task.title.isEmpty();
    content.struck = task.isCompleted;
    content.titleMedium = inputs.subtaskProgress.has_value();
    if (!inputs.accessibilitySize && task.startDate && inputs.today < *task.startDate)
        content.deferredStart = task.startDate;

    if (inputs.subtaskProgress) {
        const auto [done, total] = *inputs.subtaskProgress;
        content.subtaskText = QStringLiteral("%1/%2").arg(done).arg(total);
        content.subtaskLabel = uiText("badge.subtasks", "%1$lld of %2$lld subtasks done")
                                   .replace(QStringLiteral("%1$lld"), QString::number(done))
                                   .replace(QStringLiteral("%2$lld"), QString::number(total));
        if (inputs.isCollapsed) {
            content.chevronCollapsed = *inputs.isCollapsed;
            content.chevronLabel = *inputs.isCollapsed ? uiText("row.expandSubtasks", "Expand subtasks")
                                                       : uiText("row.collapseSubtasks", "Collapse subtasks");
        }
    }
    if (inputs.awayList)
        content.awayText = GtdListAppearance::title(*inputs.awayList);
    content.context = inputs.context;

    const bool singleLine = content.layout == Layout::singleLine;
    content.tagsOnTitleLine = singleLine && inputs.tagCount > 0;
    content.notesOnTitleLine = singleLine && task.notes && !task.notes->isEmpty();
    if (inputs.notesRevealed)
        content.notesLabel = *inputs.notesRevealed ? uiText("badge.notes.hide", "Hide notes")
                                                   : uiText("badge.notes.show", "Show notes");
    else
        content.notesLabel = uiText("badge.notes", "Has notes");
    return content;
}

} // namespace vorlenk
