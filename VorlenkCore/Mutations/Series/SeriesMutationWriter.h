#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"

// The series cases of the apply dispatch.
namespace vorlenk::MutationWriter {

// The carried fields go into the occurrence's series template only; occurrences written later copy
// them. Throws MutationError missingTask when the occurrence has no live series template.
ChangeSet write(const Mutation::ApplyToFuture& mutation, const WriteContext& context);

} // namespace vorlenk::MutationWriter
