/*
 * Picks out the two statuses that end scheduled cycles; Offline and Error are not among them.
 */
#include "VorlenkCore/Wire/Sync/SyncStatus.h"

namespace vorlenk {

bool SyncStatus::stopsEngine() const {
    return std::holds_alternative<AccountNeedsSignIn>(value) || std::holds_alternative<ClientOutdated>(value);
}

} // namespace vorlenk
