#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"

// The series cases of the apply dispatch, and the series steps that task completion and restore run.
namespace vorlenk::MutationWriter {

// The carried fields go into the occurrence's series template only; occurrences written later copy
// them. Throws MutationError missingTask when the occurrence has no live series template.
ChangeSet write(const Mutation::ApplyToFuture& mutation, const WriteContext& context);

// Gives the completion and restore writers the series advance, rewind and materialisation. Runs by
// itself once the dispatch is linked; calling it again changes nothing.
void installSeriesWriters();

} // namespace vorlenk::MutationWriter
