/*
 * Checks the reminder commands against a fixed time: the default time offered, then adding,
 * editing, removing and marking as sent. Expected times are in UTC, two hours behind Berlin in
 * summer. The tests compare the serial of the undo history before and after a call to tell whether
 * it recorded a step, and wait for the store to follow after an undo or redo. Several tests build
 * on the state left by their earlier calls, so the order of the calls matters.
 */
#include "VorlenkUI/Commands/Actions/Tasks/ReminderCommands.h"

#include "VorlenkCore/Settings/NotificationSettings.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// Now is 12:00 in Berlin on Saturday 1 June 2024. Adds d0 due today, d5 due on 5 June, header hd and
// reminder r1 on a at 1 June 18:00 UTC saying "Call".
class Reminders : public CommandsFixture {
public:
    void seed() override {
        // The base data comes first, because the reminder and the header refer to task a and
        // project p from it.
        CommandsFixture::seed();
        for (const TaskItem& t : {
                 with("d0",
                      [](TaskItem& t) {
                          t.isInInbox = true, t.dueDate = DayDate{2024, 6, 1};
                      }),
                 with("d5",
                      [](TaskItem& t) {
                          t.isInInbox = true, t.dueDate = DayDate{2024, 6, 5};
                      }),
                 with("dst",
                      [](TaskItem& t) {
                          // Berlin clocks jump from 02:00 to 03:00 on this day, so 02:30 does not
                          // exist and the day has 23 hours.
                          t.isInInbox = true, t.dueDate = DayDate{2025, 3, 30};
                      }),
                 with("hd", [](TaskItem& t) { t.type = TaskType::header, t.projectId = ID<Project>("p"); }),
             })
            put(t);
        Reminder reminder;
        reminder.id = ID<Reminder>("r1");
        reminder.taskId = ID<TaskItem>("a");
        reminder.scheduledAt = at(2024, 6, 1, 18);
        reminder.message = QStringLiteral("Call");
        reminder.createdAt = reminder.updatedAt = at(2024, 1, 1);
        put(reminder);
    }

    // Reads a fresh snapshot on each call, so it can be polled while waiting; none means the
    // reminder is not in the store.
    std::optional<Reminder> reminder(const ID<Reminder>& id) {
        for (const Reminder& r : store.snapshot().reminders)
            if (r.id == id)
                return r;
        return std::nullopt;
    }
};

TEST_F(Reminders, TheDefaultTimeIsTheDueAlertOnTheDueDayWhileAhead) {
    struct Case {
        const char* name;
        const char* task;
        qint64 minutes;
        QDateTime expected;
    };
    // Minutes give a wall-clock time in Berlin. For d0, 9 * 60 is 09:00, already past at 12:00, so
    // the result is 2 June 09:00, or 07:00 UTC. Midnight of 5 June is 22:00 UTC on 4 June. On the
    // day of the clock change 02:30 becomes 03:30, or 01:30 UTC. There 09:00 must give 07:00 UTC;
    // adding 540 elapsed minutes to midnight would give 08:00 UTC.
    const std::vector<Case> cases{
        {"due today, alert passed: tomorrow", "d0", 9 * 60, at(2024, 6, 2, 7)},
        {"due today, alert ahead: today", "d0", 14 * 60, at(2024, 6, 1, 12)},
        {"no due date: tomorrow", "a", 9 * 60, at(2024, 6, 2, 7)},
        {"midnight of the due day", "d5", 0, at(2024, 6, 4, 22)},
        {"inside the spring-forward gap: an hour later", "dst", 2 * 60 + 30, at(2025, 3, 30, 1, 30)},
        {"after the change, the same wall clock", "dst", 9 * 60, at(2025, 3, 30, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(actions.reminders().defaultReminderDate(stored(c.task), c.minutes), c.expected);
    }
}

TEST_F(Reminders, AddingIsOneStepAndRefusalsAddNothing) {
    // The alert time is 540 minutes, or 09:00. Adding without a time must use it on the due day of
    // d5, giving 07:00 UTC on 5 June.
    const NotificationSettings settings = NotificationSettings::make(false, 9 * 60);
    std::optional<ID<Reminder>> id;
    published([&] {
        id = actions.reminders().addReminder(ID<TaskItem>("d5"), std::nullopt, std::nullopt, settings);
    });
    // The id is dereferenced from here on, so the test stops if nothing was added.
    ASSERT_TRUE(id);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Add Reminder"));
    const Reminder added = *reminder(*id);
    EXPECT_EQ(added.scheduledAt, at(2024, 6, 5, 7));
    EXPECT_FALSE(added.message);
    EXPECT_FALSE(added.isSent);
    undo.undo();
    ASSERT_TRUE(waitUntil([&] { return !reminder(*id); }));
    // Redo must bring the reminder back under the same id, since the lookup uses the first one.
    undo.redo();
    ASSERT_TRUE(waitUntil([&] { return reminder(*id).has_value(); }));

    // Two refusals follow, neither of them a step: an unknown task is refused silently, a header
    // with an error. The unknown task has to come first, because its check needs the last error to
    // be still empty.
    const quint64 step = undo.undoStepSerial();
    EXPECT_FALSE(
        actions.reminders().addReminder(ID<TaskItem>("gone"), at(2024, 6, 3), std::nullopt, settings));
    EXPECT_TRUE(actions.lastError().isEmpty());
    EXPECT_FALSE(actions.reminders().addReminder(ID<TaskItem>("hd"), at(2024, 6, 3), std::nullopt, settings));
    EXPECT_FALSE(actions.lastError().isEmpty());
    EXPECT_EQ(undo.undoStepSerial(), step);
}

TEST_F(Reminders, EditingWritesOnlyARealChange) {
    struct Case {
        const char* name;
        QDateTime time;
        std::optional<QString> message;
        bool writes;
        std::optional<QString> stored;
    };
    // The cases run in order on the same reminder, each starting from what the one before left.
    // Messages are trimmed before comparison, so the first equals the stored "Call" and writes
    // nothing. The blank one is stored as no message, which makes the third case a repeat without
    // a write.
    const std::vector<Case> cases{
        {"same, with spaces around", at(2024, 6, 1, 18), QStringLiteral("  Call \n"), false,
         QStringLiteral("Call")},
        {"blank message clears it", at(2024, 6, 1, 18), QStringLiteral("   "), true, std::nullopt},
        {"no message again", at(2024, 6, 1, 18), std::nullopt, false, std::nullopt},
        {"new time", at(2024, 6, 1, 19), QStringLiteral(" Ring "), true, QStringLiteral("Ring")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so only this call's step counts.
        const quint64 step = undo.undoStepSerial();
        actions.reminders().updateReminder(ID<Reminder>("r1"), c.time, c.message);
        EXPECT_EQ(undo.undoStepSerial() != step, c.writes);
        if (c.writes) {
            EXPECT_EQ(undo.undoActionName(), QStringLiteral("Edit Reminder"));
        }
        ASSERT_TRUE(waitUntil([&] { return reminder(ID<Reminder>("r1"))->message == c.stored; }));
        EXPECT_EQ(reminder(ID<Reminder>("r1"))->scheduledAt, c.time);
    }
    // One undo takes back the last case alone: the time returns from 19:00 to 18:00 UTC.
    undo.undo();
    ASSERT_TRUE(waitUntil([&] { return reminder(ID<Reminder>("r1"))->scheduledAt == at(2024, 6, 1, 18); }));

    // A reminder removed meanwhile is not edited.
    actions.reminders().removeReminder(ID<Reminder>("r1"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Remove Reminder"));
    ASSERT_TRUE(waitUntil([&] { return !reminder(ID<Reminder>("r1")); }));
    const quint64 step = undo.undoStepSerial();
    actions.reminders().updateReminder(ID<Reminder>("r1"), at(2024, 6, 3), std::nullopt);
    EXPECT_EQ(undo.undoStepSerial(), step);
    // The refused edit left the removal on top of the history, so this undo restores the reminder.
    undo.undo();
    ASSERT_TRUE(waitUntil([&] { return reminder(ID<Reminder>("r1")).has_value(); }));
}

TEST_F(Reminders, ADeliveredReminderStaysOffTheUndoHistory) {
    const quint64 step = undo.undoStepSerial();
    // The name is kept along with the serial, to show that the top step is still the same one.
    const QString top = undo.undoActionName();
    published([&] { actions.reminders().markReminderSent(ID<Reminder>("r1")); });
    EXPECT_TRUE(reminder(ID<Reminder>("r1"))->isSent);
    EXPECT_EQ(undo.undoStepSerial(), step);
    EXPECT_EQ(undo.undoActionName(), top);
    // The undo manager must still be attached after the marking, or later edits would not be
    // recorded.
    EXPECT_EQ(handler.undoManager(), &undo);
    // Marked again: still no step, no error.
    actions.reminders().markReminderSent(ID<Reminder>("r1"));
    EXPECT_EQ(undo.undoStepSerial(), step);
}

} // namespace
} // namespace vorlenk::test
