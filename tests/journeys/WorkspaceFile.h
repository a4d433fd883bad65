#pragma once

#include <QString>
#include <QStringList>

namespace vorlenk::journey {

// The workspace file a running program writes, read as an outsider reads it: a read-only SQLite
// connection per question, so each answer sees the last commit.
class WorkspaceFile {
public:
    explicit WorkspaceFile(QString path) : path_(std::move(path)) {}

    // The first column of every row the query returns, as text (NULL as an empty string).
    QStringList column(const QString& sql) const;
    // Asks again until the query's rows equal `expected`, for as long as a busy machine may need to
    // commit; returns the last rows read.
    QStringList waitFor(const QString& sql, const QStringList& expected, int timeoutMs = 60000) const;

private:
    QString path_;
};

} // namespace vorlenk::journey
