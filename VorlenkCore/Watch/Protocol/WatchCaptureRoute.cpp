#include "VorlenkCore/Watch/Protocol/WatchCaptureRoute.h"

namespace vorlenk {

WatchCaptureRoute decideCaptureRoute(bool isPhoneReachable, const std::optional<WatchCredential>& credential,
                                     const QDateTime& now) {
    if (isPhoneReachable || !credential || !credential->isValid(now) || !credential->captureGrammar ||
        !credential->apiBaseURL) {
        return WatchCaptureRoute::relayOnly;
    }
    return WatchCaptureRoute::relayAndDirect;
}

} // namespace vorlenk
