#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/Ring/RingAppearance.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkUI/Design/TaskRowLayout.h"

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
        TaskRowLayout layout = TaskRowLayout::singleLine;
        bool accessibilitySize = false;
        DayDate today{};
    };
    enum class Layout { singleLine, twoLine, accessibility };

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
    // Tag chips on the title line: single-line layout only.
    bool tagsOnTitleLine = false;

    static TaskRowContent make(const Inputs& inputs);

    bool operator==(const TaskRowContent&) const = default;
};

} // namespace vorlenk
