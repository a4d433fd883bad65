#pragma once

#include <QString>
#include <stdexcept>

namespace vorlenk {

// A failure reported by SQLite, with its codes, message, and the statement and file it concerns.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int resultCode, int extendedResultCode, QString message, QString sql = {},
                  QString path = {});

    int resultCode() const { return resultCode_; }
    int extendedResultCode() const { return extendedResultCode_; }
    const QString& message() const { return message_; }
    const QString& sql() const { return sql_; }
    const QString& path() const { return path_; }

    // Same error, naming the file it concerns.
    DatabaseError withPath(const QString& path) const;

private:
    static std::string describe(int code, const QString& message, const QString& sql, const QString& path);

    int resultCode_;
    int extendedResultCode_;
    QString message_;
    QString sql_;
    QString path_;
};

// A row that does not hold what the reader asked for: a missing column, NULL where a value is required, or
// a value of the wrong type or form.
class RowDecodingError : public std::runtime_error {
public:
    RowDecodingError(QString column, QString reason);

    const QString& column() const { return column_; }
    const QString& reason() const { return reason_; }

private:
    QString column_;
    QString reason_;
};

} // namespace vorlenk
