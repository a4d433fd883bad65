#pragma once

#include "Platform/Clock/Clock.h"
#include "Platform/Clock/DayChangeNotifier.h"
#include "Platform/Database/ValueObservation.h"
#include "VorlenkCore/Capture/AreaCue.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Lists/GtdList.h"
#include "VorlenkCore/Lists/OutstandingCount.h"
#include "VorlenkCore/Lists/ProjectTaskTally.h"
#include "VorlenkCore/ReadModel/SnapshotTasks.h"
#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vorlenk {

class AppDatabase;

// The main-thread read model of the workspace: the latest snapshot with its indexes, today and the
// due-soon window, and the list, count and lookup queries every view asks. A database observation fetches
// and indexes a new snapshot off the main thread after each commit; equal consecutive snapshots are
// dropped. A failed fetch is shown through `observationFailure` and the observation restarts with backoff.
class WorkspaceStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 snapshotVersion READ snapshotVersion NOTIFY snapshotVersionChanged)
    Q_PROPERTY(QString observationFailure READ observationFailure NOTIFY observationFailureChanged)
    Q_PROPERTY(qint64 dueSoonDays READ dueSoonDays WRITE setDueSoonDays NOTIFY dueSoonDaysChanged)

public:
    // Work run off the main thread with the start time and the store's calendar, before observing and on
    // every day change; the composition root sets them (post-migration upgrades, series materialisation).
    // They log their own failures.
    using BackgroundStep = std::function<void(const QDateTime& now, const Calendar& calendar)>;

    // Key of the count caches.
    struct ListCountKey {
        qint64 version = 0;
        DayDate today{};
        qint64 dueSoonDays = 0;
        std::optional<ID<Area>> area{};
        bool operator==(const ListCountKey&) const = default;
    };

    struct TodaySections {
        SnapshotTasks main;
        // In Today only because they are due soon or overdue.
        SnapshotTasks due;
    };

    // A live store; `dayChanges` (not owned, may be null) tells it when the calendar day changes.
    WorkspaceStore(std::shared_ptr<AppDatabase> database, Calendar calendar,
                   std::shared_ptr<const Clock> clock, DayChangeNotifier* dayChanges = nullptr,
                   QObject* parent = nullptr);
    // A mirror: starts from the source's state and changes only through adopt().
    static std::unique_ptr<WorkspaceStore> mirroring(const WorkspaceStore& source, QObject* parent = nullptr);
    ~WorkspaceStore() override;

    // Sweeps expired trash, runs the background steps, then observes the database. Does nothing on a
    // mirror or while an observation runs.
    void start();
    void stop();
    // Copies a live store's state into this mirror, without running the change hook.
    void adopt(const WorkspaceStore& source);
    void refreshToday();
    // Rows removed for good; 0 when the sweep failed (logged).
    qint64 sweepExpiredTrash();
    // The sweep, then a read on this thread; a read failure is thrown and changes nothing.
    void sweepTrashAndLoad();

    void setPostMigrationUpgrades(BackgroundStep step) { upgrades_ = std::move(step); }
    void setSeriesMaterialiser(BackgroundStep step) { materialiser_ = std::move(step); }
    // Waits between restarts after failed fetches: first, doubling up to max.
    void setRestartBackoff(std::chrono::milliseconds first, std::chrono::milliseconds max);

    const WorkspaceSnapshot& snapshot() const { return *snapshot_; }
    // Holds the snapshot alive beyond the next delivery.
    const std::shared_ptr<const WorkspaceSnapshot>& sharedSnapshot() const { return snapshot_; }
    const WorkspaceIndexes& indexes() const { return *indexes_; }
    qint64 snapshotVersion() const { return snapshotVersion_; }
    const DayDate& today() const { return today_; }
    qint64 dueSoonDays() const { return dueSoonDays_; }
    void setDueSoonDays(qint64 days);
    bool isMirror() const { return isMirror_; }
    bool isObserving() const { return observation_.isActive(); }
    // The last fetch error text while the observation is failing; empty once a fetch succeeds again.
    const QString& observationFailure() const { return observationFailure_; }
    const Calendar& calendar() const { return calendar_; }

    // Runs on the main thread after every snapshot, today and window assignment outside adoption.
    void setDidChange(std::function<void()> hook) { didChange_ = std::move(hook); }
    const std::function<void()>& didChange() const { return didChange_; }

    // List contents and counts. Lists keep the snapshot order, except Upcoming (by start day, then rank).
    SnapshotTasks tasksInProject(const ID<Project>& projectId) const;
    SnapshotTasks tasksInArea(const ID<Area>& areaId) const;
    SnapshotTasks tasksIn(GtdList list) const;
    TodaySections todaySections() const;
    std::optional<TaskItem> task(const ID<TaskItem>& id) const;
    OutstandingCount outstanding(GtdList list, const std::optional<ID<Area>>& area = std::nullopt) const;
    qint64 count(GtdList list, const std::optional<ID<Area>>& area = std::nullopt) const;
    ProjectTaskTally projectTally(const ID<Project>& projectId) const;
    std::map<GtdList, OutstandingCount> makeListCounts(const std::optional<ID<Area>>& area) const;
    static std::map<GtdList, qint64>
    outstandingCounts(const std::vector<TaskItem>& tasks, const DayDate& today, qint64 dueSoonDays,
                      const std::function<const TaskItem*(const TaskItem&)>& parent);

    // Entity lookups.
    // Normal areas in manual order.
    std::vector<Area> areas() const;
    // Active projects of the area (none: those without an area), in manual order.
    std::vector<Project> projects(const std::optional<ID<Area>>& areaId) const;
    std::optional<Project> project(const ID<Project>& id) const;
    std::optional<Area> area(const ID<Area>& id) const;
    std::optional<QString> areaCue(const AreaCue::Target& target) const;
    std::vector<TaskItem> subtasks(const ID<TaskItem>& taskId) const;
    std::optional<std::pair<qsizetype, qsizetype>> subtaskProgress(const ID<TaskItem>& taskId) const;
    double ringCompletion(const TaskItem& task) const;

signals:
    void snapshotChanged();
    void indexesChanged();
    void snapshotVersionChanged();
    void todayChanged();
    void dueSoonDaysChanged();
    void observationFailureChanged();
    void observingChanged();

private:
    struct Delivered {
        std::shared_ptr<const WorkspaceSnapshot> snapshot;
        std::shared_ptr<const WorkspaceIndexes> indexes;
    };
    struct Mirror {};
    WorkspaceStore(Mirror, const WorkspaceStore& source, QObject* parent);

    static Delivered fetchDelivered(Connection& db);
    void beginObserving();
    void deliver(Delivered delivered);
    void observationFailed(std::exception_ptr error);
    void assign(Delivered delivered);
    void assignSnapshot(std::shared_ptr<const WorkspaceSnapshot> snapshot);
    void assignToday(const DayDate& day);
    void setObservationFailure(const QString& failure);
    void runHook();
    void onDayChanged();
    void runInBackground(std::function<void()> work);

    std::shared_ptr<AppDatabase> database_;
    Calendar calendar_;
    std::shared_ptr<const Clock> clock_;
    QPointer<DayChangeNotifier> dayChanges_;
    QMetaObject::Connection dayChangeConnection_;
    bool isMirror_ = false;
    bool adopting_ = false;

    std::shared_ptr<const WorkspaceSnapshot> snapshot_;
    std::shared_ptr<const WorkspaceIndexes> indexes_;
    qint64 snapshotVersion_ = 0;
    DayDate today_{};
    qint64 dueSoonDays_;
    std::function<void()> didChange_;

    BackgroundStep upgrades_;
    BackgroundStep materialiser_;
    bool started_ = false;
    quint64 generation_ = 0; // bumped by stop(), so late start-up work of an earlier start is dropped
    ObservationHandle observation_;
    QString observationFailure_;
    QTimer restartTimer_;
    std::chrono::milliseconds firstBackoff_{1000};
    std::chrono::milliseconds maxBackoff_{60000};
    std::chrono::milliseconds nextBackoff_{1000};

    mutable std::optional<std::pair<ListCountKey, std::map<GtdList, OutstandingCount>>> listCounts_;
    mutable std::optional<std::pair<ListCountKey, QHash<ID<Project>, ProjectTaskTally>>> projectTallies_;
};

} // namespace vorlenk
