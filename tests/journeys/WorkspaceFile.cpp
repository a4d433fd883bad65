/*
 * Answers each question by opening the SQLite file, running one query and closing it again, so no
 * lock is held between polls, and a file not yet created reads as no rows.
 */
#include "journeys/WorkspaceFile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <sqlite3.h>

namespace vorlenk::journey {

QStringList WorkspaceFile::column(const QString& sql) const {
    QStringList rows;
    if (!QFile::exists(path_))
        return rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path_).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        // A failed open usually still leaves a handle to release, and closing null does nothing.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            rows << (value ? QString::fromUtf8(value) : QString());
        }
    }
    // Must come before the close, which fails with SQLITE_BUSY while a statement remains.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

QStringList WorkspaceFile::waitFor(const QString& sql, const QStringList& expected, int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    QStringList rows = column(sql);
    // Row order counts, so a query for several rows needs ORDER BY to match reliably.
    while (rows != expected && !deadline.hasExpired()) {
        QThread::msleep(100);
        rows = column(sql);
    }
    return rows;
}

} // namespace vorlenk::journey
