#pragma once

#include "VorlenkUI/Account/AccountStore.h"
#include "VorlenkUI/Settings/BackgroundSyncStatus.h"
#include "VorlenkUI/Settings/DeleteAccountSheetModel.h"

#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

namespace vorlenk {

// The Account pane of the Settings window: who the workspace belongs to, how sync stands and which
// server environment this run uses; Sign In… in a local workspace (which brings the main window up
// first, so the sign-in sheet opens there), Sign Out… and Delete Account… in an account workspace,
// both held back while an account action runs, with Sign In… again once its session has expired. With a
// background-sync status from its host it also shows when the last sync was (aging once a minute) and what
// limits background sync. Everything is read from the account store on every change; the pane's own state is
// only whether the delete-account sheet is up (the sheet's model lives while it is). Main thread only.
class AccountSettingsPaneModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")
    Q_PROPERTY(QVariantList rows READ rowEntries NOTIFY changed)
    Q_PROPERTY(QString footer READ footer NOTIFY changed)
    Q_PROPERTY(QVariantList limits READ limitEntries NOTIFY changed)
    Q_PROPERTY(QString limitsHeader READ limitsHeader CONSTANT)
    Q_PROPERTY(bool showsOpenSettings READ showsOpenSettings NOTIFY changed)
    Q_PROPERTY(QString openSettingsTitle READ openSettingsTitle CONSTANT)
    Q_PROPERTY(QString accountButtonTitle READ accountButtonTitle NOTIFY changed)
    Q_PROPERTY(QString accountButtonId READ accountButtonId NOTIFY changed)
    Q_PROPERTY(bool accountButtonEnabled READ accountButtonEnabled NOTIFY changed)
    Q_PROPERTY(bool showsSignInAgain READ showsSignInAgain NOTIFY changed)
    Q_PROPERTY(QString signInAgainTitle READ signInAgainTitle CONSTANT)
    Q_PROPERTY(bool showsDelete READ showsDelete NOTIFY changed)
    Q_PROPERTY(bool deleteEnabled READ deleteEnabled NOTIFY changed)
    Q_PROPERTY(QString deleteTitle READ deleteTitle CONSTANT)
    Q_PROPERTY(vorlenk::DeleteAccountSheetModel* deleteSheet READ deleteSheet NOTIFY deleteSheetChanged)

public:
    struct Row {
        QString label;
        QString value;
        // Empty for none.
        QString accessibilityId;
        bool operator==(const Row&) const = default;
    };

    AccountSettingsPaneModel(AccountStore& account, std::function<void()> showMainWindow,
                             std::optional<BackgroundSyncStatus> backgroundSync = std::nullopt,
                             QObject* parent = nullptr);
    ~AccountSettingsPaneModel() override;

    bool isAccountWorkspace() const { return account_.isAccountWorkspace(); }
    // Account, Sync (account workspace), Last synced (account workspace with a host's status),
    // Environment.
    std::vector<Row> rows() const;
    QVariantList rowEntries() const;
    // The local workspace's note; empty in an account workspace.
    QString footer() const;
    // The limits shown: only in an account workspace with a host's status.
    std::vector<BackgroundSyncStatus::Limit> limits() const;
    QVariantList limitEntries() const;
    QString limitsHeader() const;
    // Only when the limits include background refresh being off.
    bool showsOpenSettings() const;
    QString openSettingsTitle() const;
    QString accountButtonTitle() const;
    QString accountButtonId() const;
    bool accountButtonEnabled() const { return !isAccountWorkspace() || !account_.isBusy(); }
    // Sign In… beside Sign Out… while the account's session has expired.
    bool showsSignInAgain() const { return account_.needsSignIn(); }
    QString signInAgainTitle() const;
    bool showsDelete() const { return isAccountWorkspace(); }
    bool deleteEnabled() const { return !account_.isBusy(); }
    QString deleteTitle() const;
    DeleteAccountSheetModel* deleteSheet() const { return deleteSheet_.get(); }

    // The pane's clock for the last-synced row; the store's clock by default.
    void setNow(std::function<QDateTime()> now) { now_ = std::move(now); }

    // Sign In… (local) or Sign Out… (account).
    Q_INVOKABLE void pressAccountButton();
    // Sign In… of an expired session: the main window's sign-in sheet, as in a local workspace.
    Q_INVOKABLE void pressSignInAgain();
    Q_INVOKABLE void pressDelete();
    // The delete-account sheet closed, however.
    Q_INVOKABLE void deleteSheetClosed();
    Q_INVOKABLE void openSystemSettings();

signals:
    void changed();
    void deleteSheetChanged();

private:
    AccountStore& account_;
    std::function<void()> showMainWindow_;
    std::optional<BackgroundSyncStatus> backgroundSync_;
    std::function<QDateTime()> now_;
    QTimer minuteTick_;
    std::unique_ptr<DeleteAccountSheetModel> deleteSheet_;
};

} // namespace vorlenk
