#pragma once

#include "VorlenkUI/Account/AccountDeletionResult.h"
#include "VorlenkUI/Account/AccountStore.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

// The sheet that deletes the server account: a warning, the deletion timing (always at once), optional
// feedback and the confirmation word, which must be typed exactly ("DELETE", case and blanks count)
// before Delete Account can be pressed. While the request runs the form, Cancel and closing the sheet
// are held back and a spinner stands in for the button. A failure shows its text under the confirmation
// field and keeps everything typed; the next attempt clears it first. An accepted (or earlier) deletion
// replaces the form with its outcome and a Done button; this device is signed out by then. Everything
// lives as long as the sheet. Main thread only.
class DeleteAccountSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the account pane")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString warning READ warning CONSTANT)
    Q_PROPERTY(QString timingLabel READ timingLabel CONSTANT)
    Q_PROPERTY(QStringList timingOptions READ timingOptions CONSTANT)
    Q_PROPERTY(QString timingNote READ timingNote CONSTANT)
    Q_PROPERTY(QString feedbackHeader READ feedbackHeader CONSTANT)
    Q_PROPERTY(QString feedbackPlaceholder READ feedbackPlaceholder CONSTANT)
    Q_PROPERTY(QString feedback READ feedback WRITE setFeedback NOTIFY changed)
    Q_PROPERTY(QString confirmLabel READ confirmLabel CONSTANT)
    Q_PROPERTY(QString confirmText READ confirmText WRITE setConfirmText NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorText NOTIFY changed)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY changed)
    Q_PROPERTY(bool isDismissible READ isDismissible NOTIFY changed)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
    Q_PROPERTY(QString submitTitle READ submitTitle CONSTANT)
    Q_PROPERTY(QString doneTitle READ doneTitle CONSTANT)
    Q_PROPERTY(bool hasOutcome READ hasOutcome NOTIFY changed)
    Q_PROPERTY(QString outcomeTitle READ outcomeTitle NOTIFY changed)
    Q_PROPERTY(QString outcomeMessage READ outcomeMessage NOTIFY changed)
    Q_PROPERTY(QString signedOutNote READ signedOutNote CONSTANT)

public:
    explicit DeleteAccountSheetModel(AccountStore& account, QObject* parent = nullptr);

    static QString timingTitle(DataDeletionTiming timing);

    DataDeletionTiming timing() const { return timing_; }
    const QString& feedback() const { return feedback_; }
    void setFeedback(const QString& text);
    const QString& confirmText() const { return confirmText_; }
    void setConfirmText(const QString& text);
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    const std::optional<AccountDeletionResult>& outcome() const { return outcome_; }

    bool isBusy() const { return account_ && account_->isBusy(); }
    bool canSubmit() const {
        return !isBusy() && !outcome_ && AccountStore::isDeletionConfirmed(confirmText_);
    }
    bool canCancel() const { return !isBusy(); }
    // Closing other than through the buttons.
    bool isDismissible() const { return !isBusy(); }
    bool hasOutcome() const { return outcome_.has_value(); }

    QString title() const;
    QString warning() const;
    QString timingLabel() const;
    QStringList timingOptions() const { return {timingTitle(timing_)}; }
    QString timingNote() const;
    QString feedbackHeader() const;
    QString feedbackPlaceholder() const;
    QString confirmLabel() const;
    QString cancelTitle() const;
    QString submitTitle() const;
    QString doneTitle() const;
    // Empty until there is an outcome.
    QString outcomeTitle() const;
    // The server's own words, when it sent any.
    QString outcomeMessage() const;
    QString signedOutNote() const;

    // Delete Account: clears the last error, then asks the account store; returns once it answered.
    QCoro::Task<> submit();
    Q_INVOKABLE void startSubmit();

signals:
    void changed();

private:
    QString errorText() const { return errorMessage_.value_or(QString()); }

    QPointer<AccountStore> account_;
    DataDeletionTiming timing_ = DataDeletionTiming::immediate;
    QString feedback_;
    QString confirmText_;
    std::optional<QString> errorMessage_;
    std::optional<AccountDeletionResult> outcome_;
};

} // namespace vorlenk
