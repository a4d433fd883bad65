/*
 * Matches waiting notifications with planned ones by identifier, then lists what to withdraw and
 * what to add. A changed notification appears in both lists under the same identifier, so
 * withdrawals belong before additions. A separate check picks out unsent reminders that are past
 * their time and no longer waiting.
 */
#include "VorlenkCore/Integration/Notifications/NotificationReconciler.h"

#include "VorlenkCore/Integration/Notifications/NotificationPlan.h"

#include <QHash>
#include <cmath>

namespace vorlenk::NotificationReconciler {

Diff diff(const std::vector<PendingNotification>& pending, const std::vector<PlannedNotification>& plan,
          const QString& environment) {
    QHash<QString, const PlannedNotification*> planned;
    for (const PlannedNotification& entry : plan) {
        if (!planned.contains(entry.id))
            planned.insert(entry.id, &entry);
    }
    Diff result;
    QSet<QString> unchanged;
    for (const PendingNotification& request : pending) {
        const PlannedNotification* match = planned.value(request.id);
        // A difference of 999 ms still counts as the same time, 1000 ms does not.
        const bool same = NotificationPlan::belongs(request.id, environment) && match &&
                          std::abs(request.fireAt.msecsTo(match->fireAt)) < 1000 &&
                          request.title == match->title && request.body == match->body;
        if (same)
            unchanged.insert(request.id);
        else
            result.remove.push_back(request.id);
    }
    for (const PlannedNotification& entry : plan) {
        if (!unchanged.contains(entry.id))
            result.add.push_back(entry);
    }
    return result;
}

std::vector<ID<Reminder>> deliveredWhileAway(const std::vector<Reminder>& reminders,
                                             const QSet<QString>& pendingIds, const QString& environment,
                                             const QDateTime& now) {
    std::vector<ID<Reminder>> ids;
    for (const Reminder& reminder : reminders) {
        // Strictly before now, where the plan takes reminders from now on, so at the same moment
        // no reminder falls under both. One that is late but still pending is left to be shown
        // from there.
        if (!reminder.isSent && reminder.scheduledAt < now &&
            !pendingIds.contains(NotificationPlan::reminderNotificationId(environment, reminder.id)))
            ids.push_back(reminder.id);
    }
    return ids;
}

} // namespace vorlenk::NotificationReconciler
