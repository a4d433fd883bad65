#pragma once

#include <QString>

namespace vorlenk {

// One list of the reminders source the import reads from: its identifier there, its name, and the
// name of the account that holds it (empty when none).
struct ReminderList {
    QString id;
    QString title;
    QString sourceTitle;

    bool operator==(const ReminderList&) const = default;
};

} // namespace vorlenk
