/*
 * Checks how the plan of notifications is worked out from tasks, projects, reminders, settings and
 * a given moment. Two sources feed it: one alert per coming day on which open tasks fall due, and
 * one entry per unsent reminder of an open task; they are put in order of time and cut to a limit.
 * The moment and the calendar are passed in, so the cases don't depend on the machine's clock or
 * time zone. Some tests build the inputs by hand, while others read them from a workspace file,
 * and one compares a plan made from selected rows with one made from the whole snapshot.
 */
#include "VorlenkCore/Integration/Notifications/NotificationPlan.h"

#include "../ReadModel/WorkspaceFixture.h"
#include "VorlenkCore/Database/Rows/ReminderRow.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"

#include <gtest/gtest.h>
#include <random>

using namespace vorlenk;
using vorlenk::test::WorkspaceFixture;

namespace {

const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));

QDateTime local(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone("Europe/Berlin"));
}

// The fixture's title is the id itself, which the expected titles and alert bodies below rely on.
TaskItem task(const char* id, std::optional<DayDate> due = std::nullopt) {
    TaskItem task = WorkspaceFixture::task(id);
    task.dueDate = due;
    return task;
}

// The time is stored in UTC whatever zone the case wrote it in. A missing message and an empty one
// stay different: nullopt gets a default text in the plan, an empty string is kept.
Reminder reminder(const char* id, const char* taskId, const QDateTime& at,
                  std::optional<QString> message = {}) {
    Reminder reminder;
    reminder.id = ID<Reminder>(id);
    reminder.taskId = ID<TaskItem>(taskId);
    reminder.scheduledAt = at.toUTC();
    reminder.message = std::move(message);
    reminder.createdAt = WorkspaceFixture::at(2024, 1, 1);
    reminder.updatedAt = reminder.createdAt;
    return reminder;
}

std::vector<QString> ids(const std::vector<PlannedNotification>& plan) {
    std::vector<QString> result;
    for (const PlannedNotification& entry : plan)
        result.push_back(entry.id);
    return result;
}

const DayDate march9{2025, 3, 9};
const DayDate march10{2025, 3, 10};
// Alerts on, at minute 540 of the day: 540 / 60 = 9, so 09:00 local time.
const NotificationSettings enabled = NotificationSettings::make(true, 540);

} // namespace

TEST(NotificationPlanTest, IdentifiersCarryTheEnvironment) {
    EXPECT_EQ(NotificationPlan::dueDayId(QStringLiteral("qa"), march9), QStringLiteral("qa:due:2025-03-09"));
    EXPECT_EQ(NotificationPlan::reminderNotificationId(QStringLiteral("prod"), ID<Reminder>("r1")),
              QStringLiteral("prod:reminder:r1"));

    // belongs asks just for the environment, so a due-day identifier belongs to prod though it
    // names no reminder.
    struct Case {
        const char* identifier;
        const char* environment;
        std::optional<QString> reminder;
        bool belongs;
    };
    // The environment has to match up to its colon: prodx begins with prod and is still foreign.
    const std::vector<Case> cases = {
        {"prod:reminder:r1", "prod", QStringLiteral("r1"), true},
        {"prod:reminder:r1", "qa", std::nullopt, false},
        {"prod:reminder:", "prod", QString(), true},
        {"prod:due:2025-03-09", "prod", std::nullopt, true},
        {"prodx:reminder:r1", "prod", std::nullopt, false},
        {"other", "prod", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        const auto id = NotificationPlan::reminderIdFromNotification(QString::fromUtf8(c.identifier),
                                                                     QString::fromUtf8(c.environment));
        EXPECT_EQ(id.has_value(), c.reminder.has_value());
        if (id && c.reminder) {
            EXPECT_EQ(id->rawValue, *c.reminder);
        }
        EXPECT_EQ(
            NotificationPlan::belongs(QString::fromUtf8(c.identifier), QString::fromUtf8(c.environment)),
            c.belongs);
    }
}

TEST(NotificationPlanTest, DueAlertBodiesNameThreeTitlesThenCountTheRest) {
    struct Case {
        QStringList titles;
        QString body;
    };
    // Up to three titles are listed in full; from the fourth on the rest is a number, so five
    // titles give three names and 2 more. Equal titles are neither merged nor left out.
    const std::vector<Case> cases = {
        {{"A"}, "A"},
        {{"A", "B", "C"}, "A, B, C"},
        {{"A", "B", "C", "D"}, "A, B, C and 1 more"},
        {{"A", "B", "C", "D", "E"}, "A, B, C and 2 more"},
        {{"A", "A", ""}, "A, A, "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NotificationPlan::titlesText(c.titles), c.body);
}

TEST(NotificationPlanTest, DueAlertsAreWallClockTimesOnTheirDay) {
    struct Case {
        const char* label;
        DayDate day;
        qint64 minutes;
        QDateTime expected;
    };
    // Minutes are read as a time on the clock, not as time elapsed since midnight: on 30 March 540
    // still means 09:00, although that day has lost an hour by then. The doubled 02:30 on 26
    // October is expected in UTC, because the local form would be ambiguous; the first one is
    // still summer time, two hours ahead, hence 00:30.
    const std::vector<Case> cases = {
        {"an ordinary day", march9, 540, local(2025, 3, 9, 9)},
        {"spring forward: 02:30 is skipped and becomes 03:30", {2025, 3, 30}, 150, local(2025, 3, 30, 3, 30)},
        {"spring forward: after the gap", {2025, 3, 30}, 540, local(2025, 3, 30, 9)},
        {"fall back: 02:30 happens twice, the first one counts",
         {2025, 10, 26},
         150,
         QDateTime(QDate(2025, 10, 26), QTime(0, 30), QTimeZone::utc())},
        {"fall back: after the change", {2025, 10, 26}, 540, local(2025, 10, 26, 9)},
        {"midnight", march9, 0, local(2025, 3, 9, 0)},
        {"last minute", march9, 1439, local(2025, 3, 9, 23, 59)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const NotificationSettings settings{true, c.minutes};
        EXPECT_EQ(NotificationPlan::alertTime(settings, c.day, berlin), c.expected);
    }
    // A day too far off for an alert time gives the distant past instead of an invalid value, so
    // it counts as gone by when compared with now.
    EXPECT_EQ(NotificationPlan::alertTime(enabled, {9'000'000, 1, 1}, berlin), distantPast());
}

TEST(NotificationPlanTest, PlansDueAlertsForComingDaysOnly) {
    struct Case {
        const char* label;
        QDateTime now;
        bool alertsOn;
        std::vector<QString> expected;
    };
    // An alert due at this very moment is already left out, so now must be strictly before it.
    // Reminders differ: one scheduled exactly for now is still planned.
    const std::vector<Case> cases = {
        {"before today's alert", local(2025, 3, 9, 8), true, {"prod:due:2025-03-09", "prod:due:2025-03-10"}},
        {"at today's alert time exactly", local(2025, 3, 9, 9), true, {"prod:due:2025-03-10"}},
        {"alerts switched off", local(2025, 3, 9, 8), false, {}},
    };
    NotificationPlan::Inputs inputs;
    inputs.tasks = {task("yesterday", DayDate{2025, 3, 8}), task("today", march9), task("tomorrow", march10),
                    task("undated")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto plan = NotificationPlan::plan(inputs, NotificationSettings::make(c.alertsOn, 540),
                                                 QStringLiteral("prod"), c.now.toUTC(), berlin);
        EXPECT_EQ(ids(plan), c.expected);
        for (const PlannedNotification& entry : plan) {
            EXPECT_EQ(entry.title, QStringLiteral("Due today"));
            EXPECT_EQ(entry.open, OpenRequest::list(GtdList::today));
        }
    }
}

TEST(NotificationPlanTest, PlansRemindersOnlyForOpenTasks) {
    const QDateTime now = local(2025, 3, 9, 8);
    const QDateTime later = local(2025, 3, 9, 10);
    struct Case {
        const char* label;
        std::function<void(TaskItem&, Project&)> change;
        bool planned;
    };
    // A project silences its tasks when logged or trashed; being completed isn't enough. A project
    // that can't be found doesn't hold the reminder back, but a missing task does: changing the
    // item's id leaves the reminder pointing at t, which the inputs no longer hold.
    const std::vector<Case> cases = {
        {"open task", [](TaskItem&, Project&) {}, true},
        {"completed", [](TaskItem& t, Project&) { t.isCompleted = true; }, false},
        {"logged", [](TaskItem& t, Project&) { t.isLogged = true; }, false},
        {"trashed", [](TaskItem& t, Project&) { t.isTrashed = true; }, false},
        {"template", [](TaskItem& t, Project&) { t.isTemplate = true; }, false},
        {"header", [](TaskItem& t, Project&) { t.type = TaskType::header; }, false},
        {"logged project", [](TaskItem&, Project& p) { p.isLogged = true; }, false},
        {"trashed project", [](TaskItem&, Project& p) { p.isTrashed = true; }, false},
        {"completed project", [](TaskItem&, Project& p) { p.isCompleted = true; }, true},
        {"project missing", [](TaskItem& t, Project&) { t.projectId = ID<Project>("elsewhere"); }, true},
        {"task missing", [](TaskItem& t, Project&) { t.id = ID<TaskItem>("other"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TaskItem item = task("t");
        item.projectId = ID<Project>("p");
        Project project = WorkspaceFixture::project("p");
        c.change(item, project);
        NotificationPlan::Inputs inputs{
            {item}, {project}, {reminder("r", "t", later, QStringLiteral("Call"))}};
        // Due alerts are off here and the reminder is expected all the same: the switch governs
        // the due alerts alone.
        const auto plan = NotificationPlan::plan(inputs, NotificationSettings::make(false, 540),
                                                 QStringLiteral("prod"), now.toUTC(), berlin);
        ASSERT_EQ(plan.size(), c.planned ? 1u : 0u);
        if (c.planned) {
            EXPECT_EQ(plan[0], (PlannedNotification{QStringLiteral("prod:reminder:r"), later.toUTC(),
                                                    QStringLiteral("t"), QStringLiteral("Call"),
                                                    OpenRequest::task(item.id)}));
        }
    }
}

TEST(NotificationPlanTest, ReminderTimesAndTexts) {
    const QDateTime now = local(2025, 3, 9, 8).toUTC();
    NotificationPlan::Inputs inputs;
    inputs.tasks = {task("t")};
    Reminder sent = reminder("sent", "t", now.addSecs(60));
    sent.isSent = true;
    // One second ago is dropped and now itself is kept; a sent reminder is dropped even though its
    // time is still ahead.
    inputs.reminders = {reminder("past", "t", now.addSecs(-1)), reminder("now", "t", now),
                        reminder("empty", "t", now.addSecs(60), QString()),
                        reminder("none", "t", now.addSecs(60)), sent};
    const auto plan = NotificationPlan::plan(inputs, NotificationSettings::make(false, 540),
                                             QStringLiteral("qa"), now, berlin);
    ASSERT_EQ(ids(plan), (std::vector<QString>{"qa:reminder:now", "qa:reminder:empty", "qa:reminder:none"}));
    EXPECT_EQ(plan[1].body, QString());
    EXPECT_EQ(plan[2].body, QStringLiteral("Reminder"));
}

TEST(NotificationPlanTest, KeepsTheSixtyEarliest) {
    const QDateTime now = local(2025, 3, 9, 8).toUTC();
    NotificationPlan::Inputs inputs;
    inputs.tasks = {task("t")};
    // Minutes 1 to 59 take 59 places, so with the two added below there are 61 reminders for 60
    // places.
    for (int i = 0; i < 59; ++i)
        inputs.reminders.push_back(reminder(qPrintable(QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0'))),
                                            "t", now.addSecs(60 * (i + 1))));
    // Two at the same latest time: the greater identifier is the one dropped.
    inputs.reminders.push_back(reminder("zz", "t", now.addSecs(3600 * 5)));
    // Added after zz yet expected to survive, which shows that ties are settled by identifier and
    // not by input order.
    inputs.reminders.push_back(reminder("aa", "t", now.addSecs(3600 * 5)));
    const auto plan = NotificationPlan::plan(inputs, NotificationSettings::make(false, 540),
                                             QStringLiteral("prod"), now, berlin);
    ASSERT_EQ(plan.size(), size_t(NotificationPlan::limit));
    EXPECT_EQ(plan.back().id, QStringLiteral("prod:reminder:aa"));
    EXPECT_TRUE(NotificationPlan::plan({}, enabled, QStringLiteral("prod"), now, berlin).empty());
}

TEST(NotificationPlanTest, PlansWhatAWorkspaceFileHolds) {
    WorkspaceFixture fixture;
    TaskItem due = task("due", march10);
    fixture.put(due);
    fixture.put(task("done", march10));
    TaskItem completed = task("closed", march10);
    completed.isCompleted = true;
    fixture.put(completed);
    fixture.put(reminder("r", "due", local(2025, 3, 9, 12), QStringLiteral("Soon")));
    const WorkspaceSnapshot snapshot =
        fixture.database->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); });
    // The due days are left unset in these inputs, so the plan finds them by going through the
    // tasks.
    const auto plan = NotificationPlan::plan({snapshot.tasks, snapshot.projects, snapshot.reminders}, enabled,
                                             QStringLiteral("prod"), local(2025, 3, 9, 10).toUTC(), berlin);
    // By time, not by kind: the reminder fires at noon on the 9th, ahead of the alert at 09:00 on
    // the 10th.
    ASSERT_EQ(ids(plan), (std::vector<QString>{"prod:reminder:r", "prod:due:2025-03-10"}));
    // Titles in the order the workspace lists its tasks.
    EXPECT_EQ(plan[1].body, QStringLiteral("done, due"));
    EXPECT_EQ(plan[1].fireAt, local(2025, 3, 10, 9));
}

// The scheduler plans from the rows a plan can name rather than copy every task: over a workspace file
// changed at random, step by step, that plan and the late reminders named from those rows equal the ones
// of the whole snapshot, at moments around the day's alert and across midnight.
TEST(NotificationPlanTest, PlansFromTheNamedRowsAsFromTheWholeWorkspace) {
    WorkspaceFixture fixture;
    std::mt19937 random(61);
    // Gives 0 to count - 1; count must be above zero, as it is the divisor.
    const auto pick = [&](int count) { return int(random() % unsigned(count)); };
    fixture.put(WorkspaceFixture::project("open"));
    Project closed = WorkspaceFixture::project("closed");
    closed.isLogged = true;
    fixture.put(closed);
    // Either side of the 09:00 alert, then either side of midnight, where today changes and with
    // it the rows that can matter.
    const std::vector<QDateTime> moments{local(2025, 3, 9, 8), local(2025, 3, 9, 9, 30),
                                         local(2025, 3, 9, 23, 59), local(2025, 3, 10, 0, 1)};
    std::vector<QByteArray> stored;
    for (int step = 0; step < 120; ++step) {
        SCOPED_TRACE(step);
        // There are 40 ids for 120 steps, so at least 80 steps write a task again with new values
        // instead of adding one; a row that used to matter may stop doing so.
        const QByteArray id = QByteArray("t") + QByteArray::number(pick(40));
        TaskItem item = task(id.constData());
        // About three in four tasks get a day, from 3 before to 5 after 9 March, that is the 6th
        // to the 14th, so the range covers past, present and future days.
        if (pick(4) != 0)
            item.dueDate = march9.addingDays(pick(9) - 3);
        item.isCompleted = pick(6) == 0;
        item.isTrashed = pick(10) == 0;
        item.type = pick(12) == 0 ? TaskType::header : TaskType::task;
        if (pick(3) == 0)
            item.projectId = ID<Project>(pick(2) == 0 ? "open" : "closed");
        item.title = QStringLiteral("Task %1 at step %2").arg(QString::fromLatin1(id)).arg(step);
        fixture.put(item);
        // Recorded before the reminder is drawn, so the list is never empty when pick divides by
        // its size; ids may repeat in it.
        stored.push_back(id);
        // Hours 0 to 29 after 06:00 on the 9th reach 11:00 on the 10th, so a reminder can fall
        // before or after each of the moments.
        if (pick(3) == 0) {
            // A reminder names a stored task.
            Reminder added = reminder(qPrintable(QStringLiteral("r%1").arg(pick(15))),
                                      stored[size_t(pick(int(stored.size())))].constData(),
                                      local(2025, 3, 9, 6).addSecs(3600 * pick(30)), QStringLiteral("Call"));
            added.isSent = pick(5) == 0;
            fixture.put(added);
        }
        const WorkspaceSnapshot snapshot =
            fixture.database->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); });
        const NotificationPlan::Inputs whole{snapshot.tasks, snapshot.projects, snapshot.reminders};
        std::vector<ID<Reminder>> all;
        for (const Reminder& each : snapshot.reminders)
            all.push_back(each.id);
        for (const QDateTime& moment : moments) {
            const QDateTime now = moment.toUTC();
            const NotificationPlan::Inputs named =
                NotificationPlan::inputsFrom(snapshot, DayDate::fromInstant(now, berlin));
            // The size is just an upper bound; that no needed row was dropped is shown by the
            // equal plans below.
            EXPECT_LE(named.tasks.size(), whole.tasks.size());
            EXPECT_EQ(NotificationPlan::plan(named, enabled, QStringLiteral("prod"), now, berlin),
                      NotificationPlan::plan(whole, enabled, QStringLiteral("prod"), now, berlin));
            EXPECT_EQ(NotificationPlan::remindersNamed(named, all, QStringLiteral("prod")),
                      NotificationPlan::remindersNamed(whole, all, QStringLiteral("prod")));
        }
    }
}

// A day's alert names its first titles and counts the rest, however many tasks fall due on it.
TEST(NotificationPlanTest, ADayOfManyDueTasksNamesTheFirstAndCountsTheRest) {
    NotificationPlan::Inputs inputs;
    std::vector<TaskItem> tasks;
    for (int i = 0; i < 250; ++i) {
        tasks.push_back(task(qPrintable(QStringLiteral("t%1").arg(i, 3, 10, QLatin1Char('0'))), march10));
        tasks.back().title = QStringLiteral("Task %1").arg(i);
    }
    inputs.tasks = std::move(tasks);
    const auto plan = NotificationPlan::plan(inputs, enabled, QStringLiteral("prod"),
                                             local(2025, 3, 9, 10).toUTC(), berlin);
    ASSERT_EQ(plan.size(), 1u);
    // 250 due tasks less the 3 named leave 247.
    EXPECT_EQ(plan[0].body, QStringLiteral("Task 0, Task 1, Task 2 and 247 more"));
    // A count equal to the number of titles handed over leaves nothing to add, so no "and more"
    // follows.
    EXPECT_EQ(NotificationPlan::titlesText({QStringLiteral("a"), QStringLiteral("b")}, 2),
              QStringLiteral("a, b"));
}
