#pragma once

#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/TaskTextBounds.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

class EditingCommands;
class SeriesCommands;

// One edit of a task in the inline editor: the title and notes as typed, and the task as it was when
// the edit began (with the title and notes it has since had from elsewhere while the person left them
// alone). Only these two texts are held back; everything else the editor changes is written at
// once by its own control. The edit ends once, by a commit (which writes) or a cancel (which does not);
// a finished model never writes again and is replaced by a new one when the editor starts another edit.
// Main thread only.
class TaskEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its editor")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    // The title as its field shows it: no longer than a title holds, however long another computer
    // stored it, so the field never lays a pulled title out whole. Left untouched it writes nothing.
    Q_PROPERTY(QString shownTitle READ shownTitle NOTIFY titleChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(bool isFinished READ isFinished NOTIFY isFinishedChanged)

public:
    explicit TaskEditorModel(const TaskItem& task, QObject* parent = nullptr);

    const ID<TaskItem>& taskId() const { return taskId_; }
    const TaskItem& baseline() const { return baseline_; }
    const QString& title() const { return title_; }
    QString shownTitle() const { return TaskTextBounds::title(title_); }
    void setTitle(const QString& title);
    const QString& notes() const { return notes_; }
    void setNotes(const QString& notes);
    bool isFinished() const { return isFinished_; }
    // The cancel path: ends the edit without writing.
    void finish();
    // The stored task changed elsewhere (sync, another window) from `before` to `after`. A text the
    // person has not changed from `before` follows the stored one, so the edit never writes an old
    // value back; one they changed is kept, to be written as their own change.
    void storedTaskChanged(const TaskItem& before, const TaskItem& after);

    // Ends the edit and writes the typed title and notes through the command layer, then offers to carry
    // the change to a running series' later occurrences. Does nothing once the edit has ended.
    void commit(EditingCommands& editing, SeriesCommands& series, const QString& reason);

signals:
    void titleChanged();
    void notesChanged();
    void isFinishedChanged();

private:
    ID<TaskItem> taskId_;
    TaskItem baseline_;
    QString title_;
    QString notes_;
    bool isFinished_ = false;
};

} // namespace vorlenk
