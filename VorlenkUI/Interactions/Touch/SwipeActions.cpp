#include "VorlenkUI/Interactions/Touch/SwipeActions.h"

namespace vorlenk::SwipeActions {

std::vector<SwipeAction> leading(RowKind kind) {
    if (kind == RowKind::header)
        return {};
    return {SwipeAction::flag, SwipeAction::tags, SwipeAction::move};
}

std::vector<SwipeAction> trailing(RowKind kind) {
    switch (kind) {
    case RowKind::task:
        return {SwipeAction::open, SwipeAction::dates, SwipeAction::trash};
    case RowKind::subtask:
        return {SwipeAction::dates, SwipeAction::trash};
    case RowKind::header:
        return {SwipeAction::trash};
    }
    return {};
}

std::vector<SwipeAction> all(RowKind kind) {
    std::vector<SwipeAction> actions = leading(kind);
    for (const SwipeAction action : trailing(kind))
        actions.push_back(action);
    return actions;
}

} // namespace vorlenk::SwipeActions
