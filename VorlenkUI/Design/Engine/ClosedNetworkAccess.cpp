/*
 * Makes a new ClosedNetworkManager on each call, under the parent the caller gives.
 */
#include "VorlenkUI/Design/Engine/ClosedNetworkAccess.h"

#include "VorlenkUI/Design/Engine/ClosedNetworkManager.h"

namespace vorlenk {

QNetworkAccessManager* ClosedNetworkAccess::create(QObject* parent) {
    return new ClosedNetworkManager(parent);
}

} // namespace vorlenk
