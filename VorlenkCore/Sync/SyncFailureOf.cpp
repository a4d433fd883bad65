#include "VorlenkCore/Sync/SyncFailureOf.h"

#include "Platform/Concurrency/CancellationError.h"
#include "VorlenkCore/API/Auth/AuthError.h"
#include "VorlenkCore/API/Errors/APIError.h"

namespace vorlenk {

namespace {

SyncFailure retryable(const QString& message, std::optional<double> retryAfter = std::nullopt) {
    return {SyncFailure::Retryable{retryAfter, message}};
}

SyncFailure ofAPIError(const APIError& error) {
    const QString message = error.errorDescription();
    if (const auto* http = error.as<APIError::Http>())
        return SyncFailure::forHttpStatus(http->status, http->code, message, http->retryAfter);
    if (const auto* limited = error.as<APIError::RateLimited>())
        return retryable(message, limited->retryAfter);
    if (const auto* outdated = error.as<APIError::ClientOutdated>())
        return {SyncFailure::ClientOutdated{outdated->minimumVersion}};
    if (error.as<APIError::Unauthenticated>())
        return {SyncFailure::Unauthenticated{}};
    return retryable(message);
}

SyncFailure ofAuthError(const AuthError& error) {
    if (error.as<AuthError::SessionExpired>())
        return {SyncFailure::Unauthenticated{}};
    if (const auto* outdated = error.as<AuthError::ClientOutdated>())
        return {SyncFailure::ClientOutdated{outdated->minimumVersion}};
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
