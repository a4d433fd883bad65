/*
 * Gives trashed tasks and trashed projects one set of accessors, and turns selected row ids into
 * the record ids to act on. Both selection overloads run the same walk and differ only in where a
 * row's id comes from.
 */
#include "VorlenkCore/ReadModel/Trash/TrashRow.h"

#include "VorlenkCore/Records/RowID.h"

namespace vorlenk {

QString TrashRow::id() const {
    if (const auto* row = std::get_if<Task>(&value))
        return RowID::task(row->task.id).rawValue();
    // What is not a task must be a project here; with a third kind in the variant, std::get would
    // throw.
    return RowID::project(std::get<Project>(value).project.id).rawValue();
}

// The reference points into this row's record, so it must not outlive the row or a change of its
// value.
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

namespace {

// One walk of the rows, in page order: each row's id is looked up once, and taken out of the ids still
// to find so a task shown twice is taken once; the records' ids come from the rows, never parsed back.
template <class RowId>
EntitySelection selectionOf(const QSet<QString>& selectedIds, const std::vector<TrashRow>& rows,
                            RowId rowId) {
    EntitySelection selection;
    // A copy to use up, which leaves the caller's set as it was and ends the walk once it is
    // empty.
    QSet<QString> toFind = selectedIds;
    for (std::size_t at = 0; at < rows.size() && !toFind.isEmpty(); ++at) {
        const TrashRow& row = rows[at];
        const bool chosen = toFind.remove(rowId(at));
        if (const auto* taskRow = std::get_if<TrashRow::Task>(&row.value)) {
            if (chosen)
                selection.tasks.push_back(taskRow->task.id);
            // Looked at whether or not the parent was chosen: selecting only a subtask yields it
            // without its parent, and selecting only the parent yields no subtasks.
            for (const TaskItem& child : taskRow->children)
                if (toFind.remove(RowID::task(child.id).rawValue()))
                    selection.tasks.push_back(child.id);
        } else if (chosen) {
            selection.projects.push_back(std::get<TrashRow::Project>(row.value).project.id);
        }
    }
    return selection;
}

} // namespace

EntitySelection TrashRow::selection(const QSet<QString>& selectedIds, const std::vector<TrashRow>& rows) {
    return selectionOf(selectedIds, rows, [&](std::size_t at) { return rows[at].id(); });
}

EntitySelection TrashRow::selection(const QSet<QString>& selectedIds, const std::vector<TrashRow>& rows,
                                    const std::vector<QString>& rowIds) {
    // rowIds needs an entry for every row, as it is indexed without a bounds check. The stated
    // return type keeps the lambda from copying each string.
    return selectionOf(selectedIds, rows, [&](std::size_t at) -> const QString& { return rowIds[at]; });
}

} // namespace vorlenk
