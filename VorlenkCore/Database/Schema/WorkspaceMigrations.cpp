/*
 * Holds the ordered steps that bring a workspace database from nothing to its present schema, and
 * registers them with a migrator. Each step is a function on an open connection, paired with a
 * name in one list. Later steps build on earlier ones: they add columns to tables made before, and
 * the last reads the columns the tables have by then to write its triggers. Steps that add data
 * the server may already hold also clear the time of the last full fetch.
 */
#include "VorlenkCore/Database/Schema/WorkspaceMigrations.h"

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Values/LexoRank.h"

#include <algorithm>

namespace vorlenk {

namespace {

// Makes the next synchronisation fetch everything again; the cursor row may not exist yet.
void clearLastFullFetch(Connection& db) {
    // On an empty cursor table this changes no row and raises no error. The function also serves
    // on its own as the step "v17".
    db.execute(QStringLiteral("UPDATE sync_cursor SET lastFullFetch = NULL"));
}

// Names are compared without regard to case, as SQLite does: a column that differs only in case would
// make the addition fail on every open.
bool hasColumn(Connection& db, const QString& table, const QString& column) {
    // Asks the database for its present columns, so the answer includes those added by earlier
    // steps.
    const auto columns = db.columns(table);
    return std::any_of(columns.begin(), columns.end(), [&](const ColumnInfo& info) {
        return info.name.compare(column, Qt::CaseInsensitive) == 0;
    });
}

// SQLite's ADD COLUMN has no IF NOT EXISTS and fails on a name already there, so the check has to
// come first. The three names are pasted into the statement as they are and must be constants from
// this code, not data.
void addColumnIfMissing(Connection& db, const QString& table, const QString& column, const QString& type) {
    if (!hasColumn(db, table, column))
        db.execute(QStringLiteral(R"(ALTER TABLE "%1" ADD COLUMN "%2" %3)").arg(table, column, type));
}

// Rewrites stored ranks to their normal form; texts that are no rank are dropped.
void normaliseRanks(Connection& db, const QString& table) {
    // One pending write; an empty `order` stands for a stored text that is no rank and clears the
    // column.
    struct Change {
        QString id;
        std::optional<QString> order;
    };
    // Changes are collected during the read and written after it, since SQLite leaves open whether
    // a running SELECT sees rows changed under it.
    std::vector<Change> changes;
    db.forEach(QStringLiteral(R"(SELECT "id", "order" FROM "%1" WHERE "order" IS NOT NULL)").arg(table), {},
               [&](const Row& row) {
                   const QString id = row.get<QString>(0);
                   const DatabaseValue stored = row.value(1);
                   const std::optional<QString> text =
                       stored.text() ? std::optional(*stored.text()) : std::optional<QString>();
                   // There are three outcomes: text that is no rank is cleared, a rank whose
                   // normal form differs from the stored text is rewritten, and one already in
                   // normal form causes no write.
                   const auto rank = LexoRank::fromRaw(text);
                   if (!rank)
                       changes.push_back({id, std::nullopt});
                   else if (rank->rawValue() != *text)
                       changes.push_back({id, rank->rawValue()});
               });
    for (const Change& change : changes)
        db.execute(QStringLiteral(R"(UPDATE "%1" SET "order" = ? WHERE "id" = ?)").arg(table),
                   {change.order, change.id});
}

void v2(Connection& db) {
    db.execute(QStringLiteral(R"(ALTER TABLE "workspace" ADD COLUMN "accountUserId" TEXT)"));
}

void v3(Connection& db) {
    db.executeScript(QStringLiteral(R"(
ALTER TABLE "task" ADD COLUMN "templateId" TEXT;
CREATE INDEX "task_on_templateId" ON "task"("templateId");
ALTER TABLE "task" ADD COLUMN "instanceNumber" INTEGER;
)"));
}

void v4(Connection& db) {
    db.executeScript(QStringLiteral(R"(
ALTER TABLE "task" ADD COLUMN "loggedAreaName" TEXT;
ALTER TABLE "task" ADD COLUMN "loggedProjectName" TEXT;
ALTER TABLE "task" ADD COLUMN "loggedParentTitle" TEXT;
)"));
}

// The base schema already indexes the state of "task"; these cover its other tables with sync
// columns.
void v5(Connection& db) {
    db.executeScript(QStringLiteral(R"(
CREATE INDEX "index_area_on_syncState" ON "area"("syncState");
CREATE INDEX "index_project_on_syncState" ON "project"("syncState");
CREATE INDEX "index_tag_on_syncState" ON "tag"("syncState");
CREATE INDEX "index_collection_on_syncState" ON "collection"("syncState");
)"));
}

// Reminders go with their task through the cascade, unlike attachments, whose table declares no
// reference. Creating the table with the shared block gives it the same sync columns as the first
// tables.
void v6(Connection& db) {
    db.executeScript(QStringLiteral(R"(
CREATE TABLE "reminder" (
  "id" TEXT PRIMARY KEY,
  "taskId" TEXT NOT NULL REFERENCES "task"("id") ON DELETE CASCADE,
  "scheduledAt" DATETIME NOT NULL,
  "message" TEXT,
  "isSent" BOOLEAN NOT NULL DEFAULT 0,
  "createdAt" DATETIME NOT NULL,
  "updatedAt" DATETIME NOT NULL,
  %1);
CREATE INDEX "reminder_on_taskId" ON "reminder"("taskId");
CREATE INDEX "reminder_on_scheduledAt" ON "reminder"("scheduledAt");
CREATE INDEX "index_reminder_on_syncState" ON "reminder"("syncState");
)")
                         .arg(syncColumnDefinitions()));
}

// The trash time and batch are nullable, so rows already in the trash keep "isTrashed" set with no
// time or batch recorded.
void v7(Connection& db) {
    db.executeScript(QStringLiteral(R"(
ALTER TABLE "task" ADD COLUMN "trashedAt" DATETIME;
CREATE INDEX "task_on_trashedAt" ON "task"("trashedAt");
ALTER TABLE "task" ADD COLUMN "trashedBatchId" TEXT;
ALTER TABLE "project" ADD COLUMN "trashedAt" DATETIME;
CREATE INDEX "project_on_trashedAt" ON "project"("trashedAt");
ALTER TABLE "project" ADD COLUMN "trashedBatchId" TEXT;
ALTER TABLE "workspace" ADD COLUMN "trashRetentionDays" INTEGER;
)"));
}

void v8(Connection& db) {
    // These are the three tables with an "order" column of rank texts; "collection" sorts by an
    // integer and needs no rewriting.
    for (const char* table : {"task", "project", "area"})
        normaliseRanks(db, QString::fromLatin1(table));
    db.execute(QStringLiteral(R"(ALTER TABLE "sync_cursor" ADD COLUMN "rankEpoch" TEXT)"));
}

void v9(Connection& db) {
    db.execute(QStringLiteral(R"(ALTER TABLE "workspace" ADD COLUMN "captureGrammar" INTEGER)"));
}

// The rule itself sits on the task as JSON text, while requests about rules get a table of their
// own with sync columns, so they carry their own state and failure count.
void v10(Connection& db) {
    db.executeScript(QStringLiteral(R"(
ALTER TABLE "task" ADD COLUMN "recurrence" TEXT;
CREATE TABLE "recurrence_request" (
  "id" TEXT PRIMARY KEY,
  "operation" TEXT NOT NULL,
  "body" TEXT,
  "title" TEXT NOT NULL DEFAULT '',
  "createdAt" DATETIME NOT NULL,
  "updatedAt" DATETIME NOT NULL,
  %1);
CREATE INDEX "index_recurrence_request_on_syncState" ON "recurrence_request"("syncState");
)")
                         .arg(syncColumnDefinitions()));
}

void v11(Connection& db) {
    db.executeScript(QStringLiteral(R"(
CREATE TABLE "plan" (
  "id" TEXT PRIMARY KEY,
  "name" TEXT NOT NULL,
  "glyph" TEXT,
  "optionsJSON" TEXT NOT NULL DEFAULT '{}',
  "sortOrder" INTEGER NOT NULL DEFAULT 0,
  "isActive" BOOLEAN NOT NULL DEFAULT 0,
  "taskIds" TEXT NOT NULL DEFAULT '[]',
  "projectIds" TEXT NOT NULL DEFAULT '[]',
  "createdAt" DATETIME NOT NULL,
  "updatedAt" DATETIME NOT NULL,
  %1);
CREATE INDEX "index_plan_on_syncState" ON "plan"("syncState");
)")
                         .arg(syncColumnDefinitions()));
}

// The columns here end in "ID", not "Id" as in the other tables. Neither is a foreign key, so
// deleting a task or project leaves its attachment rows in place.
void v12(Connection& db) {
    db.executeScript(QStringLiteral(R"(
CREATE TABLE "attachment" (
  "id" TEXT PRIMARY KEY,
  "remoteID" TEXT,
  "taskID" TEXT,
  "projectID" TEXT,
  "filename" TEXT NOT NULL,
  "mimeType" TEXT,
  "size" INTEGER NOT NULL DEFAULT 0,
  "uploadedAt" DATETIME,
  "filePath" TEXT,
  "thumbnailPath" TEXT,
  "createdAt" DATETIME NOT NULL,
  "updatedAt" DATETIME NOT NULL,
  %1);
CREATE INDEX "index_attachment_on_syncState" ON "attachment"("syncState");
CREATE INDEX "index_attachment_on_taskID" ON "attachment"("taskID");
CREATE INDEX "index_attachment_on_projectID" ON "attachment"("projectID");
)")
                         .arg(syncColumnDefinitions()));
}

// SQLite adds a NOT NULL column only with a default that is not NULL; existing attachments
// therefore start as not pinned.
void v13(Connection& db) {
    db.executeScript(QStringLiteral(R"(
ALTER TABLE "attachment" ADD COLUMN "lastAccessedAt" DATETIME;
ALTER TABLE "attachment" ADD COLUMN "isPinned" BOOLEAN NOT NULL DEFAULT 0;
)"));
}

// Areas already stored get NULL for the new column, and the full fetch that follows is what can
// fill it in.
void v14(Connection& db) {
    db.execute(QStringLiteral(R"(ALTER TABLE "area" ADD COLUMN "cueColor" TEXT)"));
    clearLastFullFetch(db);
}

// Has no sync columns and no references, so neither deleting a tag nor deleting its parent touches
// these rows by itself.
void v16(Connection& db) {
    db.executeScript(QStringLiteral(R"(
CREATE TABLE "tag_mirror" (
  "id" TEXT PRIMARY KEY,
  "tagId" TEXT NOT NULL,
  "parentId" TEXT NOT NULL,
  "createdAt" DATETIME NOT NULL,
  "updatedAt" DATETIME NOT NULL);
CREATE INDEX "index_tag_mirror_on_tagId" ON "tag_mirror"("tagId");
CREATE INDEX "index_tag_mirror_on_parentId" ON "tag_mirror"("parentId");
)"));
}

void v18(Connection& db) {
    db.executeScript(QStringLiteral(R"(
ALTER TABLE "task" ADD COLUMN "copyAttachmentsFrom" TEXT;
ALTER TABLE "project" ADD COLUMN "copyAttachmentsFrom" TEXT;
)"));
}

void v19(Connection& db) {
    db.execute(QStringLiteral(R"(ALTER TABLE "task" ADD COLUMN "occurrenceDate" TEXT)"));
    clearLastFullFetch(db);
}

// Both revisions start at 0 and so are equal on existing tasks. The defaults also matter for
// reading, because the task decoder treats all three columns as required.
void v20(Connection& db) {
    db.executeScript(QStringLiteral(R"(
ALTER TABLE "task" ADD COLUMN "ruleRev" INTEGER NOT NULL DEFAULT 0;
ALTER TABLE "task" ADD COLUMN "ruleAckedRev" INTEGER NOT NULL DEFAULT 0;
ALTER TABLE "task" ADD COLUMN "ruleCreatePending" BOOLEAN NOT NULL DEFAULT 0;
)"));
}

// A partial index holding only templates without a parent. SQLite uses it only for queries whose
// own conditions imply both of these, so a query has to repeat them.
void v22(Connection& db) {
    db.execute(
        QStringLiteral("CREATE INDEX task_ruleDirty ON task (id) WHERE isTemplate = 1 AND parentId IS NULL"));
}

// The name is the key, so each one can be recorded as done only once.
void v23(Connection& db) {
    db.execute(
        QStringLiteral(R"(CREATE TABLE "one_shot" ("name" TEXT PRIMARY KEY, "doneAt" DATETIME NOT NULL))"));
}

// "v19" adds "occurrenceDate" too, so on a database that went through it the second call finds the
// column and does nothing.
void v24(Connection& db) {
    addColumnIfMissing(db, QStringLiteral("sync_cursor"), QStringLiteral("dataGeneration"),
                       QStringLiteral("INTEGER"));
    addColumnIfMissing(db, QStringLiteral("task"), QStringLiteral("occurrenceDate"), QStringLiteral("TEXT"));
    clearLastFullFetch(db);
}

void v25(Connection& db) {
    addColumnIfMissing(db, QStringLiteral("tag"), QStringLiteral("shortcutKey"), QStringLiteral("TEXT"));
    clearLastFullFetch(db);
}

void v27(Connection& db) {
    addColumnIfMissing(db, QStringLiteral("task"), QStringLiteral("optionsJSON"), QStringLiteral("TEXT"));
    clearLastFullFetch(db);
}

// Only adds columns; unlike the steps just before it, it does not ask for a new full fetch.
void v28(Connection& db) {
    addColumnIfMissing(db, QStringLiteral("attachment"), QStringLiteral("expiresAt"),
                       QStringLiteral("DATETIME"));
    addColumnIfMissing(db, QStringLiteral("attachment"), QStringLiteral("expiredAt"),
                       QStringLiteral("DATETIME"));
}

// Placing a task reads the rows around its slot in rank order instead of every rank.
void v29(Connection& db) {
    db.execute(QStringLiteral(R"(CREATE INDEX IF NOT EXISTS "task_on_order" ON "task"("order"))"));
}

// Placing a project or an area reads the rows around its slot in rank order, as for tasks.
void v30(Connection& db) {
    db.execute(QStringLiteral(R"(CREATE INDEX IF NOT EXISTS "project_on_order" ON "project"("order"))"));
    db.execute(QStringLiteral(R"(CREATE INDEX IF NOT EXISTS "area_on_order" ON "area"("order"))"));
}

// A move within a project or an area reads the container's rows beside its slot in rank order.
void v31(Connection& db) {
    // The container comes first and the rank second: rows of one project then lie together in rank
    // order, so neighbours of a slot are found without sorting.
    db.execute(QStringLiteral(
        R"(CREATE INDEX IF NOT EXISTS "task_on_projectId_order" ON "task"("projectId", "order"))"));
    db.execute(
        QStringLiteral(R"(CREATE INDEX IF NOT EXISTS "task_on_areaId_order" ON "task"("areaId", "order"))"));
}

// The account's state reads the task rows that failed to push after every commit, and a workspace never
// synced holds every row unsynced: the failure count beside the state lets that read seek the few failed
// rows instead of visiting every unsynced one. The index by state alone is the new one's prefix.
void v32(Connection& db) {
    // The new index is made before the old one is dropped; queries by state alone can then use its
    // first column.
    db.execute(QStringLiteral(
        R"(CREATE INDEX IF NOT EXISTS "task_on_syncState_failureCount" ON "task"("syncState", "failureCount"))"));
    db.execute(QStringLiteral(R"(DROP INDEX IF EXISTS "index_task_on_syncState")"));
}

// The row of each synced record as last seen on the server, which a local edit is merged against before
// it is sent. A row in step with the server is its own base: the base is kept only once the row leaves that
// state, by the trigger below, from the row as it stood (a blob is left out: no base value lets the local
// one stand), and it goes with the row. Rows that had local changes before have none and are sent whole,
// as before.
void v33(Connection& db) {
    // The key pair is the whole identity of a row, so the table is stored by it directly, without
    // a separate rowid. There is at most one base for each record.
    db.execute(QStringLiteral(R"(CREATE TABLE IF NOT EXISTS "sync_base" (
    "recordTable" TEXT NOT NULL,
    "recordId" TEXT NOT NULL,
    "columns" TEXT NOT NULL,
    PRIMARY KEY ("recordTable", "recordId")
) WITHOUT ROWID)"));
    // Left out of the base because they describe the local synchronisation itself, not the
    // record's content.
    const QStringList syncColumns{QStringLiteral("syncState"),         QStringLiteral("lastSyncedAt"),
                                  QStringLiteral("locallyModifiedAt"), QStringLiteral("inflightSince"),
                                  QStringLiteral("failureCount"),      QStringLiteral("lastError")};
    for (const QString& table : {QStringLiteral("area"), QStringLiteral("project"), QStringLiteral("tag"),
                                 QStringLiteral("collection"), QStringLiteral("task"),
                                 QStringLiteral("reminder"), QStringLiteral("plan")}) {
        QStringList members;
        // The columns are read when this step runs and become fixed text in the trigger. One added
        // to these tables later is not in the base until the trigger is dropped and made again; IF
        // NOT EXISTS would keep the old one.
        for (const ColumnInfo& column : db.columns(table)) {
            if (syncColumns.contains(column.name, Qt::CaseInsensitive))
                continue;
            // Gives a name and a value for json_object, for example 'name' followed by the old
            // "name". Text in JSON cannot carry a blob, hence the NULL in its place. Each column
            // takes two arguments, so the forty of "task" make eighty, and SQLite limits how many
            // one call may have.
            members << QStringLiteral(
                           R"('%1', CASE WHEN typeof(OLD."%1") = 'blob' THEN NULL ELSE OLD."%1" END)")
                           .arg(column.name);
        }
        // The first trigger fires only when an update sets "syncState" and the row leaves
        // 'synced'; later edits of an unsynced row keep the base as it is. OLD is the row before
        // that one statement, so an edit must change its fields together with the state, or the
        // base would already contain the edit. A base stays when the row is synced again and is
        // replaced the next time it leaves. The two values go in with one arg() call, so a percent
        // sign in the column list is not taken for a marker.
        db.executeScript(QStringLiteral(R"(
CREATE TRIGGER IF NOT EXISTS "%1_keeps_sync_base" AFTER UPDATE OF "syncState" ON "%1"
FOR EACH ROW WHEN OLD."syncState" = 'synced' AND NEW."syncState" <> 'synced'
BEGIN
    INSERT OR REPLACE INTO "sync_base" ("recordTable", "recordId", "columns")
    VALUES ('%1', OLD."id", json_object(%2));
END;
CREATE TRIGGER IF NOT EXISTS "%1_drops_sync_base" AFTER DELETE ON "%1"
FOR EACH ROW BEGIN
    DELETE FROM "sync_base" WHERE "recordTable" = '%1' AND "recordId" = OLD."id";
END;
)")
                             .arg(table, members.join(QStringLiteral(", "))));
    }
}

} // namespace

// The order is part of the schema: "v33" needs the "reminder" and "plan" tables made by "v6" and
// "v11", for instance. New steps go at the end under a new name. "v21" does nothing but keeps its
// place in the list, which is built once and returned by reference.
const std::vector<WorkspaceMigration>& workspaceMigrations() {
    // There never were a "v15" or a "v26".
    static const std::vector<WorkspaceMigration> migrations{
        {QStringLiteral("v1"), createBaseSchema},
        {QStringLiteral("v2"), v2},
        {QStringLiteral("v3"), v3},
        {QStringLiteral("v4"), v4},
        {QStringLiteral("v5"), v5},
        {QStringLiteral("v6"), v6},
        {QStringLiteral("v7"), v7},
        {QStringLiteral("v8"), v8},
        {QStringLiteral("v9"), v9},
        {QStringLiteral("v10"), v10},
        {QStringLiteral("v11"), v11},
        {QStringLiteral("v12"), v12},
        {QStringLiteral("v13"), v13},
        {QStringLiteral("v14"), v14},
        {QStringLiteral("v16"), v16},
        {QStringLiteral("v17"), clearLastFullFetch},
        {QStringLiteral("v18"), v18},
        {QStringLiteral("v19"), v19},
        {QStringLiteral("v20"), v20},
        {QStringLiteral("v21"), [](Connection&) {}},
        {QStringLiteral("v22-recurrence-outbox"), v22},
        {QStringLiteral("v23-one-shot"), v23},
        {QStringLiteral("v24-data-generation"), v24},
        {QStringLiteral("v25-tag-shortcut-key"), v25},
        {QStringLiteral("v27-task-options"), v27},
        {QStringLiteral("v28-attachment-expiry"), v28},
        {QStringLiteral("v29-task-rank-index"), v29},
        {QStringLiteral("v30-project-area-rank-index"), v30},
        {QStringLiteral("v31-task-container-rank-index"), v31},
        {QStringLiteral("v32-task-sync-failure-index"), v32},
        {QStringLiteral("v33-sync-base"), v33},
    };
    return migrations;
}

// Registers the steps in list order and runs none of them; that is left to whoever receives the
// migrator.
DatabaseMigrator makeWorkspaceMigrator() {
    DatabaseMigrator migrator;
    for (const WorkspaceMigration& migration : workspaceMigrations())
        migrator.registerMigration(migration.name, migration.apply);
    return migrator;
}

} // namespace vorlenk
