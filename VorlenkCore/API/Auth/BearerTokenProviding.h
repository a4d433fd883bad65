#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stop_token>

namespace vorlenk {

// Where the API client gets the bearer token of an authenticated request.
class BearerTokenProviding {
public:
    virtual ~BearerTokenProviding() = default;
    // The token to send now (refreshed first when it is about to expire); none when signed out.
    virtual QCoro::Task<std::optional<QString>> bearerToken(std::stop_token stop) = 0;
    // The token to send instead of `refused`, which the server turned down: the newer one when a refresh
    // since replaced it (one refresh serves every request sent with the old token), else one from
    // refreshing now; none when the session cannot be refreshed.
    virtual QCoro::Task<std::optional<QString>> refreshedBearerToken(QString refused,
                                                                     std::stop_token stop) = 0;
};

} // namespace vorlenk
