#pragma once

#include "VorlenkCore/Mutations/MutationHandling.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QString>
#include <optional>

namespace vorlenk {

// The answer to completing one task for automation (intents, widget check-offs). `failed` is kept apart
// from `notFound`: a request whose completion failed for a passing reason (a busy database, a resync)
// must be tried again, not thrown away as if its task were gone.
enum class CompleteTaskOutcome { completed, alreadyCompleted, notFound, failed };

// Completes `task` (as the caller found it in the current snapshot; none when it has no such task)
// through the handler, under the action name.
CompleteTaskOutcome completeForAutomation(MutationHandling& handler, const std::optional<TaskItem>& task,
                                          const std::optional<QString>& actionName);

} // namespace vorlenk
