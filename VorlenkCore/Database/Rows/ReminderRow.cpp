/*
 * Turns a reminder into the values of one row and back. TableRows calls decode for each row it
 * fetches and encode before it writes, and builds its SQL from table and primaryKey. Both list the
 * same seven fields, so a new field has to go into both or it is lost on one of the ways.
 */
#include "VorlenkCore/Database/Rows/ReminderRow.h"

#include "VorlenkCore/Database/Rows/RowColumns.h"

namespace vorlenk {

const QString TableRecord<Reminder>::table = Reminder::tableName;
const QStringList TableRecord<Reminder>::primaryKey{Reminder::Field::id};

Reminder TableRecord<Reminder>::decode(const Row& row) {
    using namespace RowColumns;
    using Field = Reminder::Field;
    Reminder reminder;
    reminder.id = required<ID<Reminder>>(row, Field::id);
    reminder.taskId = required<ID<TaskItem>>(row, Field::taskId);
    reminder.scheduledAt = required<QDateTime>(row, Field::scheduledAt);
    // A NULL here reads as no message; in the other six columns it throws RowDecodingError.
    reminder.message = optional<QString>(row, Field::message);
    reminder.isSent = required<bool>(row, Field::isSent);
    reminder.createdAt = required<QDateTime>(row, Field::createdAt);
    reminder.updatedAt = required<QDateTime>(row, Field::updatedAt);
    return reminder;
}

void TableRecord<Reminder>::encode(const Reminder& reminder, RowValues& values) {
    using Field = Reminder::Field;
    values.set(Field::id, reminder.id)
        .set(Field::taskId, reminder.taskId)
        .set(Field::scheduledAt, reminder.scheduledAt)
        .set(Field::message, reminder.message)
        .set(Field::isSent, reminder.isSent)
        .set(Field::createdAt, reminder.createdAt)
        .set(Field::updatedAt, reminder.updatedAt);
}

} // namespace vorlenk
