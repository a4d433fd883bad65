/*
 * Resolves the row id a view passes in to the page's current line, and for task gestures on to the
 * stored task, then hands the id found to a command object or the navigation state. Nothing about
 * a row is kept between calls, so a gesture whose row no longer has a line or a task ends without
 * effect. Clicks that select meet in one method, which also gathers the rows a range may cover.
 */
#include "VorlenkUI/TaskList/TaskListGestures.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/KeyboardActionCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/HeadingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SubtaskCommands.h"
#include "VorlenkUI/Commands/Add/NewTaskPlacement.h"
#include "VorlenkUI/ListChrome/EmptySpaceDoubleClick.h"
#include "VorlenkUI/ListModel/ListModel.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"
#include "VorlenkUI/TaskList/ExpandOnDoubleClick.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vorlenk {

// The model is held as a reference to the page's shared pointer, not as a copy of it, so when the
// page puts another model there, renameProject reads the new one.
TaskListGestures::TaskListGestures(Topics topics, const TaskListRows& rows,
                                   const std::shared_ptr<const ListModel>& model, QObject* parent)
    : QObject(parent), context_(topics.context), completion_(topics.completion), subtasks_(topics.subtasks),
      editing_(topics.editing), keyboard_(topics.keyboard), creation_(topics.creation),
      sidebarItems_(topics.sidebarItems), headings_(topics.headings), rows_(rows), model_(model) {}

const TaskListEntry* TaskListGestures::entry(const QString& rowId) const {
    return rows_.find(rowId);
}

void TaskListGestures::toggleAttachments(const QString& rowId) {
    const std::optional<TaskItem> task = rowTask(rowId);
    if (!task)
        return;
    // Shown while the task's editor is open: a second click closes it.
    if (context_.editorNavigation().expandedTaskId() == task->id)
        editing_.closeEditor();
    else
        editing_.openEditor(task->id);
}

// The line decides whether the ring may act, but the state to flip comes from the store: a task
// stored as open is sent as completed, whatever the line last drew.
void TaskListGestures::toggleComplete(const QString& rowId) {
    const TaskListEntry* found = entry(rowId);
    if (!found || !found->enabled)
        return;
    if (const std::optional<TaskItem> task = rowTask(rowId))
        completion_.setCompleted({task->id}, !task->isCompleted);
}

void TaskListGestures::toggleCollapse(const QString& rowId) {
    if (const std::optional<TaskItem> task = rowTask(rowId))
        subtasks_.toggleSubtasks(task->id);
}

void TaskListGestures::revealNotes(const QString& rowId) {
    if (const std::optional<TaskItem> task = rowTask(rowId))
        editing_.openEditor(task->id);
}

void TaskListGestures::selectRow(const QString& rowId, bool extend) {
    clickRow(rowId, extend, false);
}

void TaskListGestures::selectRange(const QString& rowId, bool add) {
    clickRow(rowId, add, true);
}

// Only a range needs the other rows, so a plain or Ctrl click passes an empty list. For a range
// the list follows the page's line order: with a section, task A, a disabled B and task C, a
// Shift-click on C passes A and C.
void TaskListGestures::clickRow(const QString& rowId, bool toggle, bool range) {
    const TaskListEntry* found = entry(rowId);
    if (!found || !selectable(*found))
        return;
    QList<ID<TaskItem>> rows;
    if (range)
        for (const TaskListEntry& line : rows_.entries())
            if (selectable(line))
                rows.append(*line.taskId);
    keyboard_.clickRow(*found->taskId, toggle, range, rows);
}

bool TaskListGestures::selectable(const TaskListEntry& line) {
    return line.taskId && line.enabled && line.kind != TaskListEntry::Kind::section;
}

void TaskListGestures::openProject(const QString& rowId) {
    const TaskListEntry* found = entry(rowId);
    if (found && found->kind == TaskListEntry::Kind::project && found->projectId)
        context_.navigationSelection().select(SidebarItem::project(*found->projectId));
}

void TaskListGestures::openSection(const QString& rowId) {
    const TaskListEntry* found = entry(rowId);
    if (!found || found->kind != TaskListEntry::Kind::section)
        return;
    // The project's id comes from the line itself, the area's from its group; a group without its
    // id opens nothing.
    if (found->group->kind == GroupHeader::Kind::project && found->projectId)
        context_.navigationSelection().select(SidebarItem::project(*found->projectId));
    else if (found->group->kind == GroupHeader::Kind::area && found->group->areaId)
        context_.navigationSelection().select(SidebarItem::area(*found->group->areaId));
}

void TaskListGestures::toggleGroup(const QString& rowId) {
    const TaskListEntry* found = entry(rowId);
    if (!found || found->group->kind != GroupHeader::Kind::project || !found->projectId)
        return;
    // The new state is the opposite of what the line holds: an unfolded group has collapsed false
    // and is sent as true.
    context_.navigationFolds().setProjectsCollapsed({*found->projectId}, !found->group->collapsed);
}

bool TaskListGestures::expandSelection() {
    return ExpandOnDoubleClick::perform(context_, editing_);
}

void TaskListGestures::newTaskInSpace(int lineAbove) {
    const std::optional<qsizetype> above =
        lineAbove >= 0 ? std::optional<qsizetype>(lineAbove) : std::nullopt;
    const qsizetype count = rows_.count();
    // The index goes straight into the entries, so it has to be below count. This call and
    // placement get the same two values, so that the selected row and the new task's place agree.
    if (const std::optional<qsizetype> row = EmptySpaceDoubleClick::rowToSelect(above, count)) {
        const TaskListEntry& line = rows_.entries()[size_t(*row)];
        // A line that cannot be selected (a header of a section, a passive row) leaves the selection.
        if (line.taskId && line.enabled && line.kind != TaskListEntry::Kind::section)
            context_.navigationSelection().setSelectedTaskIds({*line.taskId});
    }
    creation_.newTask(EmptySpaceDoubleClick::placement(above, count));
}

void TaskListGestures::newTask() {
    creation_.newTask(NewTaskPlacement{NewTaskPlacement::End{}});
}

void TaskListGestures::commitTitle(const QString& rowId, const QString& title) {
    const std::optional<TaskItem> task = rowTask(rowId);
    if (!task)
        return;
    // commitEdit takes title and notes together, so the stored notes go along with the new title;
    // a task without notes passes an empty text. The editor closes only after the title has been
    // handed over.
    editing_.commitEdit(title, task->notes.value_or(QString()), task->id);
    editing_.closeEditor();
}

void TaskListGestures::cancelEdit(const QString& rowId) {
    if (const std::optional<TaskItem> task = rowTask(rowId))
        editing_.closeEditorDiscardingEmpty(task->id);
}

void TaskListGestures::renameHeader(const QString& rowId, const QString& title) {
    if (const std::optional<TaskItem> task = rowTask(rowId))
        headings_.renameHeader(task->id, title);
}

void TaskListGestures::cancelHeaderRename() {
    editing_.closeEditor();
}

// Takes no row id: the project is the page's own, read from its model, and a page without one
// renames nothing.
void TaskListGestures::renameProject(const QString& name) {
    if (model_->projectId)
        sidebarItems_.renameSidebarItem(SidebarItem::project(*model_->projectId), name);
}

void TaskListGestures::toggleLogged(const QString& rowId) {
    const TaskListEntry* found = entry(rowId);
    if (!found || found->loggedToggle.isEmpty() || !found->projectId)
        return;
    PresentationStore& presentation = context_.editorNavigation().presentation();
    // A folded logged section passes its project so that the logged tasks show; an unfolded one
    // passes no project.
    presentation.setLoggedTasksShownFor(
        found->sectionCollapsed ? std::optional<ID<Project>>(*found->projectId) : std::nullopt);
}

bool TaskListGestures::pasteClipboard() {
    // The clipboard belongs to QGuiApplication, so under a plain QCoreApplication the text stays
    // empty and the paste returns false.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const QString text = app ? QGuiApplication::clipboard()->text() : QString();
    // A clipboard of blanks pastes nothing.
    if (text.trimmed().isEmpty() || !creation_.canCreateTask())
        return false;
    return !creation_.pasteTasks(text).empty();
}

// Goes from the row id to the line and from its task id to the store, so the caller gets the task
// as stored now. Empty for an unknown row, a line without a task id, or a task the store does not
// return.
std::optional<TaskItem> TaskListGestures::rowTask(const QString& rowId) const {
    const TaskListEntry* found = entry(rowId);
    if (!found || !found->taskId)
        return std::nullopt;
    return context_.store().task(*found->taskId);
}

} // namespace vorlenk

#include "moc_TaskListGestures.cpp"
