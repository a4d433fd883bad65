/*
 * Composes the what() text of both error types at construction and keeps its parts for the
 * accessors.
 */
#include "Platform/Database/DatabaseError.h"

namespace vorlenk {

// The base is initialised before the members, so describe reads the strings before they are moved
// from.
DatabaseError::DatabaseError(int resultCode, int extendedResultCode, QString message, QString sql,
                             QString path)
    : std::runtime_error(describe(resultCode, message, sql, path)), resultCode_(resultCode),
      extendedResultCode_(extendedResultCode), message_(std::move(message)), sql_(std::move(sql)),
      path_(std::move(path)) {}

// Builds a new error because what() is fixed at construction and has to include the path.
DatabaseError DatabaseError::withPath(const QString& path) const {
    return DatabaseError(resultCode_, extendedResultCode_, message_, sql_, path);
}

// Code 5, message "database is locked" and path a.db give "SQLite error 5: database is locked
// (file: a.db)".
std::string DatabaseError::describe(int code, const QString& message, const QString& sql,
                                    const QString& path) {
    QString text = QStringLiteral("SQLite error %1: %2").arg(code).arg(message);
    if (!path.isEmpty())
        text += QStringLiteral(" (file: %1)").arg(path);
    if (!sql.isEmpty())
        text += QStringLiteral(" - while executing `%1`").arg(sql);
    return text.toStdString();
}

RowDecodingError::RowDecodingError(QString column, QString reason)
    : std::runtime_error(QStringLiteral("Column \"%1\": %2").arg(column, reason).toStdString()),
      column_(std::move(column)), reason_(std::move(reason)) {}

} // namespace vorlenk
