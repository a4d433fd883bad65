#include "VorlenkCore/API/Auth/SessionBuffer.h"

namespace vorlenk {

void SessionBuffer::put(std::optional<AuthSession> session) {
    std::coroutine_handle<> reader;
    {
        std::lock_guard lock(mutex_);
        value_ = std::move(session);
        reader = std::exchange(reader_, nullptr);
    }
    resumeLater(reader);
}

std::optional<std::optional<AuthSession>> SessionBuffer::take() {
    std::lock_guard lock(mutex_);
    return std::exchange(value_, std::nullopt);
}

bool SessionBuffer::hasValue() const {
    std::lock_guard lock(mutex_);
    return value_.has_value();
}

bool SessionBuffer::suspendReader(std::coroutine_handle<> reader) {
    std::lock_guard lock(mutex_);
    if (value_) {
        return false;
    }
    reader_ = reader;
    return true;
}

void SessionBuffer::wakeReader() {
    std::coroutine_handle<> reader;
    {
        std::lock_guard lock(mutex_);
        reader = std::exchange(reader_, nullptr);
    }
    resumeLater(reader);
}

void SessionBuffer::resumeLater(std::coroutine_handle<> reader) {
    if (reader) {
        // Publishers may be on any thread, and must not run the reader inside their own call.
        QMetaObject::invokeMethod(
            this, [reader] { reader.resume(); }, Qt::QueuedConnection);
    }
}

} // namespace vorlenk
