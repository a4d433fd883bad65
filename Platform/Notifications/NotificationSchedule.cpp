#include "Platform/Notifications/NotificationSchedule.h"

#include "Platform/AppGroup/AppGroupContainer.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/OutsideFile.h"
#include "Platform/Json/CanonicalJson.h"
#include "Platform/Log/LogCategories.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace vorlenk {

NotificationSchedule::NotificationSchedule(QString path) : path_(std::move(path)) {
    if (path_.isEmpty())
        return;
    const OutsideFile file = OutsideFile::read(path_, sizeLimit);
    if (!file.isRead())
        return;
    try {
        entries_ = JsonCodec<std::vector<ScheduledNotification>>::decode(
            CanonicalJson::parse(QByteArrayView(file.bytes)), {});
    } catch (const JsonError& error) {
        qCWarning(lcNotifications, "The notification schedule could not be read: %s", error.what());
    }
}

void NotificationSchedule::add(const ScheduledNotification& entry) {
    add(std::vector<ScheduledNotification>{entry});
}

void NotificationSchedule::add(const std::vector<ScheduledNotification>& entries) {
    if (entries.empty())
        return;
    std::vector<ScheduledNotification> before = entries_;
    // A later entry of the same id replaces an earlier one, as adding them one by one would.
    QHash<QString, std::size_t> last;
    for (std::size_t at = 0; at < entries.size(); ++at)
        last.insert(entries[at].id, at);
    std::erase_if(entries_, [&](const ScheduledNotification& e) { return last.contains(e.id); });
    for (std::size_t at = 0; at < entries.size(); ++at)
        if (last.value(entries[at].id) == at)
            entries_.push_back(entries[at]);
    try {
        save();
    } catch (...) {
        entries_ = std::move(before);
        throw;
    }
}

void NotificationSchedule::remove(const std::vector<QString>& ids) {
    if (ids.empty())
        return;
    const auto removed = std::erase_if(entries_, [&](const ScheduledNotification& e) {
        return std::find(ids.begin(), ids.end(), e.id) != ids.end();
    });
    if (removed == 0)
        return;
    try {
        save();
    } catch (const std::exception& error) {
        qCWarning(lcNotifications, "The notification schedule could not be written: %s", error.what());
    }
}

std::vector<ScheduledNotification> NotificationSchedule::takeDue(const QDateTime& now) {
    std::vector<ScheduledNotification> due;
    std::vector<ScheduledNotification> rest;
    for (const ScheduledNotification& entry : entries_)
        (entry.fireAt <= now ? due : rest).push_back(entry);
    if (due.empty())
        return due;
    entries_ = std::move(rest);
    try {
        save();
    } catch (const std::exception& error) {
        qCWarning(lcNotifications, "The notification schedule could not be written: %s", error.what());
    }
    std::stable_sort(
        due.begin(), due.end(),
        [](const ScheduledNotification& a, const ScheduledNotification& b) { return a.fireAt < b.fireAt; });
    return due;
}

std::optional<QDateTime> NotificationSchedule::nextAfter(const QDateTime& now) const {
    std::optional<QDateTime> next;
    for (const ScheduledNotification& entry : entries_) {
        if (entry.fireAt > now && (!next || entry.fireAt < *next))
            next = entry.fireAt;
    }
    return next;
}

void NotificationSchedule::save() const {
    if (path_.isEmpty())
        return;
    AppGroupContainer::makeFolder(QFileInfo(path_).absolutePath());
    AtomicFile::replace(
        path_, CanonicalJson::write(JsonCodec<std::vector<ScheduledNotification>>::encode(entries_)));
}

} // namespace vorlenk
