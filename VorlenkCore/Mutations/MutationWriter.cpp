#include "VorlenkCore/Mutations/MutationWriter.h"

#include "VorlenkCore/Database/Rows/ReminderRow.h"
#include "VorlenkCore/Database/Writers/ReminderWriter.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Mutations/Writers/Restore/RestoreWriter.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskRowWriters.h"

// The per-case writers of tasks and projects, each family in its own file.
#include "VorlenkCore/Mutations/Series/SeriesMutationWriter.h"
#include "VorlenkCore/Mutations/Writers/Containers/AreaMutationWriter.h"
#include "VorlenkCore/Mutations/Writers/Containers/CollectionWriter.h"
#include "VorlenkCore/Mutations/Writers/Containers/ContainerMoveWriter.h"
#include "VorlenkCore/Mutations/Writers/Containers/PlanWriter.h"
#include "VorlenkCore/Mutations/Writers/Containers/ProjectRowChanges.h"
#include "VorlenkCore/Mutations/Writers/Containers/ProjectWriter.h"
#include "VorlenkCore/Mutations/Writers/Containers/TagMutationWriter.h"
#include "VorlenkCore/Mutations/Writers/Restore/TrashRestoreWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/CompletionSeriesFollowThrough.h"
#include "VorlenkCore/Mutations/Writers/Tasks/ConversionWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/FollowUpWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/ReminderMutationWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskCompletionWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskCreationWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskDeletionWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskPlacementWriter.h"

namespace vorlenk::MutationWriter {

// The cases whose writers are the row modification procedure with a fixed change, and restore.
ChangeSet write(const Mutation::SetFlagged& m, const WriteContext& c) {
    return setFlagged(m.ids, m.flagged, c);
}
ChangeSet write(const Mutation::RenameTask& m, const WriteContext& c) {
    return renameTask({m.id}, m.title, c);
}
ChangeSet write(const Mutation::SetNotes& m, const WriteContext& c) {
    return setNotes({m.id}, m.notes, c);
}
ChangeSet write(const Mutation::SetDates& m, const WriteContext& c) {
    return setDates(m.ids, m.start, m.due, c);
}
ChangeSet write(const Mutation::SetTags& m, const WriteContext& c) {
    return setTags(m.ids, m.tagIds, c);
}
ChangeSet write(const Mutation::MoveToStatusGroup& m, const WriteContext& c) {
    return moveToStatusGroup(m.ids, m.group, c);
}
ChangeSet write(const Mutation::DeferToUpcomingGroup& m, const WriteContext& c) {
    return deferToUpcomingGroup(m.ids, m.day, c);
}
ChangeSet write(const Mutation::UpdateProject& m, const WriteContext& c) {
    return modifyProjects({m.id}, c, [&](Project& project) { m.patch.apply(project); });
}
ChangeSet write(const Mutation::UpdateReminder& m, const WriteContext& c) {
    return modifyReminders({m.id}, c, [&](Reminder& reminder) {
        reminder.scheduledAt = m.at;
        reminder.message = m.message;
    });
}
ChangeSet write(const Mutation::RemoveReminder& m, const WriteContext& c) {
    const Synced<Reminder> stored = requireLive(c.db, m.id);
    ChangeSet result = ChangeSet::reminders({{m.id, stored}}, {ReminderWriter::remove(c.db, m.id, c.now)});
    return result;
}
ChangeSet write(const Mutation::Restore& m, const WriteContext& c) {
    return restore(m, c);
}

namespace {

// Templates, so that a case without a writer overload is detected where the dispatch is instantiated.
template <class Case, class Context>
concept Routed = requires(const Case& payload, const Context& context) {
    { write(payload, context) } -> std::same_as<ChangeSet>;
};

template <class Context> ChangeSet dispatch(const Mutation& mutation, const Context& context) {
    return std::visit(
        [&](const auto& payload) -> ChangeSet {
            using Case = std::decay_t<decltype(payload)>;
            if constexpr (Routed<Case, Context>)
                return write(payload, context);
            else
                throw MutationError(MutationError::UnsupportedMutation{mutation.caseName()});
        },
        mutation.value);
}

template <class Context, size_t... I> constexpr auto routedTable(std::index_sequence<I...>) {
    return std::array<bool, sizeof...(I)>{Routed<std::variant_alternative_t<I, Mutation::Value>, Context>...};
}

} // namespace

ChangeSet apply(const Mutation& mutation, const WriteContext& context) {
    return dispatch(mutation, context);
}

bool isRouted(int caseNumber) {
    static constexpr auto table = routedTable<WriteContext>(std::make_index_sequence<Mutation::caseCount>());
    return caseNumber >= 0 && caseNumber < Mutation::caseCount && table[size_t(caseNumber)];
}

} // namespace vorlenk::MutationWriter
