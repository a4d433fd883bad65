#pragma once

#include "VorlenkUI/Account/AccountStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace vorlenk {

// What the popovers of the sidebar footer show. For an account: the account, the sync status with its
// detail and the offline note, the changes waiting to be sent, the changes that failed too often (the
// first five, each with Discard, the rest counted, and Retry for all), the Trash, and Sync Now, Full
// Resync… (Sign In… instead once the session has expired) and Sign Out…. For a local workspace: what a local
// workspace is, and the Trash. Everything is read from the account store and the command layer on each
// change; every button starts an account action and returns at once. Main thread only.
class SyncStatusPopover : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(QString accountLine READ accountLine NOTIFY changed)
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY changed)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY changed)
    Q_PROPERTY(bool statusSpins READ statusSpins NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(bool showsOfflineNote READ showsOfflineNote NOTIFY changed)
    Q_PROPERTY(QString offlineNote READ offlineNote CONSTANT)
    Q_PROPERTY(QString pendingText READ pendingText NOTIFY changed)
    Q_PROPERTY(bool showsFlagged READ showsFlagged NOTIFY changed)
    Q_PROPERTY(QString flaggedTitle READ flaggedTitle NOTIFY changed)
    Q_PROPERTY(QString retryTitle READ retryTitle CONSTANT)
    Q_PROPERTY(QVariantList flaggedRows READ flaggedEntries NOTIFY changed)
    Q_PROPERTY(QString moreText READ moreText NOTIFY changed)
    Q_PROPERTY(QString discardTitle READ discardTitle CONSTANT)
    Q_PROPERTY(QString trashTitle READ trashTitle CONSTANT)
    Q_PROPERTY(QString trashCount READ trashCount NOTIFY changed)
    Q_PROPERTY(QString trashLabel READ trashLabel NOTIFY changed)
    Q_PROPERTY(QString syncNowTitle READ syncNowTitle CONSTANT)
    Q_PROPERTY(bool canSync READ canSync NOTIFY changed)
    Q_PROPERTY(QString fullResyncTitle READ fullResyncTitle CONSTANT)
    Q_PROPERTY(bool showsSignIn READ showsSignIn NOTIFY changed)
    Q_PROPERTY(QString signInTitle READ signInTitle CONSTANT)
    Q_PROPERTY(QString signOutTitle READ signOutTitle CONSTANT)
    Q_PROPERTY(bool canSignOut READ canSignOut NOTIFY changed)
    Q_PROPERTY(QString localTitle READ localTitle CONSTANT)
    Q_PROPERTY(QString localDetail READ localDetail CONSTANT)

public:
    // The flagged rows listed; the rest are counted.
    static constexpr int listedFlagged = 5;

    struct FlaggedLine {
        QString id;
        QString title;
        // Empty for none.
        QString reason;
        bool operator==(const FlaggedLine&) const = default;
    };

    // `now` dates the detail line ("last synced …").
    SyncStatusPopover(AccountStore& account, CommandContext& actions, std::function<QDateTime()> now,
                      QObject* parent = nullptr);

    QString accountLine() const { return account_.email().value_or(QString()); }
    QString statusSymbol() const;
    QColor statusColor() const;
    bool statusSpins() const;
    QString statusText() const;
    // The line under the status; empty for none.
    QString detail() const;
    bool showsOfflineNote() const { return !account_.isOnline(); }
    QString offlineNote() const;
    QString pendingText() const;
    bool showsFlagged() const { return !account_.flagged().empty(); }
    QString flaggedTitle() const;
    QString retryTitle() const;
    std::vector<FlaggedLine> flaggedLines() const;
    QVariantList flaggedEntries() const;
    // "and N more…" past the listed rows; empty otherwise.
    QString moreText() const;
    QString discardTitle() const;
    QString trashTitle() const;
    // The number of trash entries; empty when the trash is empty.
    QString trashCount() const;
    QString trashLabel() const;
    QString syncNowTitle() const;
    // Sync Now and Full Resync…: not while syncing, not while offline, not while the session has
    // expired (the engine refuses every cycle until the next sign-in).
    bool canSync() const;
    // Sign In…, in place of the sync actions, while the account's session has expired.
    bool showsSignIn() const { return account_.needsSignIn(); }
    QString signInTitle() const;
    QString fullResyncTitle() const;
    QString signOutTitle() const;
    bool canSignOut() const { return !account_.isBusy(); }
    QString localTitle() const;
    QString localDetail() const;

    Q_INVOKABLE void retryAll();
    // Discards the listed row of that identity; false when none is listed.
    Q_INVOKABLE bool discard(const QString& id);
    Q_INVOKABLE void syncNow();
    Q_INVOKABLE void fullResync();
    Q_INVOKABLE void signIn();
    Q_INVOKABLE void signOut();
    Q_INVOKABLE void openTrash();

signals:
    void changed();

private:
    AccountStore& account_;
    CommandContext& actions_;
    std::function<QDateTime()> now_;
};

} // namespace vorlenk
