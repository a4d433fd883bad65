#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace vorlenk {

// What deleting the account came to: cancelled now, cancelled earlier, or not at all with the text to
// show.
struct AccountDeletionResult {
    struct Scheduled {
        std::optional<QString> message;
        bool operator==(const Scheduled&) const = default;
    };
    struct AlreadyScheduled {
        std::optional<QString> message;
        bool operator==(const AlreadyScheduled&) const = default;
    };
    struct Failed {
        QString message;
        bool operator==(const Failed&) const = default;
    };

    std::variant<Scheduled, AlreadyScheduled, Failed> value;

    template <class T> const T* as() const { return std::get_if<T>(&value); }
    // The account is cancelled on the server, now or before.
    bool isCancelled() const { return !std::holds_alternative<Failed>(value); }

    bool operator==(const AccountDeletionResult&) const = default;
};

size_t qHash(const AccountDeletionResult& result, size_t seed = 0);

} // namespace vorlenk
