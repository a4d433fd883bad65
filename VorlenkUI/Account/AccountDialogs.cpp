#include "VorlenkUI/Account/AccountDialogs.h"

#include "VorlenkUI/Model/UiText.h"

#include <QVariantMap>
#include <algorithm>

namespace vorlenk {

namespace {

using AttachStrategy = WorkspaceTransition::AttachStrategy;
using DetachStrategy = WorkspaceTransition::DetachStrategy;

QString counted(const char* key, const char* english, qint64 count) {
    return uiCounted(key, english, count);
}

QString cancelTitle() {
    return uiText("dialog.cancel", "Cancel");
}

} // namespace

AccountDialogs::AccountDialogs(AccountStore& account, bool isActive, QObject* parent)
    : QObject(parent), account_(account), isActive_(isActive) {
    connect(&account_, &AccountStore::promptChanged, this, &AccountDialogs::changed);
    connect(&account_, &AccountStore::lastErrorChanged, this, &AccountDialogs::changed);
}

std::optional<AccountDialogs::Dialog> AccountDialogs::current() const {
    if (!isActive_)
        return std::nullopt;
    AccountStore* const account = &account_;
    if (const std::optional<AccountPrompt>& prompt = account_.prompt()) {
        if (const auto* attach = prompt->as<AccountPrompt::Attach>())
            return Dialog{
                counted("account.attach.title", "Keep the %lld items already on this computer?",
                        attach->rowCount),
                uiText(
                    "account.attach.message",
                    "Merge uploads them to your account. Replace deletes them and downloads your account's "
                    "tasks instead."),
                {{uiText("account.attach.merge", "Merge"), Role::none,
                  [account] { account->chooseAttach(AttachStrategy::merge); }},
                 {uiText("account.attach.replace", "Replace"), Role::destructive,
                  [account] { account->chooseAttach(AttachStrategy::replace); }},
                 {cancelTitle(), Role::cancel, [account] { account->cancelAttach(); }}}};
        if (const auto* detach = prompt->as<AccountPrompt::Detach>())
            return Dialog{uiText("account.detach.title", "Keep a copy of your tasks on this computer?"),
                          detach->unsent > 0
                              ? counted("account.detach.unsentMessage",
                                        "Your account keeps what reached the server. The %lld changes that "
                                        "did not reach it are kept only in a local copy: Remove loses them.",
                                        detach->unsent)
                              : uiText("account.detach.message",
                                       "Your tasks stay on the server either way. A "
                                       "local copy keeps working without an account."),
                          {{uiText("account.detach.keep", "Keep a Local Copy"), Role::none,
                            [account] { account->signOut(DetachStrategy::keepLocalCopy); }},
                           {uiText("account.detach.remove", "Remove"), Role::destructive,
                            [account] { account->signOut(DetachStrategy::remove); }},
                           {cancelTitle(), Role::cancel, [account] { account->cancelPrompt(); }}}};
        if (const auto* flush = prompt->as<AccountPrompt::FlushFailed>()) {
            // With the session expired no retry can send them: signing in again can.
            Button retry = account_.needsSignIn()
                               ? Button{uiText("account.signIn.button", "Sign In\u2026"), Role::none,
                                        [account] { account->setSignInPresented(true); }}
                               : Button{uiText("account.flush.retry", "Retry"), Role::none,
                                        [account] { account->requestSignOut(); }};
            return Dialog{
                counted("account.flush.title", "%lld changes have not reached the server", flush->dirty),
                uiText("account.flush.message",
                       "They are not in your account. Signed out, only a local copy on this computer keeps "
                       "them; without one they are lost."),
                {std::move(retry),
                 {uiText("account.flush.signOutAnyway", "Sign Out Anyway"), Role::destructive,
                  [account] { account->signOutDiscardingChanges(); }},
                 {cancelTitle(), Role::cancel, [account] { account->cancelPrompt(); }}}};
        }
        if (const auto* missing = prompt->as<AccountPrompt::AttachmentsUnavailable>())
            return Dialog{
                counted("account.detach.attachments.title", "%lld attachments could not be downloaded",
                        missing->count),
                uiText("account.detach.attachments.message",
                       "Keeping a local copy needs these files on this computer. They are not here, and the "
                       "server "
                       "could not be reached or no longer has them:\n\n%@")
                    .replace(QStringLiteral("%@"), missing->names.mid(0, listedNames).join(u'\n')),
                {{cancelTitle(), Role::cancel, [account] { account->cancelPrompt(); }},
                 {counted("account.detach.attachments.lose", "Sign Out and Lose %lld Files", missing->count),
                  Role::destructive, [account] { account->signOutLosingAttachments(); }}}};
    }
    if (const std::optional<QString>& error = account_.lastError())
        return Dialog{
            uiText("error.title", "Something went wrong"),
            *error,
            {{uiText("error.ok", "OK"), Role::none, [account] { account->setLastError(std::nullopt); }}}};
    return std::nullopt;
}

QString AccountDialogs::title() const {
    const std::optional<Dialog> dialog = current();
    return dialog ? dialog->title : QString();
}

QString AccountDialogs::message() const {
    const std::optional<Dialog> dialog = current();
    return dialog ? dialog->message : QString();
}

QVariantList AccountDialogs::buttonEntries() const {
    static const char* const roles[] = {"none", "destructive", "cancel"};
    QVariantList entries;
    if (const std::optional<Dialog> dialog = current())
        for (const Button& button : dialog->buttons)
            entries.append(QVariantMap{
                {QStringLiteral("title"), button.title},
                {QStringLiteral("role"), QString::fromLatin1(roles[static_cast<int>(button.role)])}});
    return entries;
}

int AccountDialogs::defaultButton() const {
    const std::optional<Dialog> dialog = current();
    if (!dialog)
        return -1;
    for (const Role role : {Role::none, Role::cancel}) {
        const auto found = std::ranges::find_if(dialog->buttons,
                                                [role](const Button& button) { return button.role == role; });
        if (found != dialog->buttons.end())
            return int(found - dialog->buttons.begin());
    }
    return -1;
}

void AccountDialogs::choose(int index) {
    const std::optional<Dialog> dialog = current();
    if (!dialog || index < 0 || index >= static_cast<int>(dialog->buttons.size()))
        return;
    const std::function<void()> action = dialog->buttons[static_cast<size_t>(index)].action;
    // An attach answer clears its question itself. Any other answer clears what was shown first, so a
    // question or failure its action raises at once stays for the next dialog.
    const bool answersAttach = account_.prompt() && account_.prompt()->is<AccountPrompt::Attach>();
    if (!answersAttach)
        dismiss();
    action();
}

void AccountDialogs::dismiss() {
    if (!isActive_)
        return;
    if (const std::optional<AccountPrompt>& prompt = account_.prompt()) {
        if (prompt->is<AccountPrompt::Attach>())
            account_.cancelAttach();
        else
            account_.cancelPrompt();
        return;
    }
    account_.setLastError(std::nullopt);
}

} // namespace vorlenk

#include "moc_AccountDialogs.cpp"
