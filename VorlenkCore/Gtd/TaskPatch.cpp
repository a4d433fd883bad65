/*
 * Builds a patch from a full set of status flags, applies it to a task and hashes it. Throughout,
 * an unset member means "leave as it is", which is different from a flag set to false or a date or
 * container set to nothing.
 */
#include "VorlenkCore/Gtd/TaskPatch.h"

#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk {

namespace {

void applyFlag(const std::optional<bool>& member, bool& flag) {
    if (member)
        flag = *member;
}

size_t hashFlag(size_t seed, const std::optional<bool>& flag) {
    // Presence is hashed beside the value, since an unset flag and one set to false both yield
    // false from value_or.
    return qHashMulti(seed, flag.has_value(), flag.value_or(false));
}

} // namespace

// False flags are defined too, so applying the patch clears every status the value does not name.
TaskPatch TaskPatch::fromFlags(const GtdStatusFlags& flags) {
    TaskPatch patch;
    patch.isInInbox = flags.isInInbox;
    patch.isInToday = flags.isInToday;
    patch.isAnytime = flags.isAnytime;
    patch.isInSomedayMaybe = flags.isInSomedayMaybe;
    patch.isWaitingFor = flags.isWaitingFor;
    patch.isDelegated = flags.isDelegated;
    return patch;
}

void TaskPatch::apply(TaskItem& task) const {
    applyFlag(isInInbox, task.isInInbox);
    applyFlag(isInToday, task.isInToday);
    applyFlag(isAnytime, task.isAnytime);
    applyFlag(isInSomedayMaybe, task.isInSomedayMaybe);
    applyFlag(isWaitingFor, task.isWaitingFor);
    applyFlag(isDelegated, task.isDelegated);
    startDate.apply(task.startDate);
    projectId.apply(task.projectId);
    areaId.apply(task.areaId);
    parentId.apply(task.parentId);
}

size_t qHash(const TaskPatch& patch, size_t seed) {
    // Each result seeds the next, so the same value in two different flags does not simply cancel
    // out.
    for (const auto* flag : {&patch.isInInbox, &patch.isInToday, &patch.isAnytime, &patch.isInSomedayMaybe,
                             &patch.isWaitingFor, &patch.isDelegated})
        seed = hashFlag(seed, *flag);
    seed = qHash(patch.startDate, seed);
    seed = qHash(patch.projectId, seed);
    seed = qHash(patch.areaId, seed);
    return qHash(patch.parentId, seed);
}

} // namespace vorlenk
