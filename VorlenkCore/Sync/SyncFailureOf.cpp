#include "VorlenkCore/Sync/SyncFailureOf.h"

#include "Platform/Concurrency/CancellationError.h"
#include "VorlenkCore/API/Auth/AuthError.h"
#include "VorlenkCore/API/Errors/APIError.h"

#include <QNetworkReply>

namespace vorlenk {

namespace {

SyncFailure retryable(const QString& message, std::optional<double> retryAfter = std::nullopt) {
    return {SyncFailure::Retryable{retryAfter, message}};
}

// The connection itself could not be made: no network, no route, no such host, or nothing listening.
// Such a send never reached a server, as when the system reports no network and nothing is sent.
bool foundNoServer(int code) {
    switch (code) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

// Told as the person reads it in the sync status: what happened and whether it mends itself.
QString httpReason(const APIError::Http& http) {
    if (http.status == 429)
        return SyncFailure::rateLimitedReason();
    const SyncFailure failure = SyncFailure::forHttpStatus(http.status, http.code, {}, std::nullopt);
    if (std::holds_alternative<SyncFailure::Retryable>(failure.value))
        return SyncFailure::unavailableReason();
    return SyncFailure::refusedReason(http.message);
}

SyncFailure ofAPIError(const APIError& error) {
    if (const auto* http = error.as<APIError::Http>())
        return SyncFailure::forHttpStatus(http->status, http->code, httpReason(*http), http->retryAfter);
    if (const auto* limited = error.as<APIError::RateLimited>())
        return retryable(SyncFailure::rateLimitedReason(), limited->retryAfter);
    if (const auto* outdated = error.as<APIError::ClientOutdated>())
        return {SyncFailure::ClientOutdated{outdated->minimumVersion}};
    if (error.as<APIError::Unauthenticated>())
        return {SyncFailure::Unauthenticated{}};
    if (const auto* network = error.as<APIError::Network>())
        return {SyncFailure::Retryable{std::nullopt, SyncFailure::unreachableReason(),
                                       !foundNoServer(network->code)}};
    if (error.as<APIError::Decoding>())
        return retryable(SyncFailure::unreadableReason());
    return retryable(error.errorDescription());
}

SyncFailure ofAuthError(const AuthError& error) {
    if (error.as<AuthError::SessionExpired>())
        return {SyncFailure::Unauthenticated{}};
    if (const auto* outdated = error.as<AuthError::ClientOutdated>())
        return {SyncFailure::ClientOutdated{outdated->minimumVersion}};
    if (error.as<AuthError::Network>())
        return retryable(SyncFailure::unreachableReason());
    if (const auto* server = error.as<AuthError::Server>(); server && server->status >= 500)
        return retryable(SyncFailure::unavailableReason());
    return retryable(error.errorDescription());
}

} // namespace

SyncFailure syncFailureOf(const std::exception& error) {
    if (const auto* auth = dynamic_cast<const AuthError*>(&error))
        return ofAuthError(*auth);
    if (const auto* api = dynamic_cast<const APIError*>(&error))
        return ofAPIError(*api);
    if (dynamic_cast<const CancellationError*>(&error))
        return SyncFailure::cancelled();
    return retryable(QString::fromUtf8(error.what()));
}

SyncFailure syncFailureOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return syncFailureOf(caught);
    } catch (...) {
        return retryable(QStringLiteral("Unknown error"));
    }
}

} // namespace vorlenk
