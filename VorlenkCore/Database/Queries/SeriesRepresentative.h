#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <optional>

namespace vorlenk {

// The occurrence that stands for a series towards the server: among the series' visible occurrence rows,
// the earliest one the server already has, else the earliest open one, else the latest one (by
// occurrence day, then id). None when the series has no such row. Reads only.
std::optional<Synced<TaskItem>> representativeInstance(const ID<TaskItem>& templateId, Connection& db);

} // namespace vorlenk
