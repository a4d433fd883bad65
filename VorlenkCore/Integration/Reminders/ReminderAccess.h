#pragma once

namespace vorlenk {

// The program's permission to read the reminders source.
enum class ReminderAccess { notDetermined, denied, granted };

} // namespace vorlenk
