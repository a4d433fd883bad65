#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Dates/DeferPreset.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace vorlenk {

class CommandContext;
class SeriesCommands;

// The editing commands of one window: opening and closing the inline editor, saving what it edited, the
// dates, the Someday state and the checkboxes in notes.
class EditingCommands {
public:
    EditingCommands(CommandContext& context, SeriesCommands& series) : context_(context), series_(series) {}

    // Task editing. The inline editor saves only the title and the notes; dates and the Someday state are
    // saved command by command while it stays open, each its own undo step.
    // Opens the editor on the one selected task; nothing with none or several selected.
    void editSelectedTask();
    // Closes the editor; once its closing motion ended the row is selected again, unless the user
    // selected something or opened another editor meanwhile.
    void closeEditor();
    // The editor's one save. A blank title keeps the stored one; a task never named is discarded.
    void commitEdit(const QString& title, const QString& notes, const ID<TaskItem>& taskId);
    // The row a new task was made from (the one selected then): a new task left untitled and discarded
    // hands the selection back to it.
    void rememberNewTaskOrigin(const ID<TaskItem>& task, const std::optional<ID<TaskItem>>& origin);
    // The editor was dismissed without saving: a task never named is discarded.
    void closeEditorDiscardingEmpty(const ID<TaskItem>& taskId);
    // Deletes the untitled task once its editor finished closing, unless it was reopened meanwhile.
    void discardEmptyTaskWhenSettled(const ID<TaskItem>& taskId);
    // Removes an untitled task from its plans and deletes it, one undo step.
    void deleteEmptyTask(const ID<TaskItem>& taskId);
    // The date popover's commit: asks first when the edit would move a repeating task's schedule.
    void setDate(const std::optional<DayDate>& day, bool isWhen, const std::vector<ID<TaskItem>>& ids);
    void setDeferDate(const std::optional<DayDate>& day, const std::vector<ID<TaskItem>>& ids);
    void setDeadline(const std::optional<DayDate>& day, const std::vector<ID<TaskItem>>& ids);
    void applyDeferPreset(DeferPreset preset, const std::vector<ID<TaskItem>>& ids);
    // All to Anytime when every one is in Someday, else all to Someday.
    void toggleSomeday(const std::vector<ID<TaskItem>>& ids);
    // Flips the checkbox in the notes shown and saves them: the new text, none when there is no such
    // checkbox or the write failed.
    std::optional<QString> toggleNoteCheckbox(qint64 index, const ID<TaskItem>& taskId, const QString& notes);
    std::optional<QString> toggleProjectNoteCheckbox(qint64 index, const ID<Project>& projectId,
                                                     const QString& notes);
    // The day the random defer preset picks from 1 to 30 days ahead; tests pin it.
    void setRandomDayPicker(RandomDayPicker picker) { randomDayPicker_ = std::move(picker); }

    // Opens the inline editor on the task, closing any other.
    void openEditor(const ID<TaskItem>& id);

private:
    RandomDayPicker randomDayPicker_;

    CommandContext& context_;
    SeriesCommands& series_;
    std::optional<std::pair<ID<TaskItem>, ID<TaskItem>>> newTaskOrigin_;
};

} // namespace vorlenk
