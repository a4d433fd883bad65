#include "VorlenkUI/Account/SyncStatusPopover.h"

#include "VorlenkUI/Account/AccountMenuModel.h"
#include "VorlenkUI/Account/SyncStatusPresentation.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/AppView.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QVariantMap>

namespace vorlenk {

namespace {

QString counted(const char* key, const char* english, qint64 count) {
    return uiCounted(key, english, count);
}

} // namespace

SyncStatusPopover::SyncStatusPopover(AccountStore& account, CommandContext& actions,
                                     std::function<QDateTime()> now, QObject* parent)
    : QObject(parent), account_(account), actions_(actions), now_(std::move(now)) {
    if (!now_)
        now_ = [] { return QDateTime::currentDateTimeUtc(); };
    for (auto signal :
         {&AccountStore::workspaceChanged, &AccountStore::syncStatusChanged, &AccountStore::pendingChanged,
          &AccountStore::flaggedChanged, &AccountStore::isOnlineChanged, &AccountStore::isBusyChanged})
        connect(&account_, signal, this, &SyncStatusPopover::changed);
    connect(&actions_.store(), &WorkspaceStore::snapshotChanged, this, &SyncStatusPopover::changed);
}

QString SyncStatusPopover::statusSymbol() const {
    return account_.syncPresentation().symbolName;
}

QColor SyncStatusPopover::statusColor() const {
    return AccountMenuModel::tintColor(SyncStatusPresentation::tintName(account_.syncPresentation().tint));
}

bool SyncStatusPopover::statusSpins() const {
    return account_.syncPresentation().spins;
}

QString SyncStatusPopover::statusText() const {
    return account_.syncPresentation().text;
}

QString SyncStatusPopover::detail() const {
    return syncStatusDetail(account_.syncStatus(), now_()).value_or(QString());
}

QString SyncStatusPopover::offlineNote() const {
    return uiText("sync.offline.detail", "Changes are kept on this computer until you are back online.");
}

QString SyncStatusPopover::pendingText() const {
    if (account_.pending() == 0)
        return uiText("sync.pending.none", "Everything is on the server");
    if (account_.pending() == 1)
        return uiText("sync.pending.one", "1 change waiting to send");
    return counted("sync.pending.count", "%lld changes waiting to send", account_.pending());
}

QString SyncStatusPopover::flaggedTitle() const {
    return counted("sync.flagged.title", "%lld changes could not be sent", qint64(account_.flagged().size()));
}

QString SyncStatusPopover::retryTitle() const {
    return uiText("sync.flagged.retryAll", "Retry");
}

std::vector<SyncStatusPopover::FlaggedLine> SyncStatusPopover::flaggedLines() const {
    std::vector<FlaggedLine> lines;
    for (const FlaggedRow& row : account_.flagged()) {
        if (int(lines.size()) == listedFlagged)
            break;
        // The title is the row's own text, never looked up; a deletion says so around it.
        QString title = row.title;
        if (row.isDelete) {
            title = uiText("sync.flagged.delete", "Delete \u201c%@\u201d");
            const qsizetype at = title.indexOf(QStringLiteral("%@"));
            if (at >= 0)
                title.replace(at, 2, row.title);
        }
        lines.push_back({row.id(), title, row.reason.value_or(QString())});
    }
    return lines;
}

QVariantList SyncStatusPopover::flaggedEntries() const {
    QVariantList entries;
    for (const FlaggedLine& line : flaggedLines())
        entries.append(QVariantMap{{QStringLiteral("id"), line.id},
                                   {QStringLiteral("title"), line.title},
                                   {QStringLiteral("reason"), line.reason}});
    return entries;
}

QString SyncStatusPopover::moreText() const {
    const qint64 rest = qint64(account_.flagged().size()) - listedFlagged;
    if (rest <= 0)
        return {};
    return counted("sync.flagged.more", "and %lld more\u2026", rest);
}

QString SyncStatusPopover::discardTitle() const {
    return uiText("sync.flagged.discard", "Discard");
}

QString SyncStatusPopover::trashTitle() const {
    return uiText("view.trash", "Trash");
}

QString SyncStatusPopover::trashCount() const {
    const qint64 count = actions_.store().trashCount();
    return count == 0 ? QString() : QString::number(count);
}

QString SyncStatusPopover::trashLabel() const {
    const qint64 count = actions_.store().trashCount();
    if (count == 0)
        return trashTitle();
    if (count == 1)
        return uiText("account.menu.trash.labelOne", "Trash, 1 item");
    return counted("account.menu.trash.label", "Trash, %lld items", count);
}

QString SyncStatusPopover::syncNowTitle() const {
    return uiText("command.syncNow", "Sync Now");
}

bool SyncStatusPopover::canSync() const {
    return account_.isOnline() && !account_.needsSignIn() &&
           !std::holds_alternative<SyncStatus::Syncing>(account_.syncStatus().value);
}

QString SyncStatusPopover::signInTitle() const {
    return uiText("account.signIn.button", "Sign In\u2026");
}

QString SyncStatusPopover::fullResyncTitle() const {
    return uiText("sync.fullResync", "Full Resync\u2026");
}

QString SyncStatusPopover::signOutTitle() const {
    return uiText("account.signOut", "Sign Out\u2026");
}

QString SyncStatusPopover::localTitle() const {
    return uiText("account.localWorkspace", "Local workspace");
}

QString SyncStatusPopover::localDetail() const {
    return uiText("account.localWorkspace.detail",
                  "Your work is kept on this computer. Sign in to sync it with the web and the CLI.");
}

void SyncStatusPopover::retryAll() {
    account_.retryFlagged();
}

bool SyncStatusPopover::discard(const QString& id) {
    for (const FlaggedRow& row : account_.flagged())
        if (row.id() == id) {
            account_.discard({row});
            return true;
        }
    return false;
}

void SyncStatusPopover::syncNow() {
    if (canSync())
        account_.syncNow();
}

void SyncStatusPopover::fullResync() {
    if (canSync())
        account_.fullResync();
}

void SyncStatusPopover::signIn() {
    if (showsSignIn())
        account_.setSignInPresented(true);
}

void SyncStatusPopover::signOut() {
    if (canSignOut())
        account_.startSignOut();
}

void SyncStatusPopover::openTrash() {
    actions_.navigationSelection().showView(AppView::trash);
}

} // namespace vorlenk

#include "moc_SyncStatusPopover.cpp"
