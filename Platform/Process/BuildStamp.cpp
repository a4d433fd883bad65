// Apart from BuildInfo.cpp and in a library of its own: the commit changes with every commit, and only
// the programs that show it should recompile and relink for that, not everything that links Platform.
#include "Platform/Process/BuildInfo.h"

namespace vorlenk {

BuildInfo BuildInfo::current() {
    QVariantMap info;
#ifdef VORLENK_BUILD_NUMBER
    info.insert(buildKey, QStringLiteral(VORLENK_BUILD_NUMBER));
#endif
#ifdef VORLENK_BUILD_COMMIT
    info.insert(commitInfoPlistKey, QStringLiteral(VORLENK_BUILD_COMMIT));
#endif
    return fromInfo(info);
}

} // namespace vorlenk
