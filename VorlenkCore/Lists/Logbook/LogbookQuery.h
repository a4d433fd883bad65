#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Lists/EntitySelection.h"
#include "VorlenkCore/Lists/Logbook/LogbookDateContext.h"
#include "VorlenkCore/Lists/Logbook/LogbookDateFilter.h"
#include "VorlenkCore/Lists/Logbook/LogbookRow.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <QHash>
#include <QSet>
#include <functional>
#include <optional>
#include <vector>

namespace vorlenk::LogbookQuery {

// Completed items older than this many days are what the week-old sweep takes.
inline constexpr qint64 staleCompletionDays = 7;

// Whether the completion instant lies in the filter's period. Periods are half-open: an instant at a
// boundary belongs to the later period only. This week and the year so far have no upper end.
bool matches(const QDateTime& completedAt, LogbookDateFilter filter, const LogbookDateContext& context,
             const Calendar& calendar);
// Without a completion time, only `all` matches.
bool matches(const std::optional<QDateTime>& completedAt, LogbookDateFilter filter,
             const LogbookDateContext& context, const Calendar& calendar);
bool matches(const LogbookRow& row, LogbookDateFilter filter, const LogbookDateContext& context,
             const Calendar& calendar);

// Logged, not trashed, not a series template.
bool isInLogbook(const TaskItem& task);
// Logged, not trashed.
bool isInLogbook(const Project& project);

// The logbook rows of the period: the tasks, then the projects, each in input order. A task's row shares
// the list's row.
std::vector<LogbookRow> rows(const TaskRows& tasks, const std::vector<Project>& projects,
                             LogbookDateFilter filter, const QDateTime& now, const Calendar& calendar);

// A completed, unlogged task, unless its parent (when byId has it) is still open or it is the parent of
// an open subtask: a logged parent takes its subtasks out of every list, and an open one would be lost.
bool isSweepEligible(const TaskItem& task, const QHash<ID<TaskItem>, const TaskItem*>& byId,
                     const QSet<ID<TaskItem>>& withOpenSubtasks);
// The eligible tasks in input order; a repeated id's first task decides the parent lookups. Every row is
// taken as live: an open subtask among them holds its parent back.
std::vector<TaskItem> sweepableTasks(const TaskRows& tasks);
// Completed and not logged: a task a sweep takes unless its parent or one of its subtasks is still open.
bool isSweepCandidate(const TaskItem& task);
// The eligible tasks among the candidates of some rows (those isSweepCandidate keeps, in their order), with
// their parents looked up among the same rows by `task`, which gives a repeated id's first row, and
// `hasOpenSubtask` telling whether any of those rows is an open subtask of a candidate: equal to
// sweepableTasks of the rows.
std::vector<TaskItem> sweepableAmong(const TaskRows& candidates,
                                     const std::function<const TaskItem*(const ID<TaskItem>&)>& task,
                                     const std::function<bool(const ID<TaskItem>&)>& hasOpenSubtask);
// Everything a sweep may take: the eligible tasks (sweepableTasks of the rows), completed unlogged
// projects.
EntitySelection sweepAll(const std::vector<TaskItem>& sweepable, const std::vector<Project>& projects);
// What a sweep may take among items completed more than `days` × 86,400 s before now.
EntitySelection sweepStale(const std::vector<TaskItem>& sweepable, const std::vector<Project>& projects,
                           const QDateTime& now, qint64 days);

} // namespace vorlenk::LogbookQuery
