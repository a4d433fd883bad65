#pragma once

#include <QString>

namespace vorlenk {

class Connection;

namespace TaskTreeDeletion {

// Removes the task and its subtasks at every depth for good, deepest first, each with its tag links and
// attachment rows; nothing is pushed. Runs inside the caller's write and passes database errors on.
void deleteTaskTree(Connection& db, const QString& rootId);

} // namespace TaskTreeDeletion

} // namespace vorlenk
