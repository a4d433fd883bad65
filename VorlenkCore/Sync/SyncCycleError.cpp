/*
 * Gives every SyncCycleError the same fixed text, whatever its kind.
 */
#include "VorlenkCore/Sync/SyncCycleError.h"

namespace vorlenk {

const char* SyncCycleError::what() const noexcept {
    return "The workspace changed while it was being synced";
}

} // namespace vorlenk
