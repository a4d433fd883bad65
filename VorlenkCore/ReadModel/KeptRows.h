#pragma once

#include "VorlenkCore/ReadModel/SnapshotChanges.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <functional>
#include <optional>

namespace vorlenk {

// The live rows of a snapshot that one rule of the row alone keeps, in snapshot order and shared with it:
// what a reader that needs a few rows out of every task holds, and carries from commit to commit.
namespace KeptRows {

using Rule = std::function<bool(const TaskItem&)>;

// Every live row of the snapshot the rule keeps.
TaskRows of(const WorkspaceSnapshot& snapshot, const Rule& keeps);
// The same of `after`, made from `previous`, those kept of the snapshot before it by the same rule: the
// rows that left are taken out and those that arrived put in their snapshot places, without walking every
// task. None when an arrival is not where `after` should hold it, which a caller answers with `of`.
std::optional<TaskRows> following(TaskRows previous, const SnapshotChanges& changes,
                                  const WorkspaceSnapshot& after, const Rule& keeps);

} // namespace KeptRows

} // namespace vorlenk
