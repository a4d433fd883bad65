#pragma once

#include "VorlenkCore/Integration/Notifications/PendingNotification.h"
#include "VorlenkCore/Integration/Notifications/PlannedNotification.h"
#include "VorlenkCore/Records/Reminder.h"

#include <QSet>
#include <vector>

namespace vorlenk {

// How to bring the waiting notifications in line with a fresh plan with the least churn: what already
// matches stays, everything else is withdrawn, and only what is missing is added. Pure.
namespace NotificationReconciler {

struct Diff {
    // Waiting identifiers to withdraw, in waiting order.
    std::vector<QString> remove;
    // Planned notifications to add, in plan order.
    std::vector<PlannedNotification> add;

    bool operator==(const Diff&) const = default;
};

// A waiting notification stays when it belongs to the environment and matches a planned one of the same
// id in title, body and time (less than a second apart); the click route is not compared.
Diff diff(const std::vector<PendingNotification>& pending, const std::vector<PlannedNotification>& plan,
          const QString& environment);

// The unsent reminders whose time has passed and that nothing waits for any more, in input order: they
// came due while the program was not showing notifications. Does not look at the task.
std::vector<ID<Reminder>> deliveredWhileAway(const std::vector<Reminder>& reminders,
                                             const QSet<QString>& pendingIds, const QString& environment,
                                             const QDateTime& now);

} // namespace NotificationReconciler

} // namespace vorlenk
