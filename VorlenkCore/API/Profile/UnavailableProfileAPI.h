#pragma once

#include "VorlenkCore/API/Errors/APIError.h"
#include "VorlenkCore/API/Profile/RemoteProfileAPI.h"

namespace vorlenk {

// Stands in where there is no server client: every operation fails at once as not signed in.
class UnavailableProfileAPI final : public RemoteProfileAPI {
public:
    QCoro::Task<std::optional<QString>> tagShortcutLeader(std::stop_token) override {
        throw APIError(APIError::Unauthenticated{});
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QString>> setTagShortcutLeader(std::optional<QString>,
                                                             std::stop_token) override {
        throw APIError(APIError::Unauthenticated{});
        co_return std::nullopt;
    }
};

} // namespace vorlenk
