#pragma once

#include <array>

namespace vorlenk {

// Which completed items a sweep to the Logbook takes: all of them, those of the page on screen, or those
// completed more than a week ago.
enum class LogbookSweepScope { all, currentView, olderThanWeek };

inline constexpr std::array<LogbookSweepScope, 3> allLogbookSweepScopes{
    LogbookSweepScope::all, LogbookSweepScope::currentView, LogbookSweepScope::olderThanWeek};

} // namespace vorlenk
