/*
 * Climbs from a task through its parents to the nearest series occurrence and compares that one
 * with the series' representative; SyncWriter::taskMayPush holds a row back on a true answer.
 */
#include "VorlenkCore/Sync/Tables/SeriesCreateHold.h"

#include "VorlenkCore/Database/Queries/SeriesRepresentative.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"

namespace vorlenk::SeriesCreateHold {

bool awaitsSeriesCreate(const TaskItem& task, Connection& db) {
    std::optional<TaskItem> current = task;
    for (int examined = 0; examined < chainLength && current; ++examined) {
        if (!current->isTemplate && current->rare->templateId) {
            const auto templateRow = TaskQueries::fetchOne(db, *current->rare->templateId);
            if (!templateRow || !templateRow->ruleCreatePending)
                return false;
            // A series without a representative holds nothing. With representative A, occurrence B
            // and a subtask of B wait, while A and its subtasks pass.
            const auto representative = representativeInstance(*current->rare->templateId, db);
            return representative && representative->model.id.rawValue != current->id.rawValue;
        }
        if (!current->parentId)
            return false;
        current = TaskQueries::fetchOne(db, *current->parentId);
    }
    return false;
}

} // namespace vorlenk::SeriesCreateHold
