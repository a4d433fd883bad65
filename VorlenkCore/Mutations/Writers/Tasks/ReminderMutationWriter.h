#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"

namespace vorlenk::MutationWriter {

// A new reminder row in sync state "new" on a live task that is neither a header nor a series template
// (missingTask, reminderNotAllowed otherwise). An id that already has a row, tombstones included, is
// refused.
ChangeSet addReminder(const Reminder& reminder, const WriteContext& context);

ChangeSet write(const Mutation::AddReminder& mutation, const WriteContext& context);
// A reminder already sent writes nothing.
ChangeSet write(const Mutation::MarkReminderSent& mutation, const WriteContext& context);

} // namespace vorlenk::MutationWriter
