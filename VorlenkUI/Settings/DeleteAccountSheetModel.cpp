/*
 * Holds the state behind the account deletion form and runs the request. Typed text goes into
 * feedback_ and confirmText_, submit() sends the feedback once canSubmit() allows it, and the
 * answer sets either errorMessage_ or outcome_. With an error the form can be sent again; with an
 * outcome canSubmit() stays false, so a sheet completes at most one deletion. The properties that
 * can change share the signal changed(), so each emit makes the view read all of them again.
 */
#include "VorlenkUI/Settings/DeleteAccountSheetModel.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

DeleteAccountSheetModel::DeleteAccountSheetModel(AccountStore& account, QObject* parent)
    : QObject(parent), account_(&account) {
    // isBusy(), canSubmit(), canCancel() and isDismissible() all ask the store, so its busy signal
    // has to reach their bindings as changed().
    connect(&account, &AccountStore::isBusyChanged, this, &DeleteAccountSheetModel::changed);
}

QString DeleteAccountSheetModel::timingTitle(DataDeletionTiming timing) {
    switch (timing) {
    case DataDeletionTiming::immediate:
        return uiText("account.delete.timing.immediate", "Immediately");
    default:
        // The sheet offers only an immediate deletion.
        return toRaw(timing);
    }
}

void DeleteAccountSheetModel::setFeedback(const QString& text) {
    // Stops the signal for a text already held, so a two-way binding comes to rest after one
    // round.
    if (text == feedback_)
        return;
    feedback_ = text;
    emit changed();
}

// Each accepted edit emits changed(), which is what makes the view ask canSubmit() again as the
// word is typed.
void DeleteAccountSheetModel::setConfirmText(const QString& text) {
    // Typing leaves an error shown; only the next attempt clears it.
    if (text == confirmText_)
        return;
    confirmText_ = text;
    emit changed();
}

QString DeleteAccountSheetModel::title() const {
    return uiText("account.delete.title", "Delete Account");
}

QString DeleteAccountSheetModel::warning() const {
    return uiText("account.delete.warning.apple",
                  "This schedules all your data \u2014 tasks, projects, areas, tags "
                  "and attachments \u2014 for permanent deletion. It cannot be "
                  "recovered.");
}

QString DeleteAccountSheetModel::timingLabel() const {
    return uiText("account.delete.timingLabel", "When should we delete your data?");
}

QString DeleteAccountSheetModel::timingNote() const {
    return uiText("account.delete.immediateNote",
                  "Your data will be permanently deleted right away. This cannot be undone.");
}

QString DeleteAccountSheetModel::feedbackHeader() const {
    return uiText("account.delete.feedbackLabel", "How could we improve? (optional)");
}

QString DeleteAccountSheetModel::feedbackPlaceholder() const {
    return uiText("account.delete.feedbackPlaceholder", "Tell us what we could do better\u2026");
}

QString DeleteAccountSheetModel::confirmLabel() const {
    return uiText("account.delete.confirmLabel", "Type DELETE to confirm");
}

QString DeleteAccountSheetModel::cancelTitle() const {
    return uiText("common.cancel", "Cancel");
}

QString DeleteAccountSheetModel::submitTitle() const {
    return uiText("account.delete.confirmButton", "Delete Account");
}

QString DeleteAccountSheetModel::doneTitle() const {
    return uiText("common.done", "Done");
}

QString DeleteAccountSheetModel::outcomeTitle() const {
    if (!outcome_)
        return {};
    if (outcome_->as<AccountDeletionResult::AlreadyScheduled>())
        return uiText("account.delete.done.already", "Your account was already scheduled for deletion");
    // Reached for a scheduled deletion; a failure is kept in errorMessage_ and never gets into
    // outcome_.
    return uiText("account.delete.done.title", "Account deletion requested");
}

QString DeleteAccountSheetModel::outcomeMessage() const {
    if (!outcome_)
        return {};
    // A result without a message gives an empty string.
    if (const auto* scheduled = outcome_->as<AccountDeletionResult::Scheduled>())
        return scheduled->message.value_or(QString());
    if (const auto* already = outcome_->as<AccountDeletionResult::AlreadyScheduled>())
        return already->message.value_or(QString());
    return {};
}

QString DeleteAccountSheetModel::signedOutNote() const {
    return uiText(
        "account.delete.signedOut",
        "This device is signed out and its copy of your data is removed. Thank you for using Vorlenk.");
}

QCoro::Task<> DeleteAccountSheetModel::submit() {
    // canSubmit() is checked here as well as in the view, so a second call during a running
    // request or after an outcome does nothing. account_ is a QPointer and turns null if the store
    // is destroyed.
    if (!canSubmit() || !account_)
        co_return;
    // Watches for the sheet being destroyed during the wait below; the coroutine would otherwise
    // go on with a dangling this.
    const QPointer<DeleteAccountSheetModel> self(this);
    // Cleared and announced ahead of the request, so the view does not show the last failure
    // beside the spinner.
    if (errorMessage_) {
        errorMessage_.reset();
        emit changed();
    }
    // Local copies outlast the members if the sheet goes away, and typing during the wait does not
    // alter what was sent.
    const DataDeletionTiming timing = timing_;
    const QString feedback = feedback_;
    QCoro::Task<AccountDeletionResult> asking = account_->deleteAccount(timing, feedback);
    const AccountDeletionResult result = co_await std::move(asking);
    if (!self)
        co_return;
    // Just one of the two is set, and the signal below comes after it, so the view never reads a
    // half-changed state.
    if (const auto* failed = result.as<AccountDeletionResult::Failed>())
        errorMessage_ = failed->message;
    else
        outcome_ = result;
    emit changed();
}

// The form's entry point for QML, which needs no task back. The coroutine runs at once up to its
// first wait and carries on after the returned task is dropped.
void DeleteAccountSheetModel::startSubmit() {
    submit();
}

} // namespace vorlenk

#include "moc_DeleteAccountSheetModel.cpp"
