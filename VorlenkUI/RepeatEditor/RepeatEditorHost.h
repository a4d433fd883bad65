#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Navigation/Presentation/EditorPopover.h"
#include "VorlenkUI/RepeatEditor/RepeatPaneForm.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace vorlenk {

class CommandContext;
class SeriesCommands;

// Turns a request to edit the repeat of one task into a repeat pane: the form of the task's editable
// series (a running series, or a template opened directly even when stopped), else a new repeat seeded
// from the task's own dates; the open occurrences the delete question counts; and the repeat editor of
// the window's popover, whose Save, Stop repeating and Delete go through the command layer (which
// closes the popover on success) and whose Cancel closes it without a write. The form is loaded once
// per showing: changes reaching the workspace meanwhile do not reset it.
struct RepeatEditorHost {
    // The task by id, else the series template with that id.
    static std::optional<TaskItem> taskOrTemplate(const CommandContext& context, const ID<TaskItem>& id);
    // The form for the task; none when there is no such task.
    static std::optional<RepeatPaneModel> paneModel(const CommandContext& context,
                                                    const SeriesCommands& series, const ID<TaskItem>& id);
    // The open occurrences of the task's editable series.
    static qint64 openCount(const CommandContext& context, const SeriesCommands& series,
                            const ID<TaskItem>& id);
    // The summary sentence of the task's series; none for a task that does not repeat or is gone.
    static std::optional<QString> repeatSummary(const CommandContext& context, const SeriesCommands& series,
                                                const ID<TaskItem>& id, const Calendar& calendar);
    // What the owner of a repeat editor does with its answers.
    struct Answers {
        std::function<void(const RecurrenceRule&)> save;
        std::function<void()> stop;
        std::function<void()> remove;
        std::function<void()> cancel;
    };
    // A repeat editor of the task whose answers go to `answers`; none when the task is gone.
    static std::unique_ptr<RepeatPaneForm> host(const CommandContext& context, const SeriesCommands& series,
                                                const ID<TaskItem>& taskId, Answers answers,
                                                QObject* parent = nullptr);
    // The repeat editor of the window's popover; none when the task is gone.
    static std::unique_ptr<RepeatPaneForm> editor(CommandContext& context, SeriesCommands& series,
                                                  const EditorPopover& popover);
};

} // namespace vorlenk
