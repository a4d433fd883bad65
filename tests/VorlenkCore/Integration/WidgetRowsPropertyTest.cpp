// The widget snapshot followed through random runs of real commits on a workspace file: after every commit
// the widget rows patched from those of the snapshot before equal the ones read afresh from the snapshot
// the read model published, and the widget snapshot built with them, the store's indexes and its list
// members equals one built afresh from that snapshot alone; its forecast strip and overdue count equal the
// forecast's own count over every task.
#include "../ReadModel/FollowedCommitsFixture.h"
#include "VorlenkCore/Integration/Widgets/WidgetRows.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshotBuilder.h"
#include "VorlenkCore/Lists/Forecast/ForecastModel.h"

namespace vorlenk::test {
namespace {

class WidgetRowsPropertyTest : public FollowedCommitsFixture {
protected:
    WidgetRowsPropertyTest() : FollowedCommitsFixture(at(2024, 6, 3, 10)) {}

    // A project and an area, parents with subtasks, and tasks in Today, the Inbox, Anytime and Upcoming,
    // due before, on and after today, some completed today and some on other days.
    void seed() {
        put(project("project"));
        Area area;
        area.id = ID<Area>("area");
        area.name = QStringLiteral("Area");
        area.createdAt = area.updatedAt = at(2024, 1, 1);
        put(area);
        for (int i = 0; i < 48; ++i) {
            TaskItem t = seededTask(i);
            t.setStatusFlags(GtdStatusFlags::only(allGtdStatuses[size_t(i % 6)]));
            if (i % 3 != 0)
                t.dueDate = june(1 + i % 7);
            if (i % 4 == 1)
                t.startDate = june(2 + i % 9);
            if (i % 5 == 1)
                t.projectId = ID<Project>("project");
            if (i % 7 == 2)
                t.areaId = ID<Area>("area");
            if (i % 8 == 5 && i > 8)
                t.parentId = ID<TaskItem>(QStringLiteral("task-%1").arg(i - 8));
            t.isFlagged = i % 4 == 3;
            if (i % 9 == 4) {
                t.isCompleted = true;
                t.completedAt = at(2024, 6, 2 + i % 2, 9);
            }
            put(t);
        }
    }
};

TEST_F(WidgetRowsPropertyTest, PatchedRowsAndSnapshotEqualThoseBuiltAfreshAfterEveryCommit) {
    seed();
    ASSERT_NO_FATAL_FAILURE(start());

    int patched = 0;
    for (const unsigned seed : seeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        const auto pick = [&](int count) { return int(random() % unsigned(count)); };
        const SnapshotContext context =
            SnapshotContext::at(QStringLiteral("prod"), store->dueSoonDays(), clock->now(), berlin);
        std::shared_ptr<const WorkspaceSnapshot> before = store->sharedSnapshot();
        // One run starts from the rows of the day before, which the first commit reads again.
        const SnapshotContext yesterday = SnapshotContext::at(QStringLiteral("prod"), store->dueSoonDays(),
                                                              clock->now().addDays(-1), berlin);
        WidgetRows rows = WidgetRows::of(*before, seed == 2 ? yesterday : context);
        int created = 0;
        for (int step = 0; step < 40; ++step) {
            SCOPED_TRACE(step);
            const auto anyTask = [&] { return anyTaskOf(*before, pick); };
            using Kind = RandomMutations::Kind;
            RandomMutations edits(
                random, *handler, &undo,
                {Kind::create, Kind::complete, Kind::complete, Kind::rename, Kind::assignToProject,
                 Kind::setStartOrDue, Kind::reorder, Kind::trash, Kind::undo,
                 // Next up weighs every flagged row due soon and only the first others by rank.
                 Kind::flag, Kind::setStatus},
                {.anyTask = anyTask,
                 .anyProject = [] { return ID<Project>("project"); },
                 .anyDay = [&] { return pick(3) == 0 ? std::optional<DayDate>{} : june(1 + pick(8)); },
                 .newTask =
                     [&] {
                         TaskItem t = newTask(seed, ++created);
                         if (pick(2) == 0)
                             t.dueDate = june(1 + pick(6));
                         t.isInToday = pick(2) == 0;
                         t.isAnytime = !t.isInToday;
                         return t;
                     }});
            const std::shared_ptr<const WorkspaceSnapshot> after = commit(edits, step);
            rows = WidgetRows::following(std::move(rows), before, after, context);
            const WidgetRows fresh = WidgetRows::of(*after, context);
            ASSERT_EQ(rows, fresh);
            // The patch kept the rows that stayed: the same rows, not copies.
            for (std::size_t i = 0; i < rows.dated.size(); ++i)
                ASSERT_EQ(rows.dated.row(i).get(), fresh.dated.row(i).get());
            for (std::size_t i = 0; i < rows.completedToday.size(); ++i)
                ASSERT_EQ(rows.completedToday.row(i).get(), fresh.completedToday.row(i).get());
            ASSERT_EQ(store->sharedIndexes()->snapshot, after);
            const WidgetSnapshot built =
                WidgetSnapshotBuilder::make(store->indexes(), context, store->listMembers().get(), &rows);
            ASSERT_EQ(built, WidgetSnapshotBuilder::make(after, context));
            // The strip and the overdue count, read off the counts of the rows, equal the forecast's own
            // count over every task of the snapshot.
            ForecastModel::Input forecast;
            forecast.tasks = after->tasks;
            forecast.projects = after->projects;
            forecast.projectAreas = ProjectAreas(after->projects);
            forecast.today = context.today;
            forecast.calendar = context.calendar;
            const QHash<DayDate, qint64> occupancy = ForecastModel::occupancy(
                forecast, {context.today, context.today.addingDays(WidgetSnapshot::forecastDays - 1)});
            ASSERT_EQ(built.forecast.size(), std::size_t(WidgetSnapshot::forecastDays));
            for (const WidgetDayCount& day : built.forecast)
                ASSERT_EQ(day.count, occupancy.value(day.day, 0)) << day.day.description().toStdString();
            ASSERT_EQ(built.overdueCount, ForecastModel::pastCount(forecast));
            patched += after != before;
            before = after;
        }
    }
    // Most steps published a snapshot to follow.
    EXPECT_GT(patched, 60);
}

} // namespace
} // namespace vorlenk::test
