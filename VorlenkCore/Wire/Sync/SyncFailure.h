#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace vorlenk {

// How a failed push or cycle is treated: tried again later, given up on at once, or stopping the
// engine until the user signs in again or updates.
struct SyncFailure {
    struct Retryable {
        // Seconds the server asked to wait.
        std::optional<double> retryAfter;
        QString message;
        // False for a send that found no server at all (no connection could be made): it never reached
        // one, so it does not count towards flagging the row.
        bool counted = true;
        bool operator==(const Retryable&) const = default;
    };
    struct NonRetryable {
        QString message;
        bool operator==(const NonRetryable&) const = default;
    };
    struct Unauthenticated {
        bool operator==(const Unauthenticated&) const = default;
    };
    struct ClientOutdated {
        std::optional<QString> minimumVersion;
        bool operator==(const ClientOutdated&) const = default;
    };

    std::variant<Retryable, NonRetryable, Unauthenticated, ClientOutdated> value;

    // An HTTP failure: 500 and above, 408, 429, and 409 with the code "conflict_retry" are retried with
    // the server's wait; every other status is a refusal that waiting cannot change.
    static SyncFailure forHttpStatus(int status, const std::optional<QString>& code, const QString& message,
                                     std::optional<double> retryAfter);
    // A cancelled task: retried, "Cancelled".
    static SyncFailure cancelled();

    // The text stored as a row's last error.
    QString message() const;

    // A row's failure columns; the sync state is the caller's to set.
    struct RowFailures {
        qint64 failureCount = 0;
        std::optional<QString> lastError{};
        bool operator==(const RowFailures&) const = default;
    };
    // A retryable failure counts one more: the row waits longer after each, and is flagged once the count
    // reaches the limit; one that never reached a server is not counted. A non-retryable one flags the
    // row at once (at least the limit); a session or version failure leaves both columns, as its status
    // stops the engine.
    RowFailures recordedOn(const RowFailures& row, qint64 maxFailures) const;
    // Flagged rows are shown to the user and no longer pushed; the state is not consulted.
    static bool isFlagged(qint64 failureCount, qint64 maxFailures) { return failureCount >= maxFailures; }

    // The reasons a row's push is told by, as a person reads them in the sync status.
    static QString unavailableReason();
    static QString unreachableReason();
    static QString rateLimitedReason();
    static QString unreadableReason();
    // A refusal, with the server's own words when it gave some.
    static QString refusedReason(const std::optional<QString>& serverMessage);

    bool operator==(const SyncFailure&) const = default;
};

} // namespace vorlenk
