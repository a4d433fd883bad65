#pragma once

#include <stdexcept>
#include <stop_token>

namespace vorlenk {

// Thrown by an asynchronous operation whose stop token was triggered. It is never a failure of the
// operation itself: callers that map errors pass it on unchanged.
class CancellationError : public std::runtime_error {
public:
    CancellationError() : std::runtime_error("cancelled") {}
};

// Ends the calling operation when its token asks it to stop; called before and after every await.
inline void throwIfCancelled(const std::stop_token& token) {
    if (token.stop_requested()) {
        throw CancellationError();
    }
}

} // namespace vorlenk
