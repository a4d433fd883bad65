#include "VorlenkCore/Wire/Sync/SyncStop.h"

namespace vorlenk {

QString toRaw(SyncStop stop) {
    switch (stop) {
    case SyncStop::pageBudget:
        return QStringLiteral("pageBudget");
    case SyncStop::deadline:
        return QStringLiteral("deadline");
    case SyncStop::cancelled:
        return QStringLiteral("cancelled");
    }
    return {};
}

} // namespace vorlenk
