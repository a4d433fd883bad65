/*
 * Works out a task row's texts, flags and padding from its host's inputs, without measuring
 * anything. make() settles the layout first, because the place of tags, notes and badges follows
 * from it; the second line is then chosen from what is present, and its padding from that choice.
 * Whether the context and badges really fit side by side depends on widths, which
 * contextFitsBesideBadges() takes separately.
 */
#include "VorlenkUI/TaskRow/TaskRowContent.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkUI/Design/PresentationTexts.h"
#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Model/UiText.h"

#include <algorithm>

namespace vorlenk {

TaskRowContent TaskRowContent::make(const Inputs& inputs) {
    TaskRowContent content;
    const TaskItem& task = inputs.task;
    // The accessibility size is tested first, so it wins over a host that asks for two lines.
    if (inputs.accessibilitySize)
        content.layout = Layout::accessibility;
    else if (inputs.layout == TaskRowLayout::twoLine)
        content.layout = Layout::twoLine;

    content.title = PresentationTexts::displayTitle(task);
    content.titleSecondary = task.isCompleted || task.title.isEmpty();
    content.struck = task.isCompleted;
    content.titleMedium = inputs.subtaskProgress.has_value();
    // Left unset at accessibility sizes, where badgesShowDefer hands the start date to the badge
    // group instead.
    if (!inputs.accessibilitySize && task.startDate && inputs.today < *task.startDate)
        content.deferredStart = task.startDate;

    if (inputs.subtaskProgress) {
        const auto [done, total] = *inputs.subtaskProgress;
        content.subtaskText = QStringLiteral("%1/%2").arg(done).arg(total);
        // QString::arg would fill "%1" and leave "$lld" behind, so whole markers are replaced;
        // being numbered, they may stand in either order in the text.
        content.subtaskLabel = uiText("badge.subtasks", "%1$lld of %2$lld subtasks done")
                                   .replace(QStringLiteral("%1$lld"), QString::number(done))
                                   .replace(QStringLiteral("%2$lld"), QString::number(total));
        // Nested under the progress: without subtasks a fold state from the host is ignored.
        if (inputs.isCollapsed) {
            content.chevronCollapsed = *inputs.isCollapsed;
            content.chevronLabel = *inputs.isCollapsed ? uiText("row.expandSubtasks", "Expand subtasks")
                                                       : uiText("row.collapseSubtasks", "Collapse subtasks");
        }
    }
    if (inputs.awayList)
        content.awayText = GtdListAppearance::title(*inputs.awayList);
    content.context = inputs.context;

    const bool singleLine = content.layout == Layout::singleLine;
    const bool hasNotes = task.notes && !task.notes->isEmpty();
    const bool hasTags = inputs.tagCount > 0;
    content.tagsOnTitleLine = singleLine && hasTags;
    content.notesOnTitleLine = singleLine && hasNotes;
    content.hasBadges = task.dueDate || hasNotes || inputs.hasRepeatChip || inputs.hasAttachments;
    content.badgesShowDefer = content.layout == Layout::accessibility;
    content.badgesShowNotes = !singleLine;
    content.badgesRevealNotes = content.layout == Layout::twoLine;
    if (content.layout == Layout::twoLine) {
        const bool chips = hasTags || content.hasBadges;
        // Tags rule out the shared line: a context with tags gets the chip line beneath it,
        // however short both are.
        if (content.context && !hasTags && content.hasBadges)
            content.secondLine = SecondLine::contextWithBadges;
        else if (content.context)
            content.secondLine = chips ? SecondLine::contextThenChips : SecondLine::context;
        else if (chips)
            content.secondLine = SecondLine::chips;
        // Padding shrinks by half of what base exceeds taskRow: 12 and 4 give 6 - 4 = 2, while 20
        // and 4 would give -2 and are held at 0. The inner limit keeps a taskRow above base from
        // raising it past 6.
        if (content.secondLine != SecondLine::none)
            content.blockPadding =
                std::max(0.0, 6 - std::max(0.0, inputs.rhythm.base - inputs.rhythm.taskRow) / 2);
    } else if (content.layout == Layout::accessibility) {
        content.blockPadding = 6;
    }
    // An unset notesRevealed counts as not revealed here, but gets its own label below, as there
    // is nothing to show or hide.
    content.notesAccent = inputs.notesRevealed.value_or(false);
    if (inputs.notesRevealed)
        content.notesLabel = *inputs.notesRevealed ? uiText("badge.notes.hide", "Hide notes")
                                                   : uiText("badge.notes.show", "Show notes");
    else
        content.notesLabel = uiText("badge.notes", "Has notes");
    return content;
}

bool TaskRowContent::contextFitsBesideBadges(double available, double contextWidth, double badgesWidth) {
    // An exact fit counts: 100 and 80 need 200, so they fit in 200 but not in 199.
    return contextWidth + 6 + 8 + 6 + badgesWidth <= available;
}

namespace {

// A new layout needs its own row here, with the table's size raised to match.
constexpr RawTable<TaskRowContent::Layout, 3> layoutTexts{{
    {TaskRowContent::Layout::singleLine, u"singleLine"},
    {TaskRowContent::Layout::twoLine, u"twoLine"},
    {TaskRowContent::Layout::accessibility, u"accessibility"},
}};

} // namespace

QString TaskRowContent::toRaw(Layout layout) {
    return rawOf(layoutTexts, layout);
}

namespace {

constexpr RawTable<TaskRowContent::SecondLine, 5> secondLineTexts{{
    {TaskRowContent::SecondLine::none, u"none"},
    {TaskRowContent::SecondLine::contextWithBadges, u"contextWithBadges"},
    {TaskRowContent::SecondLine::context, u"context"},
    {TaskRowContent::SecondLine::contextThenChips, u"contextThenChips"},
    {TaskRowContent::SecondLine::chips, u"chips"},
}};

} // namespace

QString TaskRowContent::toRaw(SecondLine line) {
    return rawOf(secondLineTexts, line);
}

} // namespace vorlenk
