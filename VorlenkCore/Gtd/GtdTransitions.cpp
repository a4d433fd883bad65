/*
 * Works out the field changes for moving, deferring, filing and creating tasks. The rules return
 * patches holding just the fields to change, which lets callers merge or inspect them before
 * applying; applyingStatus() is the one function here that applies a patch, and it does so to a
 * copy. A new rule should leave fields it has no opinion on unset.
 */
#include "VorlenkCore/Gtd/GtdTransitions.h"

#include "VorlenkCore/Records/TaskItem.h"

#include <QHashFunctions>

namespace vorlenk {

namespace GtdTransitions {

size_t qHash(const ViewContext& context, size_t seed) {
    seed =
        qHashMulti(seed, context.activeList.has_value(), context.activeList ? int(*context.activeList) : -1);
    seed = qHashMulti(seed, context.selectedProjectId.has_value(),
                      context.selectedProjectId ? context.selectedProjectId->rawValue : IdText());
    return qHashMulti(seed, context.selectedAreaId.has_value(),
                      context.selectedAreaId ? context.selectedAreaId->rawValue : IdText());
}

TaskPatch applyStatus(GtdStatus status, const std::optional<DayDate>& currentStartDate,
                      const DayDate& today) {
    TaskPatch patch = TaskPatch::fromFlags(GtdStatusFlags::only(status));
    switch (status) {
    case GtdStatus::inbox:
        patch.projectId = FieldChange<ID<Project>>::set(std::nullopt);
        patch.areaId = FieldChange<ID<Area>>::set(std::nullopt);
        break;
    case GtdStatus::today:
    case GtdStatus::anytime:
        // With a future start date the task would still be listed in Upcoming, and
        // ListMembership::isAnytime() would refuse it despite its flag. A start date of today or
        // earlier does no harm and stays.
        if (currentStartDate && *currentStartDate > today)
            patch.startDate = FieldChange<DayDate>::set(std::nullopt);
        break;
    case GtdStatus::somedayMaybe:
    case GtdStatus::waitingFor:
    case GtdStatus::delegated:
        break;
    }
    return patch;
}

TaskPatch applyDeferDate(const std::optional<DayDate>& startDate, const DayDate& today) {
    TaskPatch patch;
    patch.startDate = FieldChange<DayDate>::set(startDate);
    // Clearing the date, or setting today or a past day, leaves the Today flag as it was.
    if (startDate && *startDate > today)
        patch.isInToday = false;
    return patch;
}

GtdStatus statusForView(const ViewContext& context) {
    // Upcoming names no status: the view's container decides, as without a list.
    if (context.activeList) {
        if (const std::optional<GtdStatus> status = statusOf(*context.activeList))
            return *status;
    }
    // Reached without a list, or with one that has no status.
    return context.selectedProjectId || context.selectedAreaId ? GtdStatus::anytime : GtdStatus::inbox;
}

TaskPatch applyContainerAssignment(const GtdStatusFlags& currentFlags) {
    TaskPatch patch;
    patch.isInInbox = false;
    // A task in Waiting For keeps just that status when filed, while one with only the Inbox flag,
    // or no flag, would have no status left and so gets Anytime.
    if (!currentFlags.hasNonInboxStatus())
        patch.isAnytime = true;
    return patch;
}

} // namespace GtdTransitions

TaskItem applyingStatus(const TaskItem& task, GtdStatus status, const DayDate& today) {
    TaskItem moved = task;
    GtdTransitions::applyStatus(status, task.startDate, today).apply(moved);
    return moved;
}

} // namespace vorlenk
