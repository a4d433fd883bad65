#include "VorlenkUI/Account/WelcomeView.h"

#include "VorlenkUI/Design/Appearance/BrandPalette.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

WelcomeView::WelcomeView(AccountStore& account, QObject* parent) : QObject(parent), account_(account) {
    connect(&account_, &AccountStore::workspaceChanged, this, &WelcomeView::changed);
    connect(&account_, &AccountStore::isBusyChanged, this, &WelcomeView::changed);
}

QString WelcomeView::title() const {
    return uiText("welcome.title", "Welcome to Vorlenk");
}

QString WelcomeView::body() const {
    return uiText("welcome.body",
                  "Sign in to your Vorlenk account, or create one, to see your tasks on this device.");
}

QString WelcomeView::signInTitle() const {
    return uiText("welcome.signIn", "Sign In\u2026");
}

QString WelcomeView::newHere() const {
    return uiText("welcome.newHere", "New to Vorlenk?");
}

QString WelcomeView::createAccountTitle() const {
    return uiText("welcome.createAccount", "Create Account\u2026");
}

QColor WelcomeView::brandColor(const QString& name, bool dark) const {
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

void WelcomeView::signIn() {
    open(SignInModel::Step::signIn);
}

void WelcomeView::createAccount() {
    open(SignInModel::Step::createAccount);
}

void WelcomeView::open(SignInModel::Step step) {
    // Return and clicks do nothing while an account action runs.
    if (!isEnabled())
        return;
    startStep_ = step;
    account_.setSignInPresented(true);
}

} // namespace vorlenk
