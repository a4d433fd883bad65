/*
 * Collects a task's whole subtree with one recursive query, then hard-deletes the ids one by one.
 */
#include "VorlenkCore/Sync/Writers/TaskTreeDeletion.h"

#include "VorlenkCore/Database/Writers/TaskWriter.h"

namespace vorlenk::TaskTreeDeletion {

void deleteTaskTree(Connection& db, const QString& rootId) {
    const QString query = QStringLiteral(
        R"(WITH RECURSIVE tree(id, depth) AS (SELECT ?, 0 UNION ALL )"
        R"(SELECT "task"."id", tree.depth + 1 FROM "task" JOIN tree ON "task"."parentId" = tree.id) )"
        R"(SELECT id FROM tree ORDER BY depth DESC)");
    // Read in full before the first delete, since the walk needs the parentId links. For A > B > C
    // the order is C, B, A.
    const std::vector<QString> ids =
        db.fetchAll<QString>(query, {rootId}, [](const Row& row) { return row.get<QString>(0); });
    for (const QString& id : ids)
        TaskWriter::hardDelete(db, ID<TaskItem>(id));
}

} // namespace vorlenk::TaskTreeDeletion
