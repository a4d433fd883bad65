#pragma once

#include "VorlenkCore/API/Auth/AuthSession.h"

#include <QObject>
#include <coroutine>
#include <mutex>
#include <optional>

namespace vorlenk {

// The one undelivered value of a session stream, shared by the broadcast that fills it and the stream
// that reads it. A waiting reader is resumed on the thread the buffer lives on, once per wait.
class SessionBuffer : public QObject {
public:
    void put(std::optional<AuthSession> session);
    std::optional<std::optional<AuthSession>> take();
    bool hasValue() const;

    // Records the reader to resume; false (and nothing recorded) when a value is already waiting.
    bool suspendReader(std::coroutine_handle<> reader);
    // Resumes a recorded reader without a value, so it can look at its stop token.
    void wakeReader();

private:
    void resumeLater(std::coroutine_handle<> reader);

    mutable std::mutex mutex_;
    std::optional<std::optional<AuthSession>> value_;
    std::coroutine_handle<> reader_;
};

} // namespace vorlenk
