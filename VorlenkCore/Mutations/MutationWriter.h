#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"

namespace vorlenk::MutationWriter {

// The apply dispatch: hands one mutation to the writer of its case inside the caller's open write
// transaction and returns that writer's change set unchanged. Throws MutationError (a refusal),
// RankError or DatabaseError; the caller rolls the transaction back. A case whose writer is not part of
// the build fails with MutationError::UnsupportedMutation before anything is written.
//
// Adding a case: declare, in a header under Writers/ named in MutationWriter.cpp,
//     ChangeSet write(const Mutation::<Case>& mutation, const WriteContext& context);
// in this namespace and define it; the dispatch picks it up.
ChangeSet apply(const Mutation& mutation, const WriteContext& context);

// Whether the case number has a writer in this build.
bool isRouted(int caseNumber);

} // namespace vorlenk::MutationWriter
