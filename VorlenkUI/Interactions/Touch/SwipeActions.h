#pragma once

#include "VorlenkUI/Commands/SwipeAction.h"
#include "VorlenkUI/Interactions/ArchiveSwipeAction.h"

#include <vector>

namespace vorlenk {

// The swipe actions a touch layout offers on a list row, by what the row is. A task offers flag, tags
// and move from its leading edge and open, dates and trash from its trailing one; a subtask the same
// without open (it has no page of its own); a header only trash. The archive rows of the Logbook and
// the Trash have their own pairs (ArchiveSwipeActions). The desktop window offers none of these: its
// rows have context menus.
namespace SwipeActions {

enum class RowKind { task, subtask, header };
using ArchiveKind = vorlenk::ArchiveKind;

std::vector<SwipeAction> leading(RowKind kind);
std::vector<SwipeAction> trailing(RowKind kind);
// The leading actions, then the trailing ones.
std::vector<SwipeAction> all(RowKind kind);

} // namespace SwipeActions

} // namespace vorlenk
