#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include "Platform/Concurrency/ReleaseInBackground.h"
#include "Platform/Concurrency/SerialExecutor.h"
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Perf.h"
#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Lists/ListTally.h"
#include "VorlenkCore/Lists/ProjectTallies.h"
#include "VorlenkCore/Mutations/Series/SeriesMaterialisation.h"
#include "VorlenkCore/Mutations/Upgrades/PostMigrationUpgrades.h"
#include "VorlenkCore/ReadModel/AheadSnapshot.h"
#include "VorlenkCore/ReadModel/ListMembers.h"
#include "VorlenkCore/ReadModel/SnapshotFollower.h"
#include "VorlenkCore/ReadModel/UnlistedTasks.h"
#include "VorlenkCore/Records/PrefetchingWalk.h"
#include "VorlenkCore/Records/Tags/TagCounts.h"
#include "VorlenkCore/Records/Tags/TagTally.h"

#include <QThreadPool>
#include <algorithm>
#include <future>
#include <limits>
#include <mutex>

namespace vorlenk {

namespace {

QString describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// The empty snapshot, shared without ownership: it lives for the whole process.
std::shared_ptr<const WorkspaceSnapshot> emptySnapshot() {
    return {&WorkspaceSnapshot::empty(), [](const WorkspaceSnapshot*) {}};
}

std::shared_ptr<const TagTree> emptyTagTree() {
    return {&TagTree::empty(), [](const TagTree*) {}};
}

// Rows removed for good; a failed sweep is logged and counts 0. Runs on any thread.
qint64 sweepTrash(AppDatabase& database, const QDateTime& now) {
    try {
        return Perf::interval(QLatin1StringView("trash.sweep"), [&] {
            return database.writer().write(
                [&](Connection& db) { return WorkspaceSnapshot::purgeExpiredTrash(now, db); });
        });
    } catch (const std::exception& e) {
        qCCritical(lcStore).noquote()
            << QStringLiteral("Trash sweep failed: %1").arg(QString::fromUtf8(e.what()));
        return 0;
    }
}

} // namespace

struct WorkspaceStore::CountBasis {
    std::mutex mutex;
    DayDate today;
    qint64 dueSoonDays = 0;

    std::pair<DayDate, qint64> get() {
        const std::lock_guard lock(mutex);
        return {today, dueSoonDays};
    }
    void set(const DayDate& day, qint64 days) {
        const std::lock_guard lock(mutex);
        today = day;
        dueSoonDays = days;
    }
};

WorkspaceStore::WorkspaceStore(std::shared_ptr<AppDatabase> database, Calendar calendar,
                               std::shared_ptr<const Clock> clock, DayChangeNotifier* dayChanges,
                               QObject* parent)
    : QObject(parent), database_(std::move(database)), calendar_(std::move(calendar)),
      clock_(std::move(clock)), dayChanges_(dayChanges), snapshot_(emptySnapshot()),
      indexes_(WorkspaceIndexes::empty()), tagTree_(emptyTagTree()),
      today_(DayDate::fromInstant(clock_->now(), calendar_)),
      dueSoonDays_(ListMembership::defaultDueSoonDays), countBasis_(std::make_shared<CountBasis>()) {
    countBasis_->set(today_, dueSoonDays_);
    // Every start brings older stored data up to date before the first snapshot is read; the upgrades
    // log their own failures and never keep the workspace from opening.
    upgrades_ = [database = database_](const QDateTime& now, const Calendar& calendar) {
        PostMigrationUpgrades::run(*database, now, calendar);
    };
    // Then the repeating series write the occurrences that have come due since the last start or day
    // change, so the first snapshot already lists them.
    materialiser_ = [database = database_](const QDateTime& now, const Calendar& calendar) {
        SeriesMaterialisation::materialiseSeries(*database, now, calendar);
    };
    restartTimer_.setSingleShot(true);
    connect(&restartTimer_, &QTimer::timeout, this, [this] {
        if (started_ && !observation_.isActive())
            beginObserving();
    });
}

WorkspaceStore::WorkspaceStore(Mirror, const WorkspaceStore& source, QObject* parent)
    : QObject(parent), database_(source.database_), calendar_(source.calendar_), clock_(source.clock_),
      isMirror_(true), snapshot_(emptySnapshot()), indexes_(WorkspaceIndexes::empty()),
      tagTree_(emptyTagTree()), today_(source.today_), dueSoonDays_(ListMembership::defaultDueSoonDays) {
    adopt(source);
}

std::unique_ptr<WorkspaceStore> WorkspaceStore::mirroring(const WorkspaceStore& source, QObject* parent) {
    return std::unique_ptr<WorkspaceStore>(new WorkspaceStore(Mirror{}, source, parent));
}

WorkspaceStore::~WorkspaceStore() = default;

void WorkspaceStore::start() {
    if (isMirror_ || started_)
        return;
    started_ = true;
    if (dayChanges_)
        dayChangeConnection_ =
            connect(dayChanges_, &DayChangeNotifier::dayChanged, this, &WorkspaceStore::onDayChanged);

    // The first read waits for the sweep and the upkeep, whose commits it must show, but it is set up now:
    // the window is made on this thread meanwhile, and a read set up only once the thread is free again
    // would begin after the window instead of beside it.
    auto done = std::make_shared<std::promise<void>>();
    std::shared_future<void> ready = done->get_future().share();
    const QDateTime startDate = clock_->now();
    runInBackground([done, startDate, database = database_, calendar = calendar_, upgrades = upgrades_,
                     materialiser = materialiser_] {
        struct Done {
            std::promise<void>& promise;
            ~Done() { promise.set_value(); }
        } signal{*done};
        sweepTrash(*database, startDate);
        if (upgrades)
            upgrades(startDate, calendar);
        if (materialiser)
            materialiser(startDate, calendar);
        // The upkeep reads across the task table on the writer's connection, whose page cache would
        // otherwise keep what it read for as long as the program runs.
        database->writer().writeWithoutTransaction(
            [](Connection& db) { db.execute(QStringLiteral("PRAGMA shrink_memory")); });
    });
    beginObserving(std::move(ready));
}

void WorkspaceStore::stop() {
    if (!started_)
        return;
    started_ = false;
    restartTimer_.stop();
    QObject::disconnect(dayChangeConnection_);
    if (observation_.isActive()) {
        observation_.cancel();
        emit observingChanged();
    }
}

void WorkspaceStore::handBack() {
    if (database_)
        database_->pool()->handBack();
}

void WorkspaceStore::setRestartBackoff(std::chrono::milliseconds first, std::chrono::milliseconds max) {
    firstBackoff_ = first;
    maxBackoff_ = std::max(first, max);
    nextBackoff_ = first;
}

struct WorkspaceStore::Follower {
    // Its first read, and any later full one, is split across connections of the pool.
    Follower(std::shared_ptr<CountBasis> basis, std::weak_ptr<DatabasePool> pool,
             std::shared_ptr<AheadSnapshot> read)
        : snapshots(std::move(pool)), countBasis(std::move(basis)), ahead(std::move(read)) {}

    SnapshotFollower snapshots;
    std::shared_ptr<CountBasis> countBasis;
    // The first read, made ahead; let go of at the first step.
    std::shared_ptr<AheadSnapshot> ahead;
    std::shared_ptr<const WorkspaceSnapshot> last;
    std::shared_ptr<const WorkspaceIndexes> lastIndexes;
    // Of the live tasks of `last` with the parents of `lastIndexes`.
    std::optional<ListTally> listTally;
    std::optional<ListMembers> listMembers;
    // Of the live and logged tasks of `last`.
    std::optional<ProjectTallies> projectTallies;
    // The indexes the members were made for, which keep the rows they point to alive: a full read equal to
    // the last one is not delivered, and its indexes replace `lastIndexes` without the members moving on.
    std::shared_ptr<const WorkspaceIndexes> membersIndexes;
    std::shared_ptr<const TagTree> tagTree = emptyTagTree();
    // Of the live tasks of `last`.
    TagTally tagTally;
    QHash<ID<Tag>, TagCount> tagCounts;
    // The snapshot read ahead whose tag and project tallies were made while its indexes were built; they
    // stand for the first step only if that step delivers this very snapshot.
    std::shared_ptr<const WorkspaceSnapshot> talliedAhead;

    Delivered next(Connection& db, const DatabaseChanges* changes) {
        SnapshotFollower::Step step = ahead ? first(db, changes) : snapshots.next(db, changes);
        // A full read tells nothing of what changed: it is compared here, off the main thread.
        if (step.full && last && *last == *step.snapshot)
            step.changed = false;
        Delivered delivered{step.snapshot, step.indexes, last, step.changed};
        const bool tallied = step.full && talliedAhead && talliedAhead == step.snapshot;
        talliedAhead.reset();
        if (step.changed && tallied) {
            Perf::interval(QLatin1StringView("snapshot.count.lists"), [&] { countLists(step); });
        } else if (step.changed) {
            // The tag state is worked out here too, so the main thread only assigns it.
            const WorkspaceSnapshot& now = *step.snapshot;
            if (!last || last->tags != now.tags || last->tagMirrors != now.tagMirrors)
                tagTree = std::make_shared<const TagTree>(TagTree::build(now.tags, now.tagMirrors));
            // Followed from the previous snapshot through the live rows that changed, else tallied afresh.
            const auto countTags = [&] {
                if (step.full) {
                    tagTally = TagTally(now.tasks);
                } else {
                    for (const TaskItem* task : step.liveLeft)
                        tagTally.remove(*task);
                    for (const TaskItem* task : step.liveArrived)
                        tagTally.add(*task);
                }
                tagCounts = tagTally.counts(*tagTree);
            };
            if (step.full) {
                // Tallied afresh, the tags, the lists and the projects need nothing of each other, and on a
                // large workspace each takes tens of milliseconds: each takes a thread.
                Perf::interval(QLatin1StringView("snapshot.count"), [&] {
                    auto tags = std::async(std::launch::async, [&] {
                        Perf::interval(QLatin1StringView("snapshot.count.tags"), countTags);
                    });
                    auto projects = std::async(std::launch::async, [&] {
                        Perf::interval(QLatin1StringView("snapshot.count.projects"),
                                       [&] { tallyProjects(step); });
                    });
                    Perf::interval(QLatin1StringView("snapshot.count.lists"), [&] { countLists(step); });
                    tags.get();
                    projects.get();
                });
            } else {
                countTags();
                countLists(step);
                tallyProjects(step);
            }
        }
        if (step.changed) {
            delivered.listCounts = listTally->counts();
            delivered.countedToday = listTally->today();
            delivered.countedDueSoonDays = listTally->dueSoonDays();
            delivered.listMembers = std::make_shared<const ListMembers>(*listMembers);
            delivered.projectTallies = projectTallies->tallies();
            delivered.talliedToday = projectTallies->today();
        }
        delivered.tagTree = tagTree;
        delivered.tagCounts = tagCounts;
        last = std::move(step.snapshot);
        lastIndexes = std::move(step.indexes);
        return delivered;
    }

    SnapshotFollower::Step first(Connection& db, const DatabaseChanges* changes) {
        const std::shared_ptr<AheadSnapshot> aheadRead = std::exchange(ahead, nullptr);
        // What needs only the rows is tallied here while the read's indexes are built on its own thread:
        // the tags and the projects, each on a thread, as after any full read.
        if (std::shared_ptr<const WorkspaceSnapshot> rows = aheadRead->rows()) {
            Perf::interval(QLatin1StringView("snapshot.count.ahead"), [&] {
                const WorkspaceSnapshot& now = *rows;
                tagTree = std::make_shared<const TagTree>(TagTree::build(now.tags, now.tagMirrors));
                auto projects = std::async(std::launch::async, [&] {
                    Perf::interval(QLatin1StringView("snapshot.count.projects"),
                                   [&] { tallyProjectsAfresh(now); });
                });
                Perf::interval(QLatin1StringView("snapshot.count.tags"), [&] {
                    tagTally = TagTally(now.tasks);
                    tagCounts = tagTally.counts(*tagTree);
                });
                projects.get();
            });
            talliedAhead = std::move(rows);
        }
        std::optional<SnapshotFollower> read = aheadRead->take();
        if (!read)
            return snapshots.next(db, changes);
        // Read on connections of its own, for this read, which is the one watched for commits.
        db.noteReads(SnapshotFollower::tablesRead());
        return snapshots.adopt(std::move(*read));
    }

    // Followed through the live rows that changed and the live children of every row read again (their
    // parent may have changed), each taken back with its old parent and counted with its new one; else,
    // and whenever the day or window changed, counted afresh. The list members follow the same rows.
    void countLists(const SnapshotFollower::Step& step) {
        const auto [today, dueSoonDays] = countBasis->get();
        const WorkspaceIndexes& now = *step.indexes;
        const bool follows = !step.full && listTally && listMembers && lastIndexes &&
                             membersIndexes == lastIndexes && listTally->today() == today &&
                             listTally->dueSoonDays() == dueSoonDays;
        if (!follows) {
            countAfresh(step, today, dueSoonDays);
            return;
        }
        const WorkspaceIndexes& before = *lastIndexes;
        QSet<const TaskItem*> leaving(step.liveLeft.begin(), step.liveLeft.end());
        QSet<const TaskItem*> arriving(step.liveArrived.begin(), step.liveArrived.end());
        for (const ID<TaskItem>& id : step.reread) {
            if (const auto* children = before.childrenByParent.find(id))
                leaving.unite(QSet<const TaskItem*>(children->begin(), children->end()));
            if (const auto* children = now.childrenByParent.find(id))
                arriving.unite(QSet<const TaskItem*>(children->begin(), children->end()));
        }
        if (!listMembers->follow(before, now, std::vector<const TaskItem*>(leaving.begin(), leaving.end()),
                                 std::vector<const TaskItem*>(arriving.begin(), arriving.end()))) {
            countAfresh(step, today, dueSoonDays);
            return;
        }
        membersIndexes = step.indexes;
        for (const TaskItem* task : leaving)
            listTally->remove(*task, before.parent(*task));
        for (const TaskItem* task : arriving)
            listTally->add(*task, now.parent(*task));
    }

    // Followed through the live rows that changed while the logged rows stayed as they were; else, and
    // whenever the day changed, tallied afresh.
    void tallyProjects(const SnapshotFollower::Step& step) {
        const DayDate today = countBasis->get().first;
        const WorkspaceSnapshot& now = *step.snapshot;
        const bool follows = !step.full && projectTallies && last && projectTallies->today() == today &&
                             last->loggedTasks == now.loggedTasks;
        if (!follows) {
            tallyProjectsAfresh(now);
            return;
        }
        for (const TaskItem* task : step.liveLeft)
            projectTallies->remove(*task, false);
        for (const TaskItem* task : step.liveArrived)
            projectTallies->add(*task, false);
    }

    void tallyProjectsAfresh(const WorkspaceSnapshot& now) {
        projectTallies.emplace(countBasis->get().first);
        walkPrefetching(now.tasks, [&](const TaskItem& task) { projectTallies->add(task, false); });
        walkPrefetching(now.loggedTasks, [&](const TaskItem& task) { projectTallies->add(task, true); });
    }

    void countAfresh(const SnapshotFollower::Step& step, const DayDate& today, qint64 dueSoonDays) {
        // The members and the counts come from one walk that finds each task's lists once; after a full
        // read, which a start waits for, on several threads.
        listTally.emplace(today, dueSoonDays);
        listMembers.emplace(*step.indexes, today, dueSoonDays, *listTally,
                            step.full ? WorkspaceIndexes::parallelFromTasks
                                      : std::numeric_limits<std::size_t>::max());
        membersIndexes = step.indexes;
    }
};

void WorkspaceStore::beginObserving(std::shared_future<void> after) {
    const auto observation = ValueObservation<Delivered>::followingChanges(
        [follower =
             std::make_shared<Follower>(countBasis_, database_->pool(), std::exchange(ahead_, nullptr))](
            Connection& db, const DatabaseChanges* changes) { return follower->next(db, changes); });
    observation_ = observation.start(
        database_->pool(), this, [this](Delivered delivered) { deliver(std::move(delivered)); },
        [this](std::exception_ptr error) { observationFailed(error); }, std::move(after));
    emit observingChanged();
}

void WorkspaceStore::deliver(Delivered delivered) {
    if (isMirror_ || !started_)
        return;
    nextBackoff_ = firstBackoff_;
    setObservationFailure({});
    // Whether it differs was worked out in the background, against the snapshot still shown.
    const bool known = delivered.base && delivered.base == snapshot_;
    // The first value always lands, so a store over an empty workspace still counts one snapshot.
    if (snapshotVersion_ > 0 &&
        (delivered.snapshot == snapshot_ || (known ? !delivered.changed : *delivered.snapshot == *snapshot_)))
        return;
    const bool changed = snapshotVersion_ > 0 || *delivered.snapshot != *snapshot_;
    assign(std::move(delivered), changed);
}

void WorkspaceStore::observationFailed(std::exception_ptr error) {
    if (!started_)
        return;
    const QString message = describe(error);
    qCCritical(lcStore).noquote() << QStringLiteral("Workspace observation failed: %1").arg(message);
    setObservationFailure(message);
    observation_.cancel();
    emit observingChanged();
    restartTimer_.start(nextBackoff_);
    nextBackoff_ = std::min(nextBackoff_ * 2, maxBackoff_);
}

void WorkspaceStore::setObservationFailure(const QString& failure) {
    if (observationFailure_ == failure)
        return;
    observationFailure_ = failure;
    emit observationFailureChanged();
}

void WorkspaceStore::assign(Delivered delivered, std::optional<bool> changed) {
    releaseLastHoldInBackground(std::exchange(listMembers_, nullptr));
    releaseLastHoldInBackground(std::exchange(indexes_, std::move(delivered.indexes)));
    emit indexesChanged();
    // The follower's first value follows from nothing, which stands for the empty workspace a store shows
    // before its first snapshot: its tag state is as good then, and the main thread need not count again.
    const bool first = !delivered.base && snapshotVersion_ == 0;
    const bool known = delivered.tagTree && (delivered.base == snapshot_ || first);
    // The base is the snapshot about to be replaced: held here, it would be freed on this thread.
    delivered.base.reset();
    auto snapshot = std::move(delivered.snapshot);
    assignSnapshot(std::move(snapshot), changed, known ? &delivered : nullptr, &delivered);
}

void WorkspaceStore::assignSnapshot(std::shared_ptr<const WorkspaceSnapshot> snapshot,
                                    std::optional<bool> knownChanged, const Delivered* known,
                                    const Delivered* counted) {
    const bool changed = knownChanged ? *knownChanged : snapshot != snapshot_ && *snapshot != *snapshot_;
    std::shared_ptr<const WorkspaceSnapshot> old = std::exchange(snapshot_, std::move(snapshot));
    if (changed)
        emit snapshotChanged();
    if (!adopting_) {
        ++snapshotVersion_;
        // Counts made for another day or window are dropped; the lists are then counted here on demand.
        if (counted && counted->listCounts && counted->countedToday == today_ &&
            counted->countedDueSoonDays == dueSoonDays_) {
            std::map<GtdList, OutstandingCount> counts = *counted->listCounts;
            UnlistedTasks::takeBack(counts, *snapshot_, *indexes_, today_, dueSoonDays_, std::nullopt);
            listCounts_.emplace(ListCountKey{snapshotVersion_, today_, dueSoonDays_, std::nullopt},
                                std::move(counts));
            // Made for the indexes just assigned with the snapshot.
            listMembers_ = counted->listMembers;
        }
        if (counted && counted->projectTallies && counted->talliedToday == today_)
            projectTallies_.emplace(ListCountKey{snapshotVersion_, today_, 0, std::nullopt},
                                    *counted->projectTallies);
        emit snapshotVersionChanged();
        Perf::interval(QLatin1StringView("snapshot.didSet"), [&] { refreshTagState(*old, known); });
    }
    releaseLastHoldInBackground(std::move(old));
    if (!adopting_)
        runHook();
}

void WorkspaceStore::refreshTagState(const WorkspaceSnapshot& old, const Delivered* known) {
    if (!known) {
        refreshTagState(old);
        return;
    }
    assignTagTree(known->tagTree);
    assignTagCounts(known->tagCounts);
}

void WorkspaceStore::refreshTagState(const WorkspaceSnapshot& old) {
    const WorkspaceSnapshot& now = *snapshot_;
    if (&old == &now)
        return;
    const bool sameTags = old.tags == now.tags && old.tagMirrors == now.tagMirrors;
    if (sameTags && old.tasks == now.tasks)
        return;
    if (!sameTags)
        assignTagTree(std::make_shared<const TagTree>(TagTree::build(now.tags, now.tagMirrors)));
    assignTagCounts(TagCounts::counts(now.tasks, *tagTree_));
}

void WorkspaceStore::assignTagTree(std::shared_ptr<const TagTree> tree) {
    const bool changed = tree != tagTree_ && *tree != *tagTree_;
    releaseLastHoldInBackground(std::exchange(tagTree_, std::move(tree)));
    if (changed)
        emit tagTreeChanged();
}

void WorkspaceStore::assignTagCounts(QHash<ID<Tag>, TagCount> counts) {
    if (counts == tagCounts_)
        return;
    tagCounts_ = std::move(counts);
    emit tagCountsChanged();
}

void WorkspaceStore::assignToday(const DayDate& day) {
    if (today_ != day) {
        today_ = day;
        if (countBasis_)
            countBasis_->set(today_, dueSoonDays_);
        emit todayChanged();
    }
    if (!adopting_)
        runHook();
}

void WorkspaceStore::setDueSoonDays(qint64 days) {
    if (dueSoonDays_ != days) {
        dueSoonDays_ = days;
        if (countBasis_)
            countBasis_->set(today_, dueSoonDays_);
        emit dueSoonDaysChanged();
    }
    if (!adopting_)
        runHook();
}

void WorkspaceStore::runHook() {
    if (didChange_)
        didChange_();
}

void WorkspaceStore::refreshToday() {
    assignToday(DayDate::fromInstant(clock_->now(), calendar_));
}

void WorkspaceStore::onDayChanged() {
    refreshToday();
    if (materialiser_) {
        runInBackground([materialiser = materialiser_, now = clock_->now(), calendar = calendar_] {
            materialiser(now, calendar);
        });
    }
}

void WorkspaceStore::adopt(const WorkspaceStore& source) {
    if (&source == this || !isMirror_)
        return;
    adopting_ = true;
    if (snapshotVersion_ != source.snapshotVersion_) {
        indexes_ = source.indexes_;
        // The source's members, if any, are of these very indexes.
        listMembers_ = source.listMembers_;
        // Tallied for the source's version and day, which this store takes on below.
        if (source.projectTallies_ && source.projectTallies_->first.version == source.snapshotVersion_)
            projectTallies_ = source.projectTallies_;
        emit indexesChanged();
        assignSnapshot(source.snapshot_);
        snapshotVersion_ = source.snapshotVersion_;
        emit snapshotVersionChanged();
    }
    assignTagTree(source.tagTree_);
    assignTagCounts(source.tagCounts_);
    assignToday(source.today_);
    setDueSoonDays(source.dueSoonDays_);
    adopting_ = false;
}

qint64 WorkspaceStore::sweepExpiredTrash() {
    return sweepTrash(*database_, clock_->now());
}

void WorkspaceStore::sweepTrashAndLoad() {
    sweepExpiredTrash();
    auto snapshot = std::make_shared<const WorkspaceSnapshot>(
        database_->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); }));
    // A mirror still sweeps and reads, so a read failure is thrown alike, but never indexes what it drops.
    if (isMirror_)
        return;
    auto indexes = Perf::interval(QLatin1StringView("snapshot.index"),
                                  [&] { return std::make_shared<const WorkspaceIndexes>(snapshot); });
    assign({std::move(snapshot), std::move(indexes)});
}

QCoro::Task<> WorkspaceStore::reload() {
    const QPointer<WorkspaceStore> self(this);
    const bool indexes = !isMirror_;
    auto read = [database = database_, indexes] {
        Delivered loaded;
        loaded.snapshot = std::make_shared<const WorkspaceSnapshot>(
            database->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); }));
        if (indexes)
            loaded.indexes = Perf::interval(QLatin1StringView("snapshot.index"), [&] {
                return std::make_shared<const WorkspaceIndexes>(loaded.snapshot);
            });
        return loaded;
    };
    // Held by the awaiting frame, the reading thread lasts until the read has come back, even past the
    // store. The step is a named local: some compilers destroy a temporary with captures inside an
    // awaited expression twice.
    const std::shared_ptr<SerialExecutor> reads(
        SerialExecutor::onOwnThread(QStringLiteral("vorlenk.reload")));
    QCoro::Task<Delivered> reading = reads->run(std::move(read));
    Delivered loaded = co_await std::move(reading);
    if (!self || self->isMirror_)
        co_return;
    self->assign(std::move(loaded));
}

void WorkspaceStore::runInBackground(std::function<void()> work) {
    QThreadPool::globalInstance()->start(std::move(work));
}

} // namespace vorlenk

#include "moc_WorkspaceStore.cpp"
