/*
 * Answers which lists a task appears in and how its ring is drawn. isListEligible() comes first in
 * contains() and listBits(); the single-list tests do not repeat it, so a direct caller must check
 * it separately. Lists overlap: a task starting in two days but due tomorrow can be in both
 * Upcoming and Today. Dates are compared as whole days against the `today` passed in.
 */
#include "VorlenkCore/Gtd/ListMembership.h"

#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk::ListMembership {

namespace {

// Today plus the window is computed only once the due date decides.
// The last day of the due-soon window. A list is gathered for one day and window, so the same question
// comes again for task after task: the last answer is kept, one per thread.
const DayDate& dueSoonHorizon(const DayDate& today, qint64 dueSoonDays) {
    struct Horizon {
        DayDate today{};
        qint64 dueSoonDays = 0;
        DayDate last{};
        bool known = false;
    };
    thread_local Horizon kept;
    // A different day or window replaces the kept answer, so the returned reference should be read
    // at once and not held across calls. `known` forces the first computation, when the other
    // members hold only defaults.
    if (!kept.known || kept.today != today || kept.dueSoonDays != dueSoonDays)
        kept = {today, dueSoonDays, today.addingDays(dueSoonDays), true};
    return kept.last;
}

bool isDueSoon(const TaskItem& task, const DayDate& today, qint64 dueSoonDays) {
    // There is no lower bound, so overdue tasks count as well. With today the 10th and a window of
    // 3 days, a due date on the 13th counts and one on the 14th does not.
    return task.dueDate && *task.dueDate <= dueSoonHorizon(today, dueSoonDays);
}

bool startsToday(const TaskItem& task, const DayDate& today) {
    return task.startDate && *task.startDate == today;
}

} // namespace

bool isListEligible(const TaskItem& task, const TaskItem* parent) {
    if (task.isLogged || task.isTrashed || task.isTemplate || task.type == TaskType::header)
        return false;
    if (!task.parentId)
        return true;
    // A subtask is listed by itself only if it has a status flag or start date of its own; a due
    // date alone is not enough.
    if (!task.statusFlags().hasAnyStatusFlag() && !task.startDate)
        return false;
    // A null parent passes, so a caller that leaves it out gets subtasks of trashed or logged
    // tasks as well.
    return !(parent && (parent->isTrashed || parent->isLogged));
}

bool isInInbox(const TaskItem& task) {
    if (task.isInInbox)
        return true;
    // Without the flag, a task falls into the Inbox only when nothing else places it: no other
    // status, no container, no start date.
    return !task.statusFlags().hasNonInboxStatus() && !task.projectId && !task.areaId && !task.startDate;
}

bool isInToday(const TaskItem& task, const DayDate& today, qint64 dueSoonDays) {
    if (task.isInToday)
        return true;
    // The flag was tested first, so a completed task stays in Today if flagged, but not through
    // its dates.
    if (task.isCompleted)
        return false;
    return startsToday(task, today) || isDueSoon(task, today, dueSoonDays);
}

bool isTodayDueOnly(const TaskItem& task, const DayDate& today, qint64 dueSoonDays) {
    // Repeats the conditions of isInToday() with the flag and start day excluded, so the two must
    // be kept in step.
    return !task.isInToday && !task.isCompleted && !startsToday(task, today) &&
           isDueSoon(task, today, dueSoonDays);
}

bool isUpcoming(const TaskItem& task, const DayDate& today) {
    return !task.isTemplate && task.startDate && *task.startDate > today;
}

bool isAnytime(const TaskItem& task, const DayDate& today) {
    bool flagged = false;
    // An Inbox or Today flag already places the task, so being in a project does not also make it
    // Anytime; its own Anytime flag is needed.
    if (task.isInInbox || task.isInToday) {
        flagged = task.isAnytime;
    } else {
        flagged = task.isAnytime || (!task.isInSomedayMaybe && !task.isWaitingFor && !task.isDelegated &&
                                     (task.projectId || task.areaId) && !task.isCompleted);
    }
    // A future start date overrides even an explicit Anytime flag until that day comes.
    return flagged && (!task.startDate || *task.startDate <= today);
}

bool contains(const TaskItem& task, GtdList list, const TaskItem* parent, const DayDate& today,
              qint64 dueSoonDays) {
    if (!isListEligible(task, parent))
        return false;
    switch (list) {
    case GtdList::inbox:
        return isInInbox(task);
    case GtdList::today:
        return isInToday(task, today, dueSoonDays);
    case GtdList::upcoming:
        return isUpcoming(task, today);
    case GtdList::anytime:
        return isAnytime(task, today);
    case GtdList::someday:
        return task.isInSomedayMaybe;
    case GtdList::waitingFor:
        return task.isWaitingFor;
    case GtdList::delegated:
        return task.isDelegated;
    }
    return false;
}

quint32 listBits(const TaskItem& task, const TaskItem* parent, const DayDate& today, qint64 dueSoonDays) {
    if (!isListEligible(task, parent))
        return 0;
    quint32 bits = 0;
    // Each list is tested on its own, so several bits can be set. The tests must match those in
    // contains(), or the two would disagree about the same task.
    const auto put = [&](GtdList list, bool member) {
        if (member)
            bits |= bit(list);
    };
    put(GtdList::inbox, isInInbox(task));
    put(GtdList::today, isInToday(task, today, dueSoonDays));
    put(GtdList::upcoming, isUpcoming(task, today));
    put(GtdList::anytime, isAnytime(task, today));
    put(GtdList::someday, task.isInSomedayMaybe);
    put(GtdList::waitingFor, task.isWaitingFor);
    put(GtdList::delegated, task.isDelegated);
    return bits;
}

QSet<GtdList> lists(const TaskItem& task, const TaskItem* parent, const DayDate& today, qint64 dueSoonDays) {
    const quint32 bits = listBits(task, parent, today, dueSoonDays);
    QSet<GtdList> result;
    for (const GtdList list : allGtdLists) {
        if (bits & bit(list))
            result.insert(list);
    }
    return result;
}

RingState ringState(const TaskItem& task, const DayDate& today, qint64 dueSoonDays) {
    if (task.isCompleted)
        return RingState::done;
    if (!task.dueDate)
        return RingState::plain;
    // Overdue must be tested before due soon, because isDueSoon() is also true for past dates.
    // Completion comes before both, so a finished task does not show as overdue.
    if (*task.dueDate < today)
        return RingState::overdue;
    return isDueSoon(task, today, dueSoonDays) ? RingState::dueSoon : RingState::plain;
}

} // namespace vorlenk::ListMembership
