#pragma once

// No desktop program runs the watch companion's areas: there is no watch to pair with, and no program
// implements this link. The relays are exercised by tests/VorlenkCore/Watch/Relays, over a link of the
// test's own.

#include "VorlenkCore/Watch/Protocol/WatchCredential.h"
#include "VorlenkCore/Watch/Protocol/WatchMessage.h"

#include <QString>

namespace vorlenk {

// The phone's end of the link to a paired watch, as the relays use it: whether a watch with the watch
// app is there, the application context kept for it, and the transfers of files and values. The host
// implements it over the platform's watch session; what arrives from the watch the host hands to the
// relays and the inbox. Main thread only.
class WatchLink {
public:
    virtual ~WatchLink() = default;

    // A paired watch has the watch app installed.
    virtual bool canSendToWatch() const = 0;
    // Replaces the context the watch reads when it wakes: the widget snapshot and the layout. Throws when
    // the session refuses it.
    virtual void sendContext(const WatchMessage& context) = 0;
    // Called once right before each file is handed over.
    virtual void willSendFile() = 0;
    // Queues the file for the watch; the relay does not learn whether it arrived.
    virtual void sendFile(const QString& path, const WatchMessage& metadata) = 0;
    // Queues the credential for the watch; never fails.
    virtual void sendCredential(const WatchCredential& credential) = 0;
};

} // namespace vorlenk
