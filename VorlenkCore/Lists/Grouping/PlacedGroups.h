#pragma once

#include "VorlenkCore/Lists/Grouping/GroupedTasks.h"
#include "VorlenkCore/Lists/Grouping/TaskPlace.h"

#include <vector>

// The grouping of a GTD list page whose members come with their places: the one GroupedTasks::list gives,
// without reading the tasks.
namespace vorlenk::PlacedGroups {

// `places` holds one place a member, worked out over `projects` and `areas`, all of them whatever their
// state; the groups take the members over.
GroupedTasks list(GtdList list, TaskRows members, const std::vector<TaskPlace>& places,
                  const std::vector<Project>& projects, const std::vector<Area>& areas);

} // namespace vorlenk::PlacedGroups
