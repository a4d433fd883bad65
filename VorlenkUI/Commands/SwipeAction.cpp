#include "VorlenkUI/Commands/SwipeAction.h"

namespace vorlenk {

QString toRaw(SwipeAction action) {
    switch (action) {
    case SwipeAction::flag:
        return QStringLiteral("flag");
    case SwipeAction::move:
        return QStringLiteral("move");
    case SwipeAction::open:
        return QStringLiteral("open");
    case SwipeAction::dates:
        return QStringLiteral("dates");
    case SwipeAction::tags:
        return QStringLiteral("tags");
    case SwipeAction::trash:
        return QStringLiteral("trash");
    }
    return {};
}

std::optional<SwipeAction> swipeActionFromRaw(const QString& raw) {
    for (const SwipeAction action : allSwipeActions)
        if (toRaw(action) == raw)
            return action;
    return std::nullopt;
}

} // namespace vorlenk
