/*
 * Picks the text for a failed command from the most specific source to the most general. A
 * MutationError is matched by its case, and nesting, conversion and repeat refusals go to a helper
 * that maps the reason to a localized sentence. Its other cases use the error's own description,
 * and exceptions of another type their what() text.
 */
#include "VorlenkUI/Commands/UserMessage.h"

#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

// Dropping onto a subtask and dropping a task that has children share one sentence, because either
// would create a third level.
QString nestingMessage(NestingRefusal refusal) {
    switch (refusal) {
    case NestingRefusal::targetIsSubtask:
    case NestingRefusal::payloadHasChildren:
        return uiText("error.nesting.depth", "Subtasks can't have subtasks");
    case NestingRefusal::targetIsHeader:
    case NestingRefusal::payloadIsHeader:
        return uiText("error.nesting.header", "Headers can't be nested");
    case NestingRefusal::targetIsCompleted:
        return uiText("error.nesting.completed", "Completed tasks can't take subtasks");
    case NestingRefusal::targetIsSelf:
        return uiText("error.nesting.self", "A task can't be its own subtask");
    case NestingRefusal::targetIsRecurring:
        return uiText("error.nesting.recurringTarget", "Recurring tasks can't have subtasks");
    case NestingRefusal::payloadIsTemplate:
        return uiText("error.nesting.recurring", "Recurring tasks can't be subtasks");
    }
    // Reached only by a value that no case above names.
    return {};
}

QString conversionMessage(ConversionRefusal refusal) {
    switch (refusal) {
    case ConversionRefusal::missing:
        return uiText("error.conversion.missing", "That row no longer exists");
    case ConversionRefusal::multiple:
        return uiText("error.conversion.multiple", "Convert one row at a time");
    case ConversionRefusal::header:
        return uiText("error.conversion.header", "Headers can't be converted");
    case ConversionRefusal::recurring:
        return uiText("error.conversion.recurring", "Recurring tasks can't be converted");
    case ConversionRefusal::inactive:
        return uiText("error.conversion.inactive", "Completed, logged and trashed rows can't be converted");
    }
    // A refusal without a sentence above still gets words from its general description.
    return description(refusal);
}

// Covers only some refusals; for the others the empty result tells userMessage to fall back to the
// error's description.
QString repeatMessage(RecurrenceRefusal refusal) {
    switch (refusal) {
    case RecurrenceRefusal::isSubtask:
        return uiText("error.repeat.subtask", "Subtasks can't repeat");
    case RecurrenceRefusal::hasSubtasks:
        return uiText("error.repeat.hasSubtasks", "Tasks with subtasks can't repeat");
    case RecurrenceRefusal::isHeader:
        return uiText("error.repeat.header", "Headers can't repeat");
    case RecurrenceRefusal::isCompleted:
        return uiText("error.repeat.completed", "Completed tasks can't repeat");
    default:
        return {};
    }
}

} // namespace

QString userMessage(const std::exception& error) {
    // The pointer form of the cast gives null for other exception types instead of throwing, so
    // they fall through to what().
    if (const auto* refusal = dynamic_cast<const MutationError*>(&error)) {
        if (const auto* nesting = std::get_if<MutationError::InvalidNesting>(&refusal->errorCase()))
            return nestingMessage(nesting->refusal);
        if (const auto* conversion = std::get_if<MutationError::ConversionRefused>(&refusal->errorCase()))
            return conversionMessage(conversion->refusal);
        if (const auto* repeat = std::get_if<MutationError::RecurrenceNotAllowed>(&refusal->errorCase())) {
            const QString text = repeatMessage(repeat->refusal);
            // Empty means the refusal has no sentence of its own, so control goes on to the
            // description below.
            if (!text.isEmpty())
                return text;
        }
        return refusal->description();
    }
    return QString::fromUtf8(error.what());
}

} // namespace vorlenk
