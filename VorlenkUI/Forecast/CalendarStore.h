#pragma once

#include "Platform/Concurrency/Debounce.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DateBucket.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Dates/DayRange.h"
#include "VorlenkCore/Lists/Agenda/AgendaRow.h"
#include "VorlenkCore/Lists/Agenda/CalendarEventSource.h"
#include "VorlenkCore/Settings/CalendarSettingsStore.h"

#include <QHash>
#include <QObject>
#include <QUuid>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vorlenk {

// The interface's cache of calendar events, one for the whole process: for the days the windows asked
// for (from yesterday on), each day's agenda rows, fetched from the event source off the main thread; the
// last known permission; and the agenda regrouped into the date buckets of the dated lists, remembered in
// a single-entry memo keyed by `version`, range and day.
//
// It fetches only while some window is active (or none is registered), only when a source exists, events
// are switched on and access is granted; otherwise a refresh empties a non-empty agenda, so no view keeps
// showing stale events. Each refresh supersedes the fetch in progress: only the newest fetch's rows are
// stored. `version` grows with every stored fetch and every clearing, never otherwise, so whatever is
// derived from the agenda can be keyed by it. Changes of the source are debounced and ignored while
// every window is in the background. Main thread only.
class CalendarStore : public QObject {
    Q_OBJECT

public:
    using Agenda = std::map<DayDate, std::vector<AgendaRow>>;
    using Buckets = QHash<DateBucket, std::vector<AgendaRow>>;

    struct BucketKey {
        qint64 version = 0;
        DayRange range{};
        DayDate today{};
        bool operator==(const BucketKey&) const = default;
    };

    // Without a source the store acts as if access was denied.
    CalendarStore(CalendarSettingsStore& settings, std::shared_ptr<CalendarEventSource> source,
                  std::chrono::milliseconds debounceInterval, QObject* parent = nullptr);
    ~CalendarStore() override;

    CalendarSettingsStore& settings() const { return settings_; }
    CalendarEventSource* source() const { return source_.get(); }
    bool hasSource() const { return source_ != nullptr; }
    CalendarAccess access() const { return access_; }
    const Agenda& agenda() const { return agenda_; }
    const std::optional<DayRange>& days() const { return days_; }
    qint64 version() const { return version_; }
    const Calendar& calendar() const { return calendar_; }
    bool isActive() const { return isActive_; }
    // A source exists, events are switched on and access is granted.
    bool showsEvents() const;
    std::vector<AgendaRow> rows(const DayDate& day) const;
    bool hasRows(const DayDate& day) const { return agenda_.contains(day); }

    // Supersedes the fetch in progress, then fetches the current days or empties the agenda.
    void refresh();
    // Reads the source's permission again, without asking.
    void refreshAccess();
    // Asks the source for access and keeps the answer; denied without a source. Does not refresh.
    CalendarAccess requestAccess();
    std::vector<CalendarInfo> calendars() const;
    // The days to fetch and the calendar that makes them instants; the same pair again does nothing.
    void setDays(const DayRange& days, const Calendar& calendar);
    // A window became active or inactive (a value) or went away (none). Turning active again reads the
    // permission and refreshes.
    void updateScene(const QUuid& scene, std::optional<bool> active);
    // The permission, then the agenda.
    void reload();
    // The agenda of the range from today on, by date bucket; empty unless events are shown.
    const Buckets& buckets(const DayRange& range, const DayDate& today);
    // How often the buckets were grouped, for the tests of the memo.
    qint64 bucketBuildCount() const { return bucketBuildCount_; }
    // A fetch is on its way.
    bool isFetching() const { return fetching_.has_value(); }

signals:
    void accessChanged();
    void agendaChanged();
    void daysChanged();
    // Every stored fetch and every clearing.
    void versionChanged();

private:
    void setAccess(CalendarAccess access);
    void store(quint64 generation, Agenda rows);
    void sourceChanged();

    CalendarSettingsStore& settings_;
    std::shared_ptr<CalendarEventSource> source_;
    std::chrono::milliseconds debounceInterval_;
    CalendarAccess access_ = CalendarAccess::denied;
    Agenda agenda_;
    std::optional<DayRange> days_;
    qint64 version_ = 0;
    Calendar calendar_;
    bool isActive_ = true;
    QHash<QUuid, bool> scenes_;
    // The generation of the fetch whose result is awaited; a newer refresh moves it on.
    quint64 generation_ = 0;
    std::optional<quint64> fetching_;
    Debounce debounce_;
    std::optional<std::pair<BucketKey, Buckets>> bucketMemo_;
    qint64 bucketBuildCount_ = 0;
};

} // namespace vorlenk
