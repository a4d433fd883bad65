#pragma once

#include "VorlenkCore/Records/Project.h"
#include "VorlenkUI/Popovers/DateFieldContent.h"
#include "VorlenkUI/TaskEditor/Notes/NotesEditor.h"
#include "VorlenkUI/TaskEditor/Notes/NotesEditorHost.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

class CommandContext;
class EditingCommands;
class ProjectCommands;

// The band of project details at the top of a project's page: flag, When, deadline, Someday and the
// review interval, then the project's notes. Every change is a change of that one project through the
// command layer; the header keeps only the notes being typed, whether the notes have the keyboard and
// which date popover is open. The date popovers are the shared date field (the start-date variant for
// When, with no presets), made afresh each time one opens. The notes show rendered, with live
// checkboxes, until they are clicked or reached by Tab, and are edited as their source (NotesEditor).
// Leaving the notes saves them as one "Edit Notes" step (an emptied text stores no notes; an unchanged
// one writes nothing). A newer record of the same project leaves the text being typed alone. Main thread
// only.
class ProjectDetailsHeader : public vorlenk::NotesEditorHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its list")
    Q_PROPERTY(QString projectId READ projectIdText NOTIFY projectChanged)
    Q_PROPERTY(bool flagged READ flagged NOTIFY projectChanged)
    Q_PROPERTY(QString flagSymbol READ flagSymbol NOTIFY projectChanged)
    Q_PROPERTY(QString flagLabel READ flagLabel CONSTANT)
    Q_PROPERTY(QString whenText READ whenText NOTIFY projectChanged)
    Q_PROPERTY(bool whenOn READ whenOn NOTIFY projectChanged)
    Q_PROPERTY(QString whenLabel READ whenLabel CONSTANT)
    Q_PROPERTY(QString deadlineText READ deadlineText NOTIFY projectChanged)
    Q_PROPERTY(bool deadlineOn READ deadlineOn NOTIFY projectChanged)
    Q_PROPERTY(QString deadlineLabel READ deadlineLabel CONSTANT)
    Q_PROPERTY(bool someday READ someday NOTIFY projectChanged)
    Q_PROPERTY(QString somedayLabel READ somedayLabel CONSTANT)
    Q_PROPERTY(QString reviewText READ reviewText NOTIFY projectChanged)
    Q_PROPERTY(bool canReviewSooner READ canReviewSooner NOTIFY projectChanged)
    Q_PROPERTY(bool canReviewLater READ canReviewLater NOTIFY projectChanged)
    Q_PROPERTY(QString reviewSoonerLabel READ reviewSoonerLabel CONSTANT)
    Q_PROPERTY(QString reviewLaterLabel READ reviewLaterLabel CONSTANT)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(QString notesLabel READ notesLabel CONSTANT)
    Q_PROPERTY(QString datePopover READ datePopover NOTIFY datePopoverChanged)
    // The open date popover's body; none while no popover is open.
    Q_PROPERTY(vorlenk::DateFieldContent* dateContent READ dateContent NOTIFY datePopoverChanged)

public:
    enum class DatePopoverKind { when, deadline };

    ProjectDetailsHeader(const Project& project, CommandContext& context, EditingCommands& editing,
                         ProjectCommands& projects, QObject* parent = nullptr, QLocale locale = QLocale());

    const Project& project() const { return project_; }
    QString projectIdText() const { return project_.id.rawValue; }
    // A newer record: the notes follow it unless the same project's notes are being typed.
    void setProject(const Project& project);

    // The interval the controls show and step: the project's, else 14 days.
    static qint64 shownInterval(const std::optional<qint64>& stored) { return stored.value_or(14); }

    bool flagged() const { return project_.isFlagged; }
    QString flagSymbol() const;
    QString flagLabel() const;
    // The day in the locale's day-and-month form, else the placeholder ("When", "Deadline").
    QString whenText() const;
    bool whenOn() const { return project_.startDate.has_value(); }
    QString whenLabel() const;
    QString deadlineText() const;
    bool deadlineOn() const { return project_.dueDate.has_value(); }
    QString deadlineLabel() const;
    bool someday() const { return project_.isSomedayMaybe; }
    QString somedayLabel() const;
    QString reviewText() const;
    bool canReviewSooner() const { return shownInterval(project_.reviewInterval) >= 2; }
    bool canReviewLater() const { return shownInterval(project_.reviewInterval) < 365; }
    QString reviewSoonerLabel() const;
    QString reviewLaterLabel() const;
    const QString& notes() const { return notes_; }
    void setNotes(const QString& notes) override;
    QString notesLabel() const;
    // "", "when" or "deadline".
    QString datePopover() const;
    std::optional<DatePopoverKind> datePopoverKind() const { return datePopover_; }
    DateFieldContent* dateContent() const { return dateContent_; }
    NotesEditor& notesEditor() { return *notesEditor_; }
    // What the notes view reads, as it reads an inline editor's; the notes' control is "notes" or
    // "notesPreview".
    NotesEditor* notesEditorObject() override { return notesEditor_; }
    QString notesText() const override { return notes_; }
    QString fieldToken() const override { return EditorField::token(field_); }

    Q_INVOKABLE void toggleFlag();
    Q_INVOKABLE void toggleSomeday();
    Q_INVOKABLE void reviewSooner();
    Q_INVOKABLE void reviewLater();
    // Opening one date popover closes the other.
    Q_INVOKABLE void openDatePopover(const QString& kind);
    Q_INVOKABLE void closeDatePopover();
    // The notes field took or left the keyboard; leaving it saves what was typed.
    Q_INVOKABLE void setNotesFocused(bool focused);
    // The notes view's controls took or left the keyboard ("notes", "notesPreview").
    void focusGained(const QString& token) override;
    void focusLost(const QString& token) override;
    // Command-Return in the notes: they let the keyboard go, which saves them.
    void commandReturn() override;
    // Saves the typed notes unless they equal the stored ones.
    void commitNotes();
    // Flips the checkbox of the notes shown and saves them.
    Q_INVOKABLE void toggleCheckbox(int index);
    void toggleNoteCheckbox(int index) override { toggleCheckbox(index); }

signals:
    void projectChanged();
    void notesChanged();
    void datePopoverChanged();

private:
    QString dayText(const std::optional<DayDate>& day, const QString& placeholder) const;
    void setDatePopover(std::optional<DatePopoverKind> kind);
    void setField(std::optional<EditorField> field);

    Project project_;
    CommandContext& context_;
    EditingCommands& editing_;
    ProjectCommands& projects_;
    QLocale locale_;
    QString notes_;
    bool notesFocused_ = false;
    std::optional<DatePopoverKind> datePopover_{};
    QPointer<DateFieldContent> dateContent_;
    NotesEditor* notesEditor_ = nullptr;
    std::optional<EditorField> field_;
};

} // namespace vorlenk
