#include "Platform/Text/ProgramLocale.h"
#include "VorlenkUI/Commands/Actions/Tasks/ReminderCommands.h"
#include "VorlenkUI/TaskEditor/EditorFixture.h"
#include "support/ModelContract.h"

namespace vorlenk::test {
namespace {

class ReminderSectionTest : public EditorFixture {
public:
    static Reminder reminder(const char* id, const char* task, const QDateTime& when,
                             std::optional<QString> message, bool sent = false) {
        Reminder r;
        r.id = ID<Reminder>(id);
        r.taskId = ID<TaskItem>(task);
        r.scheduledAt = when;
        r.message = std::move(message);
        r.isSent = sent;
        r.createdAt = r.updatedAt = at(2024, 1, 1);
        return r;
    }

    void seed() override {
        EditorFixture::seed();
        put(reminder("r2", "ed", at(2024, 6, 2, 9), QStringLiteral("second")));
        put(reminder("r1", "ed", at(2024, 6, 2, 9), std::nullopt, true));
        put(reminder("r0", "ed", at(2024, 6, 1, 18), QStringLiteral("first")));
        put(with("hd", [](TaskItem& t) { t.type = TaskType::header, t.projectId = ID<Project>("p"); }));
        put(with("due", [](TaskItem& t) { t.isInInbox = true, t.dueDate = DayDate{2024, 6, 5}; }));
        // Around the clock's now: an hour ago, now, in a moment, sent two hours ago, in an hour.
        const QDateTime now = clock->now();
        put(with("rm", [](TaskItem& t) { t.isInInbox = true; }));
        put(reminder("p1", "rm", now.addSecs(-3600), std::nullopt));
        put(reminder("p2", "rm", now, std::nullopt));
        put(reminder("p3", "rm", now.addMSecs(200), std::nullopt));
        put(reminder("p4", "rm", now.addSecs(-7200), std::nullopt, true));
        put(reminder("p5", "rm", now.addSecs(3600), std::nullopt));
    }

    static QStringList ids(const ReminderSection& section) {
        QStringList found;
        for (const Reminder& r : section.reminders())
            found << r.id.rawValue;
        return found;
    }
    static EditorField messageOf(const char* id) {
        return EditorField::of(EditorField::Kind::reminderMessage, QString::fromUtf8(id));
    }
};

TEST_F(ReminderSectionTest, RowsInTimeOrderTiesByIdentifier) {
    const auto editor = editorOf("ed");
    ReminderSection& section = editor->reminders();
    const auto contract = checkContract(&section);
    EXPECT_TRUE(section.isShown());
    EXPECT_EQ(ids(section), (QStringList{"r0", "r1", "r2"}));
    EXPECT_EQ(section.data(section.index(1), ReminderSection::StateLabelRole).toString(), "Sent");
    EXPECT_EQ(section.data(section.index(0), ReminderSection::StateLabelRole).toString(), "Pending");
    EXPECT_EQ(section.data(section.index(0), ReminderSection::IdentifierRole).toString(), "task-reminder-r0");
    EXPECT_EQ(section.data(section.index(1), ReminderSection::MessageRole).toString(), QString());
}

// A reminder whose moment has passed is no longer one to come, whether or not its delivery is on record
// (notifications off, the program not running then); one due this instant still is. One whose moment
// passes while the editor is open turns then.
TEST_F(ReminderSectionTest, AReminderWhoseMomentHasPassedIsNotPending) {
    const auto editor = editorOf("rm");
    ReminderSection& section = editor->reminders();
    const auto contract = checkContract(&section);
    const auto states = [&] {
        QStringList found;
        for (int row = 0; row < section.rowCount(); ++row) {
            const QModelIndex at = section.index(row);
            found << section.data(at, ReminderSection::IdRole).toString() + QLatin1Char(' ') +
                         section.data(at, ReminderSection::StateLabelRole).toString() +
                         (section.data(at, ReminderSection::PassedRole).toBool() ? " passed" : "");
        }
        return found;
    };
    EXPECT_EQ(states(),
              (QStringList{"p4 Sent", "p1 Passed passed", "p2 Pending", "p3 Pending", "p5 Pending"}));

    QStringList told;
    QObject::connect(&section, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
                         if (roles.contains(ReminderSection::PassedRole))
                             for (int row = first.row(); row <= last.row(); ++row)
                                 told << section.data(section.index(row), ReminderSection::IdRole).toString();
                     });
    clock->advance(60 * 1000);
    ASSERT_TRUE(waitUntil([&] { return told.contains("p2") && told.contains("p3"); }));
    EXPECT_EQ(states(), (QStringList{"p4 Sent", "p1 Passed passed", "p2 Passed passed", "p3 Passed passed",
                                     "p5 Pending"}));
}

TEST_F(ReminderSectionTest, HeadingsAndTemplatesShowNoSection) {
    EXPECT_FALSE(editorOf("hd")->reminders().isShown());
    // A series template is not among the store's tasks; the section is made from its value.
    TaskItem seriesTemplate = stored("a");
    seriesTemplate.isTemplate = true;
    EXPECT_FALSE(ReminderSection(actions, actions.reminders(), nullptr, seriesTemplate, [] {
                     return std::nullopt;
                 }).isShown());
    const auto plain = editorOf("a");
    EXPECT_TRUE(plain->reminders().isShown());
    EXPECT_EQ(plain->reminders().rowCount(), 0);
}

TEST_F(ReminderSectionTest, AddingUsesTheDefaultAlertTime) {
    struct Case {
        const char* task;
        QDateTime expected;
    };
    // Saturday 1 June 2024, 10:00 in Berlin: 09:00 today has passed.
    const std::vector<Case> cases{
        {"a", QDateTime(QDate(2024, 6, 2), QTime(9, 0), QTimeZone("Europe/Berlin"))},
        {"due", QDateTime(QDate(2024, 6, 5), QTime(9, 0), QTimeZone("Europe/Berlin"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        const auto editor = editorOf(c.task);
        publishedTo(*editor, [&] { editor->reminders().add(); });
        ASSERT_EQ(editor->reminders().reminders().size(), 1u);
        const Reminder& added = editor->reminders().reminders().front();
        EXPECT_EQ(added.scheduledAt, c.expected);
        EXPECT_FALSE(added.isSent);
        EXPECT_EQ(added.message, std::nullopt);
    }
}

TEST_F(ReminderSectionTest, ANewTimeIsStoredAtOnceWithTheStoredMessage) {
    const auto editor = editorOf("ed");
    ReminderSection& section = editor->reminders();
    const auto contract = checkContract(&section);
    section.setMessage(QStringLiteral("r1"), QStringLiteral("still typing"));
    const QDateTime later = at(2024, 6, 9, 8);
    publishedTo(*editor, [&] { section.setDate(QStringLiteral("r1"), later); });
    const Reminder moved = store.snapshot().remindersFor(ID<TaskItem>("ed")).back();
    EXPECT_EQ(moved.id, ID<Reminder>("r1"));
    EXPECT_EQ(moved.scheduledAt, later);
    EXPECT_EQ(moved.message, std::nullopt);
    // A delivered reminder stays delivered.
    EXPECT_TRUE(moved.isSent);
    EXPECT_EQ(ids(section), (QStringList{"r0", "r2", "r1"}));
    // The same time again writes nothing.
    const quint64 serial = undo.undoStepSerial();
    section.setDate(QStringLiteral("r1"), later);
    EXPECT_FALSE(section.setDateText(QStringLiteral("r1"), QStringLiteral("not a time")));
    pump();
    EXPECT_EQ(undo.undoStepSerial(), serial);
}

TEST_F(ReminderSectionTest, TheMessageIsStoredOnReturnAndWhenTheFocusLeavesIt) {
    const auto editor = editorOf("ed");
    ReminderSection& section = editor->reminders();
    const auto contract = checkContract(&section);
    // Return on an unchanged message makes no step.
    const quint64 serial = undo.undoStepSerial();
    section.submitMessage(QStringLiteral("r0"));
    pump();
    EXPECT_EQ(undo.undoStepSerial(), serial);

    section.setMessage(QStringLiteral("r0"), QStringLiteral("  padded  "));
    publishedTo(*editor, [&] { section.submitMessage(QStringLiteral("r0")); });
    EXPECT_EQ(section.messageBuffer(ID<Reminder>("r0")), "padded");

    editor->setField(messageOf("r2"));
    section.setMessage(QStringLiteral("r2"), QStringLiteral("   "));
    // A move between other fields stores nothing for this row; leaving it does.
    editor->setField(EditorField::of(EditorField::Kind::reminderDate, QStringLiteral("r0")));
    ASSERT_TRUE(waitUntil([&] { return !store.snapshot().remindersFor(ID<TaskItem>("ed")).back().message; }));
    EXPECT_EQ(undo.undoActionName(), "Edit Reminder");
}

// A time being typed stays in its field whatever is published for its reminder (marked sent, changed
// elsewhere), and is stored when its editing ends: the field's own finish, the focus moving on, or the
// editor closing.
TEST_F(ReminderSectionTest, ATypedTimeOutlivesChangesToItsReminderUntilItsEditingEnds) {
    const auto editor = editorOf("ed");
    ReminderSection& section = editor->reminders();
    const auto contract = checkContract(&section);
    const auto shown = [&](const char* id) {
        return section
            .data(section.index(int(ids(section).indexOf(QString::fromUtf8(id)))),
                  ReminderSection::DateTextRole)
            .toString();
    };
    const EditorField dateOfR0 = EditorField::of(EditorField::Kind::reminderDate, QStringLiteral("r0"));
    editor->setField(dateOfR0);
    section.setDateTyped(QStringLiteral("r0"), QStringLiteral("2024-06-0 :"));
    publishedTo(*editor, [&] { actions.reminders().markReminderSent(ID<Reminder>("r0")); });
    EXPECT_EQ(shown("r0"), QStringLiteral("2024-06-0 :"));
    publishedTo(*editor, [&] {
        actions.reminders().updateReminder(ID<Reminder>("r0"), at(2024, 6, 1, 19), QStringLiteral("first"));
    });
    EXPECT_EQ(shown("r0"), QStringLiteral("2024-06-0 :"));
    // Rows nobody types in follow the store.
    EXPECT_EQ(shown("r2"), section.dateText(at(2024, 6, 2, 9)));

    // Text that is no time stores nothing when its editing finishes: the stored time shows again.
    EXPECT_FALSE(section.setDateText(QStringLiteral("r0"), QStringLiteral("2024-06-0 :")));
    EXPECT_EQ(shown("r0"), section.dateText(at(2024, 6, 1, 19)));

    // A whole time typed is stored once the focus moves on.
    section.setDateTyped(QStringLiteral("r0"), QStringLiteral("2024-06-07 08:30"));
    // r0 is delivered already: its message changed elsewhere publishes it again.
    publishedTo(*editor, [&] {
        actions.reminders().updateReminder(ID<Reminder>("r0"), at(2024, 6, 1, 19), QStringLiteral("changed"));
    });
    EXPECT_EQ(shown("r0"), QStringLiteral("2024-06-07 08:30"));
    const QDateTime typed =
        QDateTime::fromString(QStringLiteral("2024-06-07 08:30"), QStringLiteral("yyyy-MM-dd HH:mm"));
    publishedTo(*editor, [&] { editor->setField(messageOf("r0")); });
    EXPECT_EQ(section.dateBuffer(ID<Reminder>("r0")), typed.toUTC());
    EXPECT_EQ(shown("r0"), section.dateText(typed.toUTC()));

    // Typed and left in the field as the editor closes: stored too.
    editor->setField(EditorField::of(EditorField::Kind::reminderDate, QStringLiteral("r2")));
    section.setDateTyped(QStringLiteral("r2"), QStringLiteral("2024-06-08 07:00"));
    publishedTo(*editor, [&] { editor->cancel(); });
    const QDateTime closing =
        QDateTime::fromString(QStringLiteral("2024-06-08 07:00"), QStringLiteral("yyyy-MM-dd HH:mm"));
    bool stored = false;
    for (const Reminder& r : store.snapshot().remindersFor(ID<TaskItem>("ed")))
        stored |= r.id == ID<Reminder>("r2") && r.scheduledAt == closing.toUTC();
    EXPECT_TRUE(stored);
}

// The field shows the day and time in the region's order and on its clock, as the Logbook writes times,
// and reads back what it shows; the fixed form still reads in every region.
TEST_F(ReminderSectionTest, TheTimeFieldShowsAndReadsTheRegionsForm) {
    struct Case {
        const char* system;
        QString shown;
        QString typed;
        QDateTime stored;
    };
    const QTimeZone zone("Europe/Berlin");
    const Case cases[] = {
        {"en_US", QStringLiteral("Jun 1, 2024, 8:00\u202FPM"), QStringLiteral("jun 3 2024 7:15 am"),
         QDateTime(QDate(2024, 6, 3), QTime(7, 15), zone)},
        {"en_GB", QStringLiteral("1 Jun 2024, 20:00"), QStringLiteral("3 June 2024, 19:15"),
         QDateTime(QDate(2024, 6, 3), QTime(19, 15), zone)},
        {"de_DE", QStringLiteral("1 Jun 2024, 20:00"), QStringLiteral("2024-06-04 08:00"),
         QDateTime(QDate(2024, 6, 4), QTime(8, 0), zone)},
        {"ja_JP", QStringLiteral("1 Jun 2024, 20:00"), QStringLiteral("4 Jun 2024, 9:05"),
         QDateTime(QDate(2024, 6, 4), QTime(9, 5), zone)},
    };
    const QLocale pinned;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        QLocale::setDefault(ProgramLocale::forSystem(QLocale(QString::fromLatin1(c.system))));
        const auto editor = editorOf("ed");
        ReminderSection& section = editor->reminders();
        // r0, at 20:00 in Berlin; its row moves as its time changes.
        const auto shown = [&] {
            return section
                .data(section.index(int(ids(section).indexOf(QStringLiteral("r0")))),
                      ReminderSection::DateTextRole)
                .toString();
        };
        EXPECT_EQ(shown(), c.shown);
        // What the field shows reads back as the same time: finishing it unchanged stores nothing.
        const quint64 serial = undo.undoStepSerial();
        EXPECT_TRUE(section.setDateText(QStringLiteral("r0"), shown()));
        pump();
        EXPECT_EQ(undo.undoStepSerial(), serial);

        publishedTo(*editor, [&] { EXPECT_TRUE(section.setDateText(QStringLiteral("r0"), c.typed)); });
        EXPECT_EQ(section.dateBuffer(ID<Reminder>("r0")), c.stored);
        EXPECT_EQ(shown(), section.dateText(c.stored));
        publishedTo(*editor, [&] { section.setDate(QStringLiteral("r0"), at(2024, 6, 1, 18)); });
    }
    QLocale::setDefault(pinned);
}

// The time field is a picker: Up and Down step the part of the day and time at the cursor, in the order
// the region writes them, and each step is stored at once, with the editor open; an hour or a minute past
// midnight goes on into the next day. What was being typed is dropped for the stored time's step.
TEST_F(ReminderSectionTest, UpAndDownStepThePartAtTheCursorAndStoreItAtOnce) {
    struct Case {
        const char* system;
        int cursor;
        int steps;
        QDateTime stored;
    };
    const QTimeZone zone("Europe/Berlin");
    const auto inBerlin = [&](int year, int month, int day, int hour, int minute) {
        return QDateTime(QDate(year, month, day), QTime(hour, minute), zone);
    };
    // r0 is at 20:00 in Berlin on 1 June 2024: "Jun 1, 2024, 8:00 PM", "1 Jun 2024, 20:00".
    const Case cases[] = {
        {"en_US", 1, 1, inBerlin(2024, 7, 1, 20, 0)},    {"en_US", 5, 1, inBerlin(2024, 6, 2, 20, 0)},
        {"en_US", 9, -1, inBerlin(2023, 6, 1, 20, 0)},   {"en_US", 14, 1, inBerlin(2024, 6, 1, 21, 0)},
        {"en_US", 16, -1, inBerlin(2024, 6, 1, 19, 59)}, {"en_US", 20, 1, inBerlin(2024, 6, 1, 8, 0)},
        {"en_US", 14, 5, inBerlin(2024, 6, 2, 1, 0)},    {"en_GB", 0, 1, inBerlin(2024, 6, 2, 20, 0)},
        {"en_GB", 3, -1, inBerlin(2024, 5, 1, 20, 0)},   {"en_GB", 14, -21, inBerlin(2024, 5, 31, 23, 0)},
    };
    const QLocale pinned;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.system) + " at " + std::to_string(c.cursor));
        QLocale::setDefault(ProgramLocale::forSystem(QLocale(QString::fromLatin1(c.system))));
        const auto editor = editorOf("ed");
        ReminderSection& section = editor->reminders();
        editor->setField(EditorField::of(EditorField::Kind::reminderDate, QStringLiteral("r0")));
        section.setDateTyped(QStringLiteral("r0"), QStringLiteral("not yet a time"));
        publishedTo(*editor, [&] { EXPECT_TRUE(section.stepDate(QStringLiteral("r0"), c.cursor, c.steps)); });
        std::optional<QDateTime> stored;
        for (const Reminder& r : store.snapshot().remindersFor(ID<TaskItem>("ed")))
            if (r.id == ID<Reminder>("r0"))
                stored = r.scheduledAt;
        EXPECT_EQ(stored, c.stored);
        const int row = int(ids(section).indexOf(QStringLiteral("r0")));
        EXPECT_EQ(section.data(section.index(row), ReminderSection::DateTextRole).toString(),
                  section.dateText(c.stored));
        EXPECT_EQ(undo.undoActionName(), "Edit Reminder");
        publishedTo(*editor, [&] { section.setDate(QStringLiteral("r0"), at(2024, 6, 1, 18)); });
    }
    QLocale::setDefault(pinned);

    // An hour back from 03:30 on the morning the clocks go forward ("Mar 31, 2024, 3:30 AM", the cursor on
    // the hour) is 01:30, not the skipped 02:30.
    const auto editor = editorOf("ed");
    ReminderSection& section = editor->reminders();
    publishedTo(*editor, [&] { section.setDate(QStringLiteral("r0"), inBerlin(2024, 3, 31, 3, 30)); });
    publishedTo(*editor, [&] { EXPECT_TRUE(section.stepDate(QStringLiteral("r0"), 15, -1)); });
    EXPECT_EQ(store.snapshot().remindersFor(ID<TaskItem>("ed")).front().scheduledAt,
              inBerlin(2024, 3, 31, 1, 30));
    EXPECT_FALSE(section.stepDate(QStringLiteral("gone"), 0, 1));
}

// The field's month calendar opens on the reminder's day; a day picked there moves the reminder to that
// day at its time on the clock, stored at once, and closes the calendar.
TEST_F(ReminderSectionTest, ADayPickedOnTheCalendarIsStoredAtOnceAtTheSameTime) {
    const auto editor = editorOf("ed");
    ReminderSection& section = editor->reminders();
    const auto contract = checkContract(&section);
    EXPECT_EQ(section.picker(), nullptr);
    section.openPicker(QStringLiteral("r0"));
    ASSERT_NE(section.picker(), nullptr);
    EXPECT_EQ(section.pickerReminder(), QStringLiteral("r0"));
    EXPECT_EQ(section.picker()->current(), (DayDate{2024, 6, 1}));
    // Across the change to summer time: the same 20:00 on the clock.
    publishedTo(*editor, [&] { section.picker()->pick(QStringLiteral("2024-03-31")); });
    EXPECT_EQ(section.picker(), nullptr);
    EXPECT_EQ(section.pickerReminder(), QString());
    EXPECT_EQ(store.snapshot().remindersFor(ID<TaskItem>("ed")).front().scheduledAt,
              QDateTime(QDate(2024, 3, 31), QTime(20, 0), QTimeZone("Europe/Berlin")));
    EXPECT_EQ(undo.undoActionName(), "Edit Reminder");
    // A reminder removed elsewhere takes its open calendar with it.
    section.openPicker(QStringLiteral("r2"));
    ASSERT_NE(section.picker(), nullptr);
    publishedTo(*editor, [&] { actions.reminders().removeReminder(ID<Reminder>("r2")); });
    EXPECT_EQ(section.picker(), nullptr);
    section.openPicker(QStringLiteral("gone"));
    EXPECT_EQ(section.picker(), nullptr);
}

TEST_F(ReminderSectionTest, ATypedMessageOutlivesChangesToItsReminderAndIsStoredOnEscape) {
    const auto editor = editorOf("ed");
    ReminderSection& section = editor->reminders();
    const auto contract = checkContract(&section);
    editor->setField(messageOf("r2"));
    section.setMessage(QStringLiteral("r2"), QStringLiteral("call before noon"));
    // Its own new time, then a change made elsewhere: the typed text stays in the field.
    publishedTo(*editor, [&] { section.setDate(QStringLiteral("r2"), at(2024, 6, 9, 8)); });
    EXPECT_EQ(section.messageBuffer(ID<Reminder>("r2")), "call before noon");
    publishedTo(*editor, [&] {
        actions.reminders().updateReminder(ID<Reminder>("r2"), at(2024, 6, 10, 8),
                                           QStringLiteral("from elsewhere"));
    });
    EXPECT_EQ(section.dateBuffer(ID<Reminder>("r2")), at(2024, 6, 10, 8));
    EXPECT_EQ(section.messageBuffer(ID<Reminder>("r2")), "call before noon");
    // A row nobody typed into follows the store.
    publishedTo(*editor, [&] {
        actions.reminders().updateReminder(ID<Reminder>("r0"), at(2024, 6, 1, 18), QStringLiteral("renamed"));
    });
    EXPECT_EQ(section.messageBuffer(ID<Reminder>("r0")), "renamed");
    // Escape closes the editor and keeps the typed message.
    publishedTo(*editor, [&] { editor->cancel(); });
    bool stored = false;
    for (const Reminder& r : store.snapshot().remindersFor(ID<TaskItem>("ed")))
        stored |= r.id == ID<Reminder>("r2") && r.message == QStringLiteral("call before noon");
    EXPECT_TRUE(stored);
}

TEST_F(ReminderSectionTest, RemovingTakesTheRowAway) {
    const auto editor = editorOf("ed");
    publishedTo(*editor, [&] { editor->reminders().remove(QStringLiteral("r1")); });
    EXPECT_EQ(ids(editor->reminders()), (QStringList{"r0", "r2"}));
    EXPECT_EQ(undo.undoActionName(), "Remove Reminder");
    EXPECT_EQ(ReminderSection::addTitle(), QStringLiteral("Add Reminder\u2026"));
}

} // namespace
} // namespace vorlenk::test
