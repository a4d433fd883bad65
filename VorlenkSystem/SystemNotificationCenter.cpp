#include "VorlenkSystem/SystemNotificationCenter.h"

#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Integration/Notifications/NotificationPlan.h"

#include <QPointer>
#include <algorithm>

namespace vorlenk {

namespace {

// A timer waits at most this long, so a far-off time is looked at again rather than overflowing.
constexpr qint64 longestWaitMs = 6 * 3600 * 1000;

ScheduledNotification scheduled(const PlannedNotification& planned) {
    return {planned.id, planned.fireAt, planned.title, planned.body, planned.open.text()};
}

} // namespace

SystemNotificationCenter::SystemNotificationCenter(const QString& schedulePath,
                                                   std::shared_ptr<const Clock> clock,
                                                   std::unique_ptr<DesktopNotifications> desktop,
                                                   QObject* parent)
    : QObject(parent), clock_(std::move(clock)), schedule_(schedulePath), desktop_(std::move(desktop)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SystemNotificationCenter::deliverDue);
    connect(desktop_.get(), &DesktopNotifications::activated, this, &SystemNotificationCenter::opened);
}

void SystemNotificationCenter::start() {
    started_ = true;
    arm();
}

std::vector<PendingNotification> SystemNotificationCenter::pending() const {
    std::vector<PendingNotification> result;
    for (const ScheduledNotification& entry : schedule_.entries())
        result.push_back({entry.id, entry.fireAt, entry.title, entry.body});
    return result;
}

void SystemNotificationCenter::add(const std::vector<PlannedNotification>& planned) {
    std::vector<ScheduledNotification> entries;
    entries.reserve(planned.size());
    for (const PlannedNotification& notification : planned)
        entries.push_back(scheduled(notification));
    schedule_.add(entries);
    arm();
}

void SystemNotificationCenter::remove(const std::vector<QString>& ids) {
    schedule_.remove(ids);
    arm();
}

void SystemNotificationCenter::deliverDue() {
    hand(schedule_.takeDue(clock_->now()));
    arm();
}

void SystemNotificationCenter::showNow(const std::vector<PlannedNotification>& notifications) {
    std::vector<ScheduledNotification> entries;
    for (const PlannedNotification& planned : notifications)
        entries.push_back(scheduled(planned));
    hand(entries);
}

PlannedNotification SystemNotificationCenter::summary(const std::vector<PlannedNotification>& notifications) {
    QStringList titles;
    for (const PlannedNotification& planned : notifications)
        titles.append(planned.title);
    return {QStringLiteral("summary"), notifications.empty() ? QDateTime() : notifications.back().fireAt,
            QStringLiteral("%1 reminders").arg(notifications.size()), NotificationPlan::titlesText(titles),
            OpenRequest::list(GtdList::today)};
}

void SystemNotificationCenter::hand(const std::vector<ScheduledNotification>& entries) {
    if (entries.empty())
        return;
    std::vector<std::pair<QStringList, ScheduledNotification>> shows;
    if (qsizetype(entries.size()) > handful) {
        std::vector<PlannedNotification> planned;
        QStringList ids;
        for (const ScheduledNotification& entry : entries) {
            planned.push_back(
                {entry.id, entry.fireAt, entry.title, entry.body, OpenRequest::list(GtdList::today)});
            ids.append(entry.id);
        }
        shows.push_back({ids, scheduled(summary(planned))});
    } else {
        for (const ScheduledNotification& entry : entries)
            shows.push_back({QStringList{entry.id}, entry});
    }
    for (const auto& show : shows) {
        // Named copies rather than structured bindings: lambdas may not capture those before clang 16.
        const QStringList ids = show.first;
        const ScheduledNotification& entry = show.second;
        for (const QString& id : ids)
            inFlight_.insert(id);
        const QPointer<SystemNotificationCenter> self(this);
        desktop_->show(
            entry.title, entry.body, entry.open, [self, ids](const DesktopNotifications::Outcome& outcome) {
                if (!self)
                    return;
                for (const QString& id : ids)
                    self->inFlight_.remove(id);
                if (outcome.shown) {
                    emit self->delivered(ids);
                } else {
                    qCWarning(lcNotifications, "Could not show %s: %s",
                              qUtf8Printable(ids.join(QStringLiteral(", "))), qUtf8Printable(outcome.error));
                    emit self->refused(ids, outcome.error);
                }
            });
    }
}

void SystemNotificationCenter::arm() {
    if (!started_)
        return;
    const QDateTime now = clock_->now();
    const std::optional<QDateTime> next = schedule_.nextAfter(now);
    const bool dueNow = std::any_of(schedule_.entries().begin(), schedule_.entries().end(),
                                    [&](const ScheduledNotification& e) { return e.fireAt <= now; });
    if (dueNow) {
        timer_.start(0);
        return;
    }
    if (!next) {
        timer_.stop();
        return;
    }
    timer_.start(int(std::clamp<qint64>(now.msecsTo(*next), 0, longestWaitMs)));
}

} // namespace vorlenk

#include "moc_SystemNotificationCenter.cpp"
