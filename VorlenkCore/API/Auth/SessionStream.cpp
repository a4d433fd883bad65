#include "VorlenkCore/API/Auth/SessionStream.h"

#include "Platform/Concurrency/CancellationError.h"
#include "VorlenkCore/API/Auth/SessionBroadcast.h"

namespace vorlenk {

SessionStream::SessionStream(std::weak_ptr<SessionBroadcast> broadcast, QUuid id,
                             std::shared_ptr<SessionBuffer> buffer)
    : broadcast_(std::move(broadcast)), id_(id), buffer_(std::move(buffer)) {}

SessionStream::~SessionStream() {
    if (auto broadcast = broadcast_.lock(); broadcast && buffer_) {
        broadcast->unregister(id_);
    }
}

bool SessionStream::hasValue() const {
    return buffer_ && buffer_->hasValue();
}

QCoro::Task<std::optional<AuthSession>> SessionStream::next(std::stop_token stop) {
    std::shared_ptr<SessionBuffer> buffer = buffer_;
    std::stop_callback onStop(stop, [buffer] { buffer->wakeReader(); });
    while (true) {
        throwIfCancelled(stop);
        if (auto value = buffer->take()) {
            co_return std::move(*value);
        }
        struct Wait {
            SessionBuffer* buffer;
            bool await_ready() const noexcept { return false; }
            bool await_suspend(std::coroutine_handle<> reader) { return buffer->suspendReader(reader); }
            void await_resume() const noexcept {}
        };
        co_await Wait{buffer.get()};
    }
}

} // namespace vorlenk
