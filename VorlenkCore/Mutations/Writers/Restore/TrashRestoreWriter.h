#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"

namespace vorlenk::MutationWriter {

// Takes the selected projects and tasks out of the trash with what went there in the same action. A
// task whose parent or project stays behind (or whose parent is gone) is freed of it and, unless logged,
// goes to the Inbox keeping its area. Mirroring parents follow; restored series write their occurrences.
ChangeSet write(const Mutation::RestoreFromTrash& mutation, const WriteContext& context);

} // namespace vorlenk::MutationWriter
