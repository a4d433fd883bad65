/*
 * Turns a request to complete one task into an answer instead of an exception: the row as passed
 * in settles the two early answers, and otherwise one SetCompleted edit goes to the handler.
 */
#include "VorlenkCore/Mutations/CompleteTaskOutcome.h"

#include "Platform/Log/LogCategories.h"

#include <exception>

namespace vorlenk {

CompleteTaskOutcome completeForAutomation(MutationHandling& handler, const std::optional<TaskItem>& task,
                                          const std::optional<QString>& actionName) {
    if (!task)
        return CompleteTaskOutcome::notFound;
    if (task->isCompleted)
        return CompleteTaskOutcome::alreadyCompleted;
    try {
        handler.apply(Mutation::SetCompleted{{task->id}, true}, actionName);
        return CompleteTaskOutcome::completed;
    } catch (const std::exception& error) {
        // Only exceptions derived from std::exception end up as failed; others pass on to the
        // caller.
        qCWarning(lcActions).noquote() << "Completing" << task->id.rawValue << "failed:" << error.what();
        return CompleteTaskOutcome::failed;
    }
}

} // namespace vorlenk
