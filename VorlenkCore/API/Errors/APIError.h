#pragma once

#include "VorlenkCore/API/Errors/APIErrorCode.h"

#include <QDateTime>
#include <QString>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace vorlenk {

// How a call of the server API failed. Every call of the API client either gives its result or throws
// this; cancellation is not an API error and passes through as CancellationError.
class APIError : public std::exception {
public:
    // The request did not complete at the transport level; code is the network stack's error code.
    struct Network {
        int code = 0;
        bool operator==(const Network&) const = default;
    };
    // The server answered with a status outside 200 to 299 that no other case covers.
    struct Http {
        int status = 0;
        std::optional<QString> code;
        std::optional<QString> message;
        std::optional<double> retryAfter;
        bool operator==(const Http&) const = default;
    };
    // A success reply whose body does not decode.
    struct Decoding {
        QString text;
        bool operator==(const Decoding&) const = default;
    };
    // The route needs a bearer token and none could be had.
    struct Unauthenticated {
        bool operator==(const Unauthenticated&) const = default;
    };
    // HTTP 429.
    struct RateLimited {
        std::optional<double> retryAfter;
        bool operator==(const RateLimited&) const = default;
    };
    // HTTP 426: the server no longer accepts this client version.
    struct ClientOutdated {
        std::optional<QString> minimumVersion;
        bool operator==(const ClientOutdated&) const = default;
    };
    using Case = std::variant<Network, Http, Decoding, Unauthenticated, RateLimited, ClientOutdated>;

    APIError(Case value);
    // From one case directly.
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Case> && std::is_constructible_v<Case, T>) APIError(T value)
        : APIError(Case(std::move(value))) {}

    const Case& value() const { return value_; }
    template <class T> const T* as() const { return std::get_if<T>(&value_); }

    // The HTTP status the case stands for: 429, 426 and 401 for the three dedicated cases.
    std::optional<int> status() const;
    // Only an HTTP error has one.
    std::optional<APIErrorCode> errorCode() const;
    QString errorDescription() const;
    // Whether the request may have reached the server and been carried out though no answer was read:
    // a connection that closed or timed out after the request went out, or a success reply that did not
    // decode. False only when the server surely did not act on it: it answered with an error, or the
    // connection never opened.
    bool mayHaveReachedServer() const;
    const char* what() const noexcept override { return what_.c_str(); }

    bool operator==(const APIError& other) const { return value_ == other.value_; }

    // The longest wait a server's "Retry-After" can ask for, in seconds: the sync engine's longest backoff.
    // A server asking for more (or for a date centuries ahead) is held to it, so no answer stops pushes
    // for longer than the engine itself would.
    static constexpr double longestRetryAfter = 300;

    // What a network stack error code stands for, in a few words ("connection refused"), for logs; an
    // unknown code reads as "network error <code>".
    static QString networkCause(int code);

    // Seconds to wait as a "Retry-After" header gives them: a number of seconds (negative reads as 0) or
    // an HTTP date (past dates read as 0), at most `longestRetryAfter`; none for anything else.
    static std::optional<double> retryAfter(const std::optional<QString>& header, const QDateTime& now);

    // The refusals of the generic per-kind routes for the two kinds that have routes of their own; HTTP
    // errors (405) so that every consumer treats them like a server answer.
    static const APIError& reminderRouteMisuse();
    static const APIError& recurrenceRouteMisuse();
    // A route whose identifier is "." or ".." (see Endpoint::isRoutable); an HTTP error (400) so the
    // row that names it fails like one the server refused.
    static const APIError& unroutableIdentifier();

private:
    Case value_;
    std::string what_;
};

} // namespace vorlenk
