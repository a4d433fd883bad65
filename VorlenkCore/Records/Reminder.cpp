/*
 * Orders reminders for listing and carries a reminder to and from a JSON object under the keys in
 * Field.
 */
#include "VorlenkCore/Records/Reminder.h"

#include "VorlenkCore/Values/InstantText.h"

namespace vorlenk {

// A strict ordering, as std::sort needs: no reminder comes before itself. The identifier settles
// ties, so the result does not depend on the input order: "a" at 09:00, then "b" at 09:00, then
// "0" at 10:00.
bool Reminder::byTime(const Reminder& first, const Reminder& second) {
    if (first.scheduledAt != second.scheduledAt)
        return first.scheduledAt < second.scheduledAt;
    // Identifiers are ASCII, so UTF-16 order is byte order.
    return first.id.rawValue < second.id.rawValue;
}

JsonObject Reminder::toJson() const {
    JsonObject object;
    jsonPut(object, Field::id, id);
    jsonPut(object, Field::taskId, taskId);
    jsonPut(object, Field::scheduledAt, scheduledAt);
    jsonPut(object, Field::message, message);
    jsonPut(object, Field::isSent, isSent);
    jsonPut(object, Field::createdAt, createdAt);
    jsonPut(object, Field::updatedAt, updatedAt);
    return object;
}

// Only the message may be missing. An object without "isSent" throws instead of taking the
// struct's default of false.
Reminder Reminder::fromJson(const JsonObject& object, const QString& path) {
    return Reminder{
        .id = jsonRequired<ID<Reminder>>(object, Field::id, path),
        .taskId = jsonRequired<ID<TaskItem>>(object, Field::taskId, path),
        .scheduledAt = jsonRequired<QDateTime>(object, Field::scheduledAt, path),
        .message = jsonOptional<QString>(object, Field::message, path),
        .isSent = jsonRequired<bool>(object, Field::isSent, path),
        .createdAt = jsonRequired<QDateTime>(object, Field::createdAt, path),
        .updatedAt = jsonRequired<QDateTime>(object, Field::updatedAt, path),
    };
}

} // namespace vorlenk
