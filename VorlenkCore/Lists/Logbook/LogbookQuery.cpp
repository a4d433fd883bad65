/*
 * Chooses the completed items the logbook shows for a period, and the completed but unlogged ones
 * a sweep may take. Listing goes through LogbookPeriodBounds, which compares numbers and comes
 * back to matches() here when numbers cannot decide, so the two must keep the same periods. For
 * sweeping, sweepableTasks and sweepableAmong each collect parents and open subtasks in their own
 * way and leave the decision to isSweepEligible. Their result is what sweepAll and sweepStale
 * expect; those two turn it into ids and add the projects.
 */
#include "VorlenkCore/Lists/Logbook/LogbookQuery.h"

#include "VorlenkCore/Lists/Logbook/LogbookHierarchy.h"
#include "VorlenkCore/Lists/Logbook/LogbookPeriodBounds.h"

#include <QSet>

namespace vorlenk::LogbookQuery {

bool matches(const QDateTime& t, LogbookDateFilter filter, const LogbookDateContext& c,
             const Calendar& calendar) {
    // Unlike the sections of LogbookGrouping, these periods can overlap. With now on 14 May 2025,
    // a completion on 13 May matches this week, this month and the year so far. One on 1 January
    // 2024 is last year, and one on 31 December 2023 is older.
    switch (filter) {
    case LogbookDateFilter::all:
        return true;
    case LogbookDateFilter::thisWeek:
        return t >= c.thisWeekStart;
    case LogbookDateFilter::thisMonth: {
        // Compares calendar dates, not instants, and includes the year so that May 2024 does not
        // pass for May 2025.
        const QDate day = calendar.dateOf(t);
        const QDate today = calendar.dateOf(c.now);
        return day.year() == today.year() && day.month() == today.month();
    }
    case LogbookDateFilter::lastMonth:
        return c.lastMonthStart <= t && t < c.lastMonthEnd;
    case LogbookDateFilter::yearSoFar:
        return t >= c.yearStart;
    case LogbookDateFilter::lastYear:
        return c.lastYearStart <= t && t < c.lastYearEnd;
    case LogbookDateFilter::older:
        return t < c.lastYearStart;
    }
    return false;
}

bool matches(const std::optional<QDateTime>& completedAt, LogbookDateFilter filter,
             const LogbookDateContext& context, const Calendar& calendar) {
    if (!completedAt)
        return filter == LogbookDateFilter::all;
    return matches(*completedAt, filter, context, calendar);
}

bool matches(const LogbookRow& row, LogbookDateFilter filter, const LogbookDateContext& context,
             const Calendar& calendar) {
    return matches(row.completedAt(), filter, context, calendar);
}

bool isInLogbook(const TaskItem& task) {
    return task.isLogged && !task.isTrashed && !task.isTemplate;
}

bool isInLogbook(const Project& project) {
    return project.isLogged && !project.isTrashed;
}

std::vector<LogbookRow> rows(const TaskRows& tasks, const std::vector<Project>& projects,
                             LogbookDateFilter filter, const QDateTime& now, const Calendar& calendar) {
    const LogbookDateContext context(now, calendar);
    // Built once for all rows. It keeps a pointer to the calendar, which therefore has to outlive
    // it.
    const LogbookPeriodBounds bounds(context, calendar);
    std::vector<LogbookRow> result;
    for (const TaskRows::Row& task : tasks.rows()) {
        if (isInLogbook(*task) && bounds.matches(task->completedAt, filter))
            result.push_back(LogbookRow::task(task));
    }
    for (const Project& project : projects) {
        if (isInLogbook(project) && bounds.matches(project.completedAt, filter))
            result.push_back(LogbookRow::project(project));
    }
    return result;
}

// Looks one level up and one level down. If a completed parent has one completed and one open
// subtask, the parent is held back while its completed subtask is still eligible. A parent that
// byId lacks does not hold its subtask back.
bool isSweepEligible(const TaskItem& task, const QHash<ID<TaskItem>, const TaskItem*>& byId,
                     const QSet<ID<TaskItem>>& withOpenSubtasks) {
    if (!task.isCompleted || task.isLogged || withOpenSubtasks.contains(task.id))
        return false;
    if (task.parentId) {
        if (const TaskItem* parent = byId.value(*task.parentId))
            return parent->isCompleted;
    }
    return true;
}

std::vector<TaskItem> sweepableTasks(const TaskRows& tasks) {
    // Menus ask after every change, and a large workspace holds few completed tasks not yet logged: only
    // their parents and subtasks are looked up, not every task indexed.
    std::vector<const TaskItem*> candidates;
    QSet<ID<TaskItem>> candidateIds;
    QSet<ID<TaskItem>> parentIds;
    // This pass must finish before the next one starts, because a parent or subtask may stand
    // anywhere in the list relative to the candidate.
    for (const TaskItem& task : tasks) {
        if (!isSweepCandidate(task))
            continue;
        candidates.push_back(&task);
        candidateIds.insert(task.id);
        if (task.parentId)
            parentIds.insert(*task.parentId);
    }
    QHash<ID<TaskItem>, const TaskItem*> parents;
    QSet<ID<TaskItem>> withOpenSubtasks;
    if (!candidates.empty()) {
        for (const TaskItem& task : tasks) {
            // The second test keeps the first task of a repeated id, since QHash::insert would
            // replace it.
            if (parentIds.contains(task.id) && !parents.contains(task.id))
                parents.insert(task.id, &task);
            if (task.parentId && !task.isCompleted && candidateIds.contains(*task.parentId))
                withOpenSubtasks.insert(*task.parentId);
        }
    }
    std::vector<TaskItem> result;
    for (const TaskItem* task : candidates) {
        if (isSweepEligible(*task, parents, withOpenSubtasks))
            result.push_back(*task);
    }
    return result;
}

bool isSweepCandidate(const TaskItem& task) {
    return task.isCompleted && !task.isLogged;
}

// The pointers `task` returns are kept until the second loop is done, so they must stay valid that
// long. A parent that is found is looked up once, however many candidates share it.
std::vector<TaskItem> sweepableAmong(const TaskRows& candidates,
                                     const std::function<const TaskItem*(const ID<TaskItem>&)>& task,
                                     const std::function<bool(const ID<TaskItem>&)>& hasOpenSubtask) {
    QHash<ID<TaskItem>, const TaskItem*> parents;
    QSet<ID<TaskItem>> withOpenSubtasks;
    for (const TaskItem& candidate : candidates) {
        if (candidate.parentId && !parents.contains(*candidate.parentId)) {
            if (const TaskItem* parent = task(*candidate.parentId))
                parents.insert(*candidate.parentId, parent);
        }
        if (hasOpenSubtask(candidate.id))
            withOpenSubtasks.insert(candidate.id);
    }
    std::vector<TaskItem> result;
    for (const TaskItem& candidate : candidates) {
        if (isSweepEligible(candidate, parents, withOpenSubtasks))
            result.push_back(candidate);
    }
    return result;
}

namespace {

bool isSweepableProject(const Project& project) {
    return project.isCompleted && !project.isLogged;
}

// Strictly older than the threshold, in elapsed seconds.
bool isStale(const std::optional<QDateTime>& completedAt, const QDateTime& now, qint64 days) {
    // With 7 days the limit is 604,800 seconds: a completion exactly that old is not stale, and
    // one a millisecond older is. Without a completion time nothing is stale.
    return completedAt && double(now.toMSecsSinceEpoch() - completedAt->toMSecsSinceEpoch()) / 1000.0 >
                              double(days) * 86400.0;
}

} // namespace

// Takes the tasks as already eligible and does not test them again; only the projects are filtered
// here.
EntitySelection sweepAll(const std::vector<TaskItem>& sweepable, const std::vector<Project>& projects) {
    EntitySelection selection;
    for (const TaskItem& task : sweepable)
        selection.tasks.push_back(task.id);
    for (const Project& project : projects) {
        if (isSweepableProject(project))
            selection.projects.push_back(project.id);
    }
    return selection;
}

EntitySelection sweepStale(const std::vector<TaskItem>& sweepable, const std::vector<Project>& projects,
                           const QDateTime& now, qint64 days) {
    EntitySelection selection;
    // Each task is judged by its own age, so a subtask completed 10 days ago is taken while its
    // parent, completed 3 days ago, stays.
    for (const TaskItem& task : sweepable) {
        if (isStale(task.completedAt, now, days))
            selection.tasks.push_back(task.id);
    }
    for (const Project& project : projects) {
        if (isSweepableProject(project) && isStale(project.completedAt, now, days))
            selection.projects.push_back(project.id);
    }
    return selection;
}

} // namespace vorlenk::LogbookQuery
