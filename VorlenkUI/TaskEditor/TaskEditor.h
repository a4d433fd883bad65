#pragma once

#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Navigation/Presentation/EditorPopover.h"
#include "VorlenkUI/RepeatEditor/SeriesStripModel.h"
#include "VorlenkUI/TaskEditor/Checklist/SubtaskChecklist.h"
#include "VorlenkUI/TaskEditor/EditorBar.h"
#include "VorlenkUI/TaskEditor/EditorField.h"
#include "VorlenkUI/TaskEditor/EditorOpenMotion.h"
#include "VorlenkUI/TaskEditor/Notes/NotesEditor.h"
#include "VorlenkUI/TaskEditor/Notes/NotesEditorHost.h"
#include "VorlenkUI/TaskEditor/ReminderSection.h"
#include "VorlenkUI/TaskEditor/TaskEditorModel.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace vorlenk {

class CommandContext;
class CompletionCommands;
class CreationCommands;
class EditingCommands;
class FlagCommands;
class MoveCommands;
class NotificationSettingsStore;
class ReminderCommands;
class SeriesCommands;
class SubtaskCommands;
class TagCommands;

// The inline editor of one task, as its view shows it: the title row (ring, title, flag), the notes, the
// strip of its series, the tag chips, the subtasks, the bar and the reminders, and the one control that
// holds the keyboard focus. It owns the current edit (TaskEditorModel) and decides when it ends: Return in
// the title (which, for a subtask being added, opens the next one), Command-Return anywhere, Escape,
// another selection, focus gone from every control for 0.3 s (not while a popover is open or just
// closed, nor while a dialog of the program's own holds the keyboard), the view leaving the screen. Every
// end writes what was typed (title, notes, a reminder's message): nothing typed is lost without an
// explicit discard, and only a new task left without a title or notes goes, as an empty draft. Every
// other change is written at once through the command layer. The window's navigation is only read. Main
// thread only.
class TaskEditor : public vorlenk::NotesEditorHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor host")
    Q_PROPERTY(vorlenk::TaskEditorModel* model READ modelObject NOTIFY modelChanged)
    Q_PROPERTY(QString taskId READ taskIdText CONSTANT)
    Q_PROPERTY(QVariantMap ring READ ring NOTIFY taskChanged)
    Q_PROPERTY(int ringSize READ ringSize NOTIFY taskChanged)
    Q_PROPERTY(bool flagged READ flagged NOTIFY taskChanged)
    Q_PROPERTY(QString flagSymbol READ flagSymbol NOTIFY taskChanged)
    Q_PROPERTY(QString flagLabel READ flagLabel NOTIFY taskChanged)
    Q_PROPERTY(QString titlePlaceholder READ titlePlaceholder CONSTANT)
    Q_PROPERTY(QString titleLabel READ titleLabel CONSTANT)
    Q_PROPERTY(QVariantList tagChips READ tagChips NOTIFY taskChanged)
    Q_PROPERTY(vorlenk::SubtaskChecklist* checklist READ checklistObject CONSTANT)
    Q_PROPERTY(vorlenk::SeriesStripModel* seriesStrip READ seriesStrip CONSTANT)
    Q_PROPERTY(vorlenk::EditorBar* bar READ barObject CONSTANT)
    Q_PROPERTY(vorlenk::ReminderSection* reminders READ remindersObject CONSTANT)
    // The opening leg the view plays: its length (0 while motion is reduced) and its curve's control
    // points, as the view's Bézier easing takes them.
    Q_PROPERTY(int openMilliseconds READ openMilliseconds CONSTANT)
    Q_PROPERTY(QVariantList openCurve READ openCurve CONSTANT)
    // How the editor unfolds out of its row and the rows below travel with it; set by its maker.
    Q_PROPERTY(vorlenk::EditorOpenMotion* openMotion READ openMotion CONSTANT)

public:
    // Runs `step` after `milliseconds` (0: after the current update) unless this editor is gone.
    using Later = std::function<void(int milliseconds, std::function<void()> step)>;

    static constexpr int blurMilliseconds = 300;
    static constexpr int refocusMilliseconds = 120;
    static constexpr double popoverGraceSeconds = 1;

    TaskEditor(CommandContext& context, EditingCommands& editing, CompletionCommands& completion,
               FlagCommands& flags, TagCommands& tags, SeriesCommands& series, SubtaskCommands& subtasks,
               CreationCommands& creation, MoveCommands& moves, ReminderCommands& reminderCommands,
               const NotificationSettingsStore* notifications, TaskItem task, QObject* parent = nullptr);
    ~TaskEditor() override;

    // Tests run the delayed checks by hand and read their own clock (seconds, monotonic).
    void setLater(Later later) { later_ = std::move(later); }
    void setMonotonicSeconds(std::function<double()> seconds) { seconds_ = std::move(seconds); }

    const TaskItem& task() const { return task_; }
    QString taskIdText() const { return task_.id.rawValue; }
    TaskEditorModel& model() const { return *model_; }
    TaskEditorModel* modelObject() const { return model_; }
    const std::optional<EditorField>& field() const { return field_; }
    QString fieldToken() const override { return EditorField::token(field_); }
    QVariantMap ring() const;
    int ringSize() const;
    bool flagged() const { return task_.isFlagged; }
    QString flagSymbol() const;
    QString flagLabel() const;
    static QString titlePlaceholder();
    static QString titleLabel();
    QVariantList tagChips() const;
    NotesEditor& notesEditor() { return *notes_; }
    NotesEditor* notesEditorObject() override { return notes_; }
    QString notesText() const override { return model_ ? model_->notes() : QString(); }
    SubtaskChecklist& checklist() { return *checklist_; }
    SeriesStripModel* seriesStrip() const { return seriesStrip_; }
    SubtaskChecklist* checklistObject() { return checklist_; }
    EditorBar& bar() { return *bar_; }
    EditorBar* barObject() { return bar_; }
    ReminderSection& reminders() { return *reminders_; }
    ReminderSection* remindersObject() { return reminders_; }
    const std::optional<double>& popoverClosedAt() const { return popoverClosedAt_; }
    static int openMilliseconds();
    EditorOpenMotion* openMotion() const { return openMotion_; }
    void setOpenMotion(EditorOpenMotion* motion) { openMotion_ = motion; }
    // Whether another editor of the same task holds a field; a blur here then ends nothing.
    void setKeyboardElsewhere(std::function<bool()> elsewhere) { keyboardElsewhere_ = std::move(elsewhere); }
    static QVariantList openCurve();
    // What the view shows of the editor at an openness (RevealLeg).
    Q_INVOKABLE static double detailOpacity(double openness);
    Q_INVOKABLE static double revealedHeight(double openness, double collapsed, double full);

    void setField(const std::optional<EditorField>& field);
    // A control took the focus.
    void focusGained(const QString& token) override;
    // A control lost the focus: the editor's focus is gone unless another control took it meanwhile.
    void focusLost(const QString& token) override;
    // The title field's keystrokes, each timed as one interval.
    Q_INVOKABLE void typeTitle(const QString& text);
    void setNotes(const QString& text) override;
    // Return in the title field; nothing once the edit has ended.
    Q_INVOKABLE void submitTitle();
    // Tab in the title field: the flag comes next, as on screen, and Shift+Tab from the flag comes back.
    Q_INVOKABLE void tabFromTitle();
    // Command-Return anywhere in the editor.
    void commandReturn() override;
    // Escape: closes the editor keeping what was typed.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void toggleComplete();
    Q_INVOKABLE void toggleFlag();
    Q_INVOKABLE void removeTag(const QString& tagId);
    void toggleNoteCheckbox(int index) override;
    // The view came on screen, and left it.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void disappeared();

    // What the window and the store tell the editor.
    void expandedTaskChanged();
    void selectionChanged();
    void popoverChanged(const std::optional<EditorPopover>& old, const std::optional<EditorPopover>& now);
    void focusedSubtaskChanged() { checklist_->focusedSubtaskChanged(); }
    // The store published: the task's new value (none when it is gone).
    void storeChanged();

    void commit(const QString& reason);
    // Ends the edit with the focus taken away first (the keyboard bar's Done).
    void endEditing(const QString& reason);

signals:
    void modelChanged();
    // The title's control took the keyboard (not only was chosen to have it).
    void titleFocused();
    // Return in the title opened the editor of the next subtask, while this editor's view may still hold
    // the keyboard.
    void nextSubtaskOpened(const QString& taskId);
    void taskChanged();

private:
    void subtaskRowFocused(const QString& id);
    void renewModelIfFinished();
    void startBlurCheck();
    void startRefocusCheck();
    bool isExpanded() const;
    void run(int milliseconds, std::function<void()> step);
    double now() const;

    CommandContext& context_;
    EditingCommands& editing_;
    CompletionCommands& completion_;
    FlagCommands& flags_;
    TagCommands& tags_;
    SeriesCommands& series_;
    SubtaskCommands& subtasks_;
    CreationCommands& creation_;
    MoveCommands& moves_;
    ReminderCommands& reminderCommands_;
    const NotificationSettingsStore* notifications_;
    TaskItem task_;
    QPointer<TaskEditorModel> model_;
    std::optional<EditorField> field_;
    std::optional<double> popoverClosedAt_;
    NotesEditor* notes_ = nullptr;
    SubtaskChecklist* checklist_ = nullptr;
    SeriesStripModel* seriesStrip_ = nullptr;
    EditorBar* bar_ = nullptr;
    ReminderSection* reminders_ = nullptr;
    EditorOpenMotion* openMotion_ = nullptr;
    Later later_;
    std::function<double()> seconds_;
    std::function<bool()> keyboardElsewhere_;
    bool disappeared_ = false;
};

} // namespace vorlenk
