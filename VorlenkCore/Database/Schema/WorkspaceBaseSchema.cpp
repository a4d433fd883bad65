/*
 * Creates the tables and indexes a workspace starts from; it is the first step of the migration
 * list. The record tables end with a shared block of synchronisation columns, which later
 * migrations reuse for the tables they add. Columns that those migrations add are left out here,
 * since a new database runs through them as well and adding a column twice fails in SQLite.
 */
#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Schema/WorkspaceMigrations.h"

namespace vorlenk {

// Returns a piece of a column list without a trailing comma, so it must stand last inside the
// parentheses. A row inserted without these columns starts as 'new' with no failures. Changing the
// text affects every migration that uses it, and the trigger migration names the same six columns
// in a list of its own.
QString syncColumnDefinitions() {
    return QStringLiteral(R"("syncState" TEXT NOT NULL DEFAULT 'new', )"
                          R"("lastSyncedAt" DATETIME, )"
                          R"("locallyModifiedAt" DATETIME, )"
                          R"("inflightSince" DATETIME, )"
                          R"("failureCount" INTEGER NOT NULL DEFAULT 0, )"
                          R"("lastError" TEXT)");
}

void createBaseSchema(Connection& db) {
    const QString sync = syncColumnDefinitions();
    // One arg() call fills every %1 in the script. The link, cursor and workspace tables take no
    // sync columns; the last two hold at most one row, because their key must equal 1. Deleting a
    // task removes its tag links where foreign keys are enforced, but "tagId" references nothing,
    // so a link may name a tag that is not stored.
    db.executeScript(QStringLiteral(R"(
CREATE TABLE "area" (
  "id" TEXT PRIMARY KEY,
  "name" TEXT NOT NULL,
  "notes" TEXT,
  "order" TEXT,
  "areaType" TEXT NOT NULL DEFAULT 'normal',
  "createdAt" DATETIME NOT NULL,
  "updatedAt" DATETIME NOT NULL,
  %1);
CREATE TABLE "project" (
  "id" TEXT PRIMARY KEY,
  "name" TEXT NOT NULL,
  "description" TEXT,
  "notes" TEXT,
  "areaId" TEXT,
  "order" TEXT,
  "reviewInterval" INTEGER,
  "lastReviewedAt" DATETIME,
  "isFlagged" BOOLEAN NOT NULL DEFAULT 0,
  "dueDate" TEXT,
  "startDate" TEXT,
  "isCompleted" BOOLEAN NOT NULL DEFAULT 0,
  "completedAt" DATETIME,
  "isLogged" BOOLEAN NOT NULL DEFAULT 0,
  "isTrashed" BOOLEAN NOT NULL DEFAULT 0,
  "isSomedayMaybe" BOOLEAN NOT NULL DEFAULT 0,
  "createdAt" DATETIME NOT NULL,
  "updatedAt" DATETIME NOT NULL,
  %1);
CREATE INDEX "project_on_areaId" ON "project"("areaId");
CREATE TABLE "tag" (
  "id" TEXT PRIMARY KEY,
  "name" TEXT NOT NULL,
  "colorStyleClass" TEXT,
  "customColor" TEXT,
  "textColor" TEXT,
  "parentId" TEXT,
  "createdAt" DATETIME NOT NULL,
  "updatedAt" DATETIME NOT NULL,
  %1);
CREATE INDEX "tag_on_parentId" ON "tag"("parentId");
CREATE TABLE "task" (
  "id" TEXT PRIMARY KEY,
  "title" TEXT NOT NULL,
  "notes" TEXT,
  "isCompleted" BOOLEAN NOT NULL DEFAULT 0,
  "completion" INTEGER NOT NULL DEFAULT 0,
  "completedAt" DATETIME,
  "startDate" TEXT,
  "dueDate" TEXT,
  "isFlagged" BOOLEAN NOT NULL DEFAULT 0,
  "isInInbox" BOOLEAN NOT NULL DEFAULT 0,
  "isInToday" BOOLEAN NOT NULL DEFAULT 0,
  "isAnytime" BOOLEAN NOT NULL DEFAULT 0,
  "isInSomedayMaybe" BOOLEAN NOT NULL DEFAULT 0,
  "isWaitingFor" BOOLEAN NOT NULL DEFAULT 0,
  "isDelegated" BOOLEAN NOT NULL DEFAULT 0,
  "isLogged" BOOLEAN NOT NULL DEFAULT 0,
  "isTrashed" BOOLEAN NOT NULL DEFAULT 0,
  "isTemplate" BOOLEAN NOT NULL DEFAULT 0,
  "areaId" TEXT,
  "projectId" TEXT,
  "parentId" TEXT,
  "tagIds" TEXT NOT NULL DEFAULT '[]',
  "order" TEXT,
  "type" TEXT NOT NULL DEFAULT 'task',
  "createdAt" DATETIME NOT NULL,
  "updatedAt" DATETIME NOT NULL,
  %1);
CREATE INDEX "task_on_startDate" ON "task"("startDate");
CREATE INDEX "task_on_dueDate" ON "task"("dueDate");
CREATE INDEX "task_on_areaId" ON "task"("areaId");
CREATE INDEX "task_on_projectId" ON "task"("projectId");
CREATE INDEX "task_on_parentId" ON "task"("parentId");
CREATE INDEX "index_task_on_syncState" ON "task"("syncState");
CREATE TABLE "task_tags" (
  "taskId" TEXT NOT NULL REFERENCES "task"("id") ON DELETE CASCADE,
  "tagId" TEXT NOT NULL,
  PRIMARY KEY ("taskId", "tagId"));
CREATE INDEX "index_task_tags_on_tagId" ON "task_tags"("tagId");
CREATE TABLE "collection" (
  "id" TEXT PRIMARY KEY,
  "name" TEXT NOT NULL,
  "icon" TEXT,
  "filterRulesJSON" TEXT NOT NULL DEFAULT '{"rules":[]}',
  "matchLogic" TEXT NOT NULL DEFAULT 'all',
  "sortOrder" INTEGER,
  "createdAt" DATETIME NOT NULL,
  "updatedAt" DATETIME NOT NULL,
  %1);
CREATE TABLE "sync_cursor" (
  "id" INTEGER PRIMARY KEY CHECK ("id" = 1),
  "lastSyncTime" DATETIME,
  "changeToken" TEXT,
  "lastFullFetch" DATETIME);
CREATE TABLE "workspace" (
  "id" INTEGER PRIMARY KEY CHECK ("id" = 1),
  "mode" TEXT NOT NULL DEFAULT 'local',
  "accountEmail" TEXT,
  "environment" TEXT NOT NULL);
)")
                         .arg(sync));
}

} // namespace vorlenk
