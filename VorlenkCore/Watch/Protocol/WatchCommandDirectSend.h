#pragma once

#include "VorlenkCore/Watch/Command/WatchCommand.h"
#include "VorlenkCore/Watch/Protocol/WatchCredential.h"
#include "VorlenkCore/Watch/Protocol/WatchDirectSend.h"

#include <optional>
#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace vorlenk {

// The direct form of a watch command: a JSON merge patch of the task or project it edits.
struct WatchCommandDirectSend {
    static inline const QByteArray contentType = QByteArrayLiteral("application/merge-patch+json");

    // None without an address or a token, for an action without a direct form, and for a rename to a
    // blank title. Times are the moment of the edit on the watch, to the whole second.
    static std::optional<WatchHttpRequest> request(const WatchCommand& command,
                                                   const WatchCredential& credential);
    static QCoro::Task<WatchDirectSend::Outcome>
    send(const WatchCommand& command, const WatchCredential& credential, QNetworkAccessManager& session);
};

} // namespace vorlenk
