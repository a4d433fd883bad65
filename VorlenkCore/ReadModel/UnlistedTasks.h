#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Lists/OutstandingCount.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Values/GtdList.h"

#include <map>
#include <optional>

namespace vorlenk {

struct Area;
struct WorkspaceIndexes;
struct WorkspaceSnapshot;

// The open tasks a list holds that its page does not list. Anytime and Upcoming leave out the tasks of
// someday projects; the grouped pages leave out those of an open project whose area they do not show
// (one of another kind, or one that is gone). Taken back from the lists' counts, each count says what
// its page lists.
namespace UnlistedTasks {

// With an area, only the tasks counted for that area are taken back.
void takeBack(std::map<GtdList, OutstandingCount>& counts, const WorkspaceSnapshot& snapshot,
              const WorkspaceIndexes& indexes, const DayDate& today, qint64 dueSoonDays,
              const std::optional<ID<Area>>& area);

} // namespace UnlistedTasks

} // namespace vorlenk
