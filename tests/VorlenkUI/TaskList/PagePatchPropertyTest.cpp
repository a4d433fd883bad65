// A page followed through random runs of real commits on a workspace file: after every commit, and after
// every change of its folds, selection or open task, the page's list model patched from the one before
// equals one built afresh from the same snapshot, and so do the lines patched into its list (sections,
// rows, headers with their counts); the list is told of the lines that changed only, and a line that
// stays keeps its identity.
#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Database/Rows/AreaRow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/ProjectPatch.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "VorlenkCore/Ranks/RankResolver.h"
#include "VorlenkCore/ReadModel/WorkspaceFixture.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/Tasks/PlacementCommands.h"
#include "VorlenkUI/ListModel/ListModelBuilder.h"
#include "VorlenkUI/ListModel/ListModelFixture.h"
#include "VorlenkUI/ListModel/ListModelPatch.h"
#include "VorlenkUI/TaskList/TaskListEntries.h"
#include "VorlenkUI/TaskList/TaskListEntryView.h"
#include "VorlenkUI/TaskList/TaskListLinesJob.h"
#include "VorlenkUI/TaskList/TaskListPatch.h"
#include "VorlenkUI/TaskList/TaskListRows.h"
#include "support/EventLoop.h"
#include "support/RandomMutations.h"
#include "support/WorkerHold.h"

#include <QThreadPool>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <type_traits>
#include <variant>

namespace vorlenk::test {
namespace {

const SyncMeta synced{SyncState::synced, {}, {}, {}, 0, {}};

// What a list's rows tell while this watches them, by line id: the lines changed, arrived and about to go,
// and resets; with the lines they held as it began.
struct ToldLines {
    explicit ToldLines(TaskListRows& rows) {
        for (size_t at = 0; at < rows.entries().size(); ++at)
            before.insert(rows.entries()[at].id, rows.entries().line(at));
        const auto ids = [&rows](QStringList& into) {
            return [&rows, &into](int first, int last) {
                for (int i = first; i <= last; ++i)
                    into << rows.entries()[size_t(i)].id;
            };
        };
        connections = {
            QObject::connect(&rows, &QAbstractItemModel::dataChanged,
                             [told = ids(changed)](const QModelIndex& first, const QModelIndex& last) {
                                 told(first.row(), last.row());
                             }),
            QObject::connect(
                &rows, &QAbstractItemModel::rowsInserted,
                [told = ids(arrived)](const QModelIndex&, int first, int last) { told(first, last); }),
            QObject::connect(
                &rows, &QAbstractItemModel::rowsAboutToBeRemoved,
                [told = ids(gone)](const QModelIndex&, int first, int last) { told(first, last); }),
            QObject::connect(&rows, &QAbstractItemModel::modelReset, [this] { ++resets; }),
        };
    }
    ToldLines(const ToldLines&) = delete;
    ToldLines& operator=(const ToldLines&) = delete;
    ~ToldLines() { stop(); }
    void stop() {
        for (const QMetaObject::Connection& connection : std::exchange(connections, {}))
            QObject::disconnect(connection);
    }

    QHash<QString, TaskListLines::Line> before;
    QStringList changed, arrived, gone;
    int resets = 0;
    QList<QMetaObject::Connection> connections;
};

// What every way of giving a list its next lines must leave, checked once `told` watched the list take
// them: the lines of a fresh build, in order; never a reset; no line taken out and put back; each line that
// stays told changed exactly when it reads otherwise, and a line that reads the same the very line the list
// held.
void expectTookTheLines(const TaskListRows& rows, const ToldLines& told,
                        const std::vector<TaskListEntry>& expected) {
    ASSERT_EQ(rows.entries().size(), expected.size());
    for (size_t line = 0; line < expected.size(); ++line) {
        EXPECT_TRUE(rows.entries()[line] == expected[line]) << "line " << expected[line].id.toStdString();
        const auto held = told.before.constFind(expected[line].id);
        if (held != told.before.cend() && **held == expected[line])
            EXPECT_EQ(rows.entries().line(line), *held) << expected[line].id.toStdString();
    }
    EXPECT_EQ(told.resets, 0);
    for (const QString& id : told.arrived)
        EXPECT_FALSE(told.gone.contains(id)) << id.toStdString() << " lost its identity";
    for (const TaskListEntry& line : rows.entries()) {
        const auto held = told.before.constFind(line.id);
        if (held == told.before.cend() || told.arrived.contains(line.id))
            continue;
        EXPECT_EQ(told.changed.contains(line.id), !(**held == line)) << line.id.toStdString();
    }
}

// One page as a window follows it: its model and the state and indexes it was built for, and its lines.
struct FollowedPage {
    std::optional<SidebarItem> page;
    std::shared_ptr<const ListModel> model{};
    ListModel::ViewState state{};
    std::shared_ptr<const WorkspaceIndexes> indexes{};
    std::unique_ptr<TaskListRows> rows = std::make_unique<TaskListRows>();
    std::optional<TaskListPatch::Basis> basis{};
};

// What the window shows of its tasks beside the pages' own state.
struct WindowState {
    QSet<ID<TaskItem>> selected;
    std::optional<ID<TaskItem>> openTask;
    std::optional<ID<TaskItem>> closingEditor;
    std::optional<ID<TaskItem>> closedEditor;
};

// Lists a fresh build of `items` in `rows`, and gives the basis a later patch or restatement of them starts
// from.
TaskListPatch::Basis listedAfresh(const std::vector<AgendaSectionItem>& items,
                                  const TaskListEntries::Context& context, TaskListRows& rows) {
    std::vector<qsizetype> counts;
    rows.apply(TaskListEntries::build(items, context, &counts));
    return TaskListPatch::Basis::of(items, std::move(counts), context);
}

// The lines a fresh build of `items` gives, and the ids of the lines `rows` told changed as it took them
// restated.
struct Restated {
    std::vector<TaskListEntry> built;
    QStringList changed;
};

// Restates `rows` from `basis` for `context`: the lines must equal a fresh build, and only lines whose
// content changed may be told changed.
Restated restatedAsBuilt(const std::vector<AgendaSectionItem>& items, const TaskListPatch::Basis& basis,
                         TaskListRows& rows, const TaskListEntries::Context& context) {
    Restated result{TaskListEntries::build(items, context), {}};
    std::optional<std::vector<TaskListRows::Change>> restated = TaskListPatch::restate(basis, rows, context);
    if (!restated) {
        ADD_FAILURE() << "the lines were built afresh";
        return result;
    }
    const QMetaObject::Connection told = QObject::connect(
        &rows, &QAbstractItemModel::dataChanged, [&](const QModelIndex& first, const QModelIndex& last) {
            for (int i = first.row(); i <= last.row(); ++i)
                result.changed << rows.entries()[size_t(i)].id;
        });
    QHash<QString, TaskListEntry> before;
    for (const TaskListEntry& line : rows.entries())
        before.insert(line.id, line);
    rows.replace(std::move(*restated));
    QObject::disconnect(told);
    if (rows.entries().size() != result.built.size()) {
        ADD_FAILURE() << rows.entries().size() << " lines restated, " << result.built.size() << " built";
        return result;
    }
    for (size_t at = 0; at < result.built.size(); ++at)
        EXPECT_TRUE(rows.entries()[at] == result.built[at]) << "line " << result.built[at].id.toStdString();
    for (const QString& id : result.changed)
        EXPECT_FALSE(before.value(id) == *rows.find(id))
            << id.toStdString() << " told changed without a change";
    return result;
}

class PagePatchPropertyTest : public ::testing::Test, protected WorkspaceFixture {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2024, 6, 1, 10));
    Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));

    static TaskItem ranked(const QString& id, int rank) { return sometimesRanked(id, rank, 9); }

    // The workspace as a window follows it: the writes with their undo steps, the store that follows each
    // commit, and a store read afresh to compare it with.
    struct LiveWorkspace {
        explicit LiveWorkspace(PagePatchPropertyTest& test)
            : handler(test.database, std::make_shared<NoSyncSignal>(), test.clock, &undo),
              store(test.database, test.calendar, test.clock),
              reference(test.database, test.calendar, test.clock) {}
        // Starts the store following the file; whether its first snapshot came.
        bool started() {
            store.start();
            return waitUntil([&] { return store.snapshotVersion() > 0; });
        }

        UndoManager undo;
        MutationHandler handler;
        WorkspaceStore store;
        WorkspaceStore reference;
    };

    // The workspace the worker cases move on, one seed's worth: its random choices, and a commit of the
    // next random change (new tasks named "<prefix>-<seed>-<n>"), which the store must have taken.
    struct MovingWorkspace {
        MovingWorkspace(LiveWorkspace& live, unsigned seed, const char* prefix,
                        std::vector<RandomMutations::Kind> kinds)
            : random(seed), live(live),
              edits(
                  random, live.handler, &live.undo, std::move(kinds),
                  {.anyTask = [this] { return anyTask(); },
                   .anyProject = [this] { return ID<Project>(QStringLiteral("project-%1").arg(pick(5))); },
                   .newTask =
                       [this, seed, prefix] {
                           TaskItem t = ranked(
                               QStringLiteral("%1-%2-%3").arg(QLatin1String(prefix)).arg(seed).arg(++created),
                               pick(60));
                           t.isAnytime = true;
                           return t;
                       },
                   .tags = {ID<Tag>("tag-0")}}) {}
        MovingWorkspace(const MovingWorkspace&) = delete;
        MovingWorkspace& operator=(const MovingWorkspace&) = delete;

        int pick(int count) { return int(random() % unsigned(count)); }
        ID<TaskItem> anyTask() {
            const WorkspaceSnapshot& now = live.store.snapshot();
            return now.tasks.empty() ? ID<TaskItem>("task-0")
                                     : now.tasks[size_t(pick(int(now.tasks.size())))].id;
        }
        // One task, or one time in three every task as well.
        QSet<ID<TaskItem>> selection() {
            QSet<ID<TaskItem>> selected{anyTask()};
            if (pick(3) == 0)
                for (const TaskItem& task : live.store.snapshot().tasks)
                    selected.insert(task.id);
            return selected;
        }
        // Three of `count` pages, each once.
        std::vector<size_t> threeOf(size_t count) {
            std::vector<size_t> chosen;
            while (chosen.size() < 3)
                if (const size_t at = size_t(pick(int(count))); std::ranges::count(chosen, at) == 0)
                    chosen.push_back(at);
            return chosen;
        }
        // Whether the store took the change, refused or not.
        bool commit(int step) {
            try {
                edits.apply(edits.next(), step);
            } catch (const std::exception&) {
                // A refused change leaves the workspace as it was.
            }
            live.reference.sweepTrashAndLoad();
            return waitUntil([&] { return live.store.snapshot() == live.reference.snapshot(); });
        }

        std::mt19937 random;
        LiveWorkspace& live;
        int created = 0;
        RandomMutations edits;
    };

    // Two areas, five projects (two in areas, one in Someday), a tag, and tasks in every list, many with
    // subtasks (some in lists of their own), headers in a project, logged and trashed ones.
    void seed() {
        database->writer().write([&](Connection& db) {
            writeAreas(db, 2);
            for (int p = 0; p < 5; ++p) {
                Project project = WorkspaceFixture::project("p");
                project.id = ID<Project>(QStringLiteral("project-%1").arg(p));
                project.name = project.id.rawValue;
                project.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(p * 3, 4, 10, QLatin1Char('0')));
                if (p >= 3)
                    project.areaId = ID<Area>(QStringLiteral("area-%1").arg(p - 3));
                project.isSomedayMaybe = p == 2;
                TableRows::insert(db, Synced<Project>{project, synced});
            }
            Tag tag;
            tag.id = ID<Tag>("tag-0");
            tag.name = QStringLiteral("Errands");
            tag.createdAt = tag.updatedAt = at(2024, 1, 1);
            TableRows::insert(db, Synced<Tag>{tag, synced});
            for (int i = 0; i < 48; ++i) {
                TaskItem t = ranked(QStringLiteral("task-%1").arg(i), (i * 17) % 53);
                if (i % 3 == 0)
                    t.projectId = ID<Project>(QStringLiteral("project-%1").arg(i % 5));
                else if (i % 5 == 1)
                    t.areaId = ID<Area>(QStringLiteral("area-%1").arg(i % 2));
                switch (i % 6) {
                case 0:
                    t.isInInbox = !t.projectId && !t.areaId;
                    t.isAnytime = !t.isInInbox;
                    break;
                case 1:
                    t.isInToday = true;
                    break;
                case 2:
                    t.isInSomedayMaybe = true;
                    break;
                case 3:
                    t.isWaitingFor = true;
                    break;
                default:
                    t.isAnytime = true;
                }
                if (i % 7 == 3)
                    t.tagIds = {tag.id};
                // Subtasks: most under the task before them, some in a list of their own.
                if (i % 4 == 2 && i > 1) {
                    t.parentId = ID<TaskItem>(QStringLiteral("task-%1").arg(i - 1));
                    t.isInToday = t.isInSomedayMaybe = t.isWaitingFor = t.isInInbox = false;
                    t.isAnytime = i % 8 == 2;
                }
                if (i % 11 == 10 && t.projectId) {
                    t.type = TaskType::header;
                    t.parentId.reset();
                }
                if (i % 13 == 5)
                    t.isLogged = t.isCompleted = true;
                if (i % 17 == 9) {
                    t.isTrashed = true;
                    t.rare.set(&TaskRareFields::trashedAt, at(2024, 5, 30));
                }
                if (i % 5 == 2)
                    t.dueDate = DayDate{2024, 6, 1 + i % 6};
                TableRows::insert(db, Synced<TaskItem>{t, synced});
            }
        });
    }
};

std::vector<std::optional<SidebarItem>> pages() {
    std::vector<std::optional<SidebarItem>> all{std::nullopt};
    for (const GtdList list : {GtdList::inbox, GtdList::today, GtdList::upcoming, GtdList::anytime,
                               GtdList::someday, GtdList::waitingFor, GtdList::delegated})
        all.push_back(SidebarItem::list(list));
    for (int p = 0; p < 5; ++p)
        all.push_back(SidebarItem::project(ID<Project>(QStringLiteral("project-%1").arg(p))));
    for (int a = 0; a < 2; ++a)
        all.push_back(SidebarItem::area(ID<Area>(QStringLiteral("area-%1").arg(a))));
    return all;
}

// For every row of the page that shares a task, in page order, whether it holds the task through the
// store's current indexes (and so keeps no earlier snapshot alive).
std::vector<bool> heldThroughStore(const ListModel& model, const WorkspaceStore& store) {
    std::vector<bool> held;
    for (const ListModel::Section& section : model.sections)
        for (const ListRow& row : section.rows)
            std::visit(
                [&](const auto& value) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, ListRow::ContextParent>)
                        held.push_back(store.isLiveRow(value.shared().row()));
                    else if constexpr (std::is_same_v<decltype(value.shared), SharedTask>)
                        held.push_back(store.isLiveRow(value.shared.row()));
                },
                row.value);
    return held;
}

std::string describe(const std::optional<SidebarItem>& page) {
    return page ? page->description().toStdString() : std::string("none");
}

TEST_F(PagePatchPropertyTest, APatchedPageEqualsAFreshBuildAfterEveryCommit) {
    seed();
    LiveWorkspace live(*this);
    ASSERT_TRUE(live.started());

    int followedModels = 0;
    int followedLines = 0;
    int linesInPlace = 0;
    int restatedLines = 0;
    int rankedEnds = 0;
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        const auto pick = [&](int count) { return int(random() % unsigned(count)); };
        std::vector<FollowedPage> followed;
        for (const std::optional<SidebarItem>& page : pages())
            followed.push_back(FollowedPage{page});
        WindowState window;
        QSet<ID<Project>> collapsedProjects;
        QSet<ID<TaskItem>> collapsedTasks;
        int created = 0;
        for (int step = 0; step < 45; ++step) {
            live.reference.sweepTrashAndLoad();
            const WorkspaceSnapshot& now = live.reference.snapshot();
            const auto anyTask = [&]() -> ID<TaskItem> {
                return now.tasks.empty() ? ID<TaskItem>("task-0")
                                         : now.tasks[size_t(pick(int(now.tasks.size())))].id;
            };
            const auto anyParent = [&]() -> ID<TaskItem> {
                for (int tries = 0; tries < 20; ++tries) {
                    const ID<TaskItem> id = anyTask();
                    const std::optional<TaskItem> found = live.reference.task(id);
                    if (found && !found->parentId && found->type != TaskType::header)
                        return id;
                }
                return anyTask();
            };
            const auto anyProject = [&] { return ID<Project>(QStringLiteral("project-%1").arg(pick(5))); };
            using Kind = RandomMutations::Kind;
            RandomMutations edits(
                random, live.handler, &live.undo,
                {Kind::create, Kind::create, Kind::complete, Kind::complete, Kind::rename, Kind::rename,
                 Kind::assignToProject, Kind::assignToArea, Kind::setTags, Kind::nest, Kind::detach,
                 Kind::setStatus, Kind::reorder, Kind::trash, Kind::undo, Kind::undo, Kind::redo,
                 Kind::setStart, Kind::flag,
                 // A project's own record changes: the pages are built afresh, and followed again after.
                 Kind::updateProject, Kind::deleteTasks, Kind::own, Kind::own, Kind::own},
                {.anyTask = anyTask,
                 .anyParent = anyParent,
                 .anyProject = anyProject,
                 .anyArea = [&] { return ID<Area>(QStringLiteral("area-%1").arg(pick(2))); },
                 .anyStart =
                     [&] {
                         return DayDate{2024, 6, 2 + pick(20)};
                     },
                 .newTask =
                     [&] {
                         TaskItem t = ranked(QStringLiteral("new-%1-%2").arg(seed).arg(++created), pick(60));
                         switch (pick(4)) {
                         case 0:
                             t.projectId = anyProject();
                             break;
                         case 1:
                             t.areaId = ID<Area>(QStringLiteral("area-%1").arg(pick(2)));
                             break;
                         case 2:
                             t.parentId = anyParent();
                             break;
                         default:
                             break;
                         }
                         t.isAnytime = pick(2) == 0;
                         t.isInToday = !t.isAnytime && pick(2) == 0;
                         t.isInInbox = !t.isAnytime && !t.isInToday;
                         return t;
                     },
                 .tags = {ID<Tag>("tag-0")},
                 .flags = {2, true},
                 .reorderAtStart = RandomMutations::Odds{2, false}});
            const int kind = edits.next();
            std::string what = std::to_string(kind);
            try {
                if (!edits.apply(kind, step)) {
                    // No commit: the window folds or unfolds, selects, opens or closes.
                    what += " window";
                    const ID<TaskItem> id = anyTask();
                    switch (pick(7)) {
                    case 0:
                        if (!collapsedTasks.remove(id))
                            collapsedTasks.insert(id);
                        break;
                    case 1: {
                        const ID<Project> project = anyProject();
                        if (!collapsedProjects.remove(project))
                            collapsedProjects.insert(project);
                        break;
                    }
                    case 2:
                        window.selected = {id};
                        break;
                    case 3:
                        window.selected.insert(id);
                        window.selected.insert(anyTask());
                        break;
                    case 4:
                        window.openTask = pick(2) ? std::optional(id) : std::nullopt;
                        break;
                    case 5:
                        window.closedEditor = pick(2) ? std::optional(id) : std::nullopt;
                        break;
                    default:
                        window.closingEditor = pick(2) ? std::optional(id) : std::nullopt;
                        break;
                    }
                }
            } catch (const std::exception& refused) {
                what += std::string(" refused: ") + refused.what();
            }
            live.reference.sweepTrashAndLoad();
            ASSERT_TRUE(waitUntil([&] { return live.store.snapshot() == live.reference.snapshot(); }))
                << "step " << step << " mutation " << what;

            for (FollowedPage& page : followed) {
                SCOPED_TRACE(testing::Message()
                             << "step " << step << " mutation " << what << " page " << describe(page.page));
                ListModel::ViewState state;
                state.collapsedTasks = collapsedTasks;
                state.collapsedProjects = collapsedProjects;
                const ListModel fresh = ListModel::make(page.page, state, live.store);
                // A task added at the end of a ranked list's page goes after the same task, whether all of
                // its rows are read or its top-level rows only from each section's end.
                if (page.page && page.page->get<GtdList>() && ListModelBuilder::isRanked(page.page, state)) {
                    std::vector<const TaskItem*> tasks;
                    for (const ListModel::Section& section : fresh.sections)
                        for (const ListRow& row : section.rows)
                            if (const TaskItem* task = row.taskItem())
                                tasks.push_back(task);
                    EXPECT_EQ(PlacementCommands::endOfRankedPage(fresh),
                              RankResolver::rootSlot(RankPosition<ID<TaskItem>>::end(), tasks,
                                                     QSet<ID<TaskItem>>{}));
                    ++rankedEnds;
                }
                std::shared_ptr<const ListModel> model;
                if (page.model) {
                    const std::optional<SnapshotChanges> changes =
                        SnapshotChanges::between(*page.indexes->snapshot, live.store.snapshot(),
                                                 ListModelPatch::changeLimitFor(*page.model));
                    std::optional<ListModel> patched;
                    if (changes)
                        patched = ListModelPatch::follow(*page.model, page.state, page.indexes, *changes,
                                                         page.page, state, live.store);
                    if (patched) {
                        ++followedModels;
                        EXPECT_EQ(render(*patched), render(fresh));
                        EXPECT_TRUE(*patched == fresh);
                        // The rows it kept hold their tasks as the rows it made do, not through the
                        // indexes of the snapshot before.
                        EXPECT_EQ(heldThroughStore(*patched, live.store),
                                  heldThroughStore(fresh, live.store));
                        model = std::make_shared<const ListModel>(std::move(*patched));
                    }
                }
                if (!model)
                    model = std::make_shared<const ListModel>(fresh);
                // The list shows the very items its lines were built from: only the window may have changed.
                const bool sameItems = page.model && page.basis &&
                                       page.indexes == live.store.sharedIndexes() && *model == *page.model;
                page.model = model;
                page.state = state;
                page.indexes = live.store.sharedIndexes();

                // The lines of the model, patched into the list from the lines it had.
                TaskListEntries::Context context{live.store, calendar, page.page};
                context.selected = window.selected;
                context.collapsedTasks = collapsedTasks;
                context.openTask = window.openTask;
                context.closingEditor = window.closingEditor;
                context.closedEditor = window.closedEditor;
                std::vector<AgendaSectionItem> items = AgendaSectionItem::plain(model);
                std::vector<qsizetype> freshCounts;
                const std::vector<TaskListEntry> expected =
                    TaskListEntries::build(AgendaSectionItem::plain(fresh.sections), context, &freshCounts);
                std::vector<qsizetype> counts;
                TaskListRows& rows = *page.rows;
                std::optional<std::vector<TaskListRows::Change>> restated;
                if (sameItems)
                    restated = TaskListPatch::restate(*page.basis, rows, context);
                std::optional<TaskListPatch::Followed> next;
                if (page.basis && !restated)
                    next = TaskListPatch::follow(*page.basis, rows.entries(), items, context, counts);
                // What the list was told: lines changed, arrived and gone by id, and never a reset.
                ToldLines told(rows);
                if (restated) {
                    ++restatedLines;
                    rows.replace(std::move(*restated));
                    counts = page.basis->lineCounts;
                } else if (next) {
                    ++followedLines;
                    if (next->inPlace) {
                        ++linesInPlace;
                        rows.replace(std::move(next->changes));
                    } else {
                        rows.patch(std::move(next->next));
                    }
                    EXPECT_EQ(counts, freshCounts);
                } else {
                    rows.apply(expected);
                    counts = freshCounts;
                }
                told.stop();
                page.basis = TaskListPatch::Basis::of(std::move(items), std::move(counts), context);

                expectTookTheLines(rows, told, expected);
                if (HasFailure()) {
                    ADD_FAILURE() << "failing seed " << seed << " at step " << step << " mutation " << what
                                  << " on " << describe(page.page);
                    return;
                }
            }
        }
    }
    // The pages were followed, not only built afresh.
    EXPECT_GT(followedModels, 0);
    EXPECT_GT(followedLines, 0);
    // Some commits left every line in its place, and some did not.
    EXPECT_GT(linesInPlace, 0);
    EXPECT_LT(linesInPlace, followedLines);
    EXPECT_GT(restatedLines, 0);
    EXPECT_GT(rankedEnds, 0);
}

// Every page's lines made on a worker, as a long page's are, while the workspace takes the next commit:
// each made from a mirror of the store as it stood, they equal a fresh build of that state, the rows take
// them as the next lines of the lines they held (each line that stays keeps its identity, none is put back,
// the list is never reset) and the items they were made from come back with them.
TEST_F(PagePatchPropertyTest, LinesMadeOnAWorkerEqualAFreshBuildWhileTheWorkspaceMovesOn) {
    seed();
    LiveWorkspace live(*this);
    ASSERT_TRUE(live.started());
    WorkerHold making;
    int made = 0;
    using Kind = RandomMutations::Kind;
    for (const unsigned seed : {1u, 2u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        MovingWorkspace moving(live, seed, "made",
                               {Kind::create, Kind::complete, Kind::rename, Kind::setTags, Kind::trash,
                                Kind::setStatus, Kind::reorder, Kind::assignToProject, Kind::undo});
        std::vector<FollowedPage> followed;
        for (const std::optional<SidebarItem>& page : pages())
            followed.push_back(FollowedPage{page});
        for (int step = 0; step < 25; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step);
            const QSet<ID<TaskItem>> selected = moving.selection();
            // A few pages' lines as they stand now, made on workers held until the next commit is in: the
            // store reads the commit on a worker of the same pool.
            const std::vector<size_t> chosen = moving.threeOf(followed.size());
            struct Made {
                std::vector<TaskListEntry> expected;
                std::vector<qsizetype> counts;
                std::vector<AgendaSectionItem> items;
                std::optional<TaskListLinesJob::Made> lines;
            };
            // Shared with the hand-over, which may come after a failed step has returned.
            const auto makes = std::make_shared<std::vector<Made>>(chosen.size());
            making.hold();
            for (size_t at = 0; at < chosen.size(); ++at) {
                const FollowedPage& page = followed[chosen[at]];
                const auto model =
                    std::make_shared<const ListModel>(ListModel::make(page.page, {}, live.store));
                TaskListEntries::Context context{live.store, calendar, page.page};
                context.selected = selected;
                context.openTask = moving.pick(4) == 0 ? std::optional(moving.anyTask()) : std::nullopt;
                Made& make = (*makes)[at];
                make.items = AgendaSectionItem::plain(model);
                make.expected = TaskListEntries::build(make.items, context, &make.counts);
                TaskListLinesJob::start(
                    TaskListLinesJob::take(live.store, calendar, make.items, context.inputs(),
                                           page.rows->entries()),
                    [makes, at](TaskListLinesJob::Made lines) { (*makes)[at].lines = std::move(lines); },
                    making.hook());
            }
            ASSERT_TRUE(moving.commit(step));
            making.release();
            ASSERT_TRUE(waitUntil([&] {
                return std::ranges::all_of(*makes, [](const Made& make) { return make.lines.has_value(); });
            }));
            for (size_t at = 0; at < chosen.size(); ++at) {
                SCOPED_TRACE(testing::Message() << "page " << describe(followed[chosen[at]].page));
                Made& make = (*makes)[at];
                TaskListRows& rows = *followed[chosen[at]].rows;
                EXPECT_EQ(make.lines->counts, make.counts);
                EXPECT_TRUE(make.lines->items == make.items);
                ToldLines told(rows);
                rows.patch(std::move(make.lines->next));
                told.stop();
                expectTookTheLines(rows, told, make.expected);
                ++made;
                if (HasFailure())
                    return;
            }
        }
    }
    EXPECT_GT(making.reached(), 0);
    EXPECT_GT(made, 0);
    QThreadPool::globalInstance()->waitForDone();
}

// Every page's lines followed on a worker, as a long page follows a change of many tasks, from a copy of
// the lines it held and a mirror of the store, while the workspace takes the next commit: they are the
// lines the main thread's follow makes of the same state (the same lines kept, named and made, in place
// where that keeps every line where it stood), and the rows that take them equal a fresh build, each line
// that stays keeping its identity.
TEST_F(PagePatchPropertyTest, LinesFollowedOnAWorkerAreTheLinesFollowedHereWhileTheWorkspaceMovesOn) {
    seed();
    LiveWorkspace live(*this);
    ASSERT_TRUE(live.started());
    WorkerHold making;
    int followedAway = 0;
    int inPlace = 0;
    using Kind = RandomMutations::Kind;
    for (const unsigned seed : {1u, 2u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        MovingWorkspace moving(live, seed, "away",
                               {Kind::create, Kind::complete, Kind::rename, Kind::setTags, Kind::trash,
                                Kind::setStatus, Kind::reorder, Kind::assignToProject, Kind::undo,
                                Kind::undo});
        std::vector<FollowedPage> followed;
        for (const std::optional<SidebarItem>& page : pages()) {
            FollowedPage& shown = followed.emplace_back(FollowedPage{page});
            const auto model = std::make_shared<const ListModel>(ListModel::make(page, {}, live.store));
            shown.basis =
                listedAfresh(AgendaSectionItem::plain(model), {live.store, calendar, page}, *shown.rows);
        }
        for (int step = 0; step < 25; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step);
            ASSERT_TRUE(moving.commit(2 * step));
            const QSet<ID<TaskItem>> selected = moving.selection();
            const std::optional<ID<TaskItem>> openTask =
                moving.pick(4) == 0 ? std::optional(moving.anyTask()) : std::nullopt;
            struct Follow {
                std::optional<TaskListPatch::Followed> here;
                std::vector<qsizetype> counts;
                std::vector<TaskListEntry> expected;
                std::vector<qsizetype> freshCounts;
                std::vector<AgendaSectionItem> items;
                std::optional<TaskListPatch::Basis> next;
                std::optional<TaskListLinesJob::Made> lines;
            };
            // Shared with the hand-over, which may come after a failed step has returned.
            const auto follows = std::make_shared<std::vector<Follow>>(followed.size());
            // A few pages followed on workers held until the next commit is in (the store reads the commit
            // on a worker of the same pool); the others take the lines followed here.
            const std::vector<size_t> chosen = moving.threeOf(followed.size());
            making.hold();
            for (size_t at = 0; at < followed.size(); ++at) {
                FollowedPage& page = followed[at];
                const auto model =
                    std::make_shared<const ListModel>(ListModel::make(page.page, {}, live.store));
                TaskListEntries::Context context{live.store, calendar, page.page};
                context.selected = selected;
                context.openTask = openTask;
                Follow& follow = (*follows)[at];
                follow.items = AgendaSectionItem::plain(model);
                follow.here = TaskListPatch::follow(*page.basis, page.rows->entries(), follow.items, context,
                                                    follow.counts);
                follow.expected = TaskListEntries::build(follow.items, context, &follow.freshCounts);
                follow.next = TaskListPatch::Basis::of(follow.items, follow.freshCounts, context);
                if (std::ranges::count(chosen, at) == 0)
                    continue;
                TaskListLinesJob::start(
                    TaskListLinesJob::take(live.store, calendar, follow.items, context.inputs(),
                                           page.rows->entries(), page.basis),
                    [follows, at](TaskListLinesJob::Made lines) { (*follows)[at].lines = std::move(lines); },
                    making.hook());
            }
            // The workspace moves on while the lines are followed.
            ASSERT_TRUE(moving.commit(2 * step + 1));
            making.release();
            ASSERT_TRUE(waitUntil([&] {
                return std::ranges::all_of(chosen,
                                           [&](size_t at) { return (*follows)[at].lines.has_value(); });
            }));
            for (size_t at = 0; at < followed.size(); ++at) {
                SCOPED_TRACE(testing::Message() << "page " << describe(followed[at].page));
                Follow& follow = (*follows)[at];
                if (!follow.lines) {
                    // Followed here, or built afresh where it cannot be.
                    TaskListLinesJob::Made here;
                    if (follow.here) {
                        here.inPlace = follow.here->inPlace;
                        here.changes = std::move(follow.here->changes);
                        here.next = std::move(follow.here->next);
                    } else {
                        here.next = TaskListRows::nextOf(followed[at].rows->entries(), follow.expected);
                    }
                    here.counts = follow.freshCounts;
                    here.items = follow.items;
                    follow.here.reset();
                    follow.lines = std::move(here);
                }
                TaskListLinesJob::Made& lines = *follow.lines;
                EXPECT_EQ(lines.counts, follow.freshCounts);
                EXPECT_TRUE(lines.items == follow.items);
                if (follow.here) {
                    ++followedAway;
                    EXPECT_EQ(lines.inPlace, follow.here->inPlace);
                    EXPECT_EQ(lines.counts, follow.counts);
                    const auto sameLine = [](const TaskListLines::Line& a, const TaskListLines::Line& b) {
                        return a ? b && *a == *b : !b;
                    };
                    ASSERT_EQ(lines.next.size(), follow.here->next.size());
                    for (size_t n = 0; n < lines.next.size(); ++n) {
                        const TaskListRows::Next& away = lines.next[n];
                        const TaskListRows::Next& here = follow.here->next[n];
                        EXPECT_EQ(away.current, here.current) << "line " << n;
                        EXPECT_EQ(away.count, here.count) << "line " << n;
                        EXPECT_EQ(away.differs, here.differs) << "line " << n;
                        EXPECT_TRUE(sameLine(away.fresh, here.fresh)) << "line " << n;
                    }
                    ASSERT_EQ(lines.changes.size(), follow.here->changes.size());
                    for (size_t n = 0; n < lines.changes.size(); ++n) {
                        const TaskListRows::Change& away = lines.changes[n];
                        const TaskListRows::Change& here = follow.here->changes[n];
                        EXPECT_EQ(away.at, here.at) << "change " << n;
                        EXPECT_EQ(away.markOnly, here.markOnly) << "change " << n;
                        EXPECT_EQ(away.selected, here.selected) << "change " << n;
                        EXPECT_EQ(away.differs, here.differs) << "change " << n;
                        EXPECT_TRUE(sameLine(away.fresh, here.fresh)) << "change " << n;
                    }
                }
                TaskListRows& rows = *followed[at].rows;
                ToldLines told(rows);
                if (lines.inPlace) {
                    ++inPlace;
                    rows.replace(std::move(lines.changes));
                } else {
                    rows.patch(std::move(lines.next));
                }
                told.stop();
                expectTookTheLines(rows, told, follow.expected);
                followed[at].basis = std::move(follow.next);
                if (HasFailure())
                    return;
            }
        }
    }
    // Most changes were followed, some with every line in its place.
    EXPECT_GT(followedAway, 0);
    EXPECT_GT(inPlace, 0);
    EXPECT_GT(making.reached(), 0);
    QThreadPool::globalInstance()->waitForDone();
}

// A commit that changes more rows than a short page would follow, but a small share of a long page's rows
// (completed tasks swept to the Logbook), is followed: the page's model and its lines patched from the ones
// before equal a fresh build.
TEST_F(PagePatchPropertyTest, ALongPageFollowsACommitToManyOfItsRows) {
    constexpr int tasks = 2400;
    database->writer().write([&](Connection& db) {
        for (int i = 0; i < tasks; ++i) {
            TaskItem t = ranked(QStringLiteral("task-%1").arg(i), i);
            t.isAnytime = true;
            if (i % 8 == 0) {
                t.isCompleted = true;
                t.completedAt = at(2024, 5, 30);
            }
            // Never synced: the commit then writes the task rows alone.
            TableRows::insert(db, Synced<TaskItem>{t, SyncMeta::fresh(at(2024, 5, 1))});
        }
    });
    UndoManager undo;
    MutationHandler handler(database, std::make_shared<NoSyncSignal>(), clock, &undo);
    WorkspaceStore store(database, calendar, clock);
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > 0; }));
    const std::optional<SidebarItem> page = SidebarItem::list(GtdList::anytime);
    const ListModel::ViewState state;
    const ListModel before = ListModel::make(page, state, store);
    const std::shared_ptr<const WorkspaceIndexes> indexes = store.sharedIndexes();
    TaskListEntries::Context context{store, calendar, page};
    std::vector<qsizetype> counts;
    TaskListRows rows;
    rows.apply(TaskListEntries::build(AgendaSectionItem::plain(before.sections), context, &counts));
    const TaskListPatch::Basis basis =
        TaskListPatch::Basis::of(AgendaSectionItem::plain(before.sections), std::move(counts), context);

    EntitySelection swept;
    for (int i = 0; i < tasks; i += 8)
        swept.tasks.push_back(ID<TaskItem>(QStringLiteral("task-%1").arg(i)));
    const qint64 version = store.snapshotVersion();
    handler.apply(Mutation::SweepToLogbook{swept});
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > version; }));

    const ListModel fresh = ListModel::make(page, state, store);
    ASSERT_FALSE(SnapshotChanges::between(*indexes->snapshot, store.snapshot(), ListModelPatch::changeLimit))
        << "a short page would build this change afresh";
    const std::optional<SnapshotChanges> changes = SnapshotChanges::between(
        *indexes->snapshot, store.snapshot(), ListModelPatch::changeLimitFor(before));
    ASSERT_TRUE(changes);
    const std::optional<ListModel> patched =
        ListModelPatch::follow(before, state, indexes, *changes, page, state, store);
    ASSERT_TRUE(patched) << "the page's model was built afresh";
    EXPECT_EQ(render(*patched), render(fresh));
    EXPECT_TRUE(*patched == fresh);

    const std::vector<AgendaSectionItem> items = AgendaSectionItem::plain(fresh.sections);
    std::vector<qsizetype> freshCounts;
    const std::vector<TaskListEntry> expected = TaskListEntries::build(items, context, &freshCounts);
    std::optional<TaskListPatch::Followed> next =
        TaskListPatch::follow(basis, rows.entries(), items, context, counts);
    ASSERT_TRUE(next) << "the lines were built afresh";
    if (next->inPlace)
        rows.replace(std::move(next->changes));
    else
        rows.patch(std::move(next->next));
    EXPECT_EQ(counts, freshCounts);
    ASSERT_EQ(rows.entries().size(), expected.size());
    for (size_t at = 0; at < expected.size(); ++at)
        EXPECT_TRUE(rows.entries()[at] == expected[at]) << "line " << expected[at].id.toStdString();
}

// More tasks than restate looks up one by one selected at once (Select All), then most of them taken
// from the selection while another task's editor opens, then all deselected: each time the lines restated
// from the ones before equal a fresh build, and only the lines that changed are told.
TEST_F(PagePatchPropertyTest, ALongSelectionRestatesALongPageAsAFreshBuild) {
    const int tasks = int(TaskListPatch::marksWalkedFrom) * 2;
    database->writer().write([&](Connection& db) {
        for (int i = 0; i < tasks; ++i) {
            TaskItem t = ranked(QStringLiteral("task-%1").arg(i), i);
            t.isAnytime = true;
            if (i % 7 == 1)
                t.parentId = ID<TaskItem>(QStringLiteral("task-%1").arg(i - 1));
            TableRows::insert(db, Synced<TaskItem>{t, SyncMeta::fresh(at(2024, 5, 1))});
        }
    });
    WorkspaceStore store(database, calendar, clock);
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > 0; }));
    const std::optional<SidebarItem> page = SidebarItem::list(GtdList::anytime);
    const ListModel model = ListModel::make(page, ListModel::ViewState{}, store);
    const std::vector<AgendaSectionItem> items = AgendaSectionItem::plain(model.sections);
    TaskListEntries::Context context{store, calendar, page};
    TaskListRows rows;
    TaskListPatch::Basis basis = listedAfresh(items, context, rows);

    QSet<ID<TaskItem>> all;
    for (int i = 0; i < tasks; ++i)
        all.insert(ID<TaskItem>(QStringLiteral("task-%1").arg(i)));
    QSet<ID<TaskItem>> few;
    for (int i = 0; i < tasks; i += 9)
        few.insert(ID<TaskItem>(QStringLiteral("task-%1").arg(i)));
    struct Step {
        const char* name;
        QSet<ID<TaskItem>> selected;
        std::optional<ID<TaskItem>> openTask;
    };
    const std::vector<Step> steps{
        {"select all", all, std::nullopt},
        {"most taken away, an editor opens", few, ID<TaskItem>("task-5")},
        {"none selected", {}, ID<TaskItem>("task-5")},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        context.selected = step.selected;
        context.openTask = step.openTask;
        restatedAsBuilt(items, basis, rows, context);
        basis.takeWindowState(context);
    }
}

// Every page, its logged rows shown, with a long selection made, most of it taken away, and all of it
// taken away: the lines restated from a walk of the page's lines equal a fresh build, headings and every
// kind of row included (the parents drawn over a tag's rows and the logged rows take no mark), and only
// the lines whose mark changed are told. The selection also holds tasks no page shows, as a selection
// made on another page does, and so is long enough to be read off the lines in one walk. Every other line
// is held by a view, as a list's delegates hold the lines on screen: each view keeps the value it had.
TEST_F(PagePatchPropertyTest, ALongSelectionRestatesEveryKindOfLineAsAFreshBuild) {
    seed();
    WorkspaceStore store(database, calendar, clock);
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > 0; }));
    QSet<ID<TaskItem>> all;
    QSet<ID<TaskItem>> some;
    for (int i = 0; i < 48; ++i) {
        all.insert(ID<TaskItem>(QStringLiteral("task-%1").arg(i)));
        if (i % 5 == 0)
            some.insert(ID<TaskItem>(QStringLiteral("task-%1").arg(i)));
    }
    for (int i = 0; i < int(TaskListPatch::marksWalkedFrom); ++i) {
        all.insert(ID<TaskItem>(QStringLiteral("elsewhere-%1").arg(i)));
        some.insert(ID<TaskItem>(QStringLiteral("elsewhere-%1").arg(i)));
    }
    std::vector<std::optional<SidebarItem>> shown = pages();
    shown.push_back(SidebarItem::tag(ID<Tag>("tag-0")));
    int marked = 0;
    for (const std::optional<SidebarItem>& page : shown) {
        SCOPED_TRACE(describe(page));
        ListModel::ViewState state;
        state.loggedTasksShown = true;
        const ListModel model = ListModel::make(page, state, store);
        const std::vector<AgendaSectionItem> items = AgendaSectionItem::plain(model.sections);
        TaskListEntries::Context context{store, calendar, page};
        TaskListRows rows;
        TaskListPatch::Basis basis = listedAfresh(items, context, rows);
        for (const auto& [name, selected] : std::vector<std::pair<const char*, QSet<ID<TaskItem>>>>{
                 {"all selected", all}, {"most taken away", some}, {"none selected", {}}}) {
            SCOPED_TRACE(name);
            context.selected = selected;
            std::vector<std::pair<TaskListEntryView, TaskListEntry>> held;
            for (int at = 0; at < rows.count(); at += 2) {
                const auto view =
                    rows.data(rows.index(at), TaskListRows::entryRole).value<TaskListEntryView>();
                held.emplace_back(view, view.entry());
            }
            const Restated restated = restatedAsBuilt(items, basis, rows, context);
            for (const auto& [view, was] : held)
                EXPECT_TRUE(view.entry() == was) << was.id.toStdString();
            QSet<QString> drawnSelected;
            for (const TaskListEntry& line : restated.built)
                if (line.selected)
                    drawnSelected.insert(line.id);
            EXPECT_EQ(rows.selectedIds(), drawnSelected);
            marked += int(restated.changed.size());
            basis.takeWindowState(context);
        }
    }
    // The pages had lines to mark.
    EXPECT_GT(marked, 0);
}

} // namespace
} // namespace vorlenk::test
