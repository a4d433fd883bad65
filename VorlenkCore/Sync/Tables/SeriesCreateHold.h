#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk {

// While a series exists only on this machine, the server must first receive its representative
// occurrence as an ordinary task; the series is created from it, and only then may its other
// occurrences and the rows below them follow.
namespace SeriesCreateHold {

// Rows on the task's parent chain are examined at most this many (the task and three ancestors).
inline constexpr int chainLength = 4;

// The first occurrence on the chain decides: held when its template still waits for its create and the
// series' representative is another task. Reads only; database errors pass on.
bool awaitsSeriesCreate(const TaskItem& task, Connection& db);

} // namespace SeriesCreateHold

} // namespace vorlenk
