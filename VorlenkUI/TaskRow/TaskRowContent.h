#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/Ring/RingAppearance.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkUI/Design/Type/RowRhythm.h"
#include "VorlenkUI/Design/Type/TaskRowLayout.h"

#include <QString>
#include <optional>
#include <utility>

namespace vorlenk {

// Everything a task row shows, worked out from what its host hands in: the row itself does no lookups.
// The row's layout is one line unless the host asks for two or the text size is an accessibility size.
struct TaskRowContent {
    struct Inputs {
        TaskItem task;
        RingAppearance ring;
        qsizetype tagCount = 0;
        std::optional<std::pair<qint64, qint64>> subtaskProgress{};
        // None: the row offers no fold control.
        std::optional<bool> isCollapsed{};
        std::optional<QString> context{};
        std::optional<GtdList> awayList{};
        // Whether the notes badge has anything to do (an action or a reveal).
        std::optional<bool> notesRevealed{};
        // The trailing badges that do not follow from the task itself.
        bool hasRepeatChip = false;
        bool hasAttachments = false;
        TaskRowLayout layout = TaskRowLayout::singleLine;
        RowRhythm rhythm{};
        bool accessibilitySize = false;
        DayDate today{};
    };
    enum class Layout { singleLine, twoLine, accessibility };
    // What the two-line layout puts under the title: nothing; the context with the badges beside it when
    // they fit, else under it; the context alone; the context, then the chip line (tags, then badges);
    // the chip line alone.
    enum class SecondLine { none, contextWithBadges, context, contextThenChips, chips };

    Layout layout = Layout::singleLine;
    // The title, or "New Task" for an empty one (blanks count as a title).
    QString title;
    // Completed or untitled titles are secondary; completed ones are struck through.
    bool titleSecondary = false;
    bool struck = false;
    // Medium weight while the task has subtasks.
    bool titleMedium = false;
    // The start date before the title: only a start strictly after today, outside accessibility sizes.
    std::optional<DayDate> deferredStart{};
    // "done/total" and its spoken form, when there are subtasks.
    std::optional<QString> subtaskText{};
    std::optional<QString> subtaskLabel{};
    // "Expand subtasks" or "Collapse subtasks" when a fold control shows (only beside the badge).
    std::optional<QString> chevronLabel{};
    bool chevronCollapsed = false;
    std::optional<QString> awayText{};
    std::optional<QString> context{};
    // The notes badge on the title line: single-line layout only, for non-empty notes.
    bool notesOnTitleLine = false;
    QString notesLabel;
    // The notes glyph ("text.alignleft") takes the accent tint while the notes are revealed, the
    // secondary ink otherwise.
    bool notesAccent = false;
    // Tag chips on the title line: single-line layout only.
    bool tagsOnTitleLine = false;
    // A due date, notes, a repeat chip or attachments: the badge group has something to show (a start
    // date does not count, its badge sits on the title line).
    bool hasBadges = false;
    SecondLine secondLine = SecondLine::none;
    // What the badge group itself shows: the start date only where the title line has no defer badge
    // (accessibility sizes), the notes wherever the title line does not carry them, and the notes
    // badge reveals the notes only in the two-line layout.
    bool badgesShowDefer = false;
    bool badgesShowNotes = false;
    bool badgesRevealNotes = false;
    // Vertical padding of the text block: 6 in the accessibility layout; in the two-line layout
    // 6 - (base - taskRow) / 2 from the rhythm, never below 0, when there is a second line; else 0.
    double blockPadding = 0;

    static TaskRowContent make(const Inputs& inputs);
    // Whether the context and the badges fit side by side in `available` points: the context, the
    // badges, and 6 + 8 + 6 of spacing and spacer between them.
    static bool contextFitsBesideBadges(double available, double contextWidth, double badgesWidth);
    static QString toRaw(Layout layout);
    static QString toRaw(SecondLine line);

    bool operator==(const TaskRowContent&) const = default;
};

} // namespace vorlenk
