#pragma once

#include <QDateTime>
#include <QTimeZone>

namespace vorlenk::wiretest {

// 2024-05-01 10:20:30.123 UTC, the instant the hand-written texts use, moved by whole seconds.
inline QDateTime t0(qint64 seconds = 0) {
    return QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30, 123), QTimeZone::utc()).addSecs(seconds);
}

} // namespace vorlenk::wiretest
