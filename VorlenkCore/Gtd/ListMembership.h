#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/Ring/RingState.h"
#include "VorlenkCore/Values/GtdList.h"

#include <QSet>
#include <optional>

namespace vorlenk {

struct TaskItem;

// Which GTD lists a task belongs to, from its own flags, dates, container, completion and lifecycle.
// Pure and total: today and the due-soon window are always given, the parent is looked up by the caller
// (none when the task has none or it cannot be found).
namespace ListMembership {

// A task due on or before today plus this many days is in Today, where nothing else is configured.
inline constexpr qint64 defaultDueSoonDays = 1;

// Logged, trashed, template and header rows are in no list; a subtask needs a placement of its own and a
// parent that is neither trashed nor logged.
bool isListEligible(const TaskItem& task, const TaskItem* parent);
bool isInInbox(const TaskItem& task);
bool isInToday(const TaskItem& task, const DayDate& today, qint64 dueSoonDays);
// In Today only because it is due soon or overdue.
bool isTodayDueOnly(const TaskItem& task, const DayDate& today, qint64 dueSoonDays);
bool isUpcoming(const TaskItem& task, const DayDate& today);
bool isAnytime(const TaskItem& task, const DayDate& today);

// Every list the task is in; empty for a task that is not eligible.
QSet<GtdList> lists(const TaskItem& task, const TaskItem* parent, const DayDate& today, qint64 dueSoonDays);
// The same lists as bits (`bit(list)`), for loops over many tasks that must not build a set per task.
quint32 listBits(const TaskItem& task, const TaskItem* parent, const DayDate& today, qint64 dueSoonDays);
constexpr quint32 bit(GtdList list) {
    return 1u << unsigned(list);
}
// Tests the one list only.
bool contains(const TaskItem& task, GtdList list, const TaskItem* parent, const DayDate& today,
              qint64 dueSoonDays);

// The urgency of the task's completion ring: done when completed, overdue before today, due soon from
// today through today plus the window (the same window that puts it in Today), otherwise plain.
RingState ringState(const TaskItem& task, const DayDate& today, qint64 dueSoonDays);

} // namespace ListMembership

} // namespace vorlenk
