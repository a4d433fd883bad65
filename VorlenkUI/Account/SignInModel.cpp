#include "VorlenkUI/Account/SignInModel.h"

#include "VorlenkUI/Commands/Messages/UserMessage.h"
#include "VorlenkUI/Design/Appearance/BrandPalette.h"
#include "VorlenkUI/Model/UiText.h"

#include <QDesktopServices>
#include <QVariantMap>
#include <cmath>
#include <limits>

namespace vorlenk {

namespace {

QVariantMap field(const char* id, QString placeholder, const char* property, bool secure) {
    return {{QStringLiteral("id"), QString::fromLatin1(id)},
            {QStringLiteral("placeholder"), std::move(placeholder)},
            {QStringLiteral("property"), QString::fromLatin1(property)},
            {QStringLiteral("secure"), secure}};
}

QVariantMap link(const char* id, QString title, const char* target) {
    return {{QStringLiteral("id"), QString::fromLatin1(id)},
            {QStringLiteral("title"), std::move(title)},
            {QStringLiteral("target"), QString::fromLatin1(target)}};
}

} // namespace

SignInModel::SignInModel(AccountStore& account, QObject* parent) : QObject(parent), account_(&account) {
    // Signing in again after the session expired is to the same account: its address is typed already.
    if (account.needsSignIn())
        email_ = account.email().value_or(QString());
    connect(&account, &AccountStore::isBusyChanged, this, &SignInModel::changed);
    countdown_.setInterval(1000);
    connect(&countdown_, &QTimer::timeout, this, [this] {
        if (retryAfterSeconds_ > 0)
            --retryAfterSeconds_;
        if (retryAfterSeconds_ <= 0)
            countdown_.stop();
        emit changed();
    });
}

SignInModel::~SignInModel() = default;

void SignInModel::setEmail(const QString& value) {
    if (value == email_)
        return;
    email_ = value;
    emit changed();
}

void SignInModel::setPassword(const QString& value) {
    if (value == password_)
        return;
    password_ = value;
    emit changed();
}

void SignInModel::setCode(const QString& value) {
    if (value == code_)
        return;
    code_ = value;
    emit changed();
}

void SignInModel::setNewPassword(const QString& value) {
    if (value == newPassword_)
        return;
    newPassword_ = value;
    emit changed();
}

void SignInModel::setTermsAccepted(bool value) {
    if (value == termsAccepted_)
        return;
    termsAccepted_ = value;
    emit changed();
}

void SignInModel::setStep(Step step) {
    if (step == step_)
        return;
    step_ = step;
    emit changed();
}

void SignInModel::setNotice(std::optional<QString> text) {
    if (text == notice_)
        return;
    notice_ = std::move(text);
    emit changed();
}

void SignInModel::setError(std::optional<QString> text) {
    if (text == lastError_)
        return;
    lastError_ = std::move(text);
    emit changed();
}

bool SignInModel::isPlausibleEmail(const QString& email) {
    qsizetype start = 0;
    qsizetype end = email.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(email[start]))
        ++start;
    while (end > start && blank(email[end - 1]))
        --end;
    const QStringView trimmed = QStringView(email).mid(start, end - start);
    const qsizetype at = trimmed.indexOf(u'@');
    return at > 0 && trimmed.mid(at + 1).contains(u'.');
}

qint64 SignInModel::coolDownSeconds(std::optional<double> retryAfter) {
    if (!retryAfter || !std::isfinite(*retryAfter))
        return 60;
    // A wait too long to count is held for a day, the longest any server asks in practice.
    const double seconds = std::ceil(*retryAfter);
    if (seconds > 86400)
        return 86400;
    return std::max<qint64>(1, static_cast<qint64>(seconds));
}

bool SignInModel::canSubmit() const {
    if ((account_ && account_->isBusy()) || retryAfterSeconds_ > 0)
        return false;
    switch (step_) {
    case Step::signIn:
        return isPlausibleEmail(email_) && !password_.isEmpty();
    case Step::forgotPassword:
        return isPlausibleEmail(email_);
    case Step::resetPassword:
        return !code_.isEmpty() && !newPassword_.isEmpty();
    case Step::createAccount:
        return isPlausibleEmail(email_) && !password_.isEmpty() && termsAccepted_;
    case Step::verifyEmail:
        return !code_.isEmpty();
    }
    return false;
}

QString SignInModel::stepName() const {
    static const char* const names[] = {"signIn", "forgotPassword", "resetPassword", "createAccount",
                                        "verifyEmail"};
    return QString::fromLatin1(names[static_cast<int>(step_)]);
}

QString SignInModel::title() const {
    switch (step_) {
    case Step::signIn:
        return uiText("signIn.title", "Sign in to Vorlenk");
    case Step::forgotPassword:
        return uiText("signIn.forgot.title", "Reset your password");
    case Step::resetPassword:
        return uiText("signIn.reset.title", "Choose a new password");
    case Step::createAccount:
        return uiText("signIn.create.title", "Create an account");
    case Step::verifyEmail:
        return uiText("signIn.verify.title", "Check your email");
    }
    return {};
}

QString SignInModel::submitLabel() const {
    if (retryAfterSeconds_ >= 1)
        return uiText("signIn.retryIn", "Try again in %lld s")
            .replace(QStringLiteral("%lld"), QString::number(retryAfterSeconds_));
    switch (step_) {
    case Step::signIn:
        return uiText("signIn.submit", "Sign In");
    case Step::forgotPassword:
        return uiText("signIn.sendCode", "Send Code");
    case Step::resetPassword:
        return uiText("signIn.resetPassword", "Reset Password");
    case Step::createAccount:
        return uiText("signIn.createAccount", "Create Account");
    case Step::verifyEmail:
        return uiText("signIn.verify", "Verify");
    }
    return {};
}

QString SignInModel::cancelTitle() const {
    return uiText("signIn.cancel", "Cancel");
}

QString SignInModel::termsText() const {
    return uiText("signIn.terms", "I accept the Terms of Service");
}

QString SignInModel::termsLabel(const QString& whole, const QString& linkText, const QUrl& target) {
    const qsizetype at = linkText.isEmpty() ? -1 : whole.indexOf(linkText);
    if (at < 0)
        return whole.toHtmlEscaped();
    return whole.left(at).toHtmlEscaped() + QStringLiteral("<a href=\"") +
           QString::fromLatin1(target.toEncoded()).toHtmlEscaped() + QStringLiteral("\">") +
           linkText.toHtmlEscaped() + QStringLiteral("</a>") +
           whole.mid(at + linkText.size()).toHtmlEscaped();
}

QString SignInModel::termsLabel() const {
    return termsLabel(termsText(), termsLinkText(), termsOfServiceURL());
}

QString SignInModel::termsLinkText() const {
    return uiText("signIn.terms.link", "Terms of Service");
}

QColor SignInModel::linkColor(bool dark) {
    return BrandPalette::accent().resolve(dark);
}

bool SignInModel::termsLinked() const {
    const QString linkText = termsLinkText();
    return !linkText.isEmpty() && termsText().contains(linkText);
}

bool SignInModel::openTermsLink(const QString& link) {
    if (!termsLinked() || QUrl(link) != termsOfServiceURL())
        return false;
    return QDesktopServices::openUrl(termsOfServiceURL());
}

QVariantList SignInModel::fieldEntries() const {
    const auto emailField = [] {
        return field("signin-email", uiText("signIn.email", "Email"), "email", false);
    };
    const auto passwordField = [] {
        return field("signin-password", uiText("signIn.password", "Password"), "password", true);
    };
    const auto codeField = [] { return field("signin-code", uiText("signIn.code", "Code"), "code", false); };
    switch (step_) {
    case Step::signIn:
        return {emailField(), passwordField()};
    case Step::forgotPassword:
        return {emailField()};
    case Step::resetPassword:
        return {codeField(), field("signin-new-password", uiText("signIn.newPassword", "New password"),
                                   "newPassword", true)};
    case Step::createAccount:
        return {emailField(), passwordField()};
    case Step::verifyEmail:
        return {codeField()};
    }
    return {};
}

int SignInModel::firstFieldToType() const {
    const QVariantList fields = fieldEntries();
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (property(fields[i].toMap().value(QStringLiteral("property")).toString().toUtf8())
                .toString()
                .isEmpty())
            return int(i);
    return 0;
}

QVariantList SignInModel::linkEntries() const {
    const QVariantMap back = link("signin-back", uiText("signIn.back", "Back to Sign In"), "signIn");
    switch (step_) {
    case Step::signIn:
        return {link("signin-forgot", uiText("signIn.forgot", "Forgot Password\u2026"), "forgotPassword"),
                link("signin-create", uiText("signIn.create", "Create Account\u2026"), "createAccount")};
    case Step::forgotPassword:
    case Step::createAccount:
        return {back};
    case Step::resetPassword:
    case Step::verifyEmail:
        return {link("signin-resend", uiText("signIn.resend", "Resend Code"), "resend"), back};
    }
    return {};
}

void SignInModel::go(Step step) {
    step_ = step;
    lastError_.reset();
    notice_.reset();
    code_.clear();
    emit changed();
}

void SignInModel::follow(const QString& target) {
    if (target == QLatin1String("resend"))
        resendCode();
    else if (target == QLatin1String("forgotPassword"))
        go(Step::forgotPassword);
    else if (target == QLatin1String("createAccount"))
        go(Step::createAccount);
    else if (target == QLatin1String("signIn"))
        go(Step::signIn);
}

void SignInModel::cancel() {
    if (account_)
        account_->setSignInPresented(false);
}

bool SignInModel::handle(const std::optional<AuthError>& outcome) {
    if (!outcome)
        return true;
    if (const auto* limited = outcome->as<AuthError::RateLimited>())
        startCountdown(coolDownSeconds(limited->retryAfter));
    setError(userMessage(*outcome));
    return false;
}

void SignInModel::startCountdown(qint64 seconds) {
    countdown_.stop();
    retryAfterSeconds_ = std::max<qint64>(1, seconds);
    emit changed();
    countdown_.start();
}

QCoro::Task<> SignInModel::submit() {
    if (!canSubmit() || !account_)
        co_return;
    const QPointer<SignInModel> self(this);
    const QPointer<AccountStore> account = account_;
    setError(std::nullopt);
    setNotice(std::nullopt);
    switch (step_) {
    case Step::signIn: {
        const std::optional<AuthError> outcome = co_await account->signIn(email_, password_);
        if (self)
            self->handle(outcome);
        break;
    }
    case Step::forgotPassword: {
        const std::optional<AuthError> outcome = co_await account->forgotPassword(email_);
        if (self && self->handle(outcome)) {
            self->step_ = Step::resetPassword;
            self->setNotice(uiText("signIn.forgot.sent", "We sent a code to %@.")
                                .replace(QStringLiteral("%@"), self->email_));
            emit self->changed();
        }
        break;
    }
    case Step::resetPassword: {
        const std::optional<AuthError> outcome = co_await account->resetPassword(email_, code_, newPassword_);
        if (self && self->handle(outcome)) {
            self->password_ = self->newPassword_;
            self->newPassword_.clear();
            self->code_.clear();
            self->step_ = Step::signIn;
            self->setNotice(uiText("signIn.reset.done", "Password changed. Sign in with the new one."));
            emit self->changed();
        }
        break;
    }
    case Step::createAccount: {
        const std::optional<AuthError> outcome = co_await account->registerAccount(email_, password_);
        if (self && self->handle(outcome)) {
            self->step_ = Step::verifyEmail;
            self->setNotice(uiText("signIn.verify.sent", "Enter the code we sent to %@.")
                                .replace(QStringLiteral("%@"), self->email_));
            emit self->changed();
        }
        break;
    }
    case Step::verifyEmail: {
        const std::optional<AuthError> verified = co_await account->verifyEmail(email_, code_);
        if (!self || !self->handle(verified) || !account)
            break;
        const std::optional<AuthError> signedIn = co_await account->signIn(self->email_, self->password_);
        if (self)
            self->handle(signedIn);
        break;
    }
    }
}

QCoro::Task<> SignInModel::resendCode() {
    if (!account_)
        co_return;
    const QPointer<SignInModel> self(this);
    const QPointer<AccountStore> account = account_;
    setError(std::nullopt);
    std::optional<AuthError> outcome;
    if (step_ == Step::verifyEmail)
        outcome = co_await account->resendVerification(email_);
    else
        outcome = co_await account->forgotPassword(email_);
    if (self && self->handle(outcome))
        self->setNotice(uiText("signIn.codeResent", "A new code is on its way."));
}

} // namespace vorlenk

#include "moc_SignInModel.cpp"
