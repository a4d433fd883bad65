#pragma once

#include "VorlenkCore/ReadModel/Trash/TrashRow.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <QDateTime>
#include <optional>
#include <vector>

namespace vorlenk::TrashRows {

// The rows of the trash page: trashed tasks and projects still within retention (all of them without
// retention days), subtasks trashed in the same non-empty batch as their parent listed under it, newest
// first.
std::vector<TrashRow> rows(const TaskRows& tasks, const std::vector<Project>& projects,
                           const std::optional<qint64>& retentionDays, const QDateTime& now);

// Newest trash time first (none counts as 1970-01-01 00:00 UTC); equal times by id bytes, smaller first.
bool newestFirst(const std::optional<QDateTime>& firstTrashedAt, QStringView firstId,
                 const std::optional<QDateTime>& secondTrashedAt, QStringView secondId);

} // namespace vorlenk::TrashRows
