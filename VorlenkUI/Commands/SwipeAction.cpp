/*
 * Converts swipe actions to and from text through one shared table, so both directions agree.
 */
#include "VorlenkUI/Commands/SwipeAction.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

// A new action needs a row and a larger count here, and an entry in allSwipeActions.
constexpr RawTable<SwipeAction, 6> swipeActionTexts{{
    {SwipeAction::flag, u"flag"},
    {SwipeAction::move, u"move"},
    {SwipeAction::open, u"open"},
    {SwipeAction::dates, u"dates"},
    {SwipeAction::tags, u"tags"},
    {SwipeAction::trash, u"trash"},
}};

} // namespace

QString toRaw(SwipeAction action) {
    return rawOf(swipeActionTexts, action);
}

std::optional<SwipeAction> swipeActionFromRaw(const QString& raw) {
    return fromRawOf(swipeActionTexts, raw);
}

} // namespace vorlenk
