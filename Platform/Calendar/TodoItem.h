#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// One open to-do (VTODO) read from an iCalendar file; instants in UTC.
struct TodoItem {
    // An alarm at a moment, or some seconds from the due time (negative is before it).
    struct Alarm {
        std::optional<QDateTime> at;
        qint64 offset = 0;
        bool operator==(const Alarm&) const = default;
    };

    // "<list>/<file>": where it lives in its folder.
    QString itemId;
    // Its UID, the same on every device that syncs the list; empty when it has none.
    QString uid;
    QString summary;
    std::optional<QString> description;
    std::optional<QString> url;
    // A due day without a time of day.
    std::optional<QDate> dueDate;
    // A due time.
    std::optional<QDateTime> dueAt;
    std::vector<Alarm> alarms;
    // 0 none, 1 highest to 9 lowest.
    int priority = 0;
    bool hasRecurrence = false;
    std::optional<QDateTime> created;

    bool operator==(const TodoItem&) const = default;
};

} // namespace vorlenk
