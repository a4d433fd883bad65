#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Integration/Widgets/WidgetTask.h"
#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkCore/Watch/Command/WatchCommand.h"
#include "VorlenkCore/Watch/Protocol/PendingCommands.h"

#include <vector>

namespace vorlenk {

// The one-tap actions on a task row of the watch's home lists.
enum class WatchQuickAction { today, tomorrow, someday, flag, unflag };

// Today unless on Today, tomorrow unless it already starts tomorrow, someday, and flag or unflag.
std::vector<WatchQuickAction> offeredQuickActions(const WidgetTask& task, GtdList list, const DayDate& today);
// The command that carries the action out, with a fresh identifier.
WatchCommand quickActionCommand(WatchQuickAction action, const ID<TaskItem>& task, const DayDate& today,
                                const QDateTime& issuedAt);
// Whether a pending scheduling choice takes the row off the list before the data says so.
bool pendingHidesRow(const PendingCommands& pending, const WidgetTask& task, GtdList list,
                     const DayDate& today);

} // namespace vorlenk
