#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"

// The collection cases of the apply dispatch.
namespace vorlenk::MutationWriter {

// A trimmed name that is not empty, the icon when set, the match logic when given, the rules' document
// when rules are given.
void applyCollectionPatch(const CollectionPatch& patch, TaskCollection& collection);

// A new row in sync state "new", after the visible collections unless it brings a sort order. An id
// that already has a row, tombstones included, is refused.
ChangeSet write(const Mutation::CreateCollection& mutation, const WriteContext& context);
// A patch that changes nothing writes nothing. A patch with rules is refused while the stored rules are
// a document this client cannot read.
ChangeSet write(const Mutation::UpdateCollection& mutation, const WriteContext& context);
// A missing collection writes nothing.
ChangeSet write(const Mutation::DeleteCollection& mutation, const WriteContext& context);
// The listed visible collections first (each once), then the others in display order; every visible
// collection is renumbered from 0.
ChangeSet write(const Mutation::ReorderCollections& mutation, const WriteContext& context);

} // namespace vorlenk::MutationWriter
