#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Integration/Widgets/SnapshotContext.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/Records/TaskRows.h"

namespace vorlenk {

// The rows the widgets count from every task of the workspace rather than from the members of its lists:
// the open tasks with a due day, which the forecast strip and the overdue count place, and those completed
// on the context's day, among which today's completions are counted. A writer keeps them beside its build
// and carries them from commit to commit, so a commit costs the rows it changed, not a walk of every task.
struct WidgetRows {
    DayDate today;
    Calendar calendar;
    // Live rows in snapshot order, shared with the snapshot.
    TaskRows dated;
    TaskRows completedToday;

    static WidgetRows of(const WorkspaceSnapshot& snapshot, const SnapshotContext& context);
    // Those of `after`, made from `previous`, those of `before`: equal to of(after, context). Made afresh
    // when they were of another day or calendar, or many rows changed.
    static WidgetRows following(WidgetRows previous, const WorkspaceSnapshot& before,
                                const WorkspaceSnapshot& after, const SnapshotContext& context);

    // Whether they are of the context's day in its calendar.
    bool fits(const SnapshotContext& context) const;

    bool operator==(const WidgetRows&) const = default;
};

} // namespace vorlenk
