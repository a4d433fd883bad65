#include "VorlenkUI/Account/SidebarFooterModel.h"

#include "VorlenkUI/Account/AccountMenuModel.h"
#include "VorlenkUI/Account/SyncStatusPresentation.h"
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

SidebarFooterModel::SidebarFooterModel(AccountStore& account, QObject* parent)
    : QObject(parent), account_(account) {
    for (auto signal : {&AccountStore::workspaceChanged, &AccountStore::syncStatusChanged,
                        &AccountStore::flaggedChanged, &AccountStore::pendingChanged})
        connect(&account_, signal, this, &SidebarFooterModel::changed);
    connect(&InterfaceSettings::instance(), &InterfaceSettings::displayChanged, this,
            &SidebarFooterModel::changed);
}

QString SidebarFooterModel::avatarLetter() const {
    const QString address = email();
    return address.isEmpty() ? QStringLiteral("?") : address.left(1).toUpper();
}

QString SidebarFooterModel::glyphSymbol() const {
    return account_.syncPresentation().symbolName;
}

QColor SidebarFooterModel::glyphColor() const {
    return AccountMenuModel::tintColor(SyncStatusPresentation::tintName(account_.syncPresentation().tint));
}

bool SidebarFooterModel::glyphSpins() const {
    return account_.syncPresentation().spins && !InterfaceSettings::instance().reduceMotion();
}

QString SidebarFooterModel::glyphLabel() const {
    return account_.syncPresentation().text;
}

QString SidebarFooterModel::glyphToolTip() const {
    const QString status = glyphLabel();
    if (!std::holds_alternative<SyncStatus::Offline>(account_.syncStatus().value))
        return status;
    return status + u'\n' +
           uiText("sync.offline.detail", "Changes are kept on this computer until you are back online.");
}

QString SidebarFooterModel::accessibleLabel() const {
    const QString status = account_.syncPresentation().text;
    // Filled in one pass, so an e-mail holding "%@" stays as typed.
    QString label = uiText("account.footer.label", "Account %@, %@");
    const qsizetype first = label.indexOf(QStringLiteral("%@"));
    if (first < 0)
        return label;
    label.replace(first, 2, email());
    const qsizetype second = label.indexOf(QStringLiteral("%@"), first + email().size());
    if (second >= 0)
        label.replace(second, 2, status);
    return label;
}

QString SidebarFooterModel::accessibleName() {
    return uiText("account.footer.name", "Workspace");
}

QString SidebarFooterModel::accessibleHint() const {
    return uiText("account.footer.hint", "Shows sync status and account actions");
}

QString SidebarFooterModel::localTitle() const {
    return uiText("account.localWorkspace", "Local workspace");
}

QString SidebarFooterModel::localHint() const {
    return uiText("account.localWorkspace.hint", "Shows the Trash and what a local workspace is");
}

QString SidebarFooterModel::signInTitle() const {
    return uiText("account.signIn.button", "Sign In\u2026");
}

void SidebarFooterModel::signIn() {
    account_.setSignInPresented(true);
}

} // namespace vorlenk

#include "moc_SidebarFooterModel.cpp"
