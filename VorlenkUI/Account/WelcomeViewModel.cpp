#include "VorlenkUI/Account/WelcomeViewModel.h"

#include "VorlenkUI/Design/Appearance/BrandPalette.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

WelcomeViewModel::WelcomeViewModel(AccountStore& account, QObject* parent)
    : QObject(parent), account_(account) {
    connect(&account_, &AccountStore::workspaceChanged, this, &WelcomeViewModel::changed);
    connect(&account_, &AccountStore::isBusyChanged, this, &WelcomeViewModel::changed);
}

QString WelcomeViewModel::title() const {
    return uiText("welcome.title", "Welcome to Vorlenk");
}

QString WelcomeViewModel::body() const {
    return uiText("welcome.body",
                  "Sign in to your Vorlenk account, or create one, to see your tasks on this device.");
}

QString WelcomeViewModel::signInTitle() const {
    return uiText("welcome.signIn", "Sign In\u2026");
}

QString WelcomeViewModel::newHere() const {
    return uiText("welcome.newHere", "New to Vorlenk?");
}

QString WelcomeViewModel::createAccountTitle() const {
    return uiText("welcome.createAccount", "Create Account\u2026");
}

QColor WelcomeViewModel::brandColor(const QString& name, bool dark) const {
    if (name == QLatin1String("paper"))
        return BrandPalette::paper().resolve(dark);
    if (name == QLatin1String("card"))
        return BrandPalette::card().resolve(dark);
    if (name == QLatin1String("ink"))
        return BrandPalette::ink().resolve(dark);
    if (name == QLatin1String("inkMuted"))
        return BrandPalette::inkMuted().resolve(dark);
    if (name == QLatin1String("rule"))
        return BrandPalette::rule().resolve(dark);
    if (name == QLatin1String("accent"))
        return BrandPalette::accent().resolve(dark);
    return Qt::transparent;
}

void WelcomeViewModel::signIn() {
    open(SignInModel::Step::signIn);
}

void WelcomeViewModel::createAccount() {
    open(SignInModel::Step::createAccount);
}

void WelcomeViewModel::open(SignInModel::Step step) {
    // Return and clicks do nothing while an account action runs.
    if (!isEnabled())
        return;
    startStep_ = step;
    account_.setSignInPresented(true);
}

} // namespace vorlenk

#include "moc_WelcomeViewModel.cpp"
