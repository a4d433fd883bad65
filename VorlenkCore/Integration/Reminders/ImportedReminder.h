#pragma once

#include "VorlenkCore/Dates/DayDate.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace vorlenk {

// One incomplete reminder as read from the reminders source the import takes tasks from.
struct ImportedReminder {
    struct Absolute {
        QDateTime at;
        bool operator==(const Absolute&) const = default;
    };
    // Seconds after the due time; negative is before it.
    struct Relative {
        double offset = 0;
        bool operator==(const Relative&) const = default;
    };
    // The place's title, empty when it has none.
    struct Location {
        QString title;
        bool operator==(const Location&) const = default;
    };
    using Alarm = std::variant<Absolute, Relative, Location>;

    // Its identity in the local store; the after-action names the reminder by it.
    QString itemIdentifier;
    // Its identity on every device that syncs the list, when the store gives one.
    std::optional<QString> externalIdentifier;
    QString title;
    std::optional<QString> notes;
    std::optional<QString> url;
    std::optional<DayDate> dueDay;
    // Only when the due date carries a time of day.
    std::optional<QDateTime> dueAt;
    std::vector<Alarm> alarms;
    // 0 none, 1 to 4 the high-priority band.
    qint64 priority = 0;
    bool hasRecurrence = false;
    std::optional<QDateTime> creationDate;

    // The external identifier when present and not empty, else the local one.
    QString sourceKey() const {
        return externalIdentifier && !externalIdentifier->isEmpty() ? *externalIdentifier : itemIdentifier;
    }

    bool operator==(const ImportedReminder&) const = default;
};

} // namespace vorlenk
