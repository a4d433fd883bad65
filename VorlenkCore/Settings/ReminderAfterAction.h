#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace vorlenk {

// What the import does with a reminder once it became a task (`delete` is a C++ keyword, so that
// case is `remove`).
enum class ReminderAfterAction { remove, complete, leave };

// "delete", "complete", "leave".
QString toRaw(ReminderAfterAction action);
// Exactly one of the three texts; nothing else.
std::optional<ReminderAfterAction> reminderAfterActionFromRaw(QStringView raw);

} // namespace vorlenk
