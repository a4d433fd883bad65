/*
 * Picks the environment name worth showing, so that "prod" goes unlabelled.
 */
#include "VorlenkWidgets/SharedFolder/SnapshotEntry.h"

namespace vorlenk {

std::optional<QString> SnapshotEntry::environmentLabel() const {
    if (!snapshot || snapshot->environment == QStringLiteral("prod"))
        return std::nullopt;
    return snapshot->environment;
}

} // namespace vorlenk
