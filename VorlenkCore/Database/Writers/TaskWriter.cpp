#include "VorlenkCore/Database/Writers/TaskWriter.h"

#include "VorlenkCore/Database/Rows/ChangedColumns.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"

#include <QSet>

namespace vorlenk::TaskWriter {

namespace {

// Tag lists also arrive from the server and from automation, where a repeat is not the caller's fault.
std::vector<ID<Tag>> withoutRepeats(const std::vector<ID<Tag>>& tagIds) {
    std::vector<ID<Tag>> unique;
    unique.reserve(tagIds.size());
    QSet<QString> seen;
    for (const auto& tagId : tagIds) {
        if (!seen.contains(tagId.rawValue)) {
            seen.insert(tagId.rawValue);
            unique.push_back(tagId);
        }
    }
    return unique;
}

void writeTagLinks(Connection& db, const QString& taskId, const std::vector<ID<Tag>>& tagIds) {
    db.execute(QStringLiteral(R"(DELETE FROM "task_tags" WHERE "taskId" = ?)"), {taskId});
    for (const auto& tagId : tagIds)
        db.execute(QStringLiteral(R"(INSERT INTO "task_tags" ("taskId", "tagId") VALUES (?, ?))"),
                   {taskId, tagId.rawValue});
}

bool hasRepeats(const std::vector<ID<Tag>>& tagIds) {
    // A task carries a handful of tags: comparing pairs costs less than building a set.
    if (tagIds.size() > 16)
        return withoutRepeats(tagIds).size() != tagIds.size();
    for (size_t i = 1; i < tagIds.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (tagIds[i] == tagIds[j])
                return true;
        }
    }
    return false;
}

// The row as stored: a tag listed twice kept once, at its first place.
Synced<TaskItem> storedForm(const Synced<TaskItem>& row) {
    Synced<TaskItem> stored = row;
    stored.model.tagIds = withoutRepeats(row.model.tagIds);
    return stored;
}

} // namespace

void save(Connection& db, const Synced<TaskItem>& row) {
    const std::vector<ID<Tag>> tagIds = withoutRepeats(row.model.tagIds);
    if (tagIds.size() == row.model.tagIds.size()) {
        TableRows::save(db, row);
    } else {
        Synced<TaskItem> stored = row;
        stored.model.tagIds = tagIds;
        TableRows::save(db, stored);
    }
    writeTagLinks(db, row.model.id.rawValue, tagIds);
}

void saveOver(Connection& db, const Synced<TaskItem>& before, const Synced<TaskItem>& row) {
    // Tags are seldom listed twice: then both rows are their stored forms already and need no copy.
    if (hasRepeats(before.model.tagIds) || hasRepeats(row.model.tagIds)) {
        const Synced<TaskItem> stored = storedForm(row);
        const Synced<TaskItem> storedBefore = storedForm(before);
        TableRows::saveOver(db, storedBefore, stored);
        if (stored.model.tagIds != storedBefore.model.tagIds || row.model.id != before.model.id)
            writeTagLinks(db, row.model.id.rawValue, stored.model.tagIds);
        return;
    }
    TableRows::saveOver(db, before, row);
    if (row.model.tagIds != before.model.tagIds || row.model.id != before.model.id)
        writeTagLinks(db, row.model.id.rawValue, row.model.tagIds);
}

void insertNew(Connection& db, const Synced<TaskItem>& row) {
    const std::vector<ID<Tag>> tagIds = withoutRepeats(row.model.tagIds);
    if (tagIds.size() == row.model.tagIds.size())
        TableRows::insert(db, row);
    else
        TableRows::insert(db, storedForm(row));
    // Links cannot outlive their task, so there are none to clear.
    for (const auto& tagId : tagIds)
        db.execute(QStringLiteral(R"(INSERT INTO "task_tags" ("taskId", "tagId") VALUES (?, ?))"),
                   {row.model.id.rawValue, tagId.rawValue});
}

void hardDelete(Connection& db, const ID<TaskItem>& id) {
    db.execute(QStringLiteral(R"(DELETE FROM "attachment" WHERE "taskID" = ?)"), {id.rawValue});
    db.execute(QStringLiteral(R"(DELETE FROM "task" WHERE "id" = ?)"), {id.rawValue});
}

} // namespace vorlenk::TaskWriter
