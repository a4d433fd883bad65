#pragma once

#include "VorlenkCore/API/Auth/SessionStream.h"

#include <QHash>
#include <QUuid>
#include <memory>
#include <mutex>

namespace vorlenk {

// Fans every change of the session out to any number of streams. Publishing and opening streams may
// happen on any thread; the lock is held only while the list of streams is read or changed.
class SessionBroadcast : public std::enable_shared_from_this<SessionBroadcast> {
public:
    static std::shared_ptr<SessionBroadcast> make() {
        return std::shared_ptr<SessionBroadcast>(new SessionBroadcast);
    }

    // A new stream whose first value is `initial`, unless a publish reaches it before it is read.
    SessionStream stream(std::optional<AuthSession> initial);
    void publish(const std::optional<AuthSession>& session);
    // Streams still open.
    qsizetype streamCount() const;

private:
    friend class SessionStream;
    SessionBroadcast() = default;
    void unregister(const QUuid& id);

    mutable std::mutex mutex_;
    QHash<QUuid, std::weak_ptr<SessionBuffer>> buffers_;
};

} // namespace vorlenk
