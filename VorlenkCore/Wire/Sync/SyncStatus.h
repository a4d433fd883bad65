#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <variant>

namespace vorlenk {

// What the account screens show of sync.
struct SyncStatus {
    // No cycle runs and there is nothing to show: at start, after a stop, after a cancelled cycle.
    struct Idle {
        bool operator==(const Idle&) const = default;
    };
    struct Syncing {
        bool operator==(const Syncing&) const = default;
    };
    // The last cycle ended without failure, at the engine clock's time.
    struct Synced {
        QDateTime at;
        bool operator==(const Synced&) const = default;
    };
    // No usable network path, or the server could not be reached.
    struct Offline {
        bool operator==(const Offline&) const = default;
    };
    // The last cycle failed for any other reason.
    struct Error {
        QString message;
        bool operator==(const Error&) const = default;
    };
    // The server no longer accepts the session.
    struct AccountNeedsSignIn {
        bool operator==(const AccountNeedsSignIn&) const = default;
    };
    // The server asks for a newer client.
    struct ClientOutdated {
        std::optional<QString> minimumVersion;
        bool operator==(const ClientOutdated&) const = default;
    };

    std::variant<Idle, Syncing, Synced, Offline, Error, AccountNeedsSignIn, ClientOutdated> value = Idle{};

    // The engine stops its timer and scheduled cycles on such a status.
    bool stopsEngine() const;
    bool isSyncing() const { return std::holds_alternative<Syncing>(value); }

    bool operator==(const SyncStatus&) const = default;
};

} // namespace vorlenk
