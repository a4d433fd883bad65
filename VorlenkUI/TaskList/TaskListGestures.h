#pragma once

#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/TaskList/TaskListRows.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace vorlenk {

class CommandContext;
class CompletionCommands;
class CreationCommands;
class EditingCommands;
class KeyboardActionCommands;
class HeadingCommands;
class SidebarItemCommands;
class SubtaskCommands;
struct ListModel;

// The gestures on one list page's rows, each handed to the command topic it belongs to: the ring, the
// subtask fold, the notes badge and paperclip, clicks that select, the rows and headers that open a page,
// a new task and its title, a header's rename, the page title's rename and a paste on the empty page. It
// reads the page's lines as they stand and writes nothing itself. Its list hands it to the views as
// `gestures`. Main thread only.
class TaskListGestures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its list")

public:
    struct Topics {
        CommandContext& context;
        CompletionCommands& completion;
        SubtaskCommands& subtasks;
        EditingCommands& editing;
        KeyboardActionCommands& keyboard;
        CreationCommands& creation;
        SidebarItemCommands& sidebarItems;
        HeadingCommands& headings;
    };

    // The lines and the model pointer are the page's own and outlive this.
    TaskListGestures(Topics topics, const TaskListRows& rows, const std::shared_ptr<const ListModel>& model,
                     QObject* parent = nullptr);

    // Completes an open task or reopens a completed one (the command may ask about open subtasks).
    Q_INVOKABLE void toggleComplete(const QString& rowId);
    Q_INVOKABLE void toggleCollapse(const QString& rowId);
    Q_INVOKABLE void revealNotes(const QString& rowId);
    // The paperclip: the attachments show in the task's editor, which it opens.
    Q_INVOKABLE void toggleAttachments(const QString& rowId);
    // A plain click selects the row alone; with Ctrl it joins or leaves the selection.
    Q_INVOKABLE void selectRow(const QString& rowId, bool extend);
    // A Shift-click selects the rows from the selection's anchor to this one; with Ctrl as well they join
    // the selection.
    Q_INVOKABLE void selectRange(const QString& rowId, bool add);
    // A line a click can select: a task's or a header's, not a passive or projected one.
    static bool selectable(const TaskListEntry& line);
    // A project row opens its project's page.
    Q_INVOKABLE void openProject(const QString& rowId);
    // A section header of a project group opens the project too; an area group's opens the area.
    Q_INVOKABLE void openSection(const QString& rowId);
    // A project group header's chevron folds or unfolds the group.
    Q_INVOKABLE void toggleGroup(const QString& rowId);
    // A double-click on a row: opens the one selected task in the inline editor (ExpandOnDoubleClick).
    Q_INVOKABLE bool expandSelection();
    // An empty task at the end of the page, opened for its title.
    Q_INVOKABLE void newTask();
    // A double-click on the list's empty space: with a row above the click that is not the last line,
    // that row is selected alone and the new task goes below it; otherwise at the end (-1: no row above).
    Q_INVOKABLE void newTaskInSpace(int lineAbove);
    // The open row's title: saved (a blank one keeps the stored title; a task never named goes away).
    Q_INVOKABLE void commitTitle(const QString& rowId, const QString& title);
    Q_INVOKABLE void cancelEdit(const QString& rowId);
    Q_INVOKABLE void renameHeader(const QString& rowId, const QString& title);
    Q_INVOKABLE void cancelHeaderRename();
    // The project page's own name, from its title: trimmed, a blank name keeps the old one.
    Q_INVOKABLE void renameProject(const QString& name);
    // The logged section's header shows or hides the project's logged tasks.
    Q_INVOKABLE void toggleLogged(const QString& rowId);
    // The clipboard's text pasted as tasks of the page (the empty hint's paste); true when tasks came.
    Q_INVOKABLE bool pasteClipboard();

private:
    const TaskListEntry* entry(const QString& rowId) const;
    std::optional<TaskItem> rowTask(const QString& rowId) const;
    void clickRow(const QString& rowId, bool toggle, bool range);

    CommandContext& context_;
    CompletionCommands& completion_;
    SubtaskCommands& subtasks_;
    EditingCommands& editing_;
    KeyboardActionCommands& keyboard_;
    CreationCommands& creation_;
    SidebarItemCommands& sidebarItems_;
    HeadingCommands& headings_;
    const TaskListRows& rows_;
    const std::shared_ptr<const ListModel>& model_;
};

} // namespace vorlenk
