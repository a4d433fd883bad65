#include "VorlenkCore/Watch/Model/WatchLayoutGroup.h"

namespace vorlenk {

QString toRaw(WatchLayoutGroup group) {
    switch (group) {
    case WatchLayoutGroup::primary:
        return QStringLiteral("primary");
    case WatchLayoutGroup::secondary:
        return QStringLiteral("secondary");
    case WatchLayoutGroup::unused:
        return QStringLiteral("unused");
    }
    return {};
}

std::optional<WatchLayoutGroup> watchLayoutGroupFromRaw(QStringView raw) {
    for (const WatchLayoutGroup group : allWatchLayoutGroups) {
        if (raw == toRaw(group))
            return group;
    }
    return std::nullopt;
}

} // namespace vorlenk
