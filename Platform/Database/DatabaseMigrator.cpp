/*
 * Brings a database's schema up to date by running the registered migrations that its record table
 * does not list. Both migrate overloads take the pool's writer outside a transaction and pass it
 * to run, which opens one transaction per migration. A failure stops the run, but migrations
 * committed before it stay applied, so a later call resumes at the one that failed.
 */
#include "Platform/Database/DatabaseMigrator.h"

#include "Platform/Database/DatabasePool.h"

#include <sqlite3.h>
#include <stdexcept>

namespace vorlenk {

void DatabaseMigrator::registerMigration(const QString& name, Migrate migrate) {
    // The applied list is read once per run, so a second entry of the same name would run too and
    // then break the record table's primary key.
    for (const auto& existing : migrations_)
        if (existing.first == name)
            throw std::logic_error(
                QStringLiteral("migration %1 is registered twice").arg(name).toStdString());
    migrations_.emplace_back(name, std::move(migrate));
}

QStringList DatabaseMigrator::migrationNames() const {
    QStringList names;
    for (const auto& migration : migrations_)
        names.append(migration.first);
    return names;
}

QStringList DatabaseMigrator::appliedMigrations(Connection& db) {
    // A database that was never migrated has no record table, and selecting from it would fail.
    if (!db.tableExists(recordTable))
        return {};
    QStringList names;
    db.forEach(QStringLiteral("SELECT identifier FROM ") + recordTable + QStringLiteral(" ORDER BY rowid"),
               {}, [&](const Row& row) { names.append(row.get<QString>(0)); });
    return names;
}

void DatabaseMigrator::migrate(DatabasePool& pool) const {
    pool.writeWithoutTransaction([&](Connection& db) { run(db, {}); });
}

void DatabaseMigrator::migrate(DatabasePool& pool, const QString& lastName) const {
    // An unknown name would never match in run, so every pending migration would be applied.
    if (!migrationNames().contains(lastName))
        throw std::invalid_argument(QStringLiteral("no migration named %1").arg(lastName).toStdString());
    pool.writeWithoutTransaction([&](Connection& db) { run(db, lastName); });
}

void DatabaseMigrator::run(Connection& db, const QString& lastName) const {
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + recordTable +
               QStringLiteral(" (identifier TEXT NOT NULL PRIMARY KEY)"));
    const QStringList applied = appliedMigrations(db);
    const bool foreignKeys = db.fetchValue(QStringLiteral("PRAGMA foreign_keys")) == DatabaseValue(1);

    for (const auto& [name, migrate] : migrations_) {
        if (!applied.contains(name)) {
            // The pragma has no effect inside a transaction, so it is switched before BEGIN.
            db.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
            try {
                db.execute(QStringLiteral("BEGIN IMMEDIATE"));
                // The migration must leave this transaction open, since the check, the record and
                // the COMMIT below belong to it.
                migrate(db);
                std::vector<QString> violations;
                db.forEach(QStringLiteral("PRAGMA foreign_key_check"), {},
                           [&](const Row& row) { violations.push_back(row.value(0).debugDescription()); });
                if (!violations.empty())
                    throw DatabaseError(
                        SQLITE_CONSTRAINT, SQLITE_CONSTRAINT_FOREIGNKEY,
                        QStringLiteral("migration %1 leaves %2 foreign key violation(s), first in %3")
                            .arg(name)
                            .arg(violations.size())
                            .arg(violations.front()),
                        {}, db.path());
                // Recorded in the migration's own transaction, so the schema change and its record
                // are committed or undone together.
                db.execute(QStringLiteral("INSERT INTO ") + recordTable +
                               QStringLiteral(" (identifier) VALUES (?)"),
                           {name});
                db.execute(QStringLiteral("COMMIT"));
            } catch (...) {
                // No transaction is open when BEGIN itself failed or SQLite has already rolled
                // back, and ROLLBACK would then throw and hide the first error.
                if (db.isInsideTransaction())
                    db.execute(QStringLiteral("ROLLBACK"));
                if (foreignKeys)
                    db.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
                throw;
            }
            if (foreignKeys)
                db.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        }
        // Tested for applied migrations too: with A, B and C registered and A and B applied, a
        // lastName of B runs nothing.
        if (name == lastName)
            break;
    }
}

} // namespace vorlenk
