/*
 * Decides from a task's flags, dates and parent which GTD lists it belongs to. lists() first turns
 * away tasks that are not eligible, then runs each list's test independently, so one task can be
 * in several lists. Most of the single tests do not check eligibility themselves, so a caller
 * using them directly has to do that first.
 */
#include "VorlenkCore/Lists/ListMembership.h"

#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk::ListMembership {

namespace {

// Today plus the window is computed only once the due date decides.
bool isDueSoon(const TaskItem& task, const DayDate& today, qint64 dueSoonDays) {
    // The last day counts: with today the 10th and a window of 3, a task due on the 13th is due
    // soon and one due on the 14th is not. Overdue tasks pass as well.
    return task.dueDate && *task.dueDate <= today.addingDays(dueSoonDays);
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
    // A subtask needs a status or a start date of its own to be listed apart from its parent.
    if (!task.statusFlags().hasAnyStatusFlag() && !task.startDate)
        return false;
    // An absent parent does not exclude the subtask.
    return !(parent && (parent->isTrashed || parent->isLogged));
}

bool isInInbox(const TaskItem& task) {
    if (task.isInInbox)
        return true;
    // Without the flag, a task is in the Inbox only while nothing has placed it elsewhere.
    return !task.statusFlags().hasNonInboxStatus() && !task.projectId && !task.areaId && !task.startDate;
}

bool isInToday(const TaskItem& task, const DayDate& today, qint64 dueSoonDays) {
    // The explicit flag wins even for a completed task; completion only stops the date rules
    // below.
    if (task.isInToday)
        return true;
    if (task.isCompleted)
        return false;
    return startsToday(task, today) || isDueSoon(task, today, dueSoonDays);
}

bool isTodayDueOnly(const TaskItem& task, const DayDate& today, qint64 dueSoonDays) {
    return !task.isInToday && !task.isCompleted && !startsToday(task, today) &&
           isDueSoon(task, today, dueSoonDays);
}

bool isUpcoming(const TaskItem& task, const DayDate& today) {
    return !task.isTemplate && task.startDate && *task.startDate > today;
}

bool isAnytime(const TaskItem& task, const DayDate& today) {
    bool flagged = false;
    if (task.isInInbox || task.isInToday) {
        flagged = task.isAnytime;
    } else {
        // Outside Inbox and Today, an open task in a project or area counts as Anytime without the
        // flag, unless another status claims it.
        flagged = task.isAnytime || (!task.isInSomedayMaybe && !task.isWaitingFor && !task.isDelegated &&
                                     (task.projectId || task.areaId) && !task.isCompleted);
    }
    // A start after today keeps even a flagged task out.
    return flagged && (!task.startDate || *task.startDate <= today);
}

QSet<GtdList> lists(const TaskItem& task, const TaskItem* parent, const DayDate& today, qint64 dueSoonDays) {
    QSet<GtdList> result;
    if (!isListEligible(task, parent))
        return result;
    if (isInInbox(task))
        result.insert(GtdList::inbox);
    if (isInToday(task, today, dueSoonDays))
        result.insert(GtdList::today);
    if (isUpcoming(task, today))
        result.insert(GtdList::upcoming);
    if (isAnytime(task, today))
        result.insert(GtdList::anytime);
    if (task.isInSomedayMaybe)
        result.insert(GtdList::someday);
    if (task.isWaitingFor)
        result.insert(GtdList::waitingFor);
    if (task.isDelegated)
        result.insert(GtdList::delegated);
    return result;
}

bool contains(const TaskItem& task, GtdList list, const TaskItem* parent, const DayDate& today,
              qint64 dueSoonDays) {
    return lists(task, parent, today, dueSoonDays).contains(list);
}

} // namespace vorlenk::ListMembership
