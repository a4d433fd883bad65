#include "VorlenkSystem/NotificationScheduler.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Log/IntervalRecorder.h"
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Integration/Notifications/NotificationReconciler.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QThreadPool>
#include <utility>

namespace vorlenk {

NotificationScheduler::NotificationScheduler(WorkspaceStore& store, NotificationSettingsStore& settings,
                                             SystemNotificationCenter& center, QString environment,
                                             std::shared_ptr<const Clock> clock, Calendar calendar,
                                             MarkSent markReminderSent, QObject* parent)
    : QObject(parent), store_(store), settings_(settings), center_(center),
      environment_(std::move(environment)), clock_(std::move(clock)), calendar_(std::move(calendar)),
      markReminderSent_(std::move(markReminderSent)) {
    background_.setMaxThreadCount(1);
    again_.setSingleShot(true);
    // A quarter second on, so the window draws the change that asked for it first.
    again_.setInterval(250);
    connect(&again_, &QTimer::timeout, this, &NotificationScheduler::reconcileInBackground);
}

void NotificationScheduler::start() {
    if (started_)
        return;
    started_ = true;
    connect(&store_, &WorkspaceStore::snapshotVersionChanged, this, &NotificationScheduler::requestReconcile);
    connect(&store_, &WorkspaceStore::todayChanged, this, &NotificationScheduler::requestReconcile);
    connect(&settings_, &NotificationSettingsStore::settingsChanged, this,
            &NotificationScheduler::requestReconcile);
    connect(&center_, &SystemNotificationCenter::delivered, this, &NotificationScheduler::onDelivered);
    center_.start();
    // Before the read model's first snapshot the plan would be empty and withdraw everything waiting.
    if (store_.snapshotVersion() > 0)
        reconcile();
}

void NotificationScheduler::requestReconcile() {
    // Several changes in a quarter second make one reconcile.
    if (!again_.isActive())
        again_.start();
}

NotificationPlan::Inputs NotificationScheduler::inputs() const {
    return NotificationPlan::inputsFrom(store_.snapshot(), DayDate::fromInstant(clock_->now(), calendar_));
}

NotificationScheduler::Summary NotificationScheduler::reconcile() {
    const NotificationPlan::Inputs in = inputs();
    const QDateTime now = clock_->now();
    std::vector<PlannedNotification> plan;
    {
        const SignpostInterval interval(QStringLiteral("notifications.plan"));
        plan = NotificationPlan::plan(in, settings_.settings(), environment_, now, calendar_);
    }
    return apply(in, plan, now);
}

void NotificationScheduler::reconcileInBackground() {
    if (planning_) {
        planAgain_ = true;
        return;
    }
    planning_ = true;
    background_.start([self = QPointer(this), snapshot = store_.sharedIndexes()->snapshot,
                       settings = settings_.settings(), environment = environment_, now = clock_->now(),
                       calendar = calendar_, carried = std::exchange(carried_, {})]() mutable {
        const DayDate today = DayDate::fromInstant(now, calendar);
        // The inputs of the plan before are patched with the rows the commits since then changed.
        auto in = std::make_shared<NotificationPlan::Inputs>(
            carried.inputs && carried.day == today
                ? NotificationPlan::inputsFollowing(std::move(*carried.inputs), carried.snapshot, snapshot,
                                                    today)
                : NotificationPlan::inputsFrom(*snapshot, today));
        carried = {};
        std::vector<PlannedNotification> plan;
        {
            const SignpostInterval interval(QStringLiteral("notifications.plan"));
            plan = NotificationPlan::plan(*in, settings, environment, now, calendar);
        }
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [self, in, plan = std::move(plan), now, snapshot, today] {
                if (!self)
                    return;
                self->planning_ = false;
                self->apply(*in, plan, now);
                self->carried_ = {snapshot, today, in};
                if (std::exchange(self->planAgain_, false))
                    self->reconcileInBackground();
            },
            Qt::QueuedConnection);
    });
}

NotificationScheduler::Summary NotificationScheduler::apply(const NotificationPlan::Inputs& in,
                                                            const std::vector<PlannedNotification>& plan,
                                                            const QDateTime& now) {
    // What is due now is handed over before the plan is compared, so it is never withdrawn unseen.
    center_.deliverDue();
    const std::vector<PendingNotification> pending = center_.pending();
    QSet<QString> waiting = center_.inFlight();
    for (const PendingNotification& entry : pending)
        waiting.insert(entry.id);
    QSet<QString> stillUnsent;
    for (const Reminder& reminder : in.reminders) {
        if (!reminder.isSent)
            stillUnsent.insert(NotificationPlan::reminderNotificationId(environment_, reminder.id));
    }
    markedSent_.intersect(stillUnsent);
    waiting.unite(markedSent_);

    Summary summary;
    const std::vector<ID<Reminder>> away =
        NotificationReconciler::deliveredWhileAway(in.reminders, waiting, environment_, now);
    if (!away.empty()) {
        const std::vector<PlannedNotification> late =
            NotificationPlan::remindersNamed(in, away, environment_);
        summary.shownLate = qint64(late.size());
        center_.showNow(late);
    }

    const NotificationReconciler::Diff diff = NotificationReconciler::diff(pending, plan, environment_);
    center_.remove(diff.remove);
    // One write of the schedule for the whole plan: a change bringing back hundreds of reminders would
    // otherwise write the file, and wait for the disk, once for each.
    try {
        if (!diff.add.empty())
            center_.add(diff.add);
        summary.added = qint64(diff.add.size());
    } catch (const SharedFileError& error) {
        qCCritical(lcNotifications, "Could not schedule %lld notifications: %s", qint64(diff.add.size()),
                   error.what());
    }
    summary.planned = qint64(plan.size());
    summary.removed = qint64(diff.remove.size());
    qCDebug(lcNotifications,
            "Notifications reconciled: %lld planned, %lld removed, %lld added, %lld shown late",
            summary.planned, summary.removed, summary.added, summary.shownLate);
    return summary;
}

void NotificationScheduler::onDelivered(const QStringList& ids) {
    for (const QString& id : ids) {
        if (const auto reminder = NotificationPlan::reminderIdFromNotification(id, environment_)) {
            markedSent_.insert(id);
            markReminderSent_(*reminder);
        }
    }
    requestReconcile();
}

} // namespace vorlenk

#include "moc_NotificationScheduler.cpp"
