#pragma once

#include "VorlenkCore/API/Errors/APIError.h"

#include <QString>
#include <exception>
#include <optional>
#include <string>
#include <variant>

namespace vorlenk {

// Why an account operation (sign-in, registration, verification, reset, refresh, sign-out) failed, with
// the text the user is shown. Made from an APIError by one mapping, or directly when the session has
// expired.
class AuthError : public std::exception {
public:
    struct InvalidCredentials {
        bool operator==(const InvalidCredentials&) const = default;
    };
    struct UnverifiedEmail {
        bool operator==(const UnverifiedEmail&) const = default;
    };
    struct UnknownAccount {
        bool operator==(const UnknownAccount&) const = default;
    };
    struct EmailExists {
        bool operator==(const EmailExists&) const = default;
    };
    struct InvalidCode {
        bool operator==(const InvalidCode&) const = default;
    };
    struct ExpiredCode {
        bool operator==(const ExpiredCode&) const = default;
    };
    struct InvalidPassword {
        std::optional<QString> message;
        bool operator==(const InvalidPassword&) const = default;
    };
    struct InvalidRequest {
        std::optional<QString> message;
        bool operator==(const InvalidRequest&) const = default;
    };
    struct RateLimited {
        std::optional<double> retryAfter;
        bool operator==(const RateLimited&) const = default;
    };
    struct Network {
        int code = 0;
        bool operator==(const Network&) const = default;
    };
    struct Server {
        int status = 0;
        std::optional<QString> message;
        bool operator==(const Server&) const = default;
    };
    struct SessionExpired {
        bool operator==(const SessionExpired&) const = default;
    };
    struct ClientOutdated {
        std::optional<QString> minimumVersion;
        bool operator==(const ClientOutdated&) const = default;
    };
    using Case = std::variant<InvalidCredentials, UnverifiedEmail, UnknownAccount, EmailExists, InvalidCode,
                              ExpiredCode, InvalidPassword, InvalidRequest, RateLimited, Network, Server,
                              SessionExpired, ClientOutdated>;

    AuthError(Case value);
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Case> && std::is_constructible_v<Case, T>) AuthError(T value)
        : AuthError(Case(std::move(value))) {}
    // The one mapping from a failed request.
    static AuthError from(const APIError& error);

    const Case& value() const { return value_; }
    template <class T> const T* as() const { return std::get_if<T>(&value_); }
    template <class T> bool is() const { return std::holds_alternative<T>(value_); }

    QString errorDescription() const;
    const char* what() const noexcept override { return what_.c_str(); }
    bool operator==(const AuthError& other) const { return value_ == other.value_; }

private:
    Case value_;
    std::string what_;
};

} // namespace vorlenk
