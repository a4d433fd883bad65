#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace vorlenk {

class Connection;
class DatabasePool;

// Named schema migrations, run in registration order, each at most once, each in its own transaction.
// Foreign keys are switched off for the migration and checked before its commit; a migration that fails
// leaves nothing behind and is not recorded.
class DatabaseMigrator {
public:
    using Migrate = std::function<void(Connection&)>;

    static inline const QString recordTable = QStringLiteral("schema_migrations");

    void registerMigration(const QString& name, Migrate migrate);
    QStringList migrationNames() const;

    // Runs every registered migration that the database has not recorded yet.
    void migrate(DatabasePool& pool) const;
    // Runs the registered migrations up to and including `lastName` (for tests of older schemas).
    void migrate(DatabasePool& pool, const QString& lastName) const;

    static QStringList appliedMigrations(Connection& db);

private:
    void run(Connection& db, const QString& lastName) const;
    std::vector<std::pair<QString, Migrate>> migrations_;
};

} // namespace vorlenk
