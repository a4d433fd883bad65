/*
 * Fetches calendar events for a range of days on a worker thread and keeps them as agenda rows by
 * day. New days, settings, source changes and a return from the background lead to refresh(),
 * which starts a fetch, clears the agenda or, in the background, leaves it as it is. The result
 * comes back through store(), which takes only that of the latest fetch. version_ rises whenever
 * an agenda is stored or cleared, and is part of the key for the memo in buckets().
 */
#include "VorlenkUI/Forecast/CalendarStore.h"

#include "Platform/Log/IntervalRecorder.h"
#include "VorlenkCore/Dates/FirstWeekday.h"
#include "VorlenkCore/Lists/Agenda/AgendaMerge.h"
#include "VorlenkCore/Lists/Agenda/CalendarWindow.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QThreadPool>
#include <algorithm>

namespace vorlenk {

CalendarStore::CalendarStore(CalendarSettingsStore& settings, std::shared_ptr<CalendarEventSource> source,
                             std::chrono::milliseconds debounceInterval, QObject* parent)
    : QObject(parent), settings_(settings), source_(std::move(source)), debounceInterval_(debounceInterval),
      calendar_(Calendar::gregorian(QTimeZone::systemTimeZone(), FirstWeekday::of(QLocale()))) {
    if (source_) {
        access_ = source_->access();
        connect(source_.get(), &CalendarEventSource::changed, this, &CalendarStore::sourceChanged);
    }
}

CalendarStore::~CalendarStore() = default;

bool CalendarStore::showsEvents() const {
    return source_ && settings_.isEnabled() && access_ == CalendarAccess::granted;
}

std::vector<AgendaRow> CalendarStore::rows(const DayDate& day) const {
    const auto found = agenda_.find(day);
    return found == agenda_.end() ? std::vector<AgendaRow>{} : found->second;
}

void CalendarStore::setAccess(CalendarAccess access) {
    if (access == access_)
        return;
    access_ = access;
    emit accessChanged();
}

void CalendarStore::refreshAccess() {
    if (source_)
        setAccess(source_->access());
}

CalendarAccess CalendarStore::requestAccess() {
    if (!source_)
        return CalendarAccess::denied;
    setAccess(source_->requestAccess());
    return access_;
}

std::vector<CalendarInfo> CalendarStore::calendars() const {
    return source_ ? source_->calendars() : std::vector<CalendarInfo>{};
}

void CalendarStore::setDays(const DayRange& days, const Calendar& calendar) {
    if (days_ == days && calendar_ == calendar)
        return;
    // A new calendar with the same days still fetches again, but without daysChanged().
    const bool daysDiffer = days_ != days;
    days_ = days;
    calendar_ = calendar;
    if (daysDiffer)
        emit daysChanged();
    refresh();
}

void CalendarStore::updateScene(const QUuid& scene, std::optional<bool> active) {
    const bool wasActive = isActive_;
    if (active)
        scenes_.insert(scene, *active);
    else
        scenes_.remove(scene);
    // With no scenes at all the store counts as active. With two windows it rests only when both
    // are in the background.
    isActive_ =
        scenes_.isEmpty() || std::any_of(scenes_.cbegin(), scenes_.cend(), [](bool value) { return value; });
    if (isActive_ && !wasActive)
        reload();
}

void CalendarStore::reload() {
    refreshAccess();
    refresh();
}

void CalendarStore::refresh() {
    // Whatever is on its way now is superseded.
    ++generation_;
    // From here no earlier result can match, so a fetch under way is dropped in store() even when
    // no new one starts.
    fetching_.reset();
    if (showsEvents() && days_) {
        // In the background the old rows stay; updateScene() reloads once a window is active
        // again.
        if (!isActive_)
            return;
        const quint64 generation = generation_;
        fetching_ = generation;
        // Only copies cross to the worker; the result comes back to this store while it lives.
        std::shared_ptr<CalendarEventSource> source = source_;
        const DayRange days = *days_;
        const QSet<QString> hidden = settings_.hiddenCalendarIds();
        const Calendar calendar = calendar_;
        QPointer<CalendarStore> self(this);
        QThreadPool::globalInstance()->start([source, days, hidden, calendar, self, generation]() mutable {
            const std::vector<CalendarEvent> events =
                source->events(CalendarWindow::interval(days, calendar), hidden);
            std::vector<DayDate> list;
            // Both ends count: a range from 3 to 5 May lists three days, with or without events.
            for (DayDate day = days.lower; day <= days.upper; day = day.addingDays(1))
                list.push_back(day);
            Agenda rows;
            {
                const SignpostInterval signpost(QStringLiteral("calendar.merge"));
                rows = AgendaMerge::rows(events, list, calendar);
            }
            // The source goes back with the result, so its last owner is let go on the main thread.
            QCoreApplication* app = QCoreApplication::instance();
            if (!app)
                return;
            // The call is aimed at the application, not at the store, which may be gone by now;
            // `self` is tested only once back on the main thread.
            QMetaObject::invokeMethod(
                app,
                [self, generation, rows = std::move(rows), source = std::move(source)]() mutable {
                    if (self)
                        self->store(generation, std::move(rows));
                    source.reset();
                },
                Qt::QueuedConnection);
        });
        return;
    }
    // Reached when events are not shown or no days are set yet. The version moves on so that
    // buckets() drops its memo.
    if (!agenda_.empty()) {
        agenda_.clear();
        ++version_;
        emit agendaChanged();
        emit versionChanged();
    }
}

void CalendarStore::store(quint64 generation, Agenda rows) {
    // If generation 5 comes in while 6 is awaited, it is dropped; with nothing awaited `fetching_`
    // is empty and matches no number.
    if (fetching_ != generation)
        return;
    fetching_.reset();
    const bool differs = rows != agenda_;
    agenda_ = std::move(rows);
    ++version_;
    // Equal rows leave agendaChanged() silent, but versionChanged() still tells that a fetch has
    // finished.
    if (differs)
        emit agendaChanged();
    emit versionChanged();
}

void CalendarStore::sourceChanged() {
    // While every window is in the background changes are dropped; becoming active refreshes anyway.
    if (!isActive_)
        return;
    QPointer<CalendarStore> self(this);
    debounce_.schedule(debounceInterval_, [self] {
        if (self)
            self->refresh();
    });
}

const CalendarStore::Buckets& CalendarStore::buckets(const DayRange& range, const DayDate& today) {
    // Only the last result is kept, so a call with another range, day or version replaces it, and
    // a reference returned before must not be used after that.
    BucketKey key{version_, range, today};
    if (!bucketMemo_ || !(bucketMemo_->first == key)) {
        ++bucketBuildCount_;
        Buckets map = showsEvents() ? AgendaMerge::buckets(agenda_, range, today, calendar_) : Buckets{};
        bucketMemo_.emplace(std::move(key), std::move(map));
    }
    return bucketMemo_->second;
}

} // namespace vorlenk

#include "moc_CalendarStore.cpp"
