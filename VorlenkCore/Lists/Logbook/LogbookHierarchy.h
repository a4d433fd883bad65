#pragma once

#include "VorlenkCore/Lists/Logbook/LogbookManifestEntry.h"
#include "VorlenkCore/Lists/Logbook/LogbookRow.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <QHash>
#include <functional>
#include <optional>
#include <vector>

// Parents and their logged subtasks in the logbook: a subtask completed in the same instant as its parent
// is shown only under it; every completed subtask is listed under its top-level parent.
namespace vorlenk::LogbookHierarchy {

using Index = QHash<ID<TaskItem>, const TaskItem*>;
using InDateRange = std::function<bool(const TaskItem&)>;

// Points into the list; a repeated id keeps its first task.
Index index(const TaskRows& tasks);
// A list made for the call would be gone before its index is read.
Index index(TaskRows&& tasks) = delete;
// Completed in exactly the same instant as its parent in the index.
bool isCascaded(const TaskItem& task, const Index& byId);
// The visible rows without their cascaded task rows; byId is built from allLogged when absent.
std::vector<LogbookRow> rows(const std::vector<LogbookRow>& visible, const TaskRows& allLogged,
                             const Index* byId = nullptr);
// The same, taking the visible rows' list for the result.
std::vector<LogbookRow> rows(std::vector<LogbookRow>&& visible, const TaskRows& allLogged,
                             const Index* byId = nullptr);
// The parent's completed subtasks, latest completion first, undated last, ties in input order.
std::vector<LogbookManifestEntry> manifestEntries(const TaskItem& parent, const TaskRows& allLogged,
                                                  const InDateRange& isInDateRange);
// One manifest per top-level task of allLogged with completed subtasks.
QHash<ID<TaskItem>, std::vector<LogbookManifestEntry>> manifests(const TaskRows& allLogged,
                                                                 const InDateRange& isInDateRange);

} // namespace vorlenk::LogbookHierarchy
