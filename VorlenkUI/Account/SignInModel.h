#pragma once

#include "VorlenkUI/Account/AccountStore.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

// The form behind the sign-in sheet: one sheet, five steps (sign in, ask for a reset code, choose a new
// password, create an account, confirm the e-mail address). It holds what was typed, says when the
// primary button may be pressed, runs the step's action through the account store, moves on after a
// success with a notice, shows the error of a failure, and after the server rate-limited it holds the
// form back for the seconds asked (counted down once a second). Passwords are only handed to the store,
// never logged or kept elsewhere. Main thread only.
class SignInModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(QString step READ stepName NOTIFY changed)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY changed)
    Q_PROPERTY(bool termsAccepted READ termsAccepted WRITE setTermsAccepted NOTIFY changed)
    Q_PROPERTY(QString lastError READ lastErrorText NOTIFY changed)
    Q_PROPERTY(QString notice READ noticeText NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY changed)
    Q_PROPERTY(QVariantList fields READ fieldEntries NOTIFY changed)
    Q_PROPERTY(QVariantList links READ linkEntries NOTIFY changed)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
    Q_PROPERTY(QString termsText READ termsText CONSTANT)
    Q_PROPERTY(QString termsLabel READ termsLabel CONSTANT)
    Q_PROPERTY(bool termsLinked READ termsLinked CONSTANT)
    Q_PROPERTY(QString termsLinkText READ termsLinkText CONSTANT)
    Q_PROPERTY(QString termsURL READ termsURLText CONSTANT)
    Q_PROPERTY(QColor errorColor READ errorColor CONSTANT)

public:
    enum class Step { signIn, forgotPassword, resetPassword, createAccount, verifyEmail };

    explicit SignInModel(AccountStore& account, QObject* parent = nullptr);
    ~SignInModel() override;

    Step step() const { return step_; }
    const QString& email() const { return email_; }
    const QString& password() const { return password_; }
    const QString& code() const { return code_; }
    const QString& newPassword() const { return newPassword_; }
    bool termsAccepted() const { return termsAccepted_; }
    const std::optional<QString>& lastError() const { return lastError_; }
    const std::optional<QString>& notice() const { return notice_; }
    qint64 retryAfterSeconds() const { return retryAfterSeconds_; }

    void setEmail(const QString& value);
    void setPassword(const QString& value);
    void setCode(const QString& value);
    void setNewPassword(const QString& value);
    void setTermsAccepted(bool value);

    // An at sign that is not the first character, and a full stop somewhere after it, once spaces and
    // tabs are trimmed from both ends.
    static bool isPlausibleEmail(const QString& email);
    // The seconds a rate limit holds the form: a wait rounded up to a whole second, at least one; a
    // minute without a wait (or one that is not a usable number).
    static qint64 coolDownSeconds(std::optional<double> retryAfter);

    bool canSubmit() const;
    QString title() const;
    // The step's own label, or the countdown while the form is held back.
    QString submitLabel() const;
    QString cancelTitle() const;
    QString termsText() const;
    // The terms toggle's label as rich text: the whole text, with the first occurrence of the link
    // text a link to the terms page; the plain text alone when the whole text does not hold the link
    // text (a translation that lacks its own). Escaped, so no text is read as markup.
    static QString termsLabel(const QString& whole, const QString& linkText, const QUrl& target);
    QString termsLabel() const;
    bool termsLinked() const;
    QString termsLinkText() const;
    // The brand accent the sheet's links take, for the dark or the light appearance.
    Q_INVOKABLE static QColor linkColor(bool dark);
    // The page of the service's terms: on the service's own site, whichever server the program talks to.
    static QUrl termsOfServiceURL() { return QUrl(QStringLiteral("https://vorlenk.app/terms")); }
    // Opens a link of the terms label through the desktop's opener; other addresses are refused.
    Q_INVOKABLE bool openTermsLink(const QString& link);
    static QColor errorColor() { return QColor(0xd7, 0x00, 0x15); }

    // The fields of the step, in order: id ("signin-email", …), placeholder, secure, and which property
    // it edits.
    QVariantList fieldEntries() const;
    // The links under the fields: id, title and what they do ("forgotPassword", "createAccount",
    // "signIn" or "resend").
    QVariantList linkEntries() const;

    // Moves to a step: the error and notice go and the code is emptied; the rest stays.
    void go(Step step);
    Q_INVOKABLE void follow(const QString& link);
    QCoro::Task<> submit();
    QCoro::Task<> resendCode();
    Q_INVOKABLE void startSubmit() { submit(); }
    // The sheet's Cancel: the store stops asking for it.
    Q_INVOKABLE void cancel();
    // The store no longer asks for this form: it stays readable for the sheet that goes with it, but
    // neither sends nor closes anything any more.
    void retire() { account_ = nullptr; }

signals:
    void changed();

private:
    QString stepName() const;
    QString termsURLText() const { return termsOfServiceURL().toString(); }
    QString lastErrorText() const { return lastError_.value_or(QString()); }
    QString noticeText() const { return notice_.value_or(QString()); }
    // True on success; a failure sets the error (and starts the countdown for a rate limit).
    bool handle(const std::optional<AuthError>& outcome);
    void startCountdown(qint64 seconds);
    void setStep(Step step);
    void setNotice(std::optional<QString> text);
    void setError(std::optional<QString> text);

    QPointer<AccountStore> account_;
    Step step_ = Step::signIn;
    QString email_;
    QString password_;
    QString code_;
    QString newPassword_;
    bool termsAccepted_ = false;
    std::optional<QString> lastError_;
    qint64 retryAfterSeconds_ = 0;
    std::optional<QString> notice_;
    QTimer countdown_;
};

} // namespace vorlenk
