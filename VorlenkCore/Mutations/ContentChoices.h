#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace vorlenk {

// What happens to a project's open tasks when it is completed.
enum class RemainingTasks { complete, remove };
// What happens to the contents of a deleted project or area: released and kept, or deleted.
enum class DeleteContents { keep, remove };
// Whether a trashed project's tasks go to the trash with it, or are released and stay.
enum class TrashContents { trash, keep };

// Raw texts "complete"/"delete", "keep"/"delete", "trash"/"keep"; exact and case-sensitive.
QString toRaw(RemainingTasks value);
std::optional<RemainingTasks> remainingTasksFromRaw(QStringView raw);
QString toRaw(DeleteContents value);
std::optional<DeleteContents> deleteContentsFromRaw(QStringView raw);
QString toRaw(TrashContents value);
std::optional<TrashContents> trashContentsFromRaw(QStringView raw);

} // namespace vorlenk
