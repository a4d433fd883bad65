#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"

// The area cases of the apply dispatch that are more than one row's edit.
namespace vorlenk::MutationWriter {

// A new area row in sync state "new", ranked after the last normal area unless it brings an order; a rank
// another area holds is replaced. An id that already has a row, tombstones included, is refused.
ChangeSet write(const Mutation::CreateArea& mutation, const WriteContext& context);
// The area's own tasks are deleted or released (open ones to the Inbox); its projects' tasks deleted or
// kept in their projects without the area; its projects deleted or taken out of the area; then the area
// row goes. Tasks of the area first, then project tasks, projects, and the area last.
ChangeSet write(const Mutation::DeleteArea& mutation, const WriteContext& context);
// Moves the areas, each once at its first place in the list, to the position among the normal areas.
ChangeSet write(const Mutation::ReorderAreas& mutation, const WriteContext& context);

} // namespace vorlenk::MutationWriter
