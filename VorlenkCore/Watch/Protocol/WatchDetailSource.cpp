#include "VorlenkCore/Watch/Protocol/WatchDetailSource.h"

namespace vorlenk {

std::vector<WatchDetailSource> detailSourceOrder(bool isPhoneReachable,
                                                 const std::optional<WatchCredential>& credential,
                                                 const QString& environment, const QDateTime& now) {
    std::vector<WatchDetailSource> order;
    if (isPhoneReachable)
        order.push_back(WatchDetailSource::phone);
    if (credential && credential->environment == environment && credential->isValid(now) &&
        credential->apiBaseURL) {
        order.push_back(WatchDetailSource::server);
    }
    return order;
}

} // namespace vorlenk
