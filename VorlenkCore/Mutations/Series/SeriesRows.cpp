/*
 * Runs the queries for a series' template, subtasks and occurrences, and works on rows that were
 * already fetched. The fetch functions differ in what they let through: those returning Synced
 * rows filter by link and isTemplate alone, while templateSubtasks starts from the visible request
 * and also drops trashed rows. seriesTemplate leads from a task to the template that writers edit
 * and reports a failed lookup by throwing. latestOccurrence and insertChanges take their rows from
 * the caller and leave the database alone.
 */
#include "VorlenkCore/Mutations/Series/SeriesRows.h"

#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Ranks/RankOrder.h"

#include <algorithm>

namespace vorlenk::MutationWriter {

std::vector<Synced<TaskItem>> occurrenceRows(const ID<TaskItem>& templateId, Connection& db) {
    return TableRows::fetchAll<Synced<TaskItem>>(
        db, QStringLiteral(R"("templateId" = ? AND "isTemplate" = 0)"), {templateId.rawValue});
}

std::vector<Synced<TaskItem>> templateChildRows(const ID<TaskItem>& templateId, Connection& db) {
    return TableRows::fetchAll<Synced<TaskItem>>(db, QStringLiteral(R"("parentId" = ? AND "isTemplate" = 1)"),
                                                 {templateId.rawValue});
}

std::vector<TaskItem> templateSubtasks(const ID<TaskItem>& templateId, Connection& db) {
    std::vector<TaskItem> subtasks = TaskQueries::fetchModels(
        db, TaskQueries::visibleRequest().filter(
                QStringLiteral(R"("parentId" = ? AND "isTemplate" = 1 AND "isTrashed" = 0)"),
                {templateId.rawValue}));
    // The manual order comes from this comparison by rank, so callers need not sort again.
    std::ranges::sort(subtasks, &RankOrder::precedes<TaskItem>);
    return subtasks;
}

std::optional<TaskItem> latestOccurrence(const PlainDate& slot, const std::vector<TaskItem>& rows,
                                         const RecurrenceRule& rule) {
    // Points into `rows`, so a task is copied just once, at the return.
    const TaskItem* latest = nullptr;
    std::optional<PlainDate> latestSlot;
    for (const TaskItem& row : rows) {
        const std::optional<PlainDate> rowSlot = occurrenceSlot(row, rule);
        // A row without a slot under this rule is passed over, as is one on `slot` itself. With
        // slot 10 March and rows on 3 March, 10 March and 17 March, the row of 3 March is chosen.
        if (!rowSlot || *rowSlot >= slot)
            continue;
        if (!latestSlot || *rowSlot > *latestSlot) {
            latest = &row;
            latestSlot = rowSlot;
        }
    }
    return latest ? std::optional<TaskItem>(*latest) : std::nullopt;
}

ChangeSet insertChanges(const std::vector<Synced<TaskItem>>& rows) {
    ChangeSet changes;
    for (const Synced<TaskItem>& row : rows) {
        changes.before.push_back({row.model.id, std::nullopt});
        changes.after.push_back({row.model.id, row});
    }
    return changes;
}

bool isAccountWorkspace(Connection& db) {
    const std::optional<WorkspaceRecord> workspace = TableRows::fetchOne<WorkspaceRecord>(db);
    return workspace && workspace->mode == WorkspaceMode::account;
}

Synced<TaskItem> seriesTemplate(const ID<TaskItem>& taskId, Connection& db) {
    const std::optional<Synced<TaskItem>> row = TaskQueries::fetchSynced(db, taskId);
    // A tombstone is treated like an absent row.
    if (!row || !row->sync.isVisible())
        throw MutationError(MutationError::MissingTask{taskId});
    // This return comes before the rule check further down, so a caller handed a template must
    // still test its recurrence before using it.
    if (row->model.isTemplate)
        return *row;
    if (!row->model.rare->templateId)
        throw MutationError(MutationError::MissingTask{taskId});
    const std::optional<Synced<TaskItem>> templateRow =
        TaskQueries::fetchSynced(db, *row->model.rare->templateId);
    if (!templateRow || !templateRow->sync.isVisible() || !templateRow->model.rare->recurrence)
        throw MutationError(MutationError::MissingTask{taskId});
    return *templateRow;
}

} // namespace vorlenk::MutationWriter
