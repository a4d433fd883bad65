#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"
#include "VorlenkCore/Ranks/RankSlot.h"

#include <optional>

namespace vorlenk::MutationWriter {

// Writes a new task row in sync state "new": updatedAt becomes now, and the order is the slot's gap when
// a slot is given, the task's own order otherwise, or the end of its parent's children (of the top level
// without a parent); an order another row holds is replaced by a free one. An id that already has a row,
// deletion tombstones included, is refused and that row left untouched.
ChangeSet createTask(const TaskItem& task, const std::optional<RankSlot<ID<TaskItem>>>& at,
                     const WriteContext& context);

ChangeSet write(const Mutation::CreateTask& mutation, const WriteContext& context);

} // namespace vorlenk::MutationWriter
