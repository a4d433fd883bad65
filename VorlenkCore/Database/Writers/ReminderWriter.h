#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Writers/EntitySnapshot.h"

#include <QDateTime>

namespace vorlenk::ReminderWriter {

// Removes a reminder the server never saw, tombstones any other; the snapshot is the state afterwards.
ReminderSnapshot remove(Connection& db, const ID<Reminder>& id, const QDateTime& now);

} // namespace vorlenk::ReminderWriter
