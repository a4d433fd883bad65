// A page's task list followed through random runs of real commits, window changes (selection, open task,
// folds) and calendar agendas, refreshed once or again with nothing new: after each
// refresh its lines equal those of a list opened afresh on the same page in the same state. The same
// with every list made afresh made on a worker, now and then held there while the page changes, and with
// every change followed on a worker too.
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"
#include "support/RandomMutations.h"
#include "support/WorkerHold.h"

#include <QEventLoop>
#include <QThreadPool>
#include <QTimer>
#include <memory>
#include <random>

namespace vorlenk::test {
namespace {

class TaskListRefreshPropertyTest : public CommandsFixture {
public:
    void seed() override {
        CommandsFixture::seed();
        putArea("home", "Home");
        for (int i = 0; i < 30; ++i)
            put(with(QStringLiteral("r%1").arg(i).toUtf8().constData(), [i](TaskItem& t) {
                switch (i % 5) {
                case 0:
                    t.isInInbox = true;
                    break;
                case 1:
                    t.isInToday = true;
                    break;
                case 2:
                    t.isAnytime = true, t.projectId = ID<Project>("p");
                    break;
                case 3:
                    t.isAnytime = true, t.areaId = ID<Area>("home");
                    break;
                default:
                    t.isAnytime = true;
                }
                if (i % 7 == 4)
                    t.parentId = ID<TaskItem>(QStringLiteral("r%1").arg(i - 2));
                if (i % 4 == 1)
                    t.dueDate = DayDate{2024, 6, 1 + i % 9};
            }));
    }

    // Lets the list's first frame pass, after which it shows its page whole.
    static void turn() {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] { QTimer::singleShot(1, &loop, &QEventLoop::quit); });
        loop.exec();
    }

    // With `making`, every list made afresh is made on a worker, where `making` may hold it, and every
    // change of `followedFrom` tasks or more followed there.
    std::unique_ptr<TaskListViewModel> open(const ViewPage& page, WorkerHold* making = nullptr,
                                            qsizetype followedFrom = TaskListReader::followedOnWorkerFrom) {
        navigation.selections.insert(AppView::lists, *page.pin);
        auto list = std::make_unique<TaskListViewModel>(page, actions);
        if (making)
            list->reader().setMadeOnWorkerFrom(1, making->hook(), followedFrom);
        turn();
        if (making) {
            EXPECT_TRUE(waitUntil([&] { return !list->reader().isMaking(); }));
        }
        return list;
    }

    void followRandomRuns(WorkerHold* making, qsizetype followedFrom = TaskListReader::followedOnWorkerFrom);
};

TEST_F(TaskListRefreshPropertyTest, ARefreshedListEqualsAListOpenedAfreshAfterEveryChange) {
    followRandomRuns(nullptr);
}

// Lines made on a worker are the lines a list opened afresh shows, and lines made for a page that changed
// while they were made (a commit, the window's selection, editor or folds) are never the ones it ends with.
TEST_F(TaskListRefreshPropertyTest, AListWhoseLinesAreMadeOnAWorkerEqualsAListOpenedAfresh) {
    WorkerHold making;
    followRandomRuns(&making);
    EXPECT_GT(making.reached(), 20);
    making.release();
    QThreadPool::globalInstance()->waitForDone();
}

// Every commit followed on a worker, from the lines the list held, and a list made afresh there now and then
// held while the page changes: the list ends each step as a list opened afresh.
TEST_F(TaskListRefreshPropertyTest, AListThatFollowsEveryChangeOnAWorkerEqualsAListOpenedAfresh) {
    WorkerHold making;
    followRandomRuns(&making, 1);
    EXPECT_GT(making.reached(), 40);
    making.release();
    QThreadPool::globalInstance()->waitForDone();
}

void TaskListRefreshPropertyTest::followRandomRuns(WorkerHold* making, qsizetype followedFrom) {
    AgendaRow swim;
    swim.event.eventIdentifier = QStringLiteral("swim");
    swim.event.id = QStringLiteral("swim@2024-06-01T07:00:00Z");
    swim.event.title = QStringLiteral("Swim");
    swim.event.isAllDay = true;
    swim.day = DayDate{2024, 6, 1};
    swim.timing = AgendaRow::AllDay{};
    const DayRange window{DayDate{2024, 5, 31}, DayDate{2024, 6, 14}};

    int refreshes = 0;
    for (const GtdList gtd : {GtdList::inbox, GtdList::today, GtdList::anytime, GtdList::upcoming}) {
        const ViewPage page{AppView::lists, SidebarItem::list(gtd)};
        for (const unsigned seed : {1u, 2u}) {
            SCOPED_TRACE(testing::Message() << "page " << int(gtd) << " seed " << seed);
            std::mt19937 random(seed);
            const auto pick = [&](int count) { return int(random() % unsigned(count)); };
            const auto anyTask = [&]() -> ID<TaskItem> {
                const WorkspaceSnapshot& now = store.snapshot();
                return now.tasks.empty() ? ID<TaskItem>("a")
                                         : now.tasks[size_t(pick(int(now.tasks.size())))].id;
            };
            std::map<DayDate, std::vector<AgendaRow>> agenda;
            std::optional<DayRange> days;
            auto list = open(page, making, followedFrom);
            TaskRowLayout layout = TaskRowLayout::singleLine;
            int created = 0;
            for (int step = 0; step < 40; ++step) {
                // The list is made again for another layout, held on the worker while the page changes.
                const bool held = making && pick(3) == 0;
                if (held) {
                    making->hold();
                    layout = layout == TaskRowLayout::singleLine ? TaskRowLayout::twoLine
                                                                 : TaskRowLayout::singleLine;
                    list->setRowLayout(layout);
                }
                using Kind = RandomMutations::Kind;
                RandomMutations edits(
                    random, handler, &undo,
                    {Kind::complete, Kind::rename, Kind::assignToProject, Kind::create, Kind::reorder,
                     Kind::setStatus, Kind::own, Kind::own, Kind::own, Kind::own, Kind::own, Kind::own,
                     Kind::own, Kind::own},
                    {.anyTask = anyTask,
                     .anyProject = [] { return ID<Project>("p"); },
                     .newTask =
                         [&] {
                             return with(
                                 QStringLiteral("n%1-%2").arg(seed).arg(++created).toUtf8().constData(),
                                 [&](TaskItem& t) {
                                     t.isAnytime = pick(2) == 0;
                                     t.isInToday = !t.isAnytime;
                                 });
                         },
                     .completes = {2, true}});
                const int kind = edits.next();
                try {
                    switch (edits.apply(kind, step) ? -1 : kind) {
                    case -1:
                        // An edit through the handler.
                        break;
                    case 6:
                        navigation.selected = {anyTask()};
                        break;
                    case 7:
                        navigation.expanded = pick(2) ? std::optional(anyTask()) : std::nullopt;
                        break;
                    case 8: {
                        const ID<TaskItem> id = anyTask();
                        navigation.setTasksCollapsed({id}, !navigation.collapsedTaskIds().contains(id));
                        break;
                    }
                    case 9:
                        navigation.selected = {anyTask(), anyTask()};
                        break;
                    case 10:
                        // A calendar that loads, changes or goes: the page's events with it.
                        agenda = pick(2) ? std::map<DayDate, std::vector<AgendaRow>>{{swim.day, {swim}}}
                                         : std::map<DayDate, std::vector<AgendaRow>>{};
                        days = pick(3) ? std::optional(window) : std::nullopt;
                        list->setCalendarAgenda(agenda, days);
                        break;
                    default:
                        // Nothing new: the window refreshes the list again.
                        break;
                    }
                } catch (const std::exception&) {
                    // A refused change leaves the workspace as it was.
                }
                pump();
                list->refresh();
                if (pick(2) == 0)
                    list->refresh();
                if (making) {
                    making->release();
                    ASSERT_TRUE(waitUntil([&] { return !list->reader().isMaking(); }));
                }
                ++refreshes;

                auto fresh = open(page);
                fresh->setCalendarAgenda(agenda, days);
                fresh->setRowLayout(layout);
                ASSERT_EQ(list->rows().count(), fresh->rows().count()) << "step " << step << " kind " << kind;
                for (size_t at = 0; at < fresh->rows().entries().size(); ++at) {
                    const TaskListEntry& expected = fresh->rows().entries()[at];
                    EXPECT_EQ(list->rows().entries()[at].id, expected.id)
                        << "step " << step << " line " << at;
                    EXPECT_TRUE(list->rows().entries()[at] == expected)
                        << "step " << step << " kind " << kind << " line " << expected.id.toStdString();
                }
                EXPECT_EQ(list->rows().selectedIds(), fresh->rows().selectedIds()) << "step " << step;
                if (HasFailure())
                    return;
            }
        }
    }
    EXPECT_GT(refreshes, 0);
}

} // namespace
} // namespace vorlenk::test
