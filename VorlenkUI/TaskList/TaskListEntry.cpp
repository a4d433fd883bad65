/*
 * Flattens one list line into the string-keyed map that views bind to, and supplies the fixed
 * strings that go with it for line kinds, row identifiers and shade positions. toVariant first
 * writes the keys that every kind has, then switches on the kind and adds the keys only that
 * kind's view reads. Unset optionals become an empty string or zero on the way, and enums become
 * strings or flags, so a binding gets plain values. The keys are a contract with the views: a
 * renamed key leaves its binding reading undefined, with no compile error.
 */
#include "VorlenkUI/TaskList/TaskListEntry.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkUI/TaskList/Rules/SoftSelection.h"

namespace vorlenk {

namespace {

// The count is part of the table's type and matches the ten enumerators of Kind, so a new kind
// needs both a row here and a larger count. The texts go out as the map's "kind" value, so
// changing one changes what bindings compare against.
constexpr RawTable<TaskListEntry::Kind, 10> kindNames{{
    {TaskListEntry::Kind::section, u"section"},
    {TaskListEntry::Kind::task, u"task"},
    {TaskListEntry::Kind::header, u"header"},
    {TaskListEntry::Kind::project, u"project"},
    {TaskListEntry::Kind::contextParent, u"contextParent"},
    {TaskListEntry::Kind::logged, u"logged"},
    {TaskListEntry::Kind::ghost, u"ghost"},
    {TaskListEntry::Kind::editor, u"editor"},
    {TaskListEntry::Kind::headerEditor, u"headerEditor"},
    {TaskListEntry::Kind::event, u"event"},
}};

} // namespace

// Looks the kind up in kindNames; Kind::contextParent, for example, gives "contextParent".
QString TaskListEntry::kindName(Kind kind) {
    return rawOf(kindNames, kind);
}

// The default also catches kinds that are not task rows, so a section or an event gives "task-row"
// too. toVariant asks only from its task-like branch, but TaskListEntryView::rowIdentifier asks
// for whatever kind its line has.
QString TaskListEntry::rowIdentifier(Kind kind) {
    switch (kind) {
    case Kind::contextParent:
        return QStringLiteral("context-parent-row");
    case Kind::logged:
        return QStringLiteral("logged-task-row");
    default:
        return QStringLiteral("task-row");
    }
}

namespace {

// An unset shade gives an empty string, which keeps a line outside a shaded group apart from one
// that is the "only" line of its group.
QString shadeName(const std::optional<GroupShade::Position>& shade) {
    if (!shade)
        return {};
    switch (*shade) {
    case GroupShade::Position::first:
        return QStringLiteral("first");
    case GroupShade::Position::mid:
        return QStringLiteral("mid");
    case GroupShade::Position::last:
        return QStringLiteral("last");
    case GroupShade::Position::only:
        return QStringLiteral("only");
    }
    // Reached only by a value outside the four positions; the switch has no default, so a compiler
    // can still warn when a new position is not handled.
    return {};
}

} // namespace

// Builds a new map on every call, so a caller that needs several keys does better to keep the
// result. The line's foldParent and accessibleValue are not among the keys; TaskListEntryView
// offers them as properties.
QVariantMap TaskListEntry::toVariant() const {
    QVariantMap map{
        {QStringLiteral("id"), id},
        {QStringLiteral("taskId"), taskId ? taskId->rawValue.toString() : QString()},
        {QStringLiteral("kind"), kindName(kind)},
        {QStringLiteral("sectionId"), sectionId},
        {QStringLiteral("leadingInset"), leadingInset},
        {QStringLiteral("topInset"), topInset},
        {QStringLiteral("indent"), indent},
        {QStringLiteral("opacity"), opacity},
        {QStringLiteral("enabled"), enabled},
        {QStringLiteral("selected"), selected},
        {QStringLiteral("shade"), shadeName(shade)},
        {QStringLiteral("roundsTop"), SoftSelection::roundsTop(shade)},
        {QStringLiteral("roundsBottom"), SoftSelection::roundsBottom(shade)},
        {QStringLiteral("shadeTop"), backdrop ? backdrop->topInset : 0.0},
        {QStringLiteral("shadeTopRadius"), backdrop ? backdrop->topRadius : 0.0},
        {QStringLiteral("shadeBottomRadius"), backdrop ? backdrop->bottomRadius : 0.0},
        {QStringLiteral("shadeSideInset"), backdrop ? backdrop->leadingInset : 0.0},
        {QStringLiteral("draggable"), draggable},
        {QStringLiteral("accessibleName"), accessibleName},
    };
    // Five kinds have their own branches; task, contextParent, logged, ghost and editor share the
    // default. A new kind without a branch would land there as well and be described by its `row`
    // content.
    switch (kind) {
    case Kind::section:
        map.insert(QStringLiteral("title"), sectionTitle);
        map.insert(QStringLiteral("collapsed"), sectionCollapsed);
        map.insert(QStringLiteral("loggedToggle"), loggedToggle);
        map.insert(QStringLiteral("loggedToggleFontSize"), loggedToggleFontSize);
        map.insert(QStringLiteral("group"), group->toVariant());
        break;
    // A heading and its rename field get the same keys, `draft` included, so the set of keys stays
    // the same when a line changes between the two kinds.
    case Kind::header:
    case Kind::headerEditor:
        map.insert(QStringLiteral("title"), header->title);
        // "placeholder" is a flag saying that the title is a placeholder; the text for an empty
        // rename field goes out separately as "fieldPlaceholder" and is the same for every
        // heading.
        map.insert(QStringLiteral("placeholder"), header->isPlaceholder);
        map.insert(QStringLiteral("fontSize"), header->fontSize);
        // The family is read back from a QFont built from the face and size, so bindings get a
        // family name and not the face value itself.
        map.insert(QStringLiteral("fontFamily"),
                   FontSpec{header->fontFace, header->fontSize}.toFont().family());
        map.insert(QStringLiteral("topPadding"), header->topPadding);
        map.insert(QStringLiteral("draft"), draft);
        map.insert(QStringLiteral("fieldPlaceholder"), HeaderRowContent::placeholder());
        break;
    case Kind::event:
        // The event's own entries are copied to the top level of the map. Inserting replaces an
        // existing key, so an event entry called "id" or "kind" would overwrite the line's value
        // written above.
        for (auto it = event.cbegin(); it != event.cend(); ++it)
            map.insert(it.key(), it.value());
        break;
    case Kind::project:
        map.insert(QStringLiteral("title"), project->name);
        map.insert(QStringLiteral("completion"), project->completion);
        map.insert(QStringLiteral("completed"), project->isCompleted);
        map.insert(QStringLiteral("startText"), project->startText.value_or(QString()));
        map.insert(QStringLiteral("spacing"), project->spacing);
        map.insert(QStringLiteral("verticalPadding"), project->verticalPadding);
        map.insert(QStringLiteral("ringSize"), project->ringSize);
        // The title font comes from the line itself, as it does for task-like rows, and not from
        // the project content that fills the other keys here.
        map.insert(QStringLiteral("titleFamily"), titleFont.toFont().family());
        map.insert(QStringLiteral("titleSize"), titleFont.pointSize);
        break;
    default:
        map.insert(QStringLiteral("title"), row.title);
        map.insert(QStringLiteral("rowIdentifier"), rowIdentifier(kind));
        map.insert(QStringLiteral("decorationsArrive"), decorationsArrive);
        map.insert(QStringLiteral("decorationsLanded"), decorationsLanded);
        map.insert(QStringLiteral("titleSecondary"), row.titleSecondary);
        map.insert(QStringLiteral("struck"), row.struck);
        map.insert(QStringLiteral("titleMedium"), row.titleMedium);
        {
            // One QFont serves both the family and the weight; the size is taken from the spec
            // directly.
            const QFont font = titleFont.toFont();
            map.insert(QStringLiteral("titleFamily"), font.family());
            map.insert(QStringLiteral("titleSize"), titleFont.pointSize);
            map.insert(QStringLiteral("titleWeight"), int(font.weight()));
        }
        // From here on an unset optional text and one set to an empty string look the same to the
        // view, so a binding can tell only whether there is text to show.
        map.insert(QStringLiteral("subtaskText"), row.subtaskText.value_or(QString()));
        map.insert(QStringLiteral("subtaskLabel"), row.subtaskLabel.value_or(QString()));
        map.insert(QStringLiteral("chevronLabel"), row.chevronLabel.value_or(QString()));
        map.insert(QStringLiteral("chevronCollapsed"), row.chevronCollapsed);
        map.insert(QStringLiteral("awayText"), row.awayText.value_or(QString()));
        map.insert(QStringLiteral("context"), row.context.value_or(QString()));
        // The value says whether the notes mark sits on the title line, which is narrower than the
        // key's name.
        map.insert(QStringLiteral("notesShown"), row.notesOnTitleLine);
        map.insert(QStringLiteral("notesLabel"), row.notesLabel);
        map.insert(QStringLiteral("notesAccent"), row.notesAccent);
        map.insert(QStringLiteral("ringState"), toRaw(ring.state));
        map.insert(QStringLiteral("ringCompletion"), ring.completion);
        // Repeats one case of "ringState" as a flag, so that a binding need not compare state
        // names.
        map.insert(QStringLiteral("ringDone"), ring.state == RingState::done);
        map.insert(QStringLiteral("ringFlagged"), ring.isFlagged);
        map.insert(QStringLiteral("ringSomeday"), ring.isSomeday);
        map.insert(QStringLiteral("ringBadge"), ring.badge ? toRaw(*ring.badge) : QString());
        map.insert(QStringLiteral("ringLabel"), ringLabel);
        map.insert(QStringLiteral("ringValue"), ringValue);
        map.insert(QStringLiteral("draft"), draft);
        map.insert(QStringLiteral("badges"), badges);
        map.insert(QStringLiteral("badgeFontSize"), badgeFontSize);
        map.insert(QStringLiteral("tagChips"), tagChips);
        map.insert(QStringLiteral("layout"), TaskRowContent::toRaw(row.layout));
        map.insert(QStringLiteral("secondLine"), TaskRowContent::toRaw(row.secondLine));
        map.insert(QStringLiteral("blockPadding"), row.blockPadding);
        map.insert(QStringLiteral("leadingBadges"), leadingBadges);
        // Other task-like lines have no "ghost" key at all, whereas the ghost property of
        // TaskListEntryView returns the entry's map for any kind.
        if (kind == Kind::ghost)
            map.insert(QStringLiteral("ghost"), ghost);
        break;
    }
    return map;
}

} // namespace vorlenk
