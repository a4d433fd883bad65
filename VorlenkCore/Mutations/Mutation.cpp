/*
 * Holds what Mutation's variant can't tell by itself: the case names, which cases assign ranks,
 * and the hash. Names and rank flags sit in arrays indexed by the case number, which is the
 * position in Mutation::Value. The names are kept in that order by hand, while the rank flags find
 * their positions from the types at compile time.
 */
#include "VorlenkCore/Mutations/Mutation.h"

#include <array>

namespace vorlenk {

namespace {

// Must follow the order of Mutation::Value: entry 3, "setFlagged", belongs to SetFlagged. Two
// swapped names still compile.
constexpr std::array<const char*, Mutation::caseCount> caseNames{
    "createTask",
    "setCompleted",
    "setCompletion",
    "setFlagged",
    "setOptions",
    "renameTask",
    "setNotes",
    "setDates",
    "setTags",
    "createTag",
    "renameTag",
    "setTagColor",
    "setTagShortcut",
    "setTagParent",
    "deleteTag",
    "nestTasks",
    "detachTasks",
    "reorderTasks",
    "assignToProject",
    "assignToArea",
    "deleteTasks",
    "setStatus",
    "moveToStatusGroup",
    "deferToUpcomingGroup",
    "makeRepeat",
    "editRule",
    "stopSeries",
    "resumeSeries",
    "deleteSeries",
    "undoMakeRepeat",
    "trashTasks",
    "trashProject",
    "restoreFromTrash",
    "deleteTasksPermanently",
    "deleteProjectPermanently",
    "sweepToLogbook",
    "restoreFromLogbook",
    "createProject",
    "updateProject",
    "completeProject",
    "reopenProject",
    "deleteProject",
    "reorderProjects",
    "moveProjects",
    "createArea",
    "renameArea",
    "setAreaCue",
    "deleteArea",
    "reorderAreas",
    "addReminder",
    "updateReminder",
    "removeReminder",
    "markReminderSent",
    "createCollection",
    "updateCollection",
    "deleteCollection",
    "reorderCollections",
    "createPlan",
    "updatePlan",
    "deletePlan",
    "setActivePlan",
    "addToPlan",
    "removeFromPlan",
    "clearPlan",
    "promoteTask",
    "demoteProject",
    "restore",
    "skipSlot",
    "restoreSlot",
    "materialiseEarly",
    "shiftSchedule",
    "applyToFuture",
};

// Compares Case with each alternative of the variant and keeps the matching position, so
// SetCompletion gives 2. A type outside the variant gives -1, which rankCases turns into an index
// far out of range, and the constexpr table then fails to compile.
template <class Case> constexpr int caseIndex() {
    return []<size_t... I>(std::index_sequence<I...>) {
        int index = -1;
        ((std::is_same_v<std::variant_alternative_t<I, Mutation::Value>, Case> ? (index = int(I)) : 0), ...);
        return index;
    }
    (std::make_index_sequence<Mutation::caseCount>());
}

template <class... Cases> constexpr std::array<bool, Mutation::caseCount> rankCases() {
    std::array<bool, Mutation::caseCount> table{};
    ((table[size_t(caseIndex<Cases>())] = true), ...);
    return table;
}

// A case not listed here counts as assigning no ranks, so a new case that does must be added or
// the freeze won't refuse it.
constexpr auto ranking =
    rankCases<Mutation::CreateTask, Mutation::NestTasks, Mutation::DetachTasks, Mutation::ReorderTasks,
              Mutation::MakeRepeat, Mutation::EditRule, Mutation::ResumeSeries, Mutation::CreateProject,
              Mutation::ReorderProjects, Mutation::CreateArea, Mutation::ReorderAreas, Mutation::PromoteTask,
              Mutation::DemoteProject, Mutation::RestoreSlot, Mutation::MaterialiseEarly,
              Mutation::ShiftSchedule>();

} // namespace

QString Mutation::caseNameOf(int caseNumber) {
    if (caseNumber < 0 || caseNumber >= caseCount)
        return {};
    return QString::fromLatin1(caseNames[size_t(caseNumber)]);
}

bool Mutation::generatesRanks() const {
    return ranking[value.index()];
}

// Each check below adds an id member only if the payload has one by that name. Other fields are
// left out, so setting and clearing a flag on the same tasks hash alike; == tells them apart.
size_t qHash(const Mutation& mutation, size_t seed) {
    seed = qHashMulti(seed, mutation.caseNumber());
    return std::visit(
        [seed](const auto& payload) {
            size_t hash = seed;
            if constexpr (requires { payload.id.rawValue; })
                hash = qHashMulti(hash, payload.id.rawValue);
            // front() is only named in the requires expression, never called, so an empty list is
            // fine.
            if constexpr (requires { payload.ids.front().rawValue; }) {
                for (const auto& id : payload.ids)
                    hash = qHashMulti(hash, id.rawValue);
            }
            if constexpr (requires { payload.templateId.rawValue; })
                hash = qHashMulti(hash, payload.templateId.rawValue);
            if constexpr (requires { payload.occurrence.rawValue; })
                hash = qHashMulti(hash, payload.occurrence.rawValue);
            return hash;
        },
        mutation.value);
}

} // namespace vorlenk
