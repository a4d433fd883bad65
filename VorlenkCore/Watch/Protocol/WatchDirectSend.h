#pragma once

#include "VorlenkCore/Capture/Requests/CaptureRequest.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Watch/Protocol/WatchCredential.h"
#include "VorlenkCore/Watch/Protocol/WatchHttpRequest.h"

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>
#include <variant>

class QNetworkAccessManager;

namespace vorlenk {

// A write the watch sends straight to the server while the phone is out of reach: the PUT of a captured
// task, and the judgement of the server's answer that the command patches share. Nothing is retried;
// the same edit still travels through the phone.
struct WatchDirectSend {
    struct Failed {
        QString reason;
        bool operator==(const Failed&) const = default;
    };
    struct ClientOutdated {
        std::optional<QString> minimumVersion;
        bool operator==(const ClientOutdated&) const = default;
    };
    struct Sent {
        bool operator==(const Sent&) const = default;
    };
    using Outcome = std::variant<Failed, ClientOutdated, Sent>;

    static constexpr int timeoutMs = 20000;

    // The PUT of the capture's task under the capture's own identifier, title and notes only, with the
    // capture's day in "X-Vorlenk-Capture-Date"; none without an address or a token.
    static std::optional<WatchHttpRequest>
    request(const CaptureRequest& capture, const WatchCredential& credential, const Calendar& calendar);
    static QCoro::Task<Outcome> send(const CaptureRequest& capture, const WatchCredential& credential,
                                     const Calendar& calendar, QNetworkAccessManager& session);
    // 2xx is sent, 426 the client is outdated, anything else failed with a short text; never throws.
    static QCoro::Task<Outcome> perform(std::optional<WatchHttpRequest> request,
                                        QNetworkAccessManager& session);
};

} // namespace vorlenk
