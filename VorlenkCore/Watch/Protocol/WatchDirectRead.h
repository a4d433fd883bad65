#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Watch/Protocol/WatchCredential.h"
#include "VorlenkCore/Watch/Protocol/WatchHttpRequest.h"
#include "VorlenkCore/Watch/Workspace/WatchTaskDetailPayload.h"

#include <optional>
#include <qcoro/qcorotask.h>
#include <variant>

class QNetworkAccessManager;

namespace vorlenk {

// The watch's read of one task straight from the server, for its detail while the phone is out of reach.
struct WatchDirectRead {
    struct Found {
        WatchTaskDetailPayload payload;
        bool operator==(const Found&) const = default;
    };
    struct ClientOutdated {
        std::optional<QString> minimumVersion;
        bool operator==(const ClientOutdated&) const = default;
    };
    struct Unavailable {
        bool operator==(const Unavailable&) const = default;
    };
    using Outcome = std::variant<Found, ClientOutdated, Unavailable>;

    static constexpr int timeoutMs = 5000;

    // The GET of the task; none without an address or a token.
    static std::optional<WatchHttpRequest> request(const ID<TaskItem>& taskId,
                                                   const WatchCredential& credential);
    // Only a 200 whose body reads as one task is found, and 426 keeps the minimum version; every other
    // answer, a transport failure and a body that does not read are unavailable. Never throws.
    static QCoro::Task<Outcome> read(const ID<TaskItem>& taskId, const WatchCredential& credential,
                                     QNetworkAccessManager& session);
    static QCoro::Task<std::optional<WatchTaskDetailPayload>>
    fetch(const ID<TaskItem>& taskId, const WatchCredential& credential, QNetworkAccessManager& session);
};

} // namespace vorlenk
