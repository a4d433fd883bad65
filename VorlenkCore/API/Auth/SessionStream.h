#pragma once

#include "VorlenkCore/API/Auth/AuthSession.h"
#include "VorlenkCore/API/Auth/SessionBuffer.h"

#include <QUuid>
#include <memory>
#include <mutex>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stop_token>

namespace vorlenk {

class SessionBroadcast;

// One listener's view of the session: it starts with the session current when it was opened, then
// yields each published change. A slow reader sees only the newest value it missed. Read it on the
// thread that opened it; ending it (destroying it) unregisters it.
class SessionStream {
public:
    ~SessionStream();
    SessionStream(SessionStream&&) noexcept = default;
    SessionStream& operator=(SessionStream&&) noexcept = default;

    // Waits for the next value; CancellationError when the token asks to stop first.
    QCoro::Task<std::optional<AuthSession>> next(std::stop_token stop);
    // Whether a value is waiting to be read.
    bool hasValue() const;

private:
    friend class SessionBroadcast;
    SessionStream(std::weak_ptr<SessionBroadcast> broadcast, QUuid id, std::shared_ptr<SessionBuffer> buffer);

    std::weak_ptr<SessionBroadcast> broadcast_;
    QUuid id_;
    std::shared_ptr<SessionBuffer> buffer_;
};

} // namespace vorlenk
