#pragma once

#include "VorlenkCore/Records/Reminder.h"

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <optional>

namespace vorlenk {

// One reminder row of a task being edited: a stored reminder changed, or a new one.
struct ReminderDraft {
    // The row's own identity within the edit.
    QUuid id;
    // The stored reminder this row edits; none for a new one.
    std::optional<ID<Reminder>> existingId{};
    // When it fires.
    QDateTime date;
    QString message;

    bool operator==(const ReminderDraft&) const = default;
};

} // namespace vorlenk
