#pragma once

#include "VorlenkCore/Gtd/Drops/BlockDropRule.h"
#include "VorlenkCore/Gtd/Ring/RingAppearance.h"
#include "VorlenkCore/Recurrence/Projection/SeriesGhost.h"
#include "VorlenkCore/Values/OutOfLine.h"
#include "VorlenkUI/Design/Type/FontSpec.h"
#include "VorlenkUI/ListChrome/GroupHeader.h"
#include "VorlenkUI/ListChrome/RowBackdrop.h"
#include "VorlenkUI/Model/GroupShade.h"
#include "VorlenkUI/TaskRow/HeaderRowContent.h"
#include "VorlenkUI/TaskRow/ProjectRowContent.h"
#include "VorlenkUI/TaskRow/TaskRowContent.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace vorlenk {

// One line of a page's task list on screen: a section's header or one of its rows, with everything its
// view draws. The id keeps the line's identity across updates: the row's own id, or "section:" and the
// section's id for a header. What only one kind of line shows is kept out of line: a page can hold tens
// of thousands of lines.
struct TaskListEntry {
    enum class Kind {
        section,
        task,
        header,
        project,
        contextParent,
        logged,
        ghost,
        editor,
        headerEditor,
        event
    };

    QString id;
    Kind kind = Kind::task;
    QString sectionId;
    // Whether the row comes first among its section's visible rows; never a header. Only that is kept of
    // its place: a row inserted or removed above would otherwise change every line below it.
    bool firstInSection = false;
    std::optional<ID<TaskItem>> taskId{};
    std::optional<ID<Project>> projectId{};

    double leadingInset = 0;
    double topInset = 0;
    double indent = 0;
    double opacity = 1;
    // Passive rows (context parents, logged tasks) take no clicks.
    bool enabled = true;
    bool selected = false;
    std::optional<GroupShade::Position> shade{};
    // The row's slice of its project group's band, at the row density; none outside a shaded group.
    std::optional<RowBackdrop::Slice> backdrop{};
    // Rows that take dragged tasks and can start a drag.
    bool draggable = false;
    bool nestable = false;
    // Where a task row stands among parents and subtasks, for where a drop beside it lands.
    BlockDropRule::Row block{};
    // A subtask row's parent, whose fold moves the row.
    std::optional<ID<TaskItem>> foldParent{};

    // Section headers.
    QString sectionTitle{};
    bool sectionCollapsed = false;
    // What the section's header shows, by the section's kind.
    OutOfLine<GroupHeader> group{};
    // The logged section's show or hide action, and its text size under the row density; empty elsewhere.
    QString loggedToggle{};
    double loggedToggleFontSize = 11;
    // Task, context-parent, logged, ghost and editor rows.
    TaskRowContent row{};
    // The row returns from its inline editor (its decorations are held back) and has come to rest.
    bool decorationsArrive = false;
    bool decorationsLanded = true;
    // The title's font under the row density and reading font.
    FontSpec titleFont{};
    RingAppearance ring{};
    QString ringLabel{};
    QString ringValue{};
    // The title the inline editor starts from.
    QString draft{};
    // The trailing parts of task-like rows: the badges (TaskBadges entries), their text size, and one
    // chip per tag (TagChipStyle), which the row places as its layout says.
    QVariantList badges{};
    double badgeFontSize = 11;
    QVariantList tagChips{};
    // The start date the title line shows before the title, as a one-badge group; empty when none.
    QVariantList leadingBadges{};
    // A projected occurrence: the occurrence its menu acts on and the ghost row's model (GhostRowModel).
    OutOfLine<std::optional<SeriesGhost>> seriesGhost{};
    QVariantMap ghost{};
    // A calendar event under its day's section: title, "timeText", "dayText" (when the section spans
    // several days) and "color".
    QVariantMap event{};
    // Header rows.
    OutOfLine<HeaderRowContent> header{};
    // Project rows.
    OutOfLine<ProjectRowContent> project{};
    // What assistive technology reads for the whole row, and what it reads as the row's value: that a
    // row is a subtask.
    QString accessibleName{};
    QString accessibleValue{};

    static QString kindName(Kind kind);
    // The accessibility identifier of a line drawn as a task row: "context-parent-row" and
    // "logged-task-row" for the passive rows, "task-row" for the others.
    static QString rowIdentifier(Kind kind);
    // The map the row views bind to.
    QVariantMap toVariant() const;

    bool operator==(const TaskListEntry&) const = default;
};

} // namespace vorlenk
