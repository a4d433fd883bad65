/*
 * Sorts push failures into those worth retrying and those that are final, and works out what a row
 * remembers of them. forHttpStatus picks the case, message gives its text, and recordedOn folds it
 * into the row's count and last error, which isFlagged then judges against the same limit.
 */
#include "VorlenkCore/Wire/Sync/SyncFailure.h"

#include "Platform/Util/Overloaded.h"

#include <algorithm>

namespace vorlenk {

SyncFailure SyncFailure::forHttpStatus(int status, const std::optional<QString>& code, const QString& message,
                                       std::optional<double> retryAfter) {
    // A 409 without a code, or with another code, falls through to the refusal. Session and
    // version failures are never produced here, so a caller that wants them must build them
    // itself.
    if (status >= 500 || status == 408 || status == 429 ||
        (status == 409 && code == QStringLiteral("conflict_retry"))) {
        // The counted member keeps its default of true, as a status means a server did answer.
        return {Retryable{retryAfter, message}};
    }
    return {NonRetryable{message}};
}

SyncFailure SyncFailure::cancelled() {
    return {Retryable{std::nullopt, QStringLiteral("Cancelled")}};
}

QString SyncFailure::message() const {
    return std::visit(
        Overloaded{
            [](const Retryable& failure) { return failure.message; },
            [](const NonRetryable& failure) { return failure.message; },
            [](const Unauthenticated&) { return QStringLiteral("Not signed in"); },
            [](const ClientOutdated& failure) {
                return failure.minimumVersion
                           ? QStringLiteral("Client outdated (minimum %1)").arg(*failure.minimumVersion)
                           : QStringLiteral("Client outdated");
            },
        },
        value);
}

SyncFailure::RowFailures SyncFailure::recordedOn(const RowFailures& row, qint64 maxFailures) const {
    if (const auto* retry = std::get_if<Retryable>(&value)) {
        return {retry->counted ? row.failureCount + 1 : row.failureCount, message()};
    }
    if (std::holds_alternative<NonRetryable>(value)) {
        // With a limit of 5, a row at 2 failures jumps to 5 and is flagged at once; a row already
        // at 7 goes to 8, so the count never drops.
        return {std::max(row.failureCount + 1, maxFailures), message()};
    }
    return row;
}

QString SyncFailure::unavailableReason() {
    return QStringLiteral("The server was unavailable; it will be sent when it answers");
}

QString SyncFailure::unreachableReason() {
    return QStringLiteral("The server could not be reached; it will be sent when it answers");
}

QString SyncFailure::rateLimitedReason() {
    return QStringLiteral("The server asked to wait; it will be sent when it answers");
}

QString SyncFailure::unreadableReason() {
    return QStringLiteral("The server's answer could not be read; it will be sent again");
}

QString SyncFailure::refusedReason(const std::optional<QString>& serverMessage) {
    const QString refused = QStringLiteral("The server refused this change");
    // A message of nothing but spaces counts as none, which avoids a reason ending in a bare
    // colon.
    if (!serverMessage || serverMessage->trimmed().isEmpty())
        return refused;
    return refused + QStringLiteral(": ") + serverMessage->trimmed();
}

} // namespace vorlenk
