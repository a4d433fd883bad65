#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Mutations/Upgrades/LegacyRequest.h"

#include <QDateTime>
#include <QString>

// The one-time conversions that bring what older versions stored into today's series model, run at
// every start of the workspace store until each is recorded as done in "one_shot".
namespace vorlenk::PostMigrationUpgrades {

inline constexpr auto legacyLocalSeriesKey = "legacy-local-series";
inline constexpr auto legacyRecurrenceOutboxKey = "legacy-recurrence-outbox";

// Both upgrades in one write; never throws: a failure rolls the whole run back and is logged
// ("Post-migration upgrades failed: …"), and the next start tries again.
void run(AppDatabase& database, const QDateTime& now, const Calendar& calendar);
// The body of that write. Throws database errors.
void apply(Connection& db, const QDateTime& now, const Calendar& calendar);
bool isOneShotDone(Connection& db, const QString& key);

// In a local workspace, brings series templates of rule revision 0 to the rule-based form: every
// occurrence gets its slot day, the rule canonical text, a first day and a written-through day, and the
// template rule revision 1. Returns the number of templates converted. Throws database errors.
qint64 upgradeLegacyLocalSeries(Connection& db);

// Works off the older version's queue of rule changes through today's series writers (with an account)
// or discards it (without one). A request that fails, or a row that cannot even be read, stays for the
// next start with its failure counted, and goes after its third failure; it never undoes the other rows.
// Returns the number replayed. Throws database errors of the queue's own bookkeeping.
qint64 replayLegacyRecurrenceRequests(Connection& db, const QDateTime& now, const Calendar& calendar);
// Replays one request. Throws whatever makes it fail (MutationError missingTask for a missing task).
void replayLegacyRequest(const LegacyRequest& request, const QDateTime& now, const DayDate& today,
                         const Calendar& calendar, Connection& db);

} // namespace vorlenk::PostMigrationUpgrades
