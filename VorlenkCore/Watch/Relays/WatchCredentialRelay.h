#pragma once

#include "VorlenkCore/API/Auth/AuthSession.h"
#include "VorlenkCore/API/Auth/SessionStream.h"
#include "VorlenkCore/Watch/Protocol/WatchCredential.h"
#include "VorlenkCore/Watch/Relays/WatchLink.h"

#include <QMetaObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace vorlenk {

class WorkspaceStore;

// Keeps the watch able to reach the server on its own: after every change of the account session or of
// the workspace it builds the credential (environment, API address, the session's token and expiry while
// the workspace is attached to the account, the announced capture grammar) and hands it to the link when
// it differs from the one handed over last. A missing watch app is skipped silently and remembered as
// nothing, so the next change or resend delivers. The token is never logged. Main thread only.
class WatchCredentialRelay {
public:
    // `sessionUpdates` opens a stream that yields the current session at once and then every change; it
    // holds the account service it reads.
    WatchCredentialRelay(std::function<SessionStream()> sessionUpdates, WorkspaceStore& store,
                         QString environment, QUrl apiBaseURL, WatchLink& link);
    ~WatchCredentialRelay();
    WatchCredentialRelay(const WatchCredentialRelay&) = delete;
    WatchCredentialRelay& operator=(const WatchCredentialRelay&) = delete;

    // Follows the store and the session; does nothing while a listener is set, even one whose stream
    // has ended, until stop() clears it.
    void start();
    // Ends the session listener. Store changes still lead to checks against the last session received.
    void stop();
    // Hands the current credential over even when it equals the last one.
    void resend();
    void sendIfChanged();
    WatchCredential makeCredential() const;

    const std::optional<WatchCredential>& lastSent() const { return lastSent_; }
    // Session values taken from the stream, for those who check that one listener runs.
    int sessionUpdatesReceived() const { return sessionUpdatesReceived_; }

private:
    std::function<SessionStream()> sessionUpdates_;
    WorkspaceStore& store_;
    QString environment_;
    QUrl apiBaseURL_;
    WatchLink& link_;
    std::optional<AuthSession> authSession_;
    std::optional<WatchCredential> lastSent_;
    std::optional<std::stop_source> listener_;
    int sessionUpdatesReceived_ = 0;
    QMetaObject::Connection observation_;
    // The listener runs only while the relay exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vorlenk
