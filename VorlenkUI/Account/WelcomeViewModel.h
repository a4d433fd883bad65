#pragma once

#include "VorlenkUI/Account/AccountStore.h"
#include "VorlenkUI/Account/SignInModel.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The first-run card a window shows instead of the workspace while the workspace is neither local nor
// bound to an account (the account gate): the brand, a short invitation, Sign In… and Create Account….
// Both open the main window's sign-in sheet, in the step of the button pressed; both wait while an
// account action runs. It follows the account store, so the workspace replaces it by itself once the
// gate opens. Main thread only.
class WelcomeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString body READ body CONSTANT)
    Q_PROPERTY(QString signInTitle READ signInTitle CONSTANT)
    Q_PROPERTY(QString newHere READ newHere CONSTANT)
    Q_PROPERTY(QString createAccountTitle READ createAccountTitle CONSTANT)

public:
    explicit WelcomeViewModel(AccountStore& account, QObject* parent = nullptr);

    // The gate: shown unless the workspace is signed in or local.
    bool isShown() const { return account_.showsWelcome(); }
    bool isEnabled() const { return !account_.isBusy(); }
    // The step the next sign-in sheet opens in.
    SignInModel::Step startStep() const { return startStep_; }

    QString title() const;
    QString body() const;
    QString signInTitle() const;
    QString newHere() const;
    QString createAccountTitle() const;

    // The brand colours of the card: "paper" (behind it), "card", "ink", "inkMuted", "rule" and "accent",
    // for a dark or light window; transparent for another name.
    Q_INVOKABLE QColor brandColor(const QString& name, bool dark) const;

    Q_INVOKABLE void signIn();
    Q_INVOKABLE void createAccount();

signals:
    void changed();

private:
    void open(SignInModel::Step step);

    AccountStore& account_;
    SignInModel::Step startStep_ = SignInModel::Step::signIn;
};

} // namespace vorlenk
