#pragma once

#include "Platform/Clock/Clock.h"
#include "Platform/Notifications/DesktopNotifications.h"
#include "Platform/Notifications/NotificationSchedule.h"
#include "VorlenkCore/Integration/Notifications/PendingNotification.h"
#include "VorlenkCore/Integration/Notifications/PlannedNotification.h"

#include <QObject>
#include <QSet>
#include <QTimer>
#include <memory>
#include <vector>

namespace vorlenk {

// Where planned notifications wait and from where they reach the desktop: our own schedule (a file, since
// the desktop's service keeps nothing for later) and a timer that hands each one over when its time
// comes. What came due while the program was not running is handed over at the next launch. A
// notification counts as delivered only once the service took it; when more than a handful are due at
// once they go as one summary. Main thread only.
class SystemNotificationCenter : public QObject {
    Q_OBJECT

public:
    // More due at once than this go as one summary.
    static constexpr qsizetype handful = 3;

    // An empty schedule path keeps the schedule in memory.
    SystemNotificationCenter(const QString& schedulePath, std::shared_ptr<const Clock> clock,
                             std::unique_ptr<DesktopNotifications> desktop, QObject* parent = nullptr);

    // From now on hands over what is due, at once for what came due while the program was not running.
    void start();

    // The waiting notifications.
    std::vector<PendingNotification> pending() const;
    // Handed over and not yet answered.
    const QSet<QString>& inFlight() const { return inFlight_; }
    // Throws SharedFileError when the schedule cannot be written (none of them is kept then).
    void add(const std::vector<PlannedNotification>& planned);
    // Withdraws waiting ones; nothing for an empty list.
    void remove(const std::vector<QString>& ids);
    // Hands over every waiting notification whose time has come.
    void deliverDue();
    // Hands these over at once (one summary past a handful).
    void showNow(const std::vector<PlannedNotification>& notifications);

    // The summary of several due at once: "N reminders" and their titles.
    static PlannedNotification summary(const std::vector<PlannedNotification>& notifications);

signals:
    // The service took these; their ids, in order.
    void delivered(const QStringList& ids);
    // A notification that was handed over and not taken (the ids), with the service's reason.
    void refused(const QStringList& ids, const QString& reason);
    // One of ours was clicked: its link.
    void opened(const QString& link);

private:
    void hand(const std::vector<ScheduledNotification>& entries);
    void arm();

    std::shared_ptr<const Clock> clock_;
    NotificationSchedule schedule_;
    std::unique_ptr<DesktopNotifications> desktop_;
    QSet<QString> inFlight_;
    QTimer timer_;
    bool started_ = false;
};

} // namespace vorlenk
