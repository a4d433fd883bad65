#pragma once

#include "Platform/Notifications/ScheduledNotification.h"

#include <QString>
#include <vector>

namespace vorlenk {

// The notifications waiting for their time, kept in a file so they survive until the next launch: what
// came due while the program was not running is shown then. Every change is written whole and at once.
// Main thread only.
class NotificationSchedule {
public:
    // Far above any schedule a person's reminders make; a larger file is no schedule of ours.
    static constexpr qint64 sizeLimit = 16 << 20;

    // Reads the file; a missing or unreadable one, or anything but a regular file, is an empty schedule. An
    // empty path keeps it in memory.
    explicit NotificationSchedule(QString path);

    // In the order they were added.
    const std::vector<ScheduledNotification>& entries() const { return entries_; }
    // Replaces a waiting entry of the same id. Throws SharedFileError when the file cannot be written (the
    // entry is not kept then).
    void add(const ScheduledNotification& entry);
    // As many adds in turn, written once: a plan of hundreds of reminders is one write, not one each.
    // When the file cannot be written, none of them is kept.
    void add(const std::vector<ScheduledNotification>& entries);
    // Unknown ids are ignored; nothing is written for an empty list.
    void remove(const std::vector<QString>& ids);
    // Takes out and returns the entries whose time has come, earliest first.
    std::vector<ScheduledNotification> takeDue(const QDateTime& now);
    // The earliest time of an entry still to come after `now`, or none.
    std::optional<QDateTime> nextAfter(const QDateTime& now) const;

private:
    void save() const;

    QString path_;
    std::vector<ScheduledNotification> entries_;
};

} // namespace vorlenk
