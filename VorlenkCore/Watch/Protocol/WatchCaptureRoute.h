#pragma once

#include "VorlenkCore/Watch/Protocol/WatchCredential.h"

#include <optional>

namespace vorlenk {

// Whether a capture made on the watch goes through the phone only, or straight to the server as well.
enum class WatchCaptureRoute { relayOnly, relayAndDirect };

// Direct only while the phone is out of reach and the credential is valid, names a capture grammar and
// an API address.
WatchCaptureRoute decideCaptureRoute(bool isPhoneReachable, const std::optional<WatchCredential>& credential,
                                     const QDateTime& now);

} // namespace vorlenk
