/*
 * Keeps a copy of one project next to a separate notes draft, and turns both into texts for the
 * view. Edits go out through WorkspaceActions with the project's id and leave the copy alone, so a
 * new flag, date or interval shows only once setProject brings the changed record. Typed notes
 * stay in the draft until the notes lose focus. A date is typed into whichever popover is open,
 * and that popover decides which field it sets.
 */
#include "VorlenkUI/TaskList/ProjectDetailsHeader.h"

#include "VorlenkCore/Dates/DateFormatter.h"
#include "VorlenkCore/Dates/DateFormatterCache.h"
#include "VorlenkCore/Dates/NaturalLanguageDate.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

ProjectDetailsHeader::ProjectDetailsHeader(const Project& project, WorkspaceActions& actions, QObject* parent,
                                           QLocale locale)
    : QObject(parent), project_(project), actions_(actions), locale_(std::move(locale)),
      notes_(project.notes.value_or(QString())) {}

// Takes a newer record of the same project or switches to another one. An equal record emits
// nothing.
void ProjectDetailsHeader::setProject(const Project& project) {
    if (project == project_)
        return;
    // Compared before the copy is overwritten; afterwards the two ids would always match.
    const bool sameProject = project.id == project_.id;
    project_ = project;
    emit projectChanged();
    // While the notes of this project are being edited the draft stays, so an update from
    // elsewhere does not replace what is being typed.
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
    const Calendar& calendar = actions_.calendar();
    // The template has a day and a month but no year, so the same day in two different years reads
    // alike.
    return DateFormatterCache::formatter(DateFormatterCache::Template{QStringLiteral("dMMM")}, calendar,
                                         locale_)
        ->string(day->date(calendar));
}

QString ProjectDetailsHeader::whenText() const {
    return dayText(project_.startDate, whenLabel());
}

QString ProjectDetailsHeader::deadlineText() const {
    return dayText(project_.dueDate, deadlineLabel());
}

QString ProjectDetailsHeader::reviewText() const {
    return uiText("project.reviewEvery", "Review every %1 days").arg(shownInterval(project_.reviewInterval));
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

QString ProjectDetailsHeader::datePlaceholder() const {
    return uiText("project.dateWords", "Type a day: tomorrow, fri, 12 jun");
}

QString ProjectDetailsHeader::clearLabel() const {
    return uiText("editor.clearDate", "Clear");
}

// Changes the draft only; commitNotes is what sends it on. An equal text emits nothing, so a view
// that writes back what it was just told does not start another round.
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
    if (kind == datePopover_)
        return;
    datePopover_ = kind;
    emit datePopoverChanged();
}

void ProjectDetailsHeader::toggleFlag() {
    actions_.toggleProjectFlag(project_.id);
}

void ProjectDetailsHeader::toggleSomeday() {
    actions_.toggleProjectSomeday(project_.id);
}

void ProjectDetailsHeader::reviewSooner() {
    // Steps from the interval on screen rather than the raw field, so a click moves the number in
    // reviewText by exactly one.
    if (canReviewSooner())
        actions_.setReviewInterval(shownInterval(project_.reviewInterval) - 1, project_.id);
}

void ProjectDetailsHeader::reviewLater() {
    if (canReviewLater())
        actions_.setReviewInterval(shownInterval(project_.reviewInterval) + 1, project_.id);
}

// Any other word leaves the popover as it is.
void ProjectDetailsHeader::openDatePopover(const QString& kind) {
    if (kind == QStringLiteral("when"))
        setDatePopover(DatePopoverKind::when);
    else if (kind == QStringLiteral("deadline"))
        setDatePopover(DatePopoverKind::deadline);
}

void ProjectDetailsHeader::closeDatePopover() {
    setDatePopover(std::nullopt);
}

// Returns false when no popover is open or the words can't be read, and in both cases no action
// runs. The popover is not closed here.
bool ProjectDetailsHeader::commitDate(const QString& typed) {
    if (!datePopover_)
        return false;
    const QString words = typed.trimmed();
    std::optional<DayDate> day;
    // Blank input skips the parsing and leaves the day empty, which clears the date and counts as
    // success.
    if (!words.isEmpty()) {
        const std::optional<NaturalLanguageDate::Resolution> resolved = NaturalLanguageDate::resolve(
            words, actions_.store().today(), actions_.calendar(), Weekday::monday);
        if (!resolved)
            return false;
        day = resolved->day;
    }
    if (*datePopover_ == DatePopoverKind::when)
        actions_.setProjectWhen(day, project_.id);
    else
        actions_.setProjectDeadline(day, project_.id);
    return true;
}

void ProjectDetailsHeader::clearDate() {
    // Takes the blank path of commitDate, so it too works only while a popover is open.
    commitDate(QString());
}

void ProjectDetailsHeader::setNotesFocused(bool focused) {
    if (focused == notesFocused_)
        return;
    // Cleared before the commit, so if the commit leads straight back to setProject, the draft can
    // follow the stored notes again.
    notesFocused_ = focused;
    if (!focused)
        commitNotes();
}

void ProjectDetailsHeader::commitNotes() {
    // Empty notes are stored as none, the reverse of what the constructor does. A project without
    // notes has an empty draft, which turns back into none here, equals the stored value and sends
    // no mutation.
    const std::optional<QString> value = notes_.isEmpty() ? std::nullopt : std::optional<QString>(notes_);
    if (value == project_.notes)
        return;
    ProjectPatch patch;
    patch.notes = FieldChange<QString>::set(value);
    actions_.perform(Mutation::UpdateProject{project_.id, patch}, uiText("action.editNotes", "Edit Notes"));
}

void ProjectDetailsHeader::toggleCheckbox(int index) {
    // Works on the draft, not the stored notes, so the index counts in the text on screen. Without
    // a result the draft stays unchanged.
    if (const std::optional<QString> toggled = actions_.toggleProjectNoteCheckbox(index, project_.id, notes_))
        setNotes(*toggled);
}

} // namespace vorlenk
