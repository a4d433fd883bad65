#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/WriteContext.h"

#include <optional>
#include <vector>

namespace vorlenk::MutationWriter {

// Undo and redo: make each stored row match its snapshot. A live snapshot is written back with its model
// unchanged and the sync columns of the stored row (fresh "new" ones when none is stored), modified now,
// "updated" unless "new"; a snapshot without a row, or with a tombstone, deletes the row as the kind's
// delete does. One before and one after entry per snapshot, in input order.
ChangeSet restoreTasks(const std::vector<TaskSnapshot>& snapshots, const WriteContext& context);
ChangeSet restoreTags(const std::vector<TagSnapshot>& snapshots, const WriteContext& context);
ChangeSet restoreProjects(const std::vector<ProjectSnapshot>& snapshots, const WriteContext& context);
ChangeSet restoreAreas(const std::vector<AreaSnapshot>& snapshots, const WriteContext& context);
// A reminder whose task is not stored is skipped: nothing is written, before and after are equal.
ChangeSet restoreReminders(const std::vector<ReminderSnapshot>& snapshots, const WriteContext& context);
ChangeSet restoreCollections(const std::vector<CollectionSnapshot>& snapshots, const WriteContext& context);
ChangeSet restorePlans(const std::vector<PlanSnapshot>& snapshots, const WriteContext& context);

// All seven kinds in the order tasks, tags, projects, areas, reminders, collections, plans.
ChangeSet restore(const Mutation::Restore& restore, const WriteContext& context);

// Keeps a series template's rule bookkeeping when an older copy of it is written back: the stored row's
// acknowledged revision and pending-create mark are kept, and the revision rises by one when the rule
// changed (ignoring how far occurrences were written); it never drops below the acknowledged one unless
// a create is pending.
void carryRuleRevision(TaskItem& restored, const std::optional<TaskItem>& stored);

} // namespace vorlenk::MutationWriter
