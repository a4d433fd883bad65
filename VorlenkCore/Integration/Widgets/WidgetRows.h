#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Integration/Widgets/SnapshotContext.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <QtGlobal>
#include <map>
#include <memory>

namespace vorlenk {

// The rows the widgets count from every task of the workspace rather than from the members of its lists:
// the open tasks with a due day, which the forecast strip and the overdue count place, those completed on
// the context's day, among which today's completions are counted, and the open flagged ones, those due
// within the context's due-soon window apart. A writer keeps
// them beside its build and carries them from commit to commit, so a commit costs the rows it changed, not a
// walk of every task.
struct WidgetRows {
    DayDate today;
    Calendar calendar;
    qint64 dueSoonDays = 0;
    // Live rows in snapshot order, shared with the snapshot.
    TaskRows dated;
    TaskRows completedToday;
    // The open flagged rows: next up looks among them for the flagged tasks of Anytime, a list of tens of
    // thousands of rows of which a few are flagged.
    TaskRows flagged;
    // Those of them with a reason to be next up before their flag, their due day (see isFlaggedSoon): next
    // up weighs every one of these, and of the others, which tie on their flag, only the first by rank.
    TaskRows flaggedSoon;
    // How many of the dated rows are due on each day: the forecast strip and the overdue count read them
    // without walking the rows.
    std::map<DayDate, qint64> dueCounts;

    static WidgetRows of(const WorkspaceSnapshot& snapshot, const SnapshotContext& context);
    // Those of `after`, made from `previous`, those of `before`: equal to of(after, context). Made afresh
    // when they were of another day or calendar, or many rows changed.
    static WidgetRows following(WidgetRows previous, const std::shared_ptr<const WorkspaceSnapshot>& before,
                                const std::shared_ptr<const WorkspaceSnapshot>& after,
                                const SnapshotContext& context);

    // Whether they are of the context's day in its calendar and due-soon window.
    bool fits(const SnapshotContext& context) const;
    // An open flagged task due on or before the last day of the due-soon window from `today`, or on a day
    // the calendar cannot form (which next up reads as due today).
    static bool isFlaggedSoon(const TaskItem& task, const DayDate& today, qint64 dueSoonDays);

    bool operator==(const WidgetRows&) const = default;
};

} // namespace vorlenk
