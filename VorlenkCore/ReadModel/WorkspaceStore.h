#pragma once

#include "Platform/Clock/Clock.h"
#include "Platform/Clock/DayChangeNotifier.h"
#include "Platform/Database/ValueObservation.h"
#include "VorlenkCore/Capture/AreaCue.h"
#include "VorlenkCore/Capture/Grammar/CaptureDestination.h"
#include "VorlenkCore/Capture/Grammar/CaptureTarget.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DateBucket.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Dates/DayRange.h"
#include "VorlenkCore/Gtd/ContainerKey.h"
#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkCore/Gtd/Ring/RingAppearance.h"
#include "VorlenkCore/Gtd/StatusGroupID.h"
#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkCore/Lists/Find/QuickFindCatalogue.h"
#include "VorlenkCore/Lists/Forecast/DateGroup.h"
#include "VorlenkCore/Lists/Forecast/ForecastMode.h"
#include "VorlenkCore/Lists/Forecast/ForecastModel.h"
#include "VorlenkCore/Lists/Forecast/ForecastPlacement.h"
#include "VorlenkCore/Lists/Forecast/ForecastSection.h"
#include "VorlenkCore/Lists/Forecast/ForecastWindow.h"
#include "VorlenkCore/Lists/Grouping/DisplayRow.h"
#include "VorlenkCore/Lists/Grouping/GroupedDisplayRows.h"
#include "VorlenkCore/Lists/Grouping/GroupedSharedRows.h"
#include "VorlenkCore/Lists/Grouping/GroupedTasks.h"
#include "VorlenkCore/Lists/Logbook/LogbookDateFilter.h"
#include "VorlenkCore/Lists/Logbook/LogbookGroup.h"
#include "VorlenkCore/Lists/Logbook/LogbookManifestEntry.h"
#include "VorlenkCore/Lists/OutstandingCount.h"
#include "VorlenkCore/Lists/Plans/PlanLayoutGroup.h"
#include "VorlenkCore/Lists/ProjectTaskTally.h"
#include "VorlenkCore/Lists/ReviewQueue.h"
#include "VorlenkCore/Mutations/CaptureImportStore.h"
#include "VorlenkCore/ReadModel/SnapshotTasks.h"
#include "VorlenkCore/ReadModel/Trash/TrashBand.h"
#include "VorlenkCore/ReadModel/Trash/TrashRow.h"
#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/Records/Tags/TagCount.h"
#include "VorlenkCore/Records/Tags/TagRow.h"
#include "VorlenkCore/Records/Tags/TagTree.h"
#include "VorlenkCore/Recurrence/Projection/SeriesGhost.h"
#include "VorlenkCore/Recurrence/Projection/SeriesStrip.h"
#include "VorlenkCore/Values/GtdList.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>
#include <vector>

namespace vorlenk {

class AheadSnapshot;
class AppDatabase;
class ListMembers;

// The main-thread read model of the workspace: the latest snapshot with its indexes, today and the
// due-soon window, and the list, count and lookup queries every view asks. A database observation fetches
// and indexes a new snapshot off the main thread after each commit; equal consecutive snapshots are
// dropped. A failed fetch is shown through `observationFailure` and the observation restarts with backoff.
class WorkspaceStore : public QObject, public CaptureImportStore {
    Q_OBJECT
    Q_PROPERTY(qint64 snapshotVersion READ snapshotVersion NOTIFY snapshotVersionChanged)
    Q_PROPERTY(QString observationFailure READ observationFailure NOTIFY observationFailureChanged)
    Q_PROPERTY(qint64 dueSoonDays READ dueSoonDays WRITE setDueSoonDays NOTIFY dueSoonDaysChanged)

public:
    // Work run off the main thread with the start time and the store's calendar, before observing and on
    // every day change: the post-migration upgrades (at start only) and the series materialisation.
    // Both are set by default; tests may replace them. They log their own failures.
    using BackgroundStep = std::function<void(const QDateTime& now, const Calendar& calendar)>;

    // A test of the probe task of a projected occurrence; an empty one lets every one through.
    using GhostMatches = std::function<bool(const TaskItem&)>;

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
    // The database hands back what it keeps for work (readers, cached pages); for a process at rest.
    void handBack();
    // Copies a live store's state into this mirror, without running the change hook.
    void adopt(const WorkspaceStore& source);
    void refreshToday();
    // Rows removed for good; 0 when the sweep failed (logged).
    qint64 sweepExpiredTrash();
    // The sweep, then a read on this thread; a read failure is thrown and changes nothing.
    void sweepTrashAndLoad();
    // A read off this thread, assigned here once it is back; a read failure reaches the awaiting caller
    // and changes nothing. A mirror reads too but keeps its adopted state; a store gone meanwhile is left
    // alone.
    QCoro::Task<> reload();

    void setPostMigrationUpgrades(BackgroundStep step) { upgrades_ = std::move(step); }
    void setSeriesMaterialiser(BackgroundStep step) { materialiser_ = std::move(step); }
    // The first snapshot, read while the file was being opened: the first read takes it instead of
    // reading again when nothing was committed since, the writes of start() included. Before start().
    void readFirstFrom(std::shared_ptr<AheadSnapshot> ahead) { ahead_ = std::move(ahead); }
    // Waits between restarts after failed fetches: first, doubling up to max.
    void setRestartBackoff(std::chrono::milliseconds first, std::chrono::milliseconds max);

    const WorkspaceSnapshot& snapshot() const { return *snapshot_; }
    // Holds the snapshot alive beyond the next delivery.
    const std::shared_ptr<const WorkspaceSnapshot>& sharedSnapshot() const { return snapshot_; }
    const WorkspaceIndexes& indexes() const { return *indexes_; }
    // The same, shared: kept alive (with the snapshot they index) by work that reads them off the main
    // thread.
    std::shared_ptr<const WorkspaceIndexes> sharedIndexes() const { return indexes_; }
    qint64 snapshotVersion() const { return snapshotVersion_; }
    // The tag hierarchy and per-tag task counts of the snapshot, kept current with each assignment.
    const TagTree& tagTree() const { return *tagTree_; }
    const QHash<ID<Tag>, TagCount>& tagCounts() const { return tagCounts_; }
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
    // The members of every GTD list for the current indexes, day and window: those published with the
    // snapshot, else gathered here once and kept until the indexes, day or window change.
    std::shared_ptr<const ListMembers> listMembers() const;
    TodaySections todaySections() const;
    // Today laid out like a plan page: loose tasks, then by project and area in sidebar order, the
    // due-only tasks last.
    std::vector<PlanLayout::Group> todayGroups() const;
    // The rows of one list container in snapshot order, as the view sees them.
    std::vector<TaskItem> container(const ContainerKey& key, const GtdTransitions::ViewContext& view) const;
    std::optional<TaskItem> task(const ID<TaskItem>& id) const;
    // The live task's shared row, which keeps its snapshot alive; null when there is none.
    TaskRows::Row taskRow(const ID<TaskItem>& id) const;
    // Every row of a live task the store hands out (list contents, subtasks, look-ups) has the current
    // indexes as its owner, and no other row has: whether a row is one of them, so a page made of them
    // alone may know its tasks by the address of their rows.
    bool isLiveRow(const TaskRows::Row& row) const {
        return !row.owner_before(indexes_) && !indexes_.owner_before(row);
    }
    // The shared row of a live task of the current indexes, given by its address there.
    TaskRows::Row liveRow(const TaskItem* task) const { return TaskRows::Row(indexes_, task); }
    OutstandingCount outstanding(GtdList list, const std::optional<ID<Area>>& area = std::nullopt) const;
    qint64 count(GtdList list, const std::optional<ID<Area>>& area = std::nullopt) const;
    ProjectTaskTally projectTally(const ID<Project>& projectId) const;
    std::map<GtdList, OutstandingCount> makeListCounts(const std::optional<ID<Area>>& area) const;
    // What each list's page lists: the lists' counts less the open tasks their pages leave out.
    std::map<GtdList, OutstandingCount> listedCounts(const std::optional<ID<Area>>& area) const;
    static std::map<GtdList, qint64>
    outstandingCounts(const TaskRows& tasks, const DayDate& today, qint64 dueSoonDays,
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
    // The same subtasks as shared rows, nothing copied.
    TaskRows subtaskRows(const ID<TaskItem>& taskId) const;
    std::optional<std::pair<qsizetype, qsizetype>> subtaskProgress(const ID<TaskItem>& taskId) const;
    double ringCompletion(const TaskItem& task) const;
    RingAppearance ringAppearance(const TaskItem& task) const;
    // The tag with its real and mirrored descendants; the tag itself also when it is unknown.
    QSet<ID<Tag>> tagAndDescendantIds(const ID<Tag>& tagId) const;

    // Grouped pages and project figures.
    GroupedTasks groupedTasksIn(GtdList list) const;
    // The area's own top-level tasks and those of its open projects, in snapshot order.
    TaskRows areaMembers(const ID<Area>& areaId) const;
    GroupedTasks groupedTasksInArea(const ID<Area>& areaId) const;
    // The area page over rows the caller has already narrowed or reordered.
    GroupedTasks groupedTasksInArea(const ID<Area>& areaId, TaskRows rows) const;
    // A tag page: open tasks carrying the tag or one of its real or mirrored descendants, in snapshot
    // order; the filters narrow them, their own tag choice aside.
    std::vector<TaskItem> taggedTasks(const ID<Tag>& tagId, const ListFilters& filters) const;
    // The tag page grouped by project and area into display sections.
    std::vector<GroupedDisplayRows> groupedTasksTaggedWith(const ID<Tag>& tagId,
                                                           const ListFilters& filters) const;
    struct StatusGroupRows {
        StatusGroupID group;
        std::vector<DisplayRow> rows;
        bool operator==(const StatusGroupRows&) const = default;
    };
    // The tag page by status group (active, upcoming, someday), groups without tasks left out.
    std::vector<StatusGroupRows> statusGroupedTasksTaggedWith(const ID<Tag>& tagId,
                                                              const ListFilters& filters) const;
    // Upcoming by date, tasks of Someday projects left out.
    std::vector<DateGroup> upcomingGroups() const;
    // The fixed English title of an Upcoming section.
    QString upcomingLabel(const DateBucket& bucket) const;
    std::vector<ForecastSection> forecastSections(ForecastMode mode, const ForecastWindow& window,
                                                  ForecastPlacement placement,
                                                  const ListFilters& filters) const;
    // Open top-level tasks of the project, headers left out; 0 for an unknown project.
    qint64 openTaskCountInProject(const ID<Project>& projectId) const;
    // Completed over all tasks of the project's tally; 0 without tasks.
    double projectCompletion(const ID<Project>& projectId) const;

    // The forecast, from a fresh input on every call.
    ForecastModel::Input forecastInput(ForecastPlacement placement, const ListFilters& filters) const;
    QHash<DayDate, qint64> forecastOccupancy(ForecastPlacement placement, const ListFilters& filters,
                                             const DayRange& range) const;
    qint64 forecastPastCount(ForecastPlacement placement, const ListFilters& filters) const;
    qint64 forecastFutureCount(ForecastPlacement placement, const ListFilters& filters) const;
    // Whether a projected occurrence (its probe task) is shown under the filters: never for a series in a
    // Someday project. The predicate keeps copies of what it needs from this moment.
    GhostMatches ghostFilter(const ListFilters& filters) const;
    // Projected occurrences placed (under the placement) inside the range, projected from today; none
    // for a range that ends today or earlier.
    std::vector<SeriesGhost> forecastGhosts(ForecastPlacement placement, const DayRange& range,
                                            const GhostMatches& matches = {}) const;
    // Those of a forecast section: none for the past, the visible window, or the future section (from
    // its start through ten years after today).
    std::vector<SeriesGhost> forecastSectionGhosts(ForecastMode mode, const ForecastWindow& window,
                                                   ForecastPlacement placement,
                                                   const ListFilters& filters) const;
    // The placement days of the projected occurrences inside the range.
    QSet<DayDate> forecastGhostDays(ForecastPlacement placement, const ListFilters& filters,
                                    const DayRange& range) const;
    // At most one projected occurrence per series within two years: the first after its written ones.
    std::vector<SeriesGhost> upcomingGhosts(const GhostMatches& matches = {}) const;
    // Projects neither completed, logged nor trashed (Someday ones included), in snapshot order.
    std::vector<Project> openProjects() const;
    // The calendar dates are bucketed with.
    const Calendar& bucketCalendar() const { return calendar_; }

    // Repeating series. A template is its own series template; the rule may be stopped.
    std::optional<TaskItem> seriesTemplate(const TaskItem& task) const;
    // The template of an occurrence whose series still runs (has a rule without a stop time).
    std::optional<TaskItem> activeSeriesTemplate(const TaskItem& task) const;
    bool isActiveOccurrence(const TaskItem& task) const;
    // A template repeats unless its rule is stopped; any other task while its series runs.
    bool repeats(const TaskItem& task) const;
    std::optional<RecurrenceRule> recurrenceRule(const TaskItem& task) const;
    // The neighbours of an occurrence in its running series; none for a template, a task outside any
    // series or an occurrence of a stopped one.
    std::optional<SeriesStrip> seriesStrip(const TaskItem& task) const;
    // The latest slot written for the template, read from the database now; a failing read throws.
    std::optional<DayDate> latestRealSlot(const ID<TaskItem>& templateId) const;

    // Tags. Names are matched ignoring letter case after trimming spaces and tabs from the text only.
    const std::vector<Tag>& tags() const { return snapshot_->tags; }
    std::optional<Tag> tag(const ID<Tag>& id) const;
    // The task's tags in its own order; ids without a tag are skipped.
    std::vector<Tag> tagsFor(const TaskItem& task) const;
    std::optional<Tag> tagNamed(QStringView name) const;
    // The tag outline; a node's children are listed only when it is expanded.
    std::vector<TagRow> tagRows(const QSet<ID<Tag>>& expanded) const;
    TagCount countsForTag(const ID<Tag>& tagId) const;
    // Open tasks carrying the tag or one of its real or mirrored descendants, in snapshot order.
    std::vector<TaskItem> tasksTaggedWith(const ID<Tag>& tagId) const;

    // Trash. Rows stay visible until their retention has run out, whether or not the sweep has run yet.
    qint64 trashRetentionDays() const;
    std::vector<TaskItem> visibleTrashedTasks() const;
    std::vector<Project> visibleTrashedProjects() const;
    std::vector<TrashRow> trashRows() const;
    std::vector<TrashRow> trashRows(TrashBand band) const;
    // Visible trashed items per band (subtasks count one each), every band present.
    std::map<TrashBand, qint64> trashBandCounts() const;
    qint64 trashCount() const;

    // Plans and review.
    const std::vector<Plan>& plans() const { return snapshot_->plans; }
    std::optional<Plan> plan(const ID<Plan>& id) const;
    // The first active plan in plan order.
    std::optional<Plan> activePlan() const;
    // The plan page; its due group always uses a one-day window, whatever the store's window.
    std::vector<PlanLayout::Group> groupsInPlan(const ID<Plan>& planId) const;
    std::vector<TaskItem> tasksInPlan(const ID<Plan>& planId) const;
    std::vector<ReviewSection> reviewQueue(bool includeUpcoming,
                                           const std::optional<ID<Area>>& area = std::nullopt) const;
    ReviewRelativeDate reviewRelativeDate(const Project& project) const;
    std::optional<qint64> daysSinceReview(const Project& project) const;
    QuickFindCatalogue quickFindCatalogue(std::vector<QuickFindEntry> views,
                                          std::vector<QuickFindListEntry> lists) const;

    // Collections. Candidates are the live then the logged tasks, headers left out.
    const std::vector<TaskCollection>& collections() const { return snapshot_->collections; }
    std::optional<TaskCollection> collection(const ID<TaskCollection>& id) const;
    // The members in candidate order; none for an unknown collection, a refused document or no rules.
    std::vector<TaskItem> tasksInCollection(const ID<TaskCollection>& id) const;
    // The members the filters keep, by project and area; logged tasks group under their completed project.
    std::vector<GroupedDisplayRows> groupedTasksInCollection(const ID<TaskCollection>& id,
                                                             const ListFilters& filters) const;
    struct StatusGroupSections {
        StatusGroupID group;
        std::vector<GroupedDisplayRows> sections;
        bool operator==(const StatusGroupSections&) const = default;
    };
    // By status group: the active one by project and area, the others as one loose section each.
    std::vector<StatusGroupSections> statusGroupedTasksInCollection(const ID<TaskCollection>& id,
                                                                    const ListFilters& filters) const;
    // The same two groupings with rows that share the snapshot's tasks, for building pages.
    std::vector<GroupedSharedRows> groupedRowsInCollection(const ID<TaskCollection>& id,
                                                           const ListFilters& filters) const;
    struct StatusGroupSharedSections {
        StatusGroupID group;
        std::vector<GroupedSharedRows> sections;
        bool operator==(const StatusGroupSharedSections&) const = default;
    };
    std::vector<StatusGroupSharedSections> statusGroupedRowsInCollection(const ID<TaskCollection>& id,
                                                                         const ListFilters& filters) const;

    // The logbook.
    std::vector<LogbookGroup> logbook(LogbookDateFilter filter) const;
    QHash<ID<TaskItem>, std::vector<LogbookManifestEntry>> logbookManifests(LogbookDateFilter filter) const;
    // Every logged task and project with a completion time, per period.
    std::map<LogbookDateFilter, qint64> logbookCounts() const;
    // The project's logged tasks, headers left out, subtasks included.
    std::vector<TaskItem> loggedTasksInProject(const ID<Project>& projectId) const;

    // Capture. Open projects (Someday ones included) then normal areas; names need not be unique.
    std::vector<CaptureTarget> captureTargets() const override;
    // The tasks of the place where a capture lands, in that list's order.
    std::vector<TaskItem> captureContainer(const CaptureDestination& destination) const override;
    // The first open project or normal area whose name equals the text ignoring letter case, after
    // trimming spaces and tabs from the text only.
    std::optional<Project> projectNamed(QStringView name) const;
    std::optional<Area> areaNamed(QStringView name) const;

signals:
    void snapshotChanged();
    void indexesChanged();
    void snapshotVersionChanged();
    void tagTreeChanged();
    void tagCountsChanged();
    void todayChanged();
    void dueSoonDaysChanged();
    void observationFailureChanged();
    void observingChanged();

private:
    struct Delivered {
        std::shared_ptr<const WorkspaceSnapshot> snapshot;
        std::shared_ptr<const WorkspaceIndexes> indexes;
        // Worked out off the main thread against `base`, the snapshot delivered before: whether the snapshot
        // differs from it and the tag state that goes with it. Used only while `base` is still current.
        std::shared_ptr<const WorkspaceSnapshot> base{};
        bool changed = true;
        std::shared_ptr<const TagTree> tagTree{};
        QHash<ID<Tag>, TagCount> tagCounts{};
        // The list counts of the snapshot, worked out off the main thread for this day and window; used
        // only while the store still has them.
        std::optional<std::map<GtdList, OutstandingCount>> listCounts{};
        // The list members of the indexes, for the same day and window as the counts.
        std::shared_ptr<const ListMembers> listMembers{};
        DayDate countedToday{};
        qint64 countedDueSoonDays = 0;
        // Every project's progress, tallied off the main thread for this day.
        std::optional<QHash<ID<Project>, ProjectTaskTally>> projectTallies{};
        DayDate talliedToday{};
    };
    // The day and due-soon window the background counts the lists for; the main thread sets them.
    struct CountBasis;
    // The background side of the observation: the snapshot followed from commit to commit, and the tag
    // state of the last one.
    struct Follower;
    struct Mirror {};
    WorkspaceStore(Mirror, const WorkspaceStore& source, QObject* parent);

    // The first fetch waits for `after` when given.
    void beginObserving(std::shared_future<void> after = {});
    void deliver(Delivered delivered);
    void observationFailed(std::exception_ptr error);
    // `changed` tells whether the snapshot differs from the current one, when the caller already knows.
    void assign(Delivered delivered, std::optional<bool> changed = std::nullopt);
    // `counted` brings the list counts worked out in the background, if any.
    void assignSnapshot(std::shared_ptr<const WorkspaceSnapshot> snapshot,
                        std::optional<bool> changed = std::nullopt, const Delivered* known = nullptr,
                        const Delivered* counted = nullptr);
    // Rebuilds the tag tree only when tags or mirrors changed; recounts when those or the tasks changed.
    void refreshTagState(const WorkspaceSnapshot& old);
    // The same with the tag state the background worked out, when it was worked out against `old`.
    void refreshTagState(const WorkspaceSnapshot& old, const Delivered* known);
    void assignTagTree(std::shared_ptr<const TagTree> tree);
    void assignTagCounts(QHash<ID<Tag>, TagCount> counts);
    void assignToday(const DayDate& day);
    void setObservationFailure(const QString& failure);
    void runHook();
    void onDayChanged();
    // The snapshot of the indexes, owned by them: the rows of live tasks are handed out through it.
    std::shared_ptr<const WorkspaceSnapshot> liveSource() const {
        return {indexes_, indexes_->snapshot.get()};
    }
    static void runInBackground(std::function<void()> work);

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
    // Shared, so mirrors adopt the tree without copying it.
    std::shared_ptr<const TagTree> tagTree_;
    QHash<ID<Tag>, TagCount> tagCounts_;
    DayDate today_{};
    qint64 dueSoonDays_;
    // Shared with the background follower; none on a mirror.
    std::shared_ptr<CountBasis> countBasis_;
    std::function<void()> didChange_;

    BackgroundStep upgrades_;
    BackgroundStep materialiser_;
    std::shared_ptr<AheadSnapshot> ahead_;
    bool started_ = false;
    ObservationHandle observation_;
    QString observationFailure_;
    QTimer restartTimer_;
    std::chrono::milliseconds firstBackoff_{1000};
    std::chrono::milliseconds maxBackoff_{60000};
    std::chrono::milliseconds nextBackoff_{1000};

    mutable std::optional<std::pair<ListCountKey, std::map<GtdList, OutstandingCount>>> listCounts_;
    mutable std::optional<std::pair<ListCountKey, QHash<ID<Project>, ProjectTaskTally>>> projectTallies_;
    // Of `indexes_` always (dropped whenever they are replaced); their day and window are checked on use.
    mutable std::shared_ptr<const ListMembers> listMembers_;
    // The logged tasks by id, built once per snapshot; it holds the snapshot its entries point into.
    struct LoggedIndex {
        qint64 version = 0;
        std::shared_ptr<const WorkspaceSnapshot> source;
        QHash<ID<TaskItem>, const TaskItem*> byId;
    };
    mutable std::optional<LoggedIndex> loggedIndex_;
    const QHash<ID<TaskItem>, const TaskItem*>& loggedIndex() const;
};

} // namespace vorlenk
