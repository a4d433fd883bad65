/*
 * Takes the account deletion form from typed text to the server's answer. submit() hands the
 * feedback to the account store, waits, and files the answer in one of two places: errorMessage_
 * for a failure, outcome_ for anything else. The outcome texts are worked out from outcome_ on
 * each call and stay empty before it is set. Every change of this state, and of the store's busy
 * state, is announced through the one signal changed().
 */
#include "VorlenkUI/Settings/DeleteAccountSheet.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

DeleteAccountSheet::DeleteAccountSheet(AccountStore& account, QObject* parent)
    : QObject(parent), account_(&account) {
    // The busy state belongs to the account store, so its signal is passed on as the sheet's own.
    connect(&account, &AccountStore::isBusyChanged, this, &DeleteAccountSheet::changed);
}

QString DeleteAccountSheet::timingTitle(DataDeletionTiming timing) {
    switch (timing) {
    case DataDeletionTiming::immediate:
        return uiText("account.delete.timing.immediate", "Immediately");
    default:
        // The sheet offers only an immediate deletion.
        return toRaw(timing);
    }
}

void DeleteAccountSheet::setFeedback(const QString& text) {
    // An unchanged text sends no signal, so a field bound in both directions does not set off
    // another round.
    if (text == feedback_)
        return;
    feedback_ = text;
    emit changed();
}

void DeleteAccountSheet::setConfirmText(const QString& text) {
    // Typing leaves an error shown; only the next attempt clears it.
    if (text == confirmText_)
        return;
    confirmText_ = text;
    emit changed();
}

QString DeleteAccountSheet::title() const {
    return uiText("account.delete.title", "Delete Account");
}

QString DeleteAccountSheet::warning() const {
    return uiText("account.delete.warning.apple",
                  "This schedules all your data \u2014 tasks, projects, areas, tags "
                  "and attachments \u2014 for permanent deletion. It cannot be "
                  "recovered.");
}

QString DeleteAccountSheet::timingLabel() const {
    return uiText("account.delete.timingLabel", "When should we delete your data?");
}

QString DeleteAccountSheet::timingNote() const {
    return uiText("account.delete.immediateNote",
                  "Your data will be permanently deleted right away. This cannot be undone.");
}

QString DeleteAccountSheet::feedbackHeader() const {
    return uiText("account.delete.feedbackLabel", "How could we improve? (optional)");
}

QString DeleteAccountSheet::feedbackPlaceholder() const {
    return uiText("account.delete.feedbackPlaceholder", "Tell us what we could do better\u2026");
}

QString DeleteAccountSheet::confirmLabel() const {
    return uiText("account.delete.confirmLabel", "Type DELETE to confirm");
}

QString DeleteAccountSheet::cancelTitle() const {
    return uiText("common.cancel", "Cancel");
}

QString DeleteAccountSheet::submitTitle() const {
    return uiText("account.delete.confirmButton", "Delete Account");
}

QString DeleteAccountSheet::doneTitle() const {
    return uiText("common.done", "Done");
}

QString DeleteAccountSheet::outcomeTitle() const {
    if (!outcome_)
        return {};
    if (outcome_->as<AccountDeletionResult::AlreadyScheduled>())
        return uiText("account.delete.done.already", "Your account was already scheduled for deletion");
    // What is left here is a scheduled deletion, since submit() never stores a failure in
    // outcome_.
    return uiText("account.delete.done.title", "Account deletion requested");
}

// The message is optional in both kinds of outcome; without one the text is empty and the title
// stands alone.
QString DeleteAccountSheet::outcomeMessage() const {
    if (!outcome_)
        return {};
    if (const auto* scheduled = outcome_->as<AccountDeletionResult::Scheduled>())
        return scheduled->message.value_or(QString());
    if (const auto* already = outcome_->as<AccountDeletionResult::AlreadyScheduled>())
        return already->message.value_or(QString());
    return {};
}

QString DeleteAccountSheet::signedOutNote() const {
    return uiText(
        "account.delete.signedOut",
        "This device is signed out and its copy of your data is removed. Thank you for using Vorlenk.");
}

QCoro::Task<> DeleteAccountSheet::submit() {
    // Tested before anything changes, so a refused call leaves an earlier error on show and sends
    // no signal.
    if (!canSubmit() || !account_)
        co_return;
    // The sheet can be destroyed while the request is under way, and a coroutine does not keep its
    // object alive.
    const QPointer<DeleteAccountSheet> self(this);
    // The signal goes out before the request starts, so the old error is gone during the wait and
    // not only after it.
    if (errorMessage_) {
        errorMessage_.reset();
        emit changed();
    }
    // These copies live in the coroutine's frame and stay valid through the wait, even if the
    // sheet and its members are gone by then.
    const DataDeletionTiming timing = timing_;
    const QString feedback = feedback_;
    QCoro::Task<AccountDeletionResult> asking = account_->deleteAccount(timing, feedback);
    const AccountDeletionResult result = co_await std::move(asking);
    // From here on members are written, so a destroyed sheet has to end the coroutine first. The
    // request itself has been answered by now.
    if (!self)
        co_return;
    // A failure leaves outcome_ as it was and does not touch the typed texts, so the same form can
    // be sent again.
    if (const auto* failed = result.as<AccountDeletionResult::Failed>())
        errorMessage_ = failed->message;
    else
        outcome_ = result;
    emit changed();
}

// Starts the request and drops the task. A QCoro task begins at once and runs on without its
// handle, and the result shows up through errorMessage_ or outcome_.
void DeleteAccountSheet::startSubmit() {
    submit();
}

} // namespace vorlenk
