#include "VorlenkCore/Wire/Profile/MeLeaderPatch.h"

namespace vorlenk {

JsonObject MeLeaderPatch::toJson() const {
    JsonObject object;
    WireJson::putNullable(object, QStringLiteral("tagShortcutLeader"), tagShortcutLeader);
    return object;
}

} // namespace vorlenk
