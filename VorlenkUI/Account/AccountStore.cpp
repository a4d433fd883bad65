/*
 * Holds the account state the interface shows and runs the flows that change it: signing in,
 * attaching the local workspace to an account, signing out and deleting the account. start()
 * subscribes to the sync engine's streams and to the account state in the database, and their
 * values reach the fields through setters that signal only real changes. A flow that needs a
 * decision raises a prompt and ends; another call carries the answer. Attach and detach share one
 * order: stop the engine, change the database, reload the workspace. After an await, flows check a
 * QPointer before they touch the store again.
 */
#include "VorlenkUI/Account/AccountStore.h"

#include "Platform/Concurrency/CancellationError.h"
#include "Platform/Log/LoggedTry.h"
#include "Platform/Util/AssignNotifying.h"
#include "VorlenkCore/API/Auth/KeychainError.h"
#include "VorlenkCore/API/Errors/CaughtError.h"
#include "VorlenkCore/Sync/Account/AccountCancellationRequest.h"
#include "VorlenkCore/Sync/Account/AccountCancellationWire.h"
#include "VorlenkUI/Account/ServiceAuthenticator.h"
#include "VorlenkUI/Commands/Messages/UserMessage.h"
#include "VorlenkUI/Model/UiText.h"

#include <QLoggingCategory>
#include <QTimer>

namespace vorlenk {

namespace {

Q_LOGGING_CATEGORY(accountLog, "vorlenk.account")

using AttachStrategy = WorkspaceTransition::AttachStrategy;
using DetachStrategy = WorkspaceTransition::DetachStrategy;

// The text the user is shown for a failure: the command layer's wording of an error, else its own.
QString describe(const std::exception_ptr& error) {
    // Rethrowing is the only way to look inside an exception_ptr. A null pointer, or something
    // thrown that is not a std::exception, falls through to the text below.
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return userMessage(caught);
    } catch (...) {
    }
    return caughtErrorText(error);
}

AuthError serverError(const QString& message) {
    return AuthError(AuthError::Server{0, message});
}

QString differentAccountText(const QString& email) {
    return uiText("account.error.differentAccount",
                  "This workspace belongs to %@. Sign out before using another account.")
        .replace(QStringLiteral("%@"), email);
}

} // namespace

// Leaves a usable store whatever is passed or read: an empty clock becomes the system's UTC time,
// a null authenticator becomes a ServiceAuthenticator, and a workspace that cannot be read becomes
// the default record for the database's environment. Nothing is observed until start().
AccountStore::AccountStore(std::shared_ptr<AppDatabase> database, std::shared_ptr<SyncEngine> engine,
                           std::shared_ptr<AccountAuthenticating> auth, Clock now, QObject* parent)
    : QObject(parent), database_(std::move(database)), engine_(std::move(engine)), auth_(std::move(auth)),
      now_(now ? std::move(now) : Clock([] { return QDateTime::currentDateTimeUtc(); })) {
    if (!auth_)
        auth_ = std::make_shared<ServiceAuthenticator>(ServiceAuthenticator::Source{});
    const std::optional<WorkspaceRecord> record =
        loggedTry("workspace read", accountLog(), [&] { return database_->workspace(); });
    workspace_ = record.value_or(WorkspaceRecord::defaultFor(database_->environment()));
}

AccountStore::~AccountStore() {
    stop();
}

// Has a value only while the status is Synced; lastSuccessfulSync_ is the time that stays through
// later states.
std::optional<QDateTime> AccountStore::syncedAt() const {
    if (const auto* synced = std::get_if<SyncStatus::Synced>(&syncStatus_.value))
        return synced->at;
    return std::nullopt;
}

bool AccountStore::showsWelcome() const {
    // A workspace is always one or the other today; the welcome screen waits for a mode that is neither.
    return workspace_.mode != WorkspaceMode::account && workspace_.mode != WorkspaceMode::local;
}

// Writes that notify only on a real change.

void AccountStore::setWorkspace(WorkspaceRecord record) {
    // Read before the assignment, because only the step from no account to an account asks for the
    // tag shortcut refresh. A new record of a workspace that was already signed in does not.
    const bool wasAccount = isSignedIn();
    assignNotifying(this, workspace_, std::move(record), &AccountStore::workspaceChanged);
    if (!wasAccount && isSignedIn())
        refreshTagShortcutLeader();
}

// Files left behind by rows that are already gone are cleared as soon as a store is set. Null is
// accepted and turns the attachment steps off.
void AccountStore::setAttachments(AttachmentsStore* attachments) {
    attachments_ = attachments;
    if (attachments_)
        attachments_->removeFilesOfGoneRows();
}

void AccountStore::setSyncStatus(SyncStatus status) {
    assignNotifying(this, syncStatus_, std::move(status), &AccountStore::syncStatusChanged);
    // This part runs for each Synced status that comes in, even one equal to the last. Other
    // states leave the last successful time as it was.
    if (const auto* synced = std::get_if<SyncStatus::Synced>(&syncStatus_.value)) {
        setLastSuccessfulSync(synced->at);
        // What a Replace held back and the account turned out not to have goes once its data is in; the
        // files of attachments the sync found gone go with their rows.
        if (attachments_) {
            attachments_->releaseHeldAttachments();
            attachments_->removeFilesOfGoneRows();
        }
        prefetchAttachmentsAfterSync();
    }
}

// Fetches ahead only for an account workspace that is online and has an attachments store;
// otherwise it returns without a trace.
void AccountStore::prefetchAttachmentsAfterSync() {
    if (!isAccountWorkspace() || !isOnline_ || !attachments_)
        return;
    attachments_->prefetch(now_ ? now_() : QDateTime::currentDateTimeUtc());
}

namespace {

// The ids of the attachments whose bytes are on this computer; none known without an attachments store.
QSet<QString> attachmentIdsWithBytes(const AttachmentsStore* attachments) {
    QSet<QString> ids;
    if (!attachments)
        return ids;
    for (const ID<Attachment>& id : attachments->idsWithBytes())
        ids.insert(id.rawValue);
    return ids;
}

} // namespace

void AccountStore::setLastSuccessfulSync(std::optional<QDateTime> at) {
    assignNotifying(this, lastSuccessfulSync_, std::move(at), &AccountStore::lastSuccessfulSyncChanged);
}

void AccountStore::setPending(qint64 pending) {
    assignNotifying(this, pending_, pending, &AccountStore::pendingChanged);
}

void AccountStore::setFlagged(std::vector<FlaggedRow> rows) {
    assignNotifying(this, flagged_, std::move(rows), &AccountStore::flaggedChanged);
}

void AccountStore::setLastPush(std::optional<PushComplete> push) {
    assignNotifying(this, lastPush_, std::move(push), &AccountStore::lastPushChanged);
}

void AccountStore::setBusy(bool busy) {
    assignNotifying(this, isBusy_, busy, &AccountStore::isBusyChanged);
}

// There is room for one question, so a new prompt replaces the one before it and nullopt takes it
// away.
void AccountStore::setPrompt(std::optional<AccountPrompt> prompt) {
    assignNotifying(this, prompt_, std::move(prompt), &AccountStore::promptChanged);
}

void AccountStore::setSignInPresented(bool presented) {
    assignNotifying(this, isSignInPresented_, presented, &AccountStore::isSignInPresentedChanged);
}

void AccountStore::setLastError(std::optional<QString> text) {
    assignNotifying(this, lastError_, std::move(text), &AccountStore::lastErrorChanged);
}

// Only takes the question away. For an attach prompt, cancelAttach() is the call that also signs
// the fresh session out.
void AccountStore::cancelPrompt() {
    setPrompt(std::nullopt);
}

// Lifecycle.

void AccountStore::start() {
    // Starting is one-way: a second call does nothing, and a store that was stopped cannot be
    // started again.
    if (isStarted() || stopped_)
        return;
    if (!lastSuccessfulSync_) {
        // The outer optional is empty when the read failed, the inner one when there is no pull
        // time yet. Both end as no time.
        const std::optional<std::optional<QDateTime>> pulled = loggedTry(
            "last pull time read", accountLog(), [&] { return AccountState::lastPullTime(*database_); });
        setLastSuccessfulSync(pulled ? *pulled : std::nullopt);
    }
    // QCoro tasks run at once up to their first suspension, so both streams are opened before the
    // engine is started below. The token shares its state with the stop_source, so it stays valid
    // when the vector grows.
    observers_.emplace_back();
    observeStatus(engine_, observers_.back().get_token());
    observers_.emplace_back();
    observePushes(engine_, observers_.back().get_token());
    observers_.emplace_back();
    const QPointer<AccountStore> self(this);
    accountObservation_ = AccountState::observe(
        database_, engine_->policy(), this,
        [self](AccountState state) {
            if (self)
                self->apply(std::move(state));
        },
        [](std::exception_ptr error) {
            qCCritical(accountLog, "Account observation failed: %s", qUtf8Printable(describe(error)));
        });
    // A local workspace leaves the engine unstarted; performAttach() starts it once there is an
    // account.
    if (isSignedIn()) {
        engine_->start();
        refreshTagShortcutLeader();
    }
    // Not awaited: it goes on in the background and reports its own failure.
    resumeStoredSession();
}

// Can be called more than once, and the destructor calls it again. The stop requests end the two
// stream loops, and cancelling the observation ends the database callbacks.
void AccountStore::stop() {
    stopped_ = true;
    for (std::stop_source& observer : observers_)
        observer.request_stop();
    observers_.clear();
    accountObservation_.cancel();
}

// Takes the engine by value so that the coroutine's frame keeps it alive while it waits. The store
// is held weakly and checked after each wait, because it may be gone by the time a status arrives.
// A stop request ends the loop through CancellationError, which is the normal way out.
QCoro::Task<> AccountStore::observeStatus(std::shared_ptr<SyncEngine> engine, std::stop_token stop) {
    const QPointer<AccountStore> self(this);
    UpdateStream<SyncStatus> stream = engine->statusUpdates();
    try {
        while (true) {
            SyncStatus status = co_await stream.next(stop);
            if (!self)
                co_return;
            self->setSyncStatus(std::move(status));
        }
    } catch (const CancellationError&) {
    }
}

// Follows the same pattern as observeStatus(), with each finished push replacing the one before
// it.
QCoro::Task<> AccountStore::observePushes(std::shared_ptr<SyncEngine> engine, std::stop_token stop) {
    const QPointer<AccountStore> self(this);
    UpdateStream<PushComplete> stream = engine->pushCompletions();
    try {
        while (true) {
            const PushComplete push = co_await stream.next(stop);
            if (!self)
                co_return;
            self->setLastPush(push);
        }
    } catch (const CancellationError&) {
    }
}

void AccountStore::apply(AccountState state) {
    // While a transition is awaited, a state that does not match in both mode and address is
    // dropped whole, its counts and flagged rows included. After an attach, a late state that
    // still says local is ignored; the first one with the account's mode and address clears the
    // wait and is applied.
    if (awaitedTransition_) {
        // A state read before our own attach or detach would put the previous mode back.
        if (state.workspace.mode != awaitedTransition_->mode ||
            state.workspace.accountEmail != awaitedTransition_->email)
            return;
        awaitedTransition_.reset();
    }
    setWorkspace(std::move(state.workspace));
    setPending(state.dirtyRowCount);
    setFlagged(std::move(state.flagged));
}

void AccountStore::setOnline(bool online) {
    // The engine hears only of real changes, so repeated reports of the same network state do not
    // reach it.
    if (assignNotifying(this, isOnline_, online, &AccountStore::isOnlineChanged))
        engine_->setOnline(online);
}

// Works before or after start(). Set earlier, the refresh is held back by the isStarted() check
// below and start() asks for it; set later on a signed-in store, it is asked for here.
void AccountStore::setTagShortcutRefresh(std::function<void()> refresh) {
    tagShortcutRefresh_ = std::move(refresh);
    if (isSignedIn())
        refreshTagShortcutLeader();
}

void AccountStore::refreshTagShortcutLeader() {
    // The zero timer puts the call off to the next turn of the event loop, and with this as its
    // context it is dropped if the store goes first. The function is copied, so setting another
    // one meanwhile does not affect a call already queued.
    if (!isStarted() || !tagShortcutRefresh_)
        return;
    // The caller does not wait for the server.
    QTimer::singleShot(0, this, [refresh = tagShortcutRefresh_] { refresh(); });
}

void AccountStore::applicationDidBecomeActive() {
    if (!isSignedIn())
        return;
    refreshTagShortcutLeader();
    // Not awaited; the outcome comes back through the status stream.
    engine_->syncNow(false);
}

// Takes over the record that attach or detach has just written, without waiting for the
// observation. The same mode and address are then what apply() waits for. If the read fails, the
// old record stays and no wait is set. A workspace that is now local has no sync time to show.
void AccountStore::reloadWorkspace() {
    const std::optional<WorkspaceRecord> record =
        loggedTry("workspace read", accountLog(), [&] { return database_->workspace(); });
    if (record) {
        setWorkspace(*record);
        awaitedTransition_ = AwaitedTransition{record->mode, record->accountEmail};
    }
    if (workspace_.mode == WorkspaceMode::local)
        setLastSuccessfulSync(std::nullopt);
}

// Logs the failure and keeps its text for the interface. Flows that run without a waiting caller
// depend on this to make a failure visible.
void AccountStore::reportActionError(std::exception_ptr error) {
    const QString text = describe(error);
    qCCritical(accountLog, "Account action failed: %s", qUtf8Printable(text));
    setLastError(text);
}

std::optional<FollowUpTemplateService> AccountStore::followUpTemplateService() const {
    if (!isSignedIn())
        return std::nullopt;
    return engine_->followUpTemplateService();
}

// Sign-in and the account flows.

QCoro::Task<std::optional<AuthError>> AccountStore::signIn(QString email, QString password) {
    // The address and password are copied into the body, so they do not depend on this call's
    // parameters.
    std::function<QCoro::Task<std::optional<AuthError>>()> body = [this, email, password] {
        return performSignIn(email, password);
    };
    std::optional<AuthError> outcome = co_await whileBusy(std::move(body));
    co_return outcome;
}

// Gives nullopt on success and also when the store went away during the request. A refusal by the
// service is only returned, for the sheet to show; a failure of another kind is also reported
// through reportActionError().
QCoro::Task<std::optional<AuthError>> AccountStore::performSignIn(QString email, QString password) {
    const QPointer<AccountStore> self(this);
    const std::shared_ptr<AccountAuthenticating> auth = auth_;
    std::exception_ptr failure;
    std::optional<AuthError> refused;
    try {
        const AuthSession session = co_await auth->signIn(std::move(email), std::move(password));
        if (!self)
            co_return std::nullopt;
        co_await finishSignIn(session);
    } catch (const AuthError& error) {
        refused = error;
    } catch (const KeychainError& error) {
        // The session could not be kept, and the service has closed it: the sheet says why in its own
        // line, and the person signs in again once the keyring opens. No second alert over it.
        qCWarning(accountLog, "Sign-in not kept: %s", error.what());
        refused = serverError(userMessage(error));
    } catch (...) {
        failure = std::current_exception();
    }
    if (refused)
        co_return refused;
    if (!failure)
        co_return std::nullopt;
    if (self)
        self->reportActionError(failure);
    co_return serverError(describe(failure));
}

// Decides by the record in the database, not by the copy in workspace_. A local workspace goes on
// to the attach step, the same account signing in again just restarts the engine, and a different
// account is refused.
QCoro::Task<> AccountStore::finishSignIn(AuthSession session) {
    const WorkspaceRecord record = database_->workspace();
    if (record.mode == WorkspaceMode::local) {
        co_await offerAttach(std::move(session));
        co_return;
    }
    if (record.accountEmail && AuthSession::sameAccount(*record.accountEmail, session.email)) {
        setSignInPresented(false);
        engine_->start();
        co_return;
    }
    // Another account's session must not stay signed in over this workspace.
    const std::shared_ptr<AccountAuthenticating> auth = auth_;
    co_await auth->signOut();
    // Thrown as an AuthError so that performSignIn() returns it as a refusal, with no separate
    // action error.
    throw AuthError(AuthError::InvalidRequest{differentAccountText(record.accountEmail.value_or(QString()))});
}

QCoro::Task<> AccountStore::offerAttach(AuthSession session) {
    // With 0 rows there is nothing to decide and the attach runs at once. With 12 rows the sign-in
    // sheet closes and a prompt carries the session and the count of 12 until chooseAttach(),
    // attach() or cancelAttach() deals with it.
    const qint64 rows = WorkspaceTransition::entityRowCount(*database_);
    if (rows <= 0) {
        co_await performAttach(std::move(session), AttachStrategy::empty);
        co_return;
    }
    setSignInPresented(false);
    setPrompt(AccountPrompt{AccountPrompt::Attach{std::move(session), rows}});
}

namespace {

// Runs one account-flow request: none on success, the service's AuthError as it is, any other failure
// as a server error carrying its description.
QCoro::Task<std::optional<AuthError>> authOutcome(QCoro::Task<> request) {
    std::exception_ptr failure;
    std::optional<AuthError> refused;
    try {
        // The request was started when it was made, since QCoro tasks begin at once; an exception
        // it threw comes out at this await.
        co_await std::move(request);
    } catch (const AuthError& error) {
        refused = error;
    } catch (...) {
        failure = std::current_exception();
    }
    if (refused)
        co_return refused;
    if (failure)
        co_return serverError(describe(failure));
    co_return std::nullopt;
}

} // namespace

// This flow and the four after it capture the authenticator instead of the store, so the request
// itself touches no store state. They differ only in the call they pass to authOutcome().
QCoro::Task<std::optional<AuthError>> AccountStore::registerAccount(QString email, QString password) {
    std::function<QCoro::Task<std::optional<AuthError>>()> body = [auth = auth_, email, password] {
        return authOutcome(auth->registerAccount(email, password));
    };
    std::optional<AuthError> outcome = co_await whileBusy(std::move(body));
    co_return outcome;
}

QCoro::Task<std::optional<AuthError>> AccountStore::verifyEmail(QString email, QString code) {
    std::function<QCoro::Task<std::optional<AuthError>>()> body = [auth = auth_, email, code] {
        return authOutcome(auth->verifyEmail(email, code));
    };
    std::optional<AuthError> outcome = co_await whileBusy(std::move(body));
    co_return outcome;
}

QCoro::Task<std::optional<AuthError>> AccountStore::resendVerification(QString email) {
    std::function<QCoro::Task<std::optional<AuthError>>()> body = [auth = auth_, email] {
        return authOutcome(auth->resendVerification(email));
    };
    std::optional<AuthError> outcome = co_await whileBusy(std::move(body));
    co_return outcome;
}

QCoro::Task<std::optional<AuthError>> AccountStore::forgotPassword(QString email) {
    std::function<QCoro::Task<std::optional<AuthError>>()> body = [auth = auth_, email] {
        return authOutcome(auth->forgotPassword(email));
    };
    std::optional<AuthError> outcome = co_await whileBusy(std::move(body));
    co_return outcome;
}

QCoro::Task<std::optional<AuthError>> AccountStore::resetPassword(QString email, QString code,
                                                                  QString newPassword) {
    std::function<QCoro::Task<std::optional<AuthError>>()> body = [auth = auth_, email, code, newPassword] {
        return authOutcome(auth->resetPassword(email, code, newPassword));
    };
    std::optional<AuthError> outcome = co_await whileBusy(std::move(body));
    co_return outcome;
}

QCoro::Task<> AccountStore::resumeStoredSession() {
    const QPointer<AccountStore> self(this);
    const std::shared_ptr<AccountAuthenticating> auth = auth_;
    // Asked again after each wait, because the user may have signed in, been shown a prompt or
    // started an action meanwhile. The check for self comes first, as the others read through it.
    const auto mayResume = [&] {
        return self && self->workspace_.mode == WorkspaceMode::local && !self->prompt_ && !self->isBusy_;
    };
    std::exception_ptr failure;
    try {
        // Runs for an account workspace too; only the steps after it are limited to a local one.
        co_await auth->retryPendingRevoke();
        if (!mayResume())
            co_return;
        const std::optional<AuthSession> session = co_await auth->session();
        if (!session || !mayResume())
            co_return;
        // A local workspace can still carry an address. A stored session for that same account
        // leads back to the attach step; one for another account, or with no address remembered,
        // is signed out.
        const std::optional<QString> remembered = self->workspace_.accountEmail;
        if (remembered && AuthSession::sameAccount(*remembered, session->email)) {
            std::function<QCoro::Task<>()> body = [this, session] { return offerAttach(*session); };
            co_await whileBusy(std::move(body));
        } else {
            co_await auth->signOut();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self)
        self->reportActionError(failure);
}

// Attaching and leaving the account.

QCoro::Task<> AccountStore::performAttach(AuthSession session, AttachStrategy strategy) {
    const QPointer<AccountStore> self(this);
    const std::shared_ptr<SyncEngine> engine = engine_;
    // Waits for the engine to finish, so that no sync cycle works on the rows while they change
    // sides.
    co_await engine->stopAndWait();
    if (!self)
        co_return;
    const QDateTime now = now_();
    WorkspaceTransition::attach(*database_, session, strategy, now, attachmentIdsWithBytes(attachments_));
    // Comes before the engine starts, so that the store already shows the account when the first
    // status arrives.
    reloadWorkspace();
    setPrompt(std::nullopt);
    setSignInPresented(false);
    engine->start();
}

// Reports a failure itself, which lets chooseAttach() start it without waiting.
QCoro::Task<> AccountStore::answerAttach(AuthSession session, AttachStrategy strategy) {
    const QPointer<AccountStore> self(this);
    std::exception_ptr failure;
    try {
        std::function<QCoro::Task<>()> body = [this, session, strategy] {
            return performAttach(session, strategy);
        };
        co_await whileBusy(std::move(body));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self)
        self->reportActionError(failure);
}

bool AccountStore::chooseAttach(AttachStrategy strategy) {
    const AccountPrompt::Attach* pending = prompt_ ? prompt_->as<AccountPrompt::Attach>() : nullptr;
    if (!pending)
        return false;
    // Copied first: pending points into prompt_, which the next line clears. Clearing it before
    // the work begins also means that a second answer finds no prompt and returns false.
    const AuthSession session = pending->session;
    setPrompt(std::nullopt);
    answerAttach(session, strategy);
    return true;
}

// The awaitable form of chooseAttach(): it ends when the attach has finished or its failure has
// been reported.
QCoro::Task<> AccountStore::attach(AttachStrategy strategy) {
    const AccountPrompt::Attach* pending = prompt_ ? prompt_->as<AccountPrompt::Attach>() : nullptr;
    if (!pending)
        co_return;
    const AuthSession session = pending->session;
    setPrompt(std::nullopt);
    co_await answerAttach(session, strategy);
}

QCoro::Task<> AccountStore::cancelAttach() {
    if (!prompt_ || !prompt_->is<AccountPrompt::Attach>())
        co_return;
    // Cleared before the sign-out, so the question goes at once and does not wait for the service.
    setPrompt(std::nullopt);
    const std::shared_ptr<AccountAuthenticating> auth = auth_;
    try {
        co_await auth->signOut();
    } catch (...) {
        // Declining leaves the workspace local whatever the sign-out did.
    }
}

QCoro::Task<> AccountStore::requestSignOut() {
    if (!isSignedIn())
        co_return;
    std::function<QCoro::Task<>()> body = [this] { return flushBeforeSignOut(); };
    co_await whileBusy(std::move(body));
}

// Sends what it can before the account is left: first a sync, then the attachments still waiting,
// then a count of what remains. Only a count that was read and is 0 goes on to the sign-out;
// anything else raises FlushFailed and ends here.
QCoro::Task<> AccountStore::flushBeforeSignOut() {
    const QPointer<AccountStore> self(this);
    const std::shared_ptr<SyncEngine> engine = engine_;
    co_await engine->syncNow(false);
    if (!self)
        co_return;
    // Attachments waiting for their upload count among the unsent changes: they get one more try.
    if (const QPointer<AttachmentsStore> attachments = self->attachments_) {
        QCoro::Task<> draining = attachments->drainPending();
        co_await std::move(draining);
        if (!self)
            co_return;
    }
    const std::optional<qint64> dirty = loggedTry(
        "dirty row count", accountLog(), [&] { return WorkspaceTransition::dirtyRowCount(*database_); });
    // Changes whose state cannot be read are treated as unsent, so they are never removed unasked.
    if (!dirty) {
        // The last known count stands in, but never less than 1: with pending_ at 0 the prompt
        // says 1, because a prompt about 0 changes would suggest nothing is at stake.
        setPrompt(AccountPrompt{AccountPrompt::FlushFailed{pending_ > 0 ? pending_ : 1}});
        co_return;
    }
    if (*dirty > 0) {
        setPrompt(AccountPrompt{AccountPrompt::FlushFailed{*dirty}});
        co_return;
    }
    co_await continueSignOut();
}

// Goes on without another sync. With rows in the workspace this still removes nothing by itself,
// since continueSignOut() asks what to do with them.
QCoro::Task<> AccountStore::signOutDiscardingChanges() {
    co_await continueSignOut();
}

// Raises the Detach prompt when there are rows, and signOut() brings the answer. An empty
// workspace has nothing to keep, so it is detached with the remove strategy without asking.
QCoro::Task<> AccountStore::continueSignOut() {
    const std::optional<bool> hasRows = loggedTry(
        "entity row check", accountLog(), [&] { return WorkspaceTransition::hasEntityRows(*database_); });
    // Rows that cannot be looked at are assumed to be there: the user chooses what becomes of them.
    if (!hasRows || *hasRows) {
        const std::optional<qint64> dirty = loggedTry(
            "dirty row count", accountLog(), [&] { return WorkspaceTransition::dirtyRowCount(*database_); });
        // Changes whose state cannot be read are counted as unsent, so the question never plays them down.
        setPrompt(AccountPrompt{AccountPrompt::Detach{dirty ? *dirty : std::max<qint64>(pending_, 1)}});
        co_return;
    }
    std::function<QCoro::Task<>()> body = [this] { return performDetach(DetachStrategy::remove); };
    co_await whileBusy(std::move(body));
}

QCoro::Task<> AccountStore::signOut(DetachStrategy strategy) {
    std::function<QCoro::Task<>()> body = [this, strategy] { return detach(strategy); };
    co_await whileBusy(std::move(body));
}

// Only a local copy with an attachments store needs the fetch; the remove strategy goes straight
// to performDetach(). When files are still missing it raises a prompt and ends with the account
// attached, and signOutLosingAttachments() is the way on from there.
QCoro::Task<> AccountStore::detach(DetachStrategy strategy) {
    const QPointer<AccountStore> self(this);
    // A local copy keeps only the files on this computer: the missing ones are fetched first, and what
    // still cannot be fetched is put to the user before anything is detached.
    if (strategy == DetachStrategy::keepLocalCopy && attachments_) {
        const QPointer<AttachmentsStore> attachments = attachments_;
        QCoro::Task<AttachmentTransferResult> fetching =
            attachments->materialize(attachments->missingAttachments());
        // The result of the transfer is not read. Asking for the missing attachments again below
        // decides whether the copy is complete.
        co_await std::move(fetching);
        if (!self || !attachments)
            co_return;
        const std::vector<Attachment> missing = attachments->missingAttachments();
        if (!missing.empty()) {
            QStringList names;
            for (const Attachment& attachment : missing)
                names.append(attachment.filename);
            self->setPrompt(
                AccountPrompt{AccountPrompt::AttachmentsUnavailable{qint64(missing.size()), names}});
            co_return;
        }
    }
    QCoro::Task<> detaching = self->performDetach(strategy);
    co_await std::move(detaching);
}

// Calls performDetach() directly, because going through detach() would fetch again and could raise
// the same prompt.
QCoro::Task<> AccountStore::signOutLosingAttachments() {
    std::function<QCoro::Task<>()> body = [this] { return performDetach(DetachStrategy::keepLocalCopy); };
    co_await whileBusy(std::move(body));
}

// The order matters: the engine stops, the database is detached, the workspace is reloaded, the
// files of removed rows go, and the service is signed out last. A failed detach ends before the
// sign-out, so the session is not given up for a workspace that is still attached.
QCoro::Task<> AccountStore::performDetach(DetachStrategy strategy) {
    const QPointer<AccountStore> self(this);
    // Local copies keep the engine and the authenticator alive through the waits, even if the
    // store goes away.
    const std::shared_ptr<SyncEngine> engine = engine_;
    const std::shared_ptr<AccountAuthenticating> auth = auth_;
    co_await engine->stopAndWait();
    if (!self)
        co_return;
    // The rows as they stand, so that the files of those the detach removes go after it, as after a sync.
    if (attachments_)
        attachments_->removeFilesOfGoneRows();
    std::exception_ptr failure;
    try {
        WorkspaceTransition::detach(*database_, strategy, attachmentIdsWithBytes(attachments_));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The account stays signed in and the engine stopped: nothing was removed.
        reportActionError(failure);
        setPrompt(std::nullopt);
        co_return;
    }
    reloadWorkspace();
    // The files of the rows the detach removed belong to nobody now.
    if (attachments_)
        attachments_->removeFilesOfGoneRows();
    try {
        // By now the workspace is already detached, so a failure here is reported but undoes
        // nothing.
        co_await auth->signOut();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure)
        reportActionError(failure);
    setPrompt(std::nullopt);
}

// Sync by hand and flagged rows.

QCoro::Task<> AccountStore::syncNow() {
    if (!isSignedIn())
        co_return;
    const std::shared_ptr<SyncEngine> engine = engine_;
    co_await engine->syncNow(false);
}

QCoro::Task<> AccountStore::fullResync() {
    if (!isSignedIn())
        co_return;
    const std::shared_ptr<SyncEngine> engine = engine_;
    // The same call as in syncNow(), with true to ask for the full pass.
    co_await engine->syncNow(true);
}

QCoro::Task<> AccountStore::retryFlagged() {
    const std::shared_ptr<SyncEngine> engine = engine_;
    co_await engine->retryFlagged();
}

// A failure is caught and reported, so a caller need not handle an exception.
QCoro::Task<> AccountStore::discard(std::vector<FlaggedRow> rows) {
    const QPointer<AccountStore> self(this);
    const std::shared_ptr<SyncEngine> engine = engine_;
    std::exception_ptr failure;
    try {
        co_await engine->discard(std::move(rows));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self)
        self->reportActionError(failure);
}

// A plain function for callers that cannot await, such as the menu's actions. The task runs on
// after the call returns.
void AccountStore::startSyncNow() {
    syncNow();
}

void AccountStore::startSignOut() {
    requestSignOut();
}

// Account deletion.

QCoro::Task<AccountDeletionResult> AccountStore::deleteAccount(DataDeletionTiming timing,
                                                               std::optional<QString> feedback) {
    // Answered before any request is made, with a text that can be shown as it is.
    if (!isSignedIn())
        co_return AccountDeletionResult{AccountDeletionResult::Failed{
            uiText("account.delete.notSignedIn", "Sign in to delete your account.")}};
    std::function<QCoro::Task<AccountDeletionResult>()> body = [this, timing, feedback] {
        return performDeletion(timing, feedback);
    };
    AccountDeletionResult result = co_await whileBusy(std::move(body));
    co_return result;
}

// Asks the service first and detaches only once the deletion is scheduled, so a failed request
// leaves the workspace and the account as they were.
QCoro::Task<AccountDeletionResult> AccountStore::performDeletion(DataDeletionTiming timing,
                                                                 std::optional<QString> feedback) {
    const QPointer<AccountStore> self(this);
    const std::shared_ptr<SyncEngine> engine = engine_;
    // Blank feedback is sent as none, and what is sent carries no surrounding blanks.
    const AccountCancellationRequest request = AccountCancellationRequest::make(timing, false, feedback);
    std::optional<AccountDeletionResult> result;
    std::exception_ptr failure;
    try {
        const AccountCancellationWire reply = co_await engine->cancelAccountRemotely(request);
        result = AccountDeletionResult{AccountDeletionResult::Scheduled{reply.message}};
    } catch (const APIError& error) {
        const APIError::Http* http = error.as<APIError::Http>();
        // Status 409, or the code for an account already cancelled, counts as an outcome, not a
        // failure: the workspace is detached just as after a new request.
        if (http && (http->status == 409 || error.errorCode() == APIErrorCode::alreadyCancelled))
            result = AccountDeletionResult{AccountDeletionResult::AlreadyScheduled{http->message}};
        else
            failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    // At this point either result or failure is set. With the store gone there is nothing left to
    // detach, so the service's answer is passed on alone.
    if (!self)
        co_return result.value_or(AccountDeletionResult{AccountDeletionResult::Failed{describe(failure)}});
    if (failure) {
        reportActionError(failure);
        co_return AccountDeletionResult{AccountDeletionResult::Failed{describe(failure)}};
    }
    // Removes the local rows too, without the prompts of an ordinary sign-out. A failure in here
    // is reported by performDetach() itself, and the caller still gets the service's answer.
    co_await performDetach(DetachStrategy::remove);
    co_return *result;
}

} // namespace vorlenk

#include "moc_AccountStore.cpp"
