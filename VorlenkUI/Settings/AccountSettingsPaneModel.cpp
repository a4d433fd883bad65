/*
 * Feeds the account pane with its rows, notes and button titles, and carries out its presses. What
 * depends on the account is read from the store at each call, and one changed signal, raised by
 * the store's signals or the minute timer, stands for all of it. Whether the workspace is an
 * account one picks the button's title, its id and what a press does, so the three must keep
 * testing the same condition. The delete sheet's model is owned here from pressDelete() to
 * deleteSheetClosed().
 */
#include "VorlenkUI/Settings/AccountSettingsPaneModel.h"

#include "VorlenkUI/Account/SyncStatusPresentation.h"
#include "VorlenkUI/Model/UiText.h"

#include <QVariantMap>
#include <algorithm>

namespace vorlenk {

AccountSettingsPaneModel::AccountSettingsPaneModel(AccountStore& account,
                                                   std::function<void()> showMainWindow,
                                                   std::optional<BackgroundSyncStatus> backgroundSync,
                                                   QObject* parent)
    : QObject(parent), account_(account), showMainWindow_(std::move(showMainWindow)),
      backgroundSync_(std::move(backgroundSync)), now_([] { return QDateTime::currentDateTimeUtc(); }) {
    // Folded into one signal, so a listener need not know which part moved. The list has a single
    // deduced type, so a signal added here must have the same signature as the others.
    for (auto signal :
         {&AccountStore::workspaceChanged, &AccountStore::syncStatusChanged, &AccountStore::pendingChanged,
          &AccountStore::lastSuccessfulSyncChanged, &AccountStore::isBusyChanged})
        connect(&account_, signal, this, &AccountSettingsPaneModel::changed);
    // Only the last-synced row ages by itself, and only a host's status brings it.
    if (backgroundSync_) {
        // Single-shot and armed anew for the next full minute of the clock, so late ticks do not
        // add up: 45 seconds into a minute it waits 15,000 ms, and exactly on the minute a whole
        // 60,000, never 0.
        minuteTick_.setSingleShot(true);
        connect(&minuteTick_, &QTimer::timeout, this, [this] {
            emit changed();
            minuteTick_.start(int(60'000 - QDateTime::currentMSecsSinceEpoch() % 60'000));
        });
        minuteTick_.start(int(60'000 - QDateTime::currentMSecsSinceEpoch() % 60'000));
    }
}

AccountSettingsPaneModel::~AccountSettingsPaneModel() = default;

std::vector<AccountSettingsPaneModel::Row> AccountSettingsPaneModel::rows() const {
    std::vector<Row> list;
    // The e-mail alone decides, whatever the mode.
    const std::optional<QString> email = account_.email();
    list.push_back({uiText("settings.account.account", "Account"),
                    email && !email->isEmpty() ? *email : uiText("account.localWorkspace", "Local workspace"),
                    {}});
    // A local workspace goes from the account row straight to the environment check, with no sync
    // rows between.
    if (isAccountWorkspace()) {
        list.push_back({uiText("settings.account.sync", "Sync"),
                        SyncStatusPresentation::of(account_.syncStatus(), 0, account_.pending()).text,
                        {}});
        if (backgroundSync_) {
            // Before the first successful sync there is no time to phrase, and the row stays with
            // "Not yet" as its value.
            const std::optional<QDateTime>& last = account_.lastSuccessfulSync();
            list.push_back({uiText("settings.account.lastSynced", "Last synced"),
                            last ? lastSyncedPhrase(*last, now_())
                                 : uiText("settings.account.lastSynced.never", "Not yet"),
                            QStringLiteral("settings-last-synced")});
        }
    }
    // Only a developer's build, away from the production server, names its environment.
    if (account_.environment() != APIEnvironment::prod)
        list.push_back({uiText("settings.environment", "Environment"), toRaw(account_.environment()), {}});
    return list;
}

// Keeps the order of rows(). Only the last-synced row carries an accessibility id; the others pass
// an empty string.
QVariantList AccountSettingsPaneModel::rowEntries() const {
    QVariantList entries;
    for (const Row& row : rows())
        entries.append(QVariantMap{{QStringLiteral("label"), row.label},
                                   {QStringLiteral("value"), row.value},
                                   {QStringLiteral("accessibilityId"), row.accessibilityId}});
    return entries;
}

// Empty in an account workspace, where a note that tasks stay on this device would be untrue.
QString AccountSettingsPaneModel::footer() const {
    if (isAccountWorkspace())
        return {};
    return uiText("settings.account.localNote",
                  "Your tasks are kept on this device only. Sign in to sync them "
                  "with the web app and your other devices.");
}

std::vector<BackgroundSyncStatus::Limit> AccountSettingsPaneModel::limits() const {
    // Limits show only in an account workspace whose host has given a status. limitEntries() and
    // showsOpenSettings() both go through here, so the list and its button vanish together.
    if (!isAccountWorkspace() || !backgroundSync_)
        return {};
    return backgroundSync_->limits;
}

QVariantList AccountSettingsPaneModel::limitEntries() const {
    QVariantList entries;
    for (const BackgroundSyncStatus::Limit limit : limits())
        entries.append(QVariantMap{{QStringLiteral("text"), BackgroundSyncStatus::text(limit)},
                                   {QStringLiteral("symbol"), BackgroundSyncStatus::symbol(limit)}});
    return entries;
}

QString AccountSettingsPaneModel::limitsHeader() const {
    return uiText("settings.backgroundSync.header", "Background sync");
}

bool AccountSettingsPaneModel::showsOpenSettings() const {
    const std::vector<BackgroundSyncStatus::Limit> shown = limits();
    // Only refreshOff brings the button; the other limits are listed without it.
    return std::find(shown.begin(), shown.end(), BackgroundSyncStatus::Limit::refreshOff) != shown.end();
}

QString AccountSettingsPaneModel::openSettingsTitle() const {
    return uiText("settings.backgroundSync.openSettings", "Open Settings");
}

QString AccountSettingsPaneModel::accountButtonTitle() const {
    return isAccountWorkspace() ? uiText("account.signOut", "Sign Out\u2026")
                                : uiText("account.signIn.button", "Sign In\u2026");
}

// One button with two ids, so the id tells which action a press will run.
QString AccountSettingsPaneModel::accountButtonId() const {
    return isAccountWorkspace() ? QStringLiteral("settings-sign-out") : QStringLiteral("settings-sign-in");
}

QString AccountSettingsPaneModel::deleteTitle() const {
    return uiText("account.delete.button", "Delete Account\u2026");
}

void AccountSettingsPaneModel::pressAccountButton() {
    if (!isAccountWorkspace()) {
        // The main window comes up first, so the sign-in sheet opens there.
        if (showMainWindow_)
            showMainWindow_();
        account_.setSignInPresented(true);
        return;
    }
    // Sign-out is refused while the store is busy. The sign-in branch above returns before this
    // test and opens its sheet either way.
    if (account_.isBusy())
        return;
    account_.startSignOut();
}

QString AccountSettingsPaneModel::signInAgainTitle() const {
    return uiText("account.signIn.button", "Sign In\u2026");
}

void AccountSettingsPaneModel::pressSignInAgain() {
    if (!showsSignInAgain())
        return;
    if (showMainWindow_)
        showMainWindow_();
    account_.setSignInPresented(true);
}

void AccountSettingsPaneModel::pressDelete() {
    // A second press while the sheet is open is ignored, as a new model would destroy the one the
    // view is using.
    if (!isAccountWorkspace() || account_.isBusy() || deleteSheet_)
        return;
    deleteSheet_ = std::make_unique<DeleteAccountSheetModel>(account_);
    emit deleteSheetChanged();
}

void AccountSettingsPaneModel::deleteSheetClosed() {
    if (!deleteSheet_)
        return;
    // The view may still be reading the model while it closes.
    deleteSheet_.release()->deleteLater();
    // The pointer is already empty here, so whoever answers the signal finds no sheet, while the
    // old model waits for the event loop to delete it.
    emit deleteSheetChanged();
}

void AccountSettingsPaneModel::openSystemSettings() {
    // Both the status and its callback may be absent, and the press then does nothing.
    if (backgroundSync_ && backgroundSync_->openSystemSettings)
        backgroundSync_->openSystemSettings();
}

} // namespace vorlenk

#include "moc_AccountSettingsPaneModel.cpp"
