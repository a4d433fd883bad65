/*
 * Declares the value type through which QML reads one list line. Each property pairs with a const
 * getter of the same name, and all getters draw on a single immutable entry held by shared
 * pointer. Since nothing can be written through a view, a changed line is shown by giving the QML
 * side a new view, not by altering the one it has.
 */
#pragma once

#include "VorlenkUI/TaskList/TaskListEntry.h"

#include <QtQmlIntegration>
#include <memory>

namespace vorlenk {

// A line's entry as the line views read it: read-only properties the compiled bindings read directly,
// where a map would be turned into a script object for every line made and read by the interpreter.
// Copies share one entry, so a binding that reads one property copies no more than a pointer. The
// views of lines other than task rows read `fields`, the entry's map. A view made before its entry
// arrives reads an empty task line.
class TaskListEntryView {
    // A gadget has no signals, so no property here can announce a change; bindings update when the
    // view itself is replaced. QML value type names begin with a lower-case letter, hence
    // taskListEntry. A new property needs its line here, the getter declared below and its
    // definition, and usually a matching key in TaskListEntry::toVariant.
    Q_GADGET
    QML_VALUE_TYPE(taskListEntry)
    Q_PROPERTY(QString id READ id FINAL)
    Q_PROPERTY(QString taskId READ taskId FINAL)
    Q_PROPERTY(QString sectionId READ sectionId FINAL)
    Q_PROPERTY(double leadingInset READ leadingInset FINAL)
    Q_PROPERTY(double indent READ indent FINAL)
    Q_PROPERTY(double opacity READ opacity FINAL)
    Q_PROPERTY(bool enabled READ enabled FINAL)
    Q_PROPERTY(bool selected READ selected FINAL)
    Q_PROPERTY(bool shaded READ shaded FINAL)
    Q_PROPERTY(double shadeTop READ shadeTop FINAL)
    Q_PROPERTY(double shadeTopRadius READ shadeTopRadius FINAL)
    Q_PROPERTY(double shadeBottomRadius READ shadeBottomRadius FINAL)
    Q_PROPERTY(double shadeSideInset READ shadeSideInset FINAL)
    Q_PROPERTY(bool draggable READ draggable FINAL)
    Q_PROPERTY(QString accessibleName READ accessibleName FINAL)
    Q_PROPERTY(QString accessibleValue READ accessibleValue FINAL)
    Q_PROPERTY(QString foldParent READ foldParent FINAL)
    Q_PROPERTY(QString title READ title FINAL)
    Q_PROPERTY(QString rowIdentifier READ rowIdentifier FINAL)
    Q_PROPERTY(bool decorationsArrive READ decorationsArrive FINAL)
    Q_PROPERTY(bool decorationsLanded READ decorationsLanded FINAL)
    Q_PROPERTY(bool titleSecondary READ titleSecondary FINAL)
    Q_PROPERTY(bool struck READ struck FINAL)
    Q_PROPERTY(QString titleFamily READ titleFamily FINAL)
    Q_PROPERTY(double titleSize READ titleSize FINAL)
    Q_PROPERTY(int titleWeight READ titleWeight FINAL)
    Q_PROPERTY(QString subtaskText READ subtaskText FINAL)
    Q_PROPERTY(QString subtaskLabel READ subtaskLabel FINAL)
    Q_PROPERTY(QString chevronLabel READ chevronLabel FINAL)
    Q_PROPERTY(bool chevronCollapsed READ chevronCollapsed FINAL)
    Q_PROPERTY(QString awayText READ awayText FINAL)
    Q_PROPERTY(QString context READ context FINAL)
    Q_PROPERTY(bool notesShown READ notesShown FINAL)
    Q_PROPERTY(QString notesLabel READ notesLabel FINAL)
    Q_PROPERTY(bool notesAccent READ notesAccent FINAL)
    Q_PROPERTY(QString ringState READ ringState FINAL)
    Q_PROPERTY(double ringCompletion READ ringCompletion FINAL)
    Q_PROPERTY(bool ringDone READ ringDone FINAL)
    Q_PROPERTY(bool ringFlagged READ ringFlagged FINAL)
    Q_PROPERTY(bool ringSomeday READ ringSomeday FINAL)
    Q_PROPERTY(QString ringBadge READ ringBadge FINAL)
    Q_PROPERTY(QString ringLabel READ ringLabel FINAL)
    Q_PROPERTY(QString ringValue READ ringValue FINAL)
    Q_PROPERTY(QString draft READ draft FINAL)
    Q_PROPERTY(QVariantList badges READ badges FINAL)
    Q_PROPERTY(int badgeCount READ badgeCount FINAL)
    Q_PROPERTY(double badgeFontSize READ badgeFontSize FINAL)
    Q_PROPERTY(QVariantList tagChips READ tagChips FINAL)
    Q_PROPERTY(int tagChipCount READ tagChipCount FINAL)
    Q_PROPERTY(QVariantList leadingBadges READ leadingBadges FINAL)
    Q_PROPERTY(int leadingBadgeCount READ leadingBadgeCount FINAL)
    Q_PROPERTY(QString layout READ layout FINAL)
    Q_PROPERTY(QString secondLine READ secondLine FINAL)
    Q_PROPERTY(double blockPadding READ blockPadding FINAL)
    Q_PROPERTY(QVariantMap ghost READ ghost FINAL)
    Q_PROPERTY(QVariantMap fields READ fields FINAL)

public:
    // Leaves the pointer null, which QML needs to be possible since it creates values of this type
    // before anything is assigned to them.
    TaskListEntryView() = default;
    // Moves the entry into a new shared allocation of its own. Use this for a line nobody else
    // holds; for one already held by shared pointer the other constructor avoids the copy.
    explicit TaskListEntryView(TaskListEntry entry);
    // A view of a line the list holds, shared rather than copied.
    explicit TaskListEntryView(std::shared_ptr<const TaskListEntry> entry);

    // Never fails: a view without an entry refers to one default line common to all such views. Do
    // not keep the reference longer than the view, since the view may be the entry's last owner.
    const TaskListEntry& entry() const;

    QString id() const;
    // The task's id as text; empty for a line without a task.
    QString taskId() const;
    QString sectionId() const;
    double leadingInset() const;
    double indent() const;
    double opacity() const;
    bool enabled() const;
    bool selected() const;
    // Whether the line has a place in a shaded group; the four shade measures below come from the
    // backdrop slice and are zero without one.
    bool shaded() const;
    double shadeTop() const;
    double shadeTopRadius() const;
    double shadeBottomRadius() const;
    double shadeSideInset() const;
    bool draggable() const;
    QString accessibleName() const;
    QString accessibleValue() const;
    // The id of the parent task whose fold moves this row, as text; empty when there is none. It
    // has no key in `fields`.
    QString foldParent() const;
    // Works for every kind of line, so a reader need not know whether the text comes from a
    // section, a heading, a project, an event or a task row.
    QString title() const;
    QString rowIdentifier() const;
    bool decorationsArrive() const;
    bool decorationsLanded() const;
    bool titleSecondary() const;
    bool struck() const;
    // Family and weight come from the resolved font, and titleSize from the line's font spec.
    QString titleFamily() const;
    double titleSize() const;
    int titleWeight() const;
    QString subtaskText() const;
    QString subtaskLabel() const;
    QString chevronLabel() const;
    bool chevronCollapsed() const;
    QString awayText() const;
    QString context() const;
    bool notesShown() const;
    QString notesLabel() const;
    bool notesAccent() const;
    QString ringState() const;
    double ringCompletion() const;
    bool ringDone() const;
    // The same as comparing ringState with the raw name of the done state, without the string.
    bool ringFlagged() const;
    bool ringSomeday() const;
    QString ringBadge() const;
    QString ringLabel() const;
    QString ringValue() const;
    QString draft() const;
    QVariantList badges() const;
    // Equals the length of `badges`, narrowed to int for QML.
    int badgeCount() const;
    double badgeFontSize() const;
    QVariantList tagChips() const;
    int tagChipCount() const;
    QVariantList leadingBadges() const;
    int leadingBadgeCount() const;
    // The raw name of the row's layout, the same string that `fields` carries under "layout";
    // secondLine follows the same pattern.
    QString layout() const;
    QString secondLine() const;
    double blockPadding() const;
    QVariantMap ghost() const;
    // The whole line as a map made afresh on each read. It also holds keys with no property of
    // their own, such as "topInset", "collapsed" and "group".
    QVariantMap fields() const;

    // The same entry, by value.
    bool operator==(const TaskListEntryView& other) const { return entry() == other.entry(); }

private:
    // May be null, so read it through entry() and not directly. Being const, the entry can be
    // shared by any number of copies without one changing what another shows. Equality looks at
    // the entries' contents and not at this pointer, so two views of separately made but identical
    // lines are equal, and a view without an entry equals a view of a default line.
    std::shared_ptr<const TaskListEntry> entry_;
};

} // namespace vorlenk
