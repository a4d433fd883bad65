#pragma once

#include "VorlenkUI/Navigation/Keys/TypeAhead.h"
#include "VorlenkUI/Navigation/Presentation/EditorPopover.h"
#include "VorlenkUI/RepeatEditor/EditorPopoverHost.h"
#include "VorlenkUI/TaskEditor/TaskEditor.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

namespace vorlenk {

// The window's maker of inline editors: the task list asks it for the editor of the expanded task when
// the editor line comes on screen and hands it back when the line goes. It passes what the window and
// the store announce (the expanded task, the selection, the open popover, the focused subtask, a new
// snapshot) to every editor on screen. Main thread only.
class TaskEditorHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    // The window's editor popovers (a "kind" and a "content"), whose content the editors' bars show under
    // their buttons; set once by the window.
    Q_PROPERTY(vorlenk::EditorPopoverHost* popovers READ popovers CONSTANT)

public:
    // The topics are those its editors act through.
    TaskEditorHost(CommandContext& context, EditingCommands& editing, CompletionCommands& completion,
                   FlagCommands& flags, TagCommands& tags, SeriesCommands& series, SubtaskCommands& subtasks,
                   CreationCommands& creation, MoveCommands& moves, ReminderCommands& reminders,
                   const NotificationSettingsStore* notifications, QObject* parent = nullptr);

    // A new editor of the task's current value, come on screen; none when the store lacks the task.
    Q_INVOKABLE vorlenk::TaskEditor* open(const QString& taskId);
    // The editor's view left the screen: its edit ends, and the editor goes after this turn.
    Q_INVOKABLE void release(QObject* editor);
    std::vector<TaskEditor*> editors() const;
    EditorPopoverHost* popovers() const { return popovers_; }
    void setPopovers(EditorPopoverHost* popovers) { popovers_ = popovers; }

    // What the window announces; called by the window's own signals where it has them.
    void expandedTaskChanged();
    void selectionChanged();
    void popoverChanged();
    void focusedSubtaskChanged();
    void storeChanged();

    // Keys that arrive after a new task was asked for and before its editor's title took the keyboard,
    // which a quick typist means for that title: text and Backspace shape it, Return and Escape act once
    // it opens as they would in the title, and what follows them goes to the field they open (the next
    // subtask's). True when the key was taken; nothing is taken once the title has had the keyboard or for
    // a task that already has a title. The window offers keys that no control used.
    bool typeAhead(int key, const QString& text);
    // The same for the field an editor asked for next, which the window offers every key before any
    // control: the next subtask's title after Return in the title of a subtask being added, or the new
    // row after Return in the checklist. The field just left may still hold the keyboard meanwhile.
    bool nextFieldTypeAhead(int key, const QString& text);

private:
    void titleFocused(TaskEditor* editor);

    CommandContext& context_;
    EditingCommands& editing_;
    CompletionCommands& completion_;
    FlagCommands& flags_;
    TagCommands& tags_;
    SeriesCommands& series_;
    SubtaskCommands& subtasks_;
    CreationCommands& creation_;
    MoveCommands& moves_;
    ReminderCommands& reminders_;
    const NotificationSettingsStore* notifications_;
    std::vector<QPointer<TaskEditor>> editors_;
    std::optional<EditorPopover> popover_;
    QPointer<EditorPopoverHost> popovers_;
    // What was typed for the expanded task's title before it had the keyboard; once it has, keys go where
    // the person puts them.
    TypeAhead<ID<TaskItem>> typedAhead_;
    // The subtask whose editor Return in another's title opened, until its title has had the keyboard or
    // another task is expanded.
    std::optional<ID<TaskItem>> nextSubtask_;
};

} // namespace vorlenk
