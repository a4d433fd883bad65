#include "VorlenkCore/Watch/Relays/WatchCredentialRelay.h"

#include "Platform/Concurrency/CancellationError.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include <QLoggingCategory>
#include <qcoro/qcorotask.h>

namespace vorlenk {

Q_LOGGING_CATEGORY(lcWatchCredential, "vorlenk.watch")

namespace {

// Reads the stream until it is stopped or the relay is gone; each value goes to `take`.
QCoro::Task<> listen(SessionStream stream, std::stop_token stop, std::weak_ptr<bool> alive,
                     std::function<void(std::optional<AuthSession>)> take) {
    while (true) {
        std::optional<AuthSession> session;
        try {
            session = co_await stream.next(stop);
        } catch (const CancellationError&) {
            co_return;
        }
        if (!alive.lock() || stop.stop_requested())
            co_return;
        take(std::move(session));
    }
}

} // namespace

WatchCredentialRelay::WatchCredentialRelay(std::function<SessionStream()> sessionUpdates,
                                           WorkspaceStore& store, QString environment, QUrl apiBaseURL,
                                           WatchLink& link)
    : sessionUpdates_(std::move(sessionUpdates)), store_(store), environment_(std::move(environment)),
      apiBaseURL_(std::move(apiBaseURL)), link_(link) {}

WatchCredentialRelay::~WatchCredentialRelay() {
    QObject::disconnect(observation_);
    stop();
}

void WatchCredentialRelay::start() {
    if (listener_)
        return;
    // One observation for the relay's life: a change of mode or grammar matters whether or not the
    // session is followed.
    if (!observation_)
        observation_ = QObject::connect(&store_, &WorkspaceStore::snapshotChanged, &store_,
                                        [this, alive = std::weak_ptr<bool>(alive_)] {
                                            if (alive.lock())
                                                sendIfChanged();
                                        });
    listener_.emplace();
    listen(sessionUpdates_(), listener_->get_token(), alive_, [this](std::optional<AuthSession> session) {
        authSession_ = std::move(session);
        sendIfChanged();
        ++sessionUpdatesReceived_;
    });
}

void WatchCredentialRelay::stop() {
    if (!listener_)
        return;
    listener_->request_stop();
    listener_.reset();
}

void WatchCredentialRelay::resend() {
    lastSent_.reset();
    sendIfChanged();
}

void WatchCredentialRelay::sendIfChanged() {
    if (!link_.canSendToWatch())
        return;
    WatchCredential credential = makeCredential();
    if (lastSent_ == credential)
        return;
    link_.sendCredential(credential);
    const bool signedIn = credential.accessToken.has_value();
    const QString grammar =
        credential.captureGrammar ? QString::number(*credential.captureGrammar) : QStringLiteral("none");
    lastSent_ = std::move(credential);
    qCInfo(lcWatchCredential, "Watch credential sent (signed in: %s, capture grammar: %s)",
           signedIn ? "true" : "false", qUtf8Printable(grammar));
}

WatchCredential WatchCredentialRelay::makeCredential() const {
    const WorkspaceSnapshot& snapshot = store_.snapshot();
    WatchCredential credential{
        .environment = environment_, .apiBaseURL = apiBaseURL_, .captureGrammar = snapshot.captureGrammar};
    // A local workspace is not the account's, so the watch must not write to the account with it.
    if (authSession_ && snapshot.workspaceMode == WorkspaceMode::account) {
        credential.accessToken = authSession_->idToken;
        credential.expiresAt = authSession_->expiresAt;
    }
    return credential;
}

} // namespace vorlenk
