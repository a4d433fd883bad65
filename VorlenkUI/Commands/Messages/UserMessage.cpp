#include "VorlenkUI/Commands/Messages/UserMessage.h"

#include "Platform/Keychain/SecretStoreError.h"
#include "VorlenkCore/API/Auth/KeychainError.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkUI/Commands/Messages/AttachmentRejectionMessage.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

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
    return {};
}

QString conversionMessage(ConversionRefusal refusal) {
    switch (refusal) {
    case ConversionRefusal::missing:
        return uiText("error.conversion.missing", "That item no longer exists.");
    case ConversionRefusal::multiple:
        return uiText("error.conversion.multiple", "Convert one task at a time.");
    case ConversionRefusal::header:
        return uiText("error.conversion.header", "Headers are section labels and cannot become projects.");
    case ConversionRefusal::recurring:
        return uiText("error.conversion.recurring",
                      "Recurring tasks can't be converted. Remove the repeat first.");
    case ConversionRefusal::inactive:
        return uiText("error.conversion.inactive", "Only active tasks and projects can be converted.");
    }
    return description(refusal);
}

QString repeatMessage(RecurrenceRefusal refusal) {
    switch (refusal) {
    case RecurrenceRefusal::isSubtask:
        return uiText("error.repeat.subtask", "A subtask can't repeat \u2014 move it to the top level first");
    case RecurrenceRefusal::hasSubtasks:
        return uiText("error.repeat.parent", "A task with subtasks can't repeat");
    case RecurrenceRefusal::isHeader:
        return uiText("error.repeat.header", "Headers can't repeat");
    case RecurrenceRefusal::isCompleted:
        return uiText("error.repeat.completed", "Completed tasks can't repeat");
    case RecurrenceRefusal::isTrashed:
        return uiText("error.repeat.trashed", "Tasks in the Trash can't repeat");
    case RecurrenceRefusal::slotHasRow:
        return uiText("error.repeat.slotTaken", "That date already has an occurrence");
    case RecurrenceRefusal::notAFixedSeries:
        return uiText("error.repeat.notFixed", "Only a repeat on a schedule can do that");
    case RecurrenceRefusal::notASlot:
        return uiText("error.repeat.notSlot", "That date isn't part of the repeat");
    case RecurrenceRefusal::seriesPending:
        return uiText("error.repeat.pending",
                      "This repeat is still being saved \u2014 try again in a moment");
    case RecurrenceRefusal::noAnchorDate:
        return uiText("error.repeat.noAnchor", "This occurrence has no date to move");
    }
    return {};
}

} // namespace

QString userMessage(const std::exception& error) {
    if (const auto* keychain = dynamic_cast<const KeychainError*>(&error)) {
        // A cancelled prompt is the person's own answer, and a locked keyring theirs to open: neither is
        // a fault to report in the keyring's words.
        if (keychain->kind() == KeychainError::Kind::status &&
            keychain->code() == SecretStoreError::cancelled)
            return uiText("error.keychain.cancelled",
                          "The keyring's prompt was cancelled, so Vorlenk couldn't keep you signed in. Sign "
                          "in again and answer the keyring when it asks.");
        if (keychain->kind() == KeychainError::Kind::status && keychain->code() == SecretStoreError::locked)
            return uiText("error.keychain.locked",
                          "The keyring was locked, so Vorlenk couldn't keep you signed in. Sign in again "
                          "and unlock the keyring when it asks.");
        return keychain->errorDescription();
    }
    if (const auto* rejection = dynamic_cast<const AttachmentRejection*>(&error))
        return AttachmentRejectionMessage::of(*rejection);
    if (const auto* refusal = dynamic_cast<const MutationError*>(&error)) {
        if (const auto* nesting = std::get_if<MutationError::InvalidNesting>(&refusal->errorCase()))
            return nestingMessage(nesting->refusal);
        if (const auto* conversion = std::get_if<MutationError::ConversionRefused>(&refusal->errorCase()))
            return conversionMessage(conversion->refusal);
        if (const auto* repeat = std::get_if<MutationError::RecurrenceNotAllowed>(&refusal->errorCase())) {
            const QString text = repeatMessage(repeat->refusal);
            if (!text.isEmpty())
                return text;
        }
        return refusal->description();
    }
    return QString::fromUtf8(error.what());
}

} // namespace vorlenk
