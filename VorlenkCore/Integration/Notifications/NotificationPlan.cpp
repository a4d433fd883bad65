/*
 * Turns task rows, projects and reminders into the sorted, capped list of notifications that
 * should be waiting. The inputs come either from a full walk of a snapshot or from patching the
 * previous inputs with a commit's changes; whenever the patch cannot be trusted to match, the full
 * walk is used instead. Due alerts are then made from the grouped days and reminder notifications
 * from the reminders, both under one rule for what an open task is. The grouped days hold pointers
 * to task rows, so rows and days have to be replaced together.
 */
#include "VorlenkCore/Integration/Notifications/NotificationPlan.h"

#include "VorlenkCore/Dates/WallClock.h"
#include "VorlenkCore/ReadModel/KeptRows.h"
#include "VorlenkCore/ReadModel/SnapshotChanges.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>

namespace vorlenk::NotificationPlan {

namespace {

// Sent and past reminders count too, because remindersNamed() can be asked for them later and
// needs their tasks among the rows.
QSet<ID<TaskItem>> remindedTasks(const std::vector<Reminder>& reminders) {
    QSet<ID<TaskItem>> reminded;
    for (const Reminder& reminder : reminders)
        reminded.insert(reminder.taskId);
    return reminded;
}

// The inputs keep the tasks due today or later and those a reminder names.
bool isNamed(const TaskItem& task, const DayDate& today, const QSet<ID<TaskItem>>& reminded) {
    // A reminded task is kept even when overdue or undated. Whether it is open is not asked here,
    // so closed tasks can be among the rows and each user of them has to filter with isOpen().
    return (task.dueDate && *task.dueDate >= today) || reminded.contains(task.id);
}

// Shared by the function that builds a reminder identifier and the one that reads it back, so the
// two cannot drift apart.
const QString reminderInfix = QStringLiteral(":reminder:");

// The projects whose tasks are closed with them: logged or trashed. When two share an id the first counts.
QSet<ID<Project>> closedProjects(const std::vector<Project>& projects) {
    QSet<ID<Project>> seen;
    QSet<ID<Project>> closed;
    for (const Project& project : projects) {
        if (seen.contains(project.id))
            continue;
        // Marked as seen before its state is looked at: when an open project comes first and a
        // trashed one with the same id follows, the id stays out of the closed set.
        seen.insert(project.id);
        if (project.isLogged || project.isTrashed)
            closed.insert(project.id);
    }
    return closed;
}

bool isOpen(const TaskItem& task, const QSet<ID<Project>>& closedProjects) {
    if (task.isCompleted || task.isLogged || task.isTrashed || task.isTemplate ||
        task.type == TaskType::header)
        return false;
    // A task without a project, or with one that is not in the list, counts as open.
    return !task.projectId || !closedProjects.contains(*task.projectId);
}

// The open tasks among those named, by id; when two share an id the first counts.
QHash<ID<TaskItem>, const TaskItem*> openTasksById(const Inputs& inputs, const QSet<ID<TaskItem>>& named) {
    const QSet<ID<Project>> closed = closedProjects(inputs.projects);
    QHash<ID<TaskItem>, const TaskItem*> open;
    for (const TaskItem& task : inputs.tasks) {
        // The open test is part of the condition, so a closed row does not hold its id against a
        // later open row. The pointers stored here refer to the rows of `inputs` and must not
        // outlive them.
        if (named.contains(task.id) && !open.contains(task.id) && isOpen(task, closed))
            open.insert(task.id, &task);
    }
    return open;
}

// Whether the due alerts from `from` on name the task.
bool isDueFrom(const TaskItem& task, const DayDate& from, const QSet<ID<Project>>& closed) {
    return task.dueDate && *task.dueDate >= from && isOpen(task, closed);
}

// Only a missing message becomes "Reminder"; one that is present but empty stays an empty body.
PlannedNotification reminderNotification(const Reminder& reminder, const TaskItem& task,
                                         const QString& environment) {
    return {reminderNotificationId(environment, reminder.id), reminder.scheduledAt, task.title,
            reminder.message.value_or(QStringLiteral("Reminder")), OpenRequest::task(task.id)};
}

} // namespace

QString titlesText(const QStringList& titles) {
    return titlesText(titles, titles.size());
}

QString titlesText(const QStringList& first, qsizetype count) {
    // For a count of 5 and titles A, B, C this gives "A, B, C and 2 more"; for a count of 3 it
    // stops after C.
    QString text = first.mid(0, titlesInBody).join(QStringLiteral(", "));
    if (count > titlesInBody)
        text += QStringLiteral(" and %1 more").arg(count - titlesInBody);
    return text;
}

DueDays dueDaysOf(const TaskRows& tasks, const std::vector<Project>& projects, const DayDate& from) {
    const QSet<ID<Project>> closed = closedProjects(projects);
    DueDays due{from, {}};
    // Walking the rows in order leaves each day's list in snapshot order, which the binary search
    // in inputsFollowing() depends on. A day gets an entry only once an open task falls on it.
    for (const TaskItem& task : tasks) {
        if (isDueFrom(task, from, closed))
            due.days[*task.dueDate].push_back(&task);
    }
    return due;
}

Inputs inputsFrom(const WorkspaceSnapshot& snapshot, const DayDate& today) {
    const QSet<ID<TaskItem>> reminded = remindedTasks(snapshot.reminders);
    Inputs inputs{
        KeptRows::of(snapshot, [&](const TaskItem& task) { return isNamed(task, today, reminded); }),
        snapshot.projects, snapshot.reminders};
    // Counted over the rows just kept, so that the pointers refer to what these inputs hold.
    inputs.dueDays = dueDaysOf(inputs.tasks, inputs.projects, today);
    return inputs;
}

Inputs inputsFollowing(Inputs previous, const std::shared_ptr<const WorkspaceSnapshot>& before,
                       const std::shared_ptr<const WorkspaceSnapshot>& later, const DayDate& today) {
    // Beyond a few hundred changed rows a walk of every task costs no more than the patch.
    constexpr std::size_t changeLimit = 512;
    const WorkspaceSnapshot& after = *later;
    const std::optional<SnapshotChanges> changes = SnapshotChanges::between(before, later, changeLimit);
    if (!changes || changes->otherTables)
        return inputsFrom(after, today);
    // From here on the projects and reminders of `previous` are those of `later` as well, which is
    // why they can be reused and finally moved into the result.
    const QSet<ID<TaskItem>> reminded = remindedTasks(previous.reminders);
    std::optional<TaskRows> rows =
        KeptRows::following(std::move(previous.tasks), *changes, after,
                            [&](const TaskItem& task) { return isNamed(task, today, reminded); });
    // The rows of `previous` have been moved away by now, so the way back is a full build from
    // `after`.
    if (!rows)
        return inputsFrom(after, today);
    std::optional<DueDays> due = std::move(previous.dueDays);
    if (due && due->from == today) {
        // The projects are those of before, so a row that stayed is as open as it was: only the rows that
        // left and arrived move between the days.
        const QSet<ID<Project>> closed = closedProjects(previous.projects);
        for (const TaskItem* task : changes->liveLeft) {
            // A row that was closed or due earlier never entered a day, so there is nothing to
            // take out.
            if (!isDueFrom(*task, today, closed))
                continue;
            const auto day = due->days.find(*task->dueDate);
            // Rows are matched by address, not by id. Anything but exactly one match means the
            // kept days and the changes disagree, and patching on would leave a stale or doubled
            // entry.
            if (day == due->days.end() || std::erase(day->second, task) != 1)
                return inputsFrom(after, today);
            // An empty day has to go: plan() would make an alert with no titles from it, and the
            // result would differ from a fresh build.
            if (day->second.empty())
                due->days.erase(day);
        }
        for (const TaskItem* task : changes->liveArrived) {
            if (!isDueFrom(*task, today, closed))
                continue;
            // Creates the day when this is its first task. The row then goes behind those that do
            // not rank after it, which keeps the list sorted.
            std::vector<const TaskItem*>& day = due->days[*task->dueDate];
            day.insert(std::upper_bound(day.begin(), day.end(), task,
                                        [](const TaskItem* a, const TaskItem* b) {
                                            return WorkspaceSnapshot::rankPrecedes(*a, *b);
                                        }),
                       task);
        }
    } else {
        // There were no kept days, or they start on another date, so they are counted again from
        // the patched rows.
        due = dueDaysOf(*rows, previous.projects, today);
    }
    return {std::move(*rows), std::move(previous.projects), std::move(previous.reminders), std::move(due)};
}

QDateTime alertTime(const NotificationSettings& settings, const DayDate& day, const Calendar& calendar) {
    const qint64 minutes = NotificationSettings::clampMinutes(settings.dueAlertMinutes);
    // plan() skips alerts that are not after the present moment, so a day that cannot be formed
    // gets no alert.
    return WallClock::at(day, minutes, calendar).value_or(distantPast());
}

std::vector<PlannedNotification> plan(const Inputs& inputs, const NotificationSettings& settings,
                                      const QString& environment, const QDateTime& now,
                                      const Calendar& calendar) {
    const DayDate today = DayDate::fromInstant(now, calendar);

    std::vector<PlannedNotification> result;
    if (settings.dueAlertsEnabled) {
        // Days kept from an earlier day hold every later one; otherwise they are counted here.
        std::optional<DueDays> counted;
        // The reference binds to the kept days without copying them, or to `counted`, which is
        // declared outside so that it lives through the loop.
        const DueDays& due = inputs.dueDays && inputs.dueDays->from <= today
                                 ? *inputs.dueDays
                                 : counted.emplace(dueDaysOf(inputs.tasks, inputs.projects, today));
        // Starting at today passes over earlier days that older inputs still hold.
        for (auto day = due.days.lower_bound(today); day != due.days.end(); ++day) {
            const QDateTime fireAt = alertTime(settings, day->first, calendar);
            // With the alert at 9:00, a plan made at exactly 9:00 leaves today out and begins with
            // the next day that has tasks. Reminders differ: one scheduled for this very moment is
            // still planned.
            if (fireAt <= now)
                continue;
            // A body names only the first few titles of its day.
            QStringList first;
            for (std::size_t i = 0; i < day->second.size() && first.size() < titlesInBody; ++i)
                first.append(day->second[i]->title);
            result.push_back({dueDayId(environment, day->first), fireAt, QStringLiteral("Due today"),
                              titlesText(first, qsizetype(day->second.size())),
                              OpenRequest::list(GtdList::today)});
        }
    }

    // Gathers the tasks of the reminders still to come first, so that only those are looked up.
    // The condition must stay the opposite of the skip in the loop below.
    QSet<ID<TaskItem>> reminded;
    for (const Reminder& reminder : inputs.reminders) {
        if (!reminder.isSent && reminder.scheduledAt >= now)
            reminded.insert(reminder.taskId);
    }
    const QHash<ID<TaskItem>, const TaskItem*> openById = openTasksById(inputs, reminded);
    for (const Reminder& reminder : inputs.reminders) {
        if (reminder.isSent || reminder.scheduledAt < now)
            continue;
        // Null when the task is closed or not among the rows; such a reminder gives no
        // notification.
        if (const TaskItem* task = openById.value(reminder.taskId))
            result.push_back(reminderNotification(reminder, *task, environment));
    }

    // Sorting has to come before the cut, so that of 70 entries the 60 soonest stay. The
    // identifier settles equal times, which keeps the choice the same from one plan to the next.
    std::stable_sort(result.begin(), result.end(),
                     [](const PlannedNotification& a, const PlannedNotification& b) {
                         if (a.fireAt != b.fireAt)
                             return a.fireAt < b.fireAt;
                         return a.id < b.id;
                     });
    if (qsizetype(result.size()) > limit)
        result.resize(limit);
    return result;
}

std::vector<PlannedNotification> remindersNamed(const Inputs& inputs, const std::vector<ID<Reminder>>& ids,
                                                const QString& environment) {
    QHash<ID<Reminder>, const Reminder*> reminders;
    for (const Reminder& reminder : inputs.reminders) {
        if (!reminders.contains(reminder.id))
            reminders.insert(reminder.id, &reminder);
    }
    QSet<ID<TaskItem>> named;
    for (const ID<Reminder>& id : ids) {
        if (const Reminder* reminder = reminders.value(id))
            named.insert(reminder->taskId);
    }
    const QHash<ID<TaskItem>, const TaskItem*> openById = openTasksById(inputs, named);
    std::vector<PlannedNotification> result;
    // Unknown ids and closed tasks are passed over, and an id named twice gives two entries.
    // Unlike plan(), nothing is sorted or cut.
    for (const ID<Reminder>& id : ids) {
        const Reminder* reminder = reminders.value(id);
        const TaskItem* task = reminder ? openById.value(reminder->taskId) : nullptr;
        if (task)
            result.push_back(reminderNotification(*reminder, *task, environment));
    }
    return result;
}

QString reminderNotificationId(const QString& environment, const ID<Reminder>& id) {
    return environment + reminderInfix + id.rawValue;
}

QString dueDayId(const QString& environment, const DayDate& day) {
    return environment + QStringLiteral(":due:") + day.description();
}

std::optional<ID<Reminder>> reminderIdFromNotification(const QString& identifier,
                                                       const QString& environment) {
    // For the environment "dev", "dev:reminder:7" gives the id "7", while "dev:due:2030-01-05"
    // gives none.
    const QString prefix = environment + reminderInfix;
    if (!identifier.startsWith(prefix))
        return std::nullopt;
    return ID<Reminder>(identifier.mid(prefix.size()));
}

bool belongs(const QString& identifier, const QString& environment) {
    // The colon keeps "dev" from claiming the identifiers of an environment called "dev2".
    return identifier.startsWith(environment + QLatin1Char(':'));
}

} // namespace vorlenk::NotificationPlan
