#include "VorlenkCore/ReadModel/Trash/TrashRow.h"

#include "VorlenkCore/Records/RowID.h"

namespace vorlenk {

QString TrashRow::id() const {
    if (const auto* row = std::get_if<Task>(&value))
        return RowID::task(row->task.id).rawValue();
    return RowID::project(std::get<Project>(value).project.id).rawValue();
}

const IdText& TrashRow::entityId() const {
    if (const auto* row = std::get_if<Task>(&value))
        return row->task.id.rawValue;
    return std::get<Project>(value).project.id.rawValue;
}

std::optional<QDateTime> TrashRow::trashedAt() const {
    if (const auto* row = std::get_if<Task>(&value))
        return row->task.rare->trashedAt;
    return std::get<Project>(value).project.trashedAt;
}

std::optional<QString> TrashRow::trashedBatchId() const {
    if (const auto* row = std::get_if<Task>(&value))
        return row->task.rare->trashedBatchId;
    return std::get<Project>(value).project.trashedBatchId;
}

EntitySelection TrashRow::selection(const QSet<QString>& selectedIds, const std::vector<TrashRow>& rows) {
    std::vector<QString> candidates;
    for (const TrashRow& row : rows) {
        candidates.push_back(row.id());
        if (const auto* taskRow = std::get_if<Task>(&row.value)) {
            for (const TaskItem& child : taskRow->children)
                candidates.push_back(RowID::task(child.id).rawValue());
        }
    }
    return EntitySelection::fromRawIds(selectedIds, candidates);
}

} // namespace vorlenk
