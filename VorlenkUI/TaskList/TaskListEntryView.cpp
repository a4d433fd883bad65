/*
 * Answers each QML property by reading the one entry that a view shares with its copies. Every
 * getter goes through entry(), which stands in a default line when the view holds none, so the
 * getters need no null checks of their own. They flatten optionals and enums by the same rules as
 * TaskListEntry::toVariant, which means a changed mapping has to be changed in both places or the
 * properties and `fields` will disagree.
 */
#include "VorlenkUI/TaskList/TaskListEntryView.h"

namespace vorlenk {

// Taking the entry by value lets a caller move a line in without a copy; an lvalue argument is
// copied once. After that the entry is const and shared.
TaskListEntryView::TaskListEntryView(TaskListEntry entry)
    : entry_(std::make_shared<const TaskListEntry>(std::move(entry))) {}

// The view becomes one more owner, so the entry outlives its removal from the caller's list for as
// long as a view holds it. A null pointer is accepted and reads as the default line.
TaskListEntryView::TaskListEntryView(std::shared_ptr<const TaskListEntry> entry) : entry_(std::move(entry)) {}

// The default line is made on the first call and then kept for the rest of the program, so a
// reference to it stays valid. A reference to a held entry is valid only while some owner keeps
// that entry alive. The default line is of kind task, enabled, with opacity 1 and empty texts.
const TaskListEntry& TaskListEntryView::entry() const {
    static const TaskListEntry empty;
    return entry_ ? *entry_ : empty;
}

// The title lives in a different member for each kind, and the branches match those that write
// "title" in toVariant. An event without a title gives an empty string, since a missing key yields
// an invalid QVariant. A new kind that keeps its title elsewhere needs a case here too.
QString TaskListEntryView::title() const {
    const TaskListEntry& line = entry();
    switch (line.kind) {
    case TaskListEntry::Kind::section:
        return line.sectionTitle;
    case TaskListEntry::Kind::header:
    case TaskListEntry::Kind::headerEditor:
        return line.header->title;
    case TaskListEntry::Kind::project:
        return line.project->name;
    case TaskListEntry::Kind::event:
        return line.event.value(QStringLiteral("title")).toString();
    default:
        return line.row.title;
    }
}

QString TaskListEntryView::id() const {
    return entry().id;
}

// Empty when the line belongs to no task, so a binding can test the string itself.
QString TaskListEntryView::taskId() const {
    return entry().taskId ? entry().taskId->rawValue.toString() : QString();
}

QString TaskListEntryView::sectionId() const {
    return entry().sectionId;
}

double TaskListEntryView::leadingInset() const {
    return entry().leadingInset;
}

double TaskListEntryView::indent() const {
    return entry().indent;
}

double TaskListEntryView::opacity() const {
    return entry().opacity;
}

bool TaskListEntryView::enabled() const {
    return entry().enabled;
}

bool TaskListEntryView::selected() const {
    return entry().selected;
}

// Tells only whether the line has a shade position. Which position it is, and which corners it
// rounds, is found only in `fields`, under "shade", "roundsTop" and "roundsBottom".
bool TaskListEntryView::shaded() const {
    return entry().shade.has_value();
}

// This getter and the three after it depend on the backdrop slice and not on the shade position,
// so a zero can mean either no slice or a slice with that value.
double TaskListEntryView::shadeTop() const {
    return entry().backdrop ? entry().backdrop->topInset : 0.0;
}

double TaskListEntryView::shadeTopRadius() const {
    return entry().backdrop ? entry().backdrop->topRadius : 0.0;
}

double TaskListEntryView::shadeBottomRadius() const {
    return entry().backdrop ? entry().backdrop->bottomRadius : 0.0;
}

double TaskListEntryView::shadeSideInset() const {
    return entry().backdrop ? entry().backdrop->leadingInset : 0.0;
}

bool TaskListEntryView::draggable() const {
    return entry().draggable;
}

QString TaskListEntryView::accessibleName() const {
    return entry().accessibleName;
}

QString TaskListEntryView::accessibleValue() const {
    return entry().accessibleValue;
}

QString TaskListEntryView::foldParent() const {
    return entry().foldParent ? entry().foldParent->rawValue.toString() : QString();
}

// Gives "task-row" for kinds that are not task rows as well, where the map leaves the key out.
QString TaskListEntryView::rowIdentifier() const {
    return TaskListEntry::rowIdentifier(entry().kind);
}

bool TaskListEntryView::decorationsArrive() const {
    return entry().decorationsArrive;
}

bool TaskListEntryView::decorationsLanded() const {
    return entry().decorationsLanded;
}

bool TaskListEntryView::titleSecondary() const {
    return entry().row.titleSecondary;
}

bool TaskListEntryView::struck() const {
    return entry().row.struck;
}

// Builds a QFont on each read, and titleWeight builds another; titleSize reads the spec without
// one.
QString TaskListEntryView::titleFamily() const {
    return entry().titleFont.toFont().family();
}

double TaskListEntryView::titleSize() const {
    return entry().titleFont.pointSize;
}

int TaskListEntryView::titleWeight() const {
    return int(entry().titleFont.toFont().weight());
}

// The optional row texts here and below give an empty string when unset.
QString TaskListEntryView::subtaskText() const {
    return entry().row.subtaskText.value_or(QString());
}

QString TaskListEntryView::subtaskLabel() const {
    return entry().row.subtaskLabel.value_or(QString());
}

QString TaskListEntryView::chevronLabel() const {
    return entry().row.chevronLabel.value_or(QString());
}

bool TaskListEntryView::chevronCollapsed() const {
    return entry().row.chevronCollapsed;
}

QString TaskListEntryView::awayText() const {
    return entry().row.awayText.value_or(QString());
}

QString TaskListEntryView::context() const {
    return entry().row.context.value_or(QString());
}

// True only when the notes mark goes on the title line, not whenever the task has notes.
bool TaskListEntryView::notesShown() const {
    return entry().row.notesOnTitleLine;
}

QString TaskListEntryView::notesLabel() const {
    return entry().row.notesLabel;
}

bool TaskListEntryView::notesAccent() const {
    return entry().row.notesAccent;
}

QString TaskListEntryView::ringState() const {
    return toRaw(entry().ring.state);
}

double TaskListEntryView::ringCompletion() const {
    return entry().ring.completion;
}

bool TaskListEntryView::ringDone() const {
    return entry().ring.state == RingState::done;
}

bool TaskListEntryView::ringFlagged() const {
    return entry().ring.isFlagged;
}

bool TaskListEntryView::ringSomeday() const {
    return entry().ring.isSomeday;
}

// An absent badge gives an empty string, which keeps it apart from every badge with a non-empty
// raw name.
QString TaskListEntryView::ringBadge() const {
    return entry().ring.badge ? toRaw(*entry().ring.badge) : QString();
}

QString TaskListEntryView::ringLabel() const {
    return entry().ringLabel;
}

QString TaskListEntryView::ringValue() const {
    return entry().ringValue;
}

QString TaskListEntryView::draft() const {
    return entry().draft;
}

QVariantList TaskListEntryView::badges() const {
    return entry().badges;
}

// Lets a binding test for badges or size a repeater without reading the whole list; the tag chip
// and leading badge counts do the same for their lists.
int TaskListEntryView::badgeCount() const {
    return int(entry().badges.size());
}

double TaskListEntryView::badgeFontSize() const {
    return entry().badgeFontSize;
}

QVariantList TaskListEntryView::tagChips() const {
    return entry().tagChips;
}

int TaskListEntryView::tagChipCount() const {
    return int(entry().tagChips.size());
}

QVariantList TaskListEntryView::leadingBadges() const {
    return entry().leadingBadges;
}

int TaskListEntryView::leadingBadgeCount() const {
    return int(entry().leadingBadges.size());
}

QString TaskListEntryView::layout() const {
    return TaskRowContent::toRaw(entry().row.layout);
}

QString TaskListEntryView::secondLine() const {
    return TaskRowContent::toRaw(entry().row.secondLine);
}

double TaskListEntryView::blockPadding() const {
    return entry().row.blockPadding;
}

// Returned whatever the line's kind, so a reader that must know whether this is a ghost line has
// to check more than the presence of this property.
QVariantMap TaskListEntryView::ghost() const {
    return entry().ghost;
}

// Builds the complete map on every read, unlike the getters above, which makes it the costly
// property to bind to many times in one view.
QVariantMap TaskListEntryView::fields() const {
    return entry().toVariant();
}

} // namespace vorlenk

#include "moc_TaskListEntryView.cpp"
