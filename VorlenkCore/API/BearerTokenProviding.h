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
    // A token from refreshing now, after the server refused the current one; none when the session
    // cannot be refreshed.
    virtual QCoro::Task<std::optional<QString>> refreshedBearerToken(std::stop_token stop) = 0;
};

} // namespace vorlenk
