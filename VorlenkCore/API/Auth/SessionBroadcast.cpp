#include "VorlenkCore/API/Auth/SessionBroadcast.h"

namespace vorlenk {

SessionStream SessionBroadcast::stream(std::optional<AuthSession> initial) {
    auto buffer =
        std::shared_ptr<SessionBuffer>(new SessionBuffer, [](SessionBuffer* b) { b->deleteLater(); });
    buffer->put(std::move(initial));
    const QUuid id = QUuid::createUuid();
    {
        std::lock_guard lock(mutex_);
        buffers_.insert(id, buffer);
    }
    return SessionStream(weak_from_this(), id, buffer);
}

void SessionBroadcast::publish(const std::optional<AuthSession>& session) {
    QList<std::shared_ptr<SessionBuffer>> targets;
    {
        std::lock_guard lock(mutex_);
        for (const auto& weak : std::as_const(buffers_)) {
            if (auto buffer = weak.lock()) {
                targets.append(std::move(buffer));
            }
        }
    }
    for (const auto& buffer : targets) {
        buffer->put(session);
    }
}

qsizetype SessionBroadcast::streamCount() const {
    std::lock_guard lock(mutex_);
    return buffers_.size();
}

void SessionBroadcast::unregister(const QUuid& id) {
    std::lock_guard lock(mutex_);
    buffers_.remove(id);
}

} // namespace vorlenk
