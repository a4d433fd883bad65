// The notification plan's inputs followed through random runs of real commits on a workspace file: after
// every commit the inputs patched from those of the snapshot before (their due days among them) equal the
// ones read afresh from the snapshot the read model published, and so do the plan and the late reminders
// made of them.
#include "../ReadModel/FollowedCommitsFixture.h"
#include "VorlenkCore/Database/Rows/ReminderRow.h"
#include "VorlenkCore/Integration/Notifications/NotificationPlan.h"

namespace vorlenk::test {
namespace {

QDateTime local(int day, int hour) {
    return QDateTime(QDate(2024, 6, day), QTime(hour, 0), QTimeZone("Europe/Berlin"));
}

NotificationSettings enabled() {
    return NotificationSettings::make(true, 540);
}

class NotificationInputsPropertyTest : public FollowedCommitsFixture {
protected:
    NotificationInputsPropertyTest() : FollowedCommitsFixture(at(2024, 6, 1, 10)) {}

    // Two projects (one logged), and tasks due before, on and after today, some with reminders.
    void seed() {
        put(project("open"));
        Project logged = project("logged");
        logged.isLogged = true;
        put(logged);
        for (int i = 0; i < 40; ++i) {
            TaskItem t = seededTask(i);
            if (i % 3 != 0)
                t.dueDate = june(1 + i % 7).addingDays(-2);
            if (i % 5 == 1)
                t.projectId = ID<Project>(i % 2 ? "open" : "logged");
            t.isAnytime = true;
            put(t);
            if (i % 6 == 4) {
                Reminder reminder;
                reminder.id = ID<Reminder>(QStringLiteral("reminder-%1").arg(i));
                reminder.taskId = t.id;
                reminder.scheduledAt = local(2 + i % 3, 8).toUTC();
                reminder.createdAt = reminder.updatedAt = at(2024, 1, 1);
                put(reminder);
            }
        }
    }
};

TEST_F(NotificationInputsPropertyTest, PatchedInputsEqualInputsReadAfreshAfterEveryCommit) {
    seed();
    ASSERT_NO_FATAL_FAILURE(start());
    const QString environment = QStringLiteral("prod");

    int patched = 0;
    for (const unsigned seed : seeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        const auto pick = [&](int count) { return int(random() % unsigned(count)); };
        // The day the inputs are read for, with the moment of each plan on it.
        const QDateTime now = local(1 + pick(3), 7 + pick(4)).toUTC();
        const DayDate today = DayDate::fromInstant(now, berlin);
        std::shared_ptr<const WorkspaceSnapshot> before = store->sharedSnapshot();
        NotificationPlan::Inputs inputs = NotificationPlan::inputsFrom(*before, today);
        int created = 0;
        for (int step = 0; step < 40; ++step) {
            SCOPED_TRACE(step);
            const auto anyTask = [&] { return anyTaskOf(*before, pick); };
            using Kind = RandomMutations::Kind;
            RandomMutations edits(
                random, *handler, &undo,
                {Kind::create, Kind::complete, Kind::rename, Kind::assignToProject, Kind::setDue,
                 Kind::reorder, Kind::trash, Kind::undo, Kind::setStatus},
                {.anyTask = anyTask,
                 .anyProject = [&] { return ID<Project>(pick(2) ? "open" : "logged"); },
                 .reorderProject = [] { return ID<Project>("open"); },
                 .anyDay = [&] { return pick(3) == 0 ? std::optional<DayDate>{} : june(1 + pick(6)); },
                 .newTask =
                     [&] {
                         TaskItem t = newTask(seed, ++created);
                         if (pick(2) == 0)
                             t.dueDate = june(1 + pick(6));
                         t.isAnytime = true;
                         return t;
                     }});
            const std::shared_ptr<const WorkspaceSnapshot> after = commit(edits, step);
            inputs = NotificationPlan::inputsFollowing(std::move(inputs), before, after, today);
            const NotificationPlan::Inputs fresh = NotificationPlan::inputsFrom(*after, today);
            ASSERT_EQ(inputs.tasks, fresh.tasks);
            ASSERT_EQ(inputs.projects, fresh.projects);
            ASSERT_EQ(inputs.reminders, fresh.reminders);
            ASSERT_EQ(inputs.dueDays, fresh.dueDays);
            // And the plan of either equals one that walks the rows for its due days.
            NotificationPlan::Inputs walked = fresh;
            walked.dueDays.reset();
            const std::vector<PlannedNotification> plan =
                NotificationPlan::plan(inputs, enabled(), environment, now, berlin);
            EXPECT_EQ(plan, NotificationPlan::plan(fresh, enabled(), environment, now, berlin));
            EXPECT_EQ(plan, NotificationPlan::plan(walked, enabled(), environment, now, berlin));
            std::vector<ID<Reminder>> all;
            for (const Reminder& each : after->reminders)
                all.push_back(each.id);
            EXPECT_EQ(NotificationPlan::remindersNamed(inputs, all, environment),
                      NotificationPlan::remindersNamed(fresh, all, environment));
            // The patch kept the rows that stayed: the same rows, not copies.
            for (std::size_t i = 0; i < inputs.tasks.size(); ++i)
                ASSERT_EQ(inputs.tasks.row(i).get(), fresh.tasks.row(i).get());
            patched += after != before;
            before = after;
        }
    }
    // Most steps published a snapshot to follow.
    EXPECT_GT(patched, 60);
}

} // namespace
} // namespace vorlenk::test
