#pragma once

#include "Platform/Database/ValueObservation.h"
#include "VorlenkCore/API/Auth/AuthError.h"
#include "VorlenkCore/API/Profile/FollowUpTemplateService.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/Sync/Account/AccountState.h"
#include "VorlenkCore/Sync/Account/DataDeletionTiming.h"
#include "VorlenkCore/Sync/Engine/SyncEngine.h"
#include "VorlenkCore/Sync/Transition/WorkspaceTransition.h"
#include "VorlenkUI/Account/AccountAuthenticating.h"
#include "VorlenkUI/Account/AccountDeletionResult.h"
#include "VorlenkUI/Account/AccountPrompt.h"
#include "VorlenkUI/Account/SyncStatusPresentation.h"
#include "VorlenkUI/Attachments/AttachmentsStore.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vorlenk {

// The workspace's account situation as the interface sees it: local or bound to an account (and which),
// what the sync engine last reported, how many local changes wait, which rows failed too often, whether
// an account action runs, the one question waiting for the user and the text of the last failed action;
// with the actions that sign in, register, verify, reset a password, attach a local workspace, sign out
// and detach, sync by hand, retry or give up flagged rows and delete the account.
//
// One per process, made by the interface's composition root; start() is what starts the sync engine,
// and only for an account workspace. Being signed in means the workspace row is in account mode, not
// that a session is stored. Every property notifies only when its value really changes. A failed action
// is logged once (category "vorlenk.account", never a token or password) and its text kept in lastError.
// Main thread only.
class AccountStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY workspaceChanged)
    Q_PROPERTY(QString email READ emailText NOTIFY workspaceChanged)
    Q_PROPERTY(int pending READ pendingCount NOTIFY pendingChanged)
    Q_PROPERTY(int flaggedCount READ flaggedCount NOTIFY flaggedChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY isOnlineChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    Q_PROPERTY(bool hasPrompt READ hasPrompt NOTIFY promptChanged)
    Q_PROPERTY(bool isSignInPresented READ isSignInPresented WRITE setSignInPresented NOTIFY
                   isSignInPresentedChanged)
    Q_PROPERTY(QString lastError READ lastErrorText NOTIFY lastErrorChanged)

public:
    using Clock = std::function<QDateTime()>;
    // The mode and e-mail the database must show before its account state is believed again.
    struct AwaitedTransition {
        WorkspaceMode mode = WorkspaceMode::local;
        std::optional<QString> email;
        bool operator==(const AwaitedTransition&) const = default;
    };

    static inline const QString deletionConfirmWord = QStringLiteral("DELETE");

    // Reads the workspace row (a failed read is logged and taken as a local workspace); starts nothing.
    AccountStore(std::shared_ptr<AppDatabase> database, std::shared_ptr<SyncEngine> engine,
                 std::shared_ptr<AccountAuthenticating> auth, Clock now = {}, QObject* parent = nullptr);
    ~AccountStore() override;

    // State.
    const WorkspaceRecord& workspace() const { return workspace_; }
    const SyncStatus& syncStatus() const { return syncStatus_; }
    const std::optional<QDateTime>& lastSuccessfulSync() const { return lastSuccessfulSync_; }
    qint64 pending() const { return pending_; }
    const std::vector<FlaggedRow>& flagged() const { return flagged_; }
    bool isOnline() const { return isOnline_; }
    const std::optional<PushComplete>& lastPush() const { return lastPush_; }
    bool isBusy() const { return isBusy_; }
    const std::optional<AccountPrompt>& prompt() const { return prompt_; }
    bool isSignInPresented() const { return isSignInPresented_; }
    const std::optional<QString>& lastError() const { return lastError_; }
    const std::optional<AwaitedTransition>& awaitedTransition() const { return awaitedTransition_; }
    bool isStarted() const { return !observers_.empty(); }

    bool isSignedIn() const { return workspace_.mode == WorkspaceMode::account; }
    bool isAccountWorkspace() const { return isSignedIn(); }
    // An account workspace whose session the server or the keyring no longer gives: signing in again
    // to the same account resumes it, with its waiting changes.
    bool needsSignIn() const {
        return isSignedIn() && std::holds_alternative<SyncStatus::AccountNeedsSignIn>(syncStatus_.value);
    }
    std::optional<QString> email() const { return workspace_.accountEmail; }
    APIEnvironment environment() const { return database_->environment(); }
    std::optional<QDateTime> syncedAt() const;
    bool hasFlaggedRows() const { return !flagged_.empty(); }
    // The status as every place shows it, with the flagged and the waiting changes.
    SyncStatusPresentation syncPresentation() const {
        return SyncStatusPresentation::of(syncStatus_, qint64(flagged_.size()), pending_);
    }
    // Whether a window shows the welcome screen instead of the workspace: while the workspace is neither
    // an account workspace nor a local one. Capture is blocked meanwhile.
    bool showsWelcome() const;

    // Writes of the views and dialogs.
    void setSignInPresented(bool presented);
    void setLastError(std::optional<QString> text);
    void cancelPrompt();

    // Lifecycle.
    // Reads the last pull time, starts observing the engine's status and push counts and the database's
    // account state, starts the sync engine and asks for the tag-shortcut leader in an account
    // workspace, then deals with a session left from an earlier run. A second call does nothing.
    void start();
    // Ends the observations; a later start() begins afresh. The observers finish on the event loop, so
    // the application stops the store while its loop still runs (the store's destructor stops it too).
    void stop();
    // Network reachability; an unchanged value does nothing.
    void setOnline(bool online);
    // In an account workspace: asks for the tag-shortcut leader and runs a sync cycle.
    void applicationDidBecomeActive();
    // What asks the tag-shortcut store for the server's leader key, without waiting; linked once by the
    // composition root. In an account workspace it is asked at once (a no-op before start()).
    void setTagShortcutRefresh(std::function<void()> refresh);
    // The process's attachments store, held weakly: fetches ahead after each sync, vouches for the
    // attachment bytes on this computer when the workspace changes hands, and downloads the missing
    // files before a local copy is kept. Linked once by the composition root.
    void setAttachments(AttachmentsStore* attachments) { attachments_ = attachments; }
    AttachmentsStore* attachments() const { return attachments_.data(); }
    // In an account workspace, online, with an attachments store: a prefetch pass, not waited for.
    void prefetchAttachmentsAfterSync();
    void refreshTagShortcutLeader();

    // Shared steps of the actions.
    void reloadWorkspace();
    void reportActionError(std::exception_ptr error);
    // Sets isBusy around the body, whatever its outcome; nested calls clear it when they end.
    // The body is made only once the flag is set.
    template <class T> QCoro::Task<T> whileBusy(std::function<QCoro::Task<T>()> body);

    // Sign-in and the account flows: an AuthError to show, or none on success. They never throw.
    QCoro::Task<std::optional<AuthError>> signIn(QString email, QString password);
    QCoro::Task<std::optional<AuthError>> registerAccount(QString email, QString password);
    QCoro::Task<std::optional<AuthError>> verifyEmail(QString email, QString code);
    QCoro::Task<std::optional<AuthError>> resendVerification(QString email);
    QCoro::Task<std::optional<AuthError>> forgotPassword(QString email);
    QCoro::Task<std::optional<AuthError>> resetPassword(QString email, QString code, QString newPassword);
    // A session stored on an earlier run for a workspace that is still local: offered for attaching when
    // it is the workspace's remembered account, else signed out.
    QCoro::Task<> resumeStoredSession();

    // Attaching and leaving the account.
    // Answers a pending attach question in a task of its own; false when there was none.
    bool chooseAttach(WorkspaceTransition::AttachStrategy strategy);
    QCoro::Task<> attach(WorkspaceTransition::AttachStrategy strategy);
    QCoro::Task<> cancelAttach();
    QCoro::Task<> requestSignOut();
    QCoro::Task<> signOutDiscardingChanges();
    QCoro::Task<> signOut(WorkspaceTransition::DetachStrategy strategy);
    QCoro::Task<> signOutLosingAttachments();
    // Throws the attach transition's failure.
    QCoro::Task<> performAttach(AuthSession session, WorkspaceTransition::AttachStrategy strategy);
    QCoro::Task<> performDetach(WorkspaceTransition::DetachStrategy strategy);

    // Sync by hand and flagged rows.
    QCoro::Task<> syncNow();
    QCoro::Task<> fullResync();
    QCoro::Task<> retryFlagged();
    QCoro::Task<> discard(std::vector<FlaggedRow> rows);
    // The server's follow-up templates of the account; none in a local workspace.
    std::optional<FollowUpTemplateService> followUpTemplateService() const;

    // Account deletion.
    static bool isDeletionConfirmed(const QString& typed) { return typed == deletionConfirmWord; }
    QCoro::Task<AccountDeletionResult> deleteAccount(DataDeletionTiming timing,
                                                     std::optional<QString> feedback);

    // The invokable faces of the menus and dialogs: each starts its action and returns at once.
    Q_INVOKABLE void startSyncNow();
    Q_INVOKABLE void startSignOut();

signals:
    void workspaceChanged();
    void syncStatusChanged();
    void lastSuccessfulSyncChanged();
    void pendingChanged();
    void flaggedChanged();
    void isOnlineChanged();
    void lastPushChanged();
    void isBusyChanged();
    void promptChanged();
    void isSignInPresentedChanged();
    void lastErrorChanged();

private:
    QString emailText() const { return workspace_.accountEmail.value_or(QString()); }
    int pendingCount() const { return static_cast<int>(pending_); }
    int flaggedCount() const { return static_cast<int>(flagged_.size()); }
    bool hasPrompt() const { return prompt_.has_value(); }
    QString lastErrorText() const { return lastError_.value_or(QString()); }

    void setWorkspace(WorkspaceRecord record);
    void setSyncStatus(SyncStatus status);
    void setLastSuccessfulSync(std::optional<QDateTime> at);
    void setPending(qint64 pending);
    void setFlagged(std::vector<FlaggedRow> rows);
    void setLastPush(std::optional<PushComplete> push);
    void setBusy(bool busy);
    void setPrompt(std::optional<AccountPrompt> prompt);
    void apply(AccountState state);

    QCoro::Task<> observeStatus(std::shared_ptr<SyncEngine> engine, std::stop_token stop);
    QCoro::Task<> observePushes(std::shared_ptr<SyncEngine> engine, std::stop_token stop);
    QCoro::Task<std::optional<AuthError>> performSignIn(QString email, QString password);
    QCoro::Task<> finishSignIn(AuthSession session);
    QCoro::Task<> offerAttach(AuthSession session);
    QCoro::Task<> answerAttach(AuthSession session, WorkspaceTransition::AttachStrategy strategy);
    QCoro::Task<> flushBeforeSignOut();
    QCoro::Task<> continueSignOut();
    QCoro::Task<> detach(WorkspaceTransition::DetachStrategy strategy);
    QCoro::Task<AccountDeletionResult> performDeletion(DataDeletionTiming timing,
                                                       std::optional<QString> feedback);

    std::shared_ptr<AppDatabase> database_;
    std::shared_ptr<SyncEngine> engine_;
    std::shared_ptr<AccountAuthenticating> auth_;
    Clock now_;
    WorkspaceRecord workspace_;
    SyncStatus syncStatus_;
    std::optional<QDateTime> lastSuccessfulSync_;
    qint64 pending_ = 0;
    std::vector<FlaggedRow> flagged_;
    bool isOnline_ = true;
    std::optional<PushComplete> lastPush_;
    bool isBusy_ = false;
    std::optional<AccountPrompt> prompt_;
    bool isSignInPresented_ = false;
    std::optional<QString> lastError_;
    std::function<void()> tagShortcutRefresh_;
    QPointer<AttachmentsStore> attachments_;
    std::optional<AwaitedTransition> awaitedTransition_;
    // The observations: the two engine streams (stopped through their sources) and the database's.
    std::vector<std::stop_source> observers_;
    // Set by stop(): a start that arrives later (a stored session loaded during quit) starts nothing.
    bool stopped_ = false;
    ObservationHandle accountObservation_;
};

template <class T> QCoro::Task<T> AccountStore::whileBusy(std::function<QCoro::Task<T>()> body) {
    const QPointer<AccountStore> self(this);
    setBusy(true);
    try {
        if constexpr (std::is_void_v<T>) {
            QCoro::Task<> running = body();
            co_await std::move(running);
            if (self)
                self->setBusy(false);
        } else {
            QCoro::Task<T> running = body();
            T value = co_await std::move(running);
            if (self)
                self->setBusy(false);
            co_return value;
        }
    } catch (...) {
        if (self)
            self->setBusy(false);
        throw;
    }
}

} // namespace vorlenk
