#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"

#include <optional>

// The plan cases of the apply dispatch. At most one visible plan is active after creating an active plan
// and after every setActivePlan. A tombstone counts as a missing plan everywhere.
namespace vorlenk::MutationWriter {

// A trimmed name that is not empty, the glyph when set, the options merged into the stored ones.
void applyPlanPatch(const PlanPatch& patch, Plan& plan);
// Clears the active flag of every other visible plan that has it.
ChangeSet deactivatePlans(const std::optional<ID<Plan>>& except, const WriteContext& context);

// A new row in sync state "new" after the visible plans; an id that already has a row is refused.
ChangeSet write(const Mutation::CreatePlan& mutation, const WriteContext& context);
// A patch that changes nothing writes nothing.
ChangeSet write(const Mutation::UpdatePlan& mutation, const WriteContext& context);
// A missing plan writes nothing.
ChangeSet write(const Mutation::DeletePlan& mutation, const WriteContext& context);
ChangeSet write(const Mutation::SetActivePlan& mutation, const WriteContext& context);
// Appends the entries the plan does not list yet, each once; nothing new writes nothing.
ChangeSet write(const Mutation::AddToPlan& mutation, const WriteContext& context);
// Removes every occurrence of the listed entries; none listed writes nothing.
ChangeSet write(const Mutation::RemoveFromPlan& mutation, const WriteContext& context);
ChangeSet write(const Mutation::ClearPlan& mutation, const WriteContext& context);

} // namespace vorlenk::MutationWriter
