#include "VorlenkSystem/FolderReminderSource.h"

#include <algorithm>

namespace vorlenk {

namespace {

// The folder's refusals as the source's own.
template <class Body> auto translated(Body body) {
    try {
        return body();
    } catch (const TodoFolder::Error& error) {
        switch (error.kind()) {
        case TodoFolder::Error::Kind::listNotFound:
            throw ReminderSourceError(ReminderSourceError::Kind::listNotFound);
        case TodoFolder::Error::Kind::itemNotFound:
            throw ReminderSourceError(ReminderSourceError::Kind::reminderNotFound);
        case TodoFolder::Error::Kind::unwritable:
            throw;
        }
        throw;
    }
}

} // namespace

FolderReminderSource::FolderReminderSource(QString root, Calendar calendar,
                                           std::shared_ptr<const Clock> clock)
    : folder_(std::move(root)), calendar_(std::move(calendar)), clock_(std::move(clock)) {}

std::vector<ReminderList> FolderReminderSource::lists() {
    std::vector<ReminderList> result;
    for (const TodoFolder::List& list : folder_.lists())
        result.push_back({list.id, list.title, QString()});
    return result;
}

ReminderList FolderReminderSource::createList(const QString& title) {
    const TodoFolder::List made = folder_.createList(title);
    return {made.id, made.title, QString()};
}

ImportedReminder FolderReminderSource::convert(const TodoItem& item, const Calendar& calendar) {
    ImportedReminder reminder;
    reminder.itemIdentifier = item.itemId;
    if (!item.uid.isEmpty())
        reminder.externalIdentifier = item.uid;
    reminder.title = item.summary;
    reminder.notes = item.description;
    reminder.url = item.url;
    if (item.dueAt) {
        reminder.dueAt = item.dueAt;
        reminder.dueDay = DayDate::fromInstant(*item.dueAt, calendar);
    } else if (item.dueDate) {
        reminder.dueDay = DayDate{item.dueDate->year(), item.dueDate->month(), item.dueDate->day()};
    }
    // Each alarm is made in its place in the list: moving a variant made beside it has GCC's optimiser
    // see the other alternatives' members read before they are set.
    for (const TodoItem::Alarm& alarm : item.alarms) {
        if (alarm.at)
            reminder.alarms.emplace_back(std::in_place_type<ImportedReminder::Absolute>,
                                         ImportedReminder::Absolute{*alarm.at});
        else
            reminder.alarms.emplace_back(std::in_place_type<ImportedReminder::Relative>,
                                         ImportedReminder::Relative{double(alarm.offset)});
    }
    reminder.priority = item.priority;
    reminder.hasRecurrence = item.hasRecurrence;
    reminder.creationDate = item.created;
    return reminder;
}

std::vector<ImportedReminder> FolderReminderSource::fetchIncomplete(const QString& listId) {
    const std::vector<TodoItem> items =
        translated([&] { return folder_.openItems(listId, calendar_.timeZone); });
    std::vector<ImportedReminder> reminders;
    for (const TodoItem& item : items)
        reminders.push_back(convert(item, calendar_));
    std::stable_sort(reminders.begin(), reminders.end(),
                     [](const ImportedReminder& a, const ImportedReminder& b) {
                         if (!a.creationDate || !b.creationDate)
                             return !a.creationDate && b.creationDate;
                         return *a.creationDate < *b.creationDate;
                     });
    return reminders;
}

void FolderReminderSource::remove(const QString& itemIdentifier) {
    translated([&] { folder_.remove(itemIdentifier); });
}

void FolderReminderSource::complete(const QString& itemIdentifier) {
    translated([&] { folder_.complete(itemIdentifier, clock_->now()); });
}

} // namespace vorlenk
