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
// A reminder whose task is not stored is skipped: nothing is written, before and after are equal.

// All kinds in the order tasks, tags, projects, areas, reminders, collections, plans, attachment rows;
// rows that deleting a task took along are reported last.
ChangeSet restore(const Mutation::Restore& restore, const WriteContext& context);

// Keeps a series template's rule bookkeeping when an older copy of it is written back: the stored row's
// acknowledged revision and pending-create mark are kept, and the revision rises by one when the rule
// changed (ignoring how far occurrences were written); it never drops below the acknowledged one unless
// a create is pending.
void carryRuleRevision(TaskItem& restored, const std::optional<TaskItem>& stored);

} // namespace vorlenk::MutationWriter
