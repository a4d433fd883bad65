#pragma once

#include "VorlenkCore/API/Auth/BearerTokenProviding.h"

#include <optional>

namespace vorlenk::test {

// A signed-in session for client tests: hands out the same token every time, and the given one when
// asked for a refreshed token (none when the test wants the refresh to fail).
class FixedBearerToken final : public BearerTokenProviding {
public:
    // The coroutines return copies: GCC 12 moves out of a member named in co_return, which would empty it
    // after the first call.
    FixedBearerToken(QString token, std::optional<QString> refreshed)
        : token_(std::move(token)), refreshed_(std::move(refreshed)) {}

    QCoro::Task<std::optional<QString>> bearerToken(std::stop_token) override { co_return QString(token_); }
    QCoro::Task<std::optional<QString>> refreshedBearerToken(QString, std::stop_token) override {
        co_return std::optional<QString>(refreshed_);
    }

private:
    QString token_;
    std::optional<QString> refreshed_;
};

} // namespace vorlenk::test
