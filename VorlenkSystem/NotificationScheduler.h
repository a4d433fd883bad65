#pragma once

#include "Platform/Clock/Clock.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Integration/Notifications/NotificationPlan.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Settings/NotificationSettingsStore.h"
#include "VorlenkSystem/SystemNotificationCenter.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <functional>

namespace vorlenk {

// Keeps the waiting notifications in line with the workspace: after every new snapshot, settings change or
// delivery it plans afresh and changes only the difference. A reminder is marked sent only once the
// desktop took its notification; one that came due while nothing was showing notifications is shown when
// the program next runs, and a refused hand-over leaves it unsent for the next attempt. The plans that
// follow the read model are made off the main thread from the snapshot of the moment and applied here, so
// a burst of commits never holds up the window's frames; one more follows when asked for meanwhile. Main
// thread only.
class NotificationScheduler : public QObject {
    Q_OBJECT

public:
    using MarkSent = std::function<void(const ID<Reminder>&)>;

    struct Summary {
        qint64 planned = 0;
        qint64 removed = 0;
        qint64 added = 0;
        // Reminders that had come due while away and were handed over now.
        qint64 shownLate = 0;
        bool operator==(const Summary&) const = default;
    };

    NotificationScheduler(WorkspaceStore& store, NotificationSettingsStore& settings,
                          SystemNotificationCenter& center, QString environment,
                          std::shared_ptr<const Clock> clock, Calendar calendar, MarkSent markReminderSent,
                          QObject* parent = nullptr);

    // Once: follows the read model, the settings and the deliveries; reconciles right away when the read
    // model holds a snapshot, else once the first one arrives.
    void start();
    // Plans and applies the difference now.
    Summary reconcile();

private:
    void requestReconcile();
    void reconcileInBackground();
    // Applies a plan made for these inputs at that moment.
    Summary apply(const NotificationPlan::Inputs& in, const std::vector<PlannedNotification>& plan,
                  const QDateTime& now);
    void onDelivered(const QStringList& ids);
    NotificationPlan::Inputs inputs() const;

    WorkspaceStore& store_;
    NotificationSettingsStore& settings_;
    SystemNotificationCenter& center_;
    QString environment_;
    std::shared_ptr<const Clock> clock_;
    Calendar calendar_;
    MarkSent markReminderSent_;
    QTimer again_;
    bool started_ = false;
    // A plan is made in the background; another was asked for meanwhile.
    bool planning_ = false;
    bool planAgain_ = false;
    // The inputs of the last plan made in the background, the snapshot and the day they were read for:
    // the next plan patches them.
    struct Carried {
        std::shared_ptr<const WorkspaceSnapshot> snapshot;
        DayDate day;
        std::shared_ptr<NotificationPlan::Inputs> inputs;
    };
    Carried carried_;
    // Notification ids of reminders marked sent that the read model may not show as sent yet: the
    // snapshot after the write arrives later, and until then they must not look undelivered.
    QSet<QString> markedSent_;
    // One thread of its own: every thread that allocates a plan's worth keeps its own heap afterwards.
    // Last, so it finishes its plan before the rest goes.
    QThreadPool background_;
};

} // namespace vorlenk
