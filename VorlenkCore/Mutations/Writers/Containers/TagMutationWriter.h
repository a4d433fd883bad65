#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"

// The tag cases of the apply dispatch. A tombstone counts as a missing tag everywhere.
namespace vorlenk::MutationWriter {

// A name a live tag already has (ASCII letter case ignored) writes nothing; an id that already has a
// row is refused with duplicateTag.
ChangeSet write(const Mutation::CreateTag& mutation, const WriteContext& context);
// The name trimmed; an empty one writes nothing, another live tag's name is refused.
ChangeSet write(const Mutation::RenameTag& mutation, const WriteContext& context);
ChangeSet write(const Mutation::SetTagColor& mutation, const WriteContext& context);
// One or two of a–z and 0–9; absent or empty clears.
ChangeSet write(const Mutation::SetTagShortcut& mutation, const WriteContext& context);
// Never under itself or one of its descendants, mirror placements included.
ChangeSet write(const Mutation::SetTagParent& mutation, const WriteContext& context);
// Untags the tasks and makes the child tags roots, both without marking them for sync; a missing tag
// writes nothing.
ChangeSet write(const Mutation::DeleteTag& mutation, const WriteContext& context);

} // namespace vorlenk::MutationWriter
