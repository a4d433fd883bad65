#pragma once

#include "Platform/Database/DatabaseMigrator.h"

#include <QString>
#include <functional>
#include <vector>

namespace vorlenk {

class Connection;

// One named step of the workspace schema. The name is what a database records once the step is applied,
// so names never change.
struct WorkspaceMigration {
    QString name;
    std::function<void(Connection&)> apply;
};

// Every migration of the workspace schema, in the order they run: "v1" through "v28-attachment-expiry".
const std::vector<WorkspaceMigration>& workspaceMigrations();

// A migrator holding every workspace migration, in order.
DatabaseMigrator makeWorkspaceMigrator();

// The six sync columns every synced table ends with, as column definitions for CREATE TABLE.
QString syncColumnDefinitions();

// "v1": the base tables.
void createBaseSchema(Connection& db);

} // namespace vorlenk
