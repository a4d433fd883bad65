#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Integration/Notifications/PlannedNotification.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/Reminder.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Records/TaskRows.h"
#include "VorlenkCore/Settings/NotificationSettings.h"

#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vorlenk {

// Every notification that should be waiting at a given moment: one per upcoming unsent reminder of an
// open task, and one "Due today" alert per coming day with open tasks due. Pure: the scheduler compares
// the plan with what is waiting and changes only the difference.
namespace NotificationPlan {

// The most notifications one plan holds; the latest ones are dropped.
inline constexpr qsizetype limit = 60;
// How many task titles a due alert's body names.
inline constexpr qsizetype titlesInBody = 3;

// The open tasks among the rows due on each day from `from` on, in snapshot order: what the due alerts
// are made of, kept beside the rows so that a plan after a commit reads a few hundred days, not every
// dated task. The entries point into the rows the inputs hold.
struct DueDays {
    DayDate from;
    std::map<DayDate, std::vector<const TaskItem*>> days;

    bool operator==(const DueDays&) const = default;
};

struct Inputs {
    TaskRows tasks;
    std::vector<Project> projects;
    std::vector<Reminder> reminders;
    // Made with the rows by inputsFrom and inputsFollowing; without it a plan walks the rows.
    std::optional<DueDays> dueDays{};
};

// The due days of the rows from `from` on, given the projects that decide which are open.
DueDays dueDaysOf(const TaskRows& tasks, const std::vector<Project>& projects, const DayDate& from);

// The rows of a snapshot a plan can name, without copying the rest: the tasks due on `today` or later
// and the tasks its reminders name, in snapshot order, with every project and reminder. A plan of them
// at a moment of that day, and the reminders named from them, equal those of the whole snapshot.
Inputs inputsFrom(const WorkspaceSnapshot& snapshot, const DayDate& today);
// The inputs of `after` for `today`, made from `previous`, those of `before` for the same day, after a
// commit: the rows that left are taken out and those that arrived put in their snapshot places, without
// walking every task. Equal to inputsFrom(after, today); made afresh when projects or reminders differ or
// many rows changed.
Inputs inputsFollowing(Inputs previous, const std::shared_ptr<const WorkspaceSnapshot>& before,
                       const std::shared_ptr<const WorkspaceSnapshot>& after, const DayDate& today);

// Sorted by time, then identifier; at most `limit` entries.
std::vector<PlannedNotification> plan(const Inputs& inputs, const NotificationSettings& settings,
                                      const QString& environment, const QDateTime& now,
                                      const Calendar& calendar);

// The reminder notifications of the named reminders whose task is open, in the order named, whatever
// their time and sent state: what to show late for reminders that came due while nothing showed them.
std::vector<PlannedNotification> remindersNamed(const Inputs& inputs, const std::vector<ID<Reminder>>& ids,
                                                const QString& environment);

// environment + ":reminder:" + the reminder's id.
QString reminderNotificationId(const QString& environment, const ID<Reminder>& id);
// environment + ":due:" + the day as yyyy-mm-dd.
QString dueDayId(const QString& environment, const DayDate& day);
// The reminder a notification identifier of this environment names (possibly an empty id); none for any
// other identifier.
std::optional<ID<Reminder>> reminderIdFromNotification(const QString& identifier, const QString& environment);
// Whether the identifier begins with environment + ":".
bool belongs(const QString& identifier, const QString& environment);

// The due-alert time of a day: the alert minute read as a wall-clock time on that day (a time the clock
// skips moves on by the gap, a time shown twice is its first occurrence); the distant past for a day the
// calendar cannot form.
QDateTime alertTime(const NotificationSettings& settings, const DayDate& day, const Calendar& calendar);

// The first `titlesInBody` titles joined by ", ", then " and N more" when there are others.
QString titlesText(const QStringList& titles);
// The same of `count` titles of which `first` are the first ones (at least `titlesInBody` of them, or all).
QString titlesText(const QStringList& first, qsizetype count);

} // namespace NotificationPlan

} // namespace vorlenk
