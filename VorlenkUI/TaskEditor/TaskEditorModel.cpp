#include "VorlenkUI/TaskEditor/TaskEditorModel.h"

#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"

#include <QLoggingCategory>

namespace vorlenk {

namespace {
Q_LOGGING_CATEGORY(editorLog, "vorlenk.editor")
}

TaskEditorModel::TaskEditorModel(const TaskItem& task, QObject* parent)
    : QObject(parent), taskId_(task.id), baseline_(task), title_(task.title),
      notes_(task.notes.value_or(QString())) {}

void TaskEditorModel::setTitle(const QString& title) {
    if (title == title_)
        return;
    title_ = title;
    emit titleChanged();
}

void TaskEditorModel::setNotes(const QString& notes) {
    if (notes == notes_)
        return;
    notes_ = notes;
    emit notesChanged();
}

void TaskEditorModel::storedTaskChanged(const TaskItem& before, const TaskItem& after) {
    if (isFinished_ || after.id != taskId_)
        return;
    // What the edit began from follows too, so that only the person's own change is offered to a
    // series' later occurrences.
    if (title_ == before.title) {
        baseline_.title = after.title;
        setTitle(after.title);
    }
    if (notes_ == before.notes.value_or(QString())) {
        baseline_.notes = after.notes;
        setNotes(after.notes.value_or(QString()));
    }
}

void TaskEditorModel::finish() {
    if (isFinished_)
        return;
    isFinished_ = true;
    emit isFinishedChanged();
}

void TaskEditorModel::commit(EditingCommands& editing, SeriesCommands& series, const QString& reason) {
    if (isFinished_)
        return;
    finish();
    qCDebug(editorLog, "commit %s reason=%s", qUtf8Printable(taskId_.rawValue), qUtf8Printable(reason));
    // Copies: the command layer may close the editor, and with it whatever holds this model.
    const QString title = title_;
    const QString notes = notes_;
    const TaskItem baseline = baseline_;
    const ID<TaskItem> taskId = taskId_;
    editing.commitEdit(title, notes, taskId);
    series.offerApplyToFuture(baseline, title, notes);
}

} // namespace vorlenk

#include "moc_TaskEditorModel.cpp"
