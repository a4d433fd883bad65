/*
 * Presents one project to QML and turns edits into project commands. The controls do not touch the
 * held record: flag, days and interval change on screen when setProject brings a newer one. The
 * notes work differently, as a local draft that is committed when the field changes, by way of
 * setField, setNotesFocused and commitNotes. The open date popover has a body object of its own,
 * built on opening and deleted one event loop turn after it is closed or replaced.
 */
#include "VorlenkUI/TaskList/Project/ProjectDetailsHeader.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Model/UiText.h"

#include <QQmlEngine>
#include <QTimer>
#include <utility>

namespace vorlenk {

ProjectDetailsHeader::ProjectDetailsHeader(const Project& project, CommandContext& context,
                                           EditingCommands& editing, ProjectCommands& projects,
                                           QObject* parent, QLocale locale)
    : NotesEditorHost(parent), project_(project), context_(context), editing_(editing), projects_(projects),
      locale_(std::move(locale)), notes_(project.notes.value_or(QString())) {
    // The notes view listens to the base class's signal, so each change of the draft is passed on
    // to it.
    connect(this, &ProjectDetailsHeader::notesChanged, this, &NotesEditorHost::notesTextChanged);
    const QPointer<ProjectDetailsHeader> self(this);
    notesEditor_ = new NotesEditor([self] { return self ? self->notes_ : QString(); },
                                   [self](std::optional<EditorField> field) {
                                       if (self)
                                           self->setField(field);
                                   },
                                   [self](std::function<void()> step) {
                                       // A zero timer runs the step on a later turn of the event
                                       // loop. With the header as its context object, the step is
                                       // dropped if the header is destroyed first.
                                       if (self)
                                           QTimer::singleShot(0, self, std::move(step));
                                   },
                                   this);
}

void ProjectDetailsHeader::setProject(const Project& project) {
    if (project == project_)
        return;
    // Must be worked out before the record is overwritten, or it would always be true.
    const bool sameProject = project.id == project_.id;
    project_ = project;
    emit projectChanged();
    // The record is already replaced here, so a later commitNotes compares the draft with the
    // newer stored notes, and the draft wins if they differ.
    if (sameProject && notesFocused_)
        return;
    const QString stored = project.notes.value_or(QString());
    if (stored != notes_) {
        notes_ = stored;
        emit notesChanged();
    }
}

QString ProjectDetailsHeader::flagSymbol() const {
    return project_.isFlagged ? QStringLiteral("flag.fill") : QStringLiteral("flag");
}

QString ProjectDetailsHeader::flagLabel() const {
    return uiText("editor.flag", "Flag");
}

QString ProjectDetailsHeader::whenLabel() const {
    return uiText("editor.when", "When");
}

QString ProjectDetailsHeader::deadlineLabel() const {
    return uiText("editor.deadline", "Deadline");
}

QString ProjectDetailsHeader::somedayLabel() const {
    return uiText("editor.someday", "Someday");
}

QString ProjectDetailsHeader::dayText(const std::optional<DayDate>& day, const QString& placeholder) const {
    if (!day)
        return placeholder;
    return DateTexts::day(*day, u"dMMM", context_.calendar(), locale_);
}

// A start of today or before, and a deadline of today, read "Today" as the task rows and the task
// editor have them.
QString ProjectDetailsHeader::whenText() const {
    if (project_.startDate && *project_.startDate <= context_.store().today())
        return uiText("list.today", "Today");
    return dayText(project_.startDate, whenLabel());
}

QString ProjectDetailsHeader::deadlineText() const {
    // Only today itself matches. With today at 10 May, a deadline of 9 May still shows its date,
    // while a start of 9 May reads "Today".
    if (project_.dueDate && *project_.dueDate == context_.store().today())
        return uiText("list.today", "Today");
    return dayText(project_.dueDate, deadlineLabel());
}

QString ProjectDetailsHeader::reviewText() const {
    return uiCounted("project.reviewEvery", "Review every %lld days", shownInterval(project_.reviewInterval));
}

QString ProjectDetailsHeader::reviewSoonerLabel() const {
    return uiText("project.reviewIntervalShorter", "Review Sooner");
}

QString ProjectDetailsHeader::reviewLaterLabel() const {
    return uiText("project.reviewIntervalLonger", "Review Later");
}

QString ProjectDetailsHeader::notesLabel() const {
    return uiText("editor.notes", "Notes");
}

void ProjectDetailsHeader::setNotes(const QString& notes) {
    if (notes == notes_)
        return;
    notes_ = notes;
    emit notesChanged();
}

QString ProjectDetailsHeader::datePopover() const {
    if (!datePopover_)
        return {};
    return *datePopover_ == DatePopoverKind::when ? QStringLiteral("when") : QStringLiteral("deadline");
}

void ProjectDetailsHeader::setDatePopover(std::optional<DatePopoverKind> kind) {
    // Asking for the kind already open keeps its body, and closing twice does nothing the second
    // time.
    if (kind == datePopover_)
        return;
    datePopover_ = kind;
    // The old body may be what asked to close, and its view goes after this turn: the body goes a turn
    // later, so its view never outlives it.
    if (dateContent_)
        QTimer::singleShot(0, dateContent_.data(), &QObject::deleteLater);
    // Cleared at once, so dateContent never hands out a body that is waiting to be deleted.
    dateContent_ = nullptr;
    if (kind) {
        const bool isWhen = *kind == DatePopoverKind::when;
        // The id is copied so that a picked day goes to the project the popover was opened for,
        // even if setProject has switched to another since. The commands are held by plain pointer
        // and must outlive the body.
        const ID<Project> id = project_.id;
        ProjectCommands* projects = &projects_;
        const QPointer<ProjectDetailsHeader> self(this);
        dateContent_ = new DateFieldContent(
            context_, editing_, isWhen, isWhen ? project_.startDate : project_.dueDate, std::nullopt,
            [projects, id, isWhen](const std::optional<DayDate>& day) {
                if (isWhen)
                    projects->setProjectWhen(day, id);
                else
                    projects->setProjectDeadline(day, id);
            },
            [self] {
                if (self)
                    self->closeDatePopover();
            },
            this);
        // Keeps the QML engine from garbage collecting the body, whose deletion belongs to this
        // class.
        QQmlEngine::setObjectOwnership(dateContent_, QQmlEngine::CppOwnership);
    }
    // Emitted last because the kind and the body share this signal, and readers must find the two
    // in step.
    emit datePopoverChanged();
}

void ProjectDetailsHeader::setField(std::optional<EditorField> field) {
    if (field == field_)
        return;
    // The new field is stored before anyone is told, so a nested setField with the same field
    // returns at the test above.
    const std::optional<EditorField> old = std::exchange(field_, field);
    notesEditor_->fieldChanged(old, field_);
    emit fieldChanged();
    // Moving to no field, or to one of another kind, counts as leaving the notes and commits them.
    setNotesFocused(field_ && field_->kind == EditorField::Kind::notes);
}

void ProjectDetailsHeader::focusGained(const QString& token) {
    if (const std::optional<EditorField> field = EditorField::fromToken(token))
        setField(field);
}

void ProjectDetailsHeader::focusLost(const QString& token) {
    // The next control may report its gain before the old one reports its loss. Only the current
    // field's own loss clears it, so a late report cannot undo the newer focus.
    if (EditorField::token(field_) == token)
        setField(std::nullopt);
}

void ProjectDetailsHeader::commandReturn() {
    setField(std::nullopt);
}

void ProjectDetailsHeader::toggleFlag() {
    projects_.toggleProjectFlag(project_.id);
}

void ProjectDetailsHeader::toggleSomeday() {
    projects_.toggleProjectSomeday(project_.id);
}

void ProjectDetailsHeader::reviewSooner() {
    // Steps from the interval shown, so a project without one goes from 14 to 13. The lowest value
    // reached is 1, since stepping down needs at least 2.
    if (canReviewSooner())
        projects_.setReviewInterval(shownInterval(project_.reviewInterval) - 1, project_.id);
}

void ProjectDetailsHeader::reviewLater() {
    // The last step goes from 364 to 365, after which the test fails.
    if (canReviewLater())
        projects_.setReviewInterval(shownInterval(project_.reviewInterval) + 1, project_.id);
}

void ProjectDetailsHeader::openDatePopover(const QString& kind) {
    if (kind == QStringLiteral("when"))
        setDatePopover(DatePopoverKind::when);
    else if (kind == QStringLiteral("deadline"))
        setDatePopover(DatePopoverKind::deadline);
}

void ProjectDetailsHeader::closeDatePopover() {
    setDatePopover(std::nullopt);
}

void ProjectDetailsHeader::setNotesFocused(bool focused) {
    // A repeated loss of focus stops here and does not commit again.
    if (focused == notesFocused_)
        return;
    notesFocused_ = focused;
    if (!focused)
        commitNotes();
}

void ProjectDetailsHeader::commitNotes() {
    // An empty draft becomes no value, so it equals a project that has no notes and nothing is
    // written.
    const std::optional<QString> value = notes_.isEmpty() ? std::nullopt : std::optional<QString>(notes_);
    if (value == project_.notes)
        return;
    ProjectPatch patch;
    patch.notes = FieldChange<QString>::set(value);
    context_.perform(Mutation::UpdateProject{project_.id, patch}, uiText("action.editNotes", "Edit Notes"));
}

void ProjectDetailsHeader::toggleCheckbox(int index) {
    // The draft is passed in so that the flip applies to the text on screen, unsaved typing
    // included. The result must be taken over here: while the notes have focus setProject leaves
    // the draft alone, and a later commit would write the old checkbox back.
    if (const std::optional<QString> toggled = editing_.toggleProjectNoteCheckbox(index, project_.id, notes_))
        setNotes(*toggled);
}

} // namespace vorlenk

#include "moc_ProjectDetailsHeader.cpp"
