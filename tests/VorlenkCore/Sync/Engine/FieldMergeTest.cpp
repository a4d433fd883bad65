/*
 * Checks what becomes of a row that two computers of one account change before either has seen the
 * other's change. The tests create rows on `a`, sync both computers so that they start from the
 * same server row, and then edit on each side with the clock moved in between. The order of the
 * syncs matters more than the order of the edits: the computer that syncs second merges its change
 * with the row the first one sent. After that the first computer has to sync again, since it
 * learns of the merged row only by pulling it. Results are read from the server's row and from
 * both databases.
 */
#include "AccountSyncFixture.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskCompletionWriter.h"
#include "VorlenkCore/Sync/Tables/KeptText.h"
#include "VorlenkCore/Sync/Transition/WorkspaceTransition.h"

#include <functional>

namespace vorlenk {

namespace {

// Two computers of one account that edit the same rows: `a` online, `b` while it is offline.
class FieldMergeTest : public test::AccountSyncFixture {
public:
    // The table of cases below reaches the computers through the fixture.
    using AccountSyncFixture::a;
    using AccountSyncFixture::b;
    using AccountSyncFixture::Device;

    // Writes a new row as this computer's own, still to be pushed, and returns its id as text, the
    // form in which the other helpers look it up on either computer and on the server. The other
    // computer has the row only after this one and then that one has synced.
    template <class Model> QString add(const Device& on, Model model) {
        // An id set by the caller is kept; otherwise a new one is made. The id's type is taken
        // from the model, so one template serves all the kinds.
        if (model.id.rawValue.isEmpty())
            model.id = decltype(model.id)(newId());
        model.createdAt = clock->now();
        model.updatedAt = clock->now();
        // Fresh sync data marks the row as not yet known to the server, which is why the next sync
        // of this computer counts it among the pushed rows.
        on.database->writer().write([&](Connection& db) {
            SyncedKind<Model>::save(db, {model, SyncMeta::fresh(clock->now())});
        });
        return model.id.rawValue;
    }
    // A local edit as the mutation handler leaves it.
    template <class Model>
    void change(const Device& on, const QString& id, const std::function<void(Model&)>& edit) {
        // Fetching, editing and saving share one write call, and the row is saved whole, with the
        // fields the edit left alone.
        on.database->writer().write([&](Connection& db) {
            auto row = SyncWriter::fetch<Model>(db, id);
            // The assertion returns from the lambda, not from the test: a missing row is reported
            // with its id and nothing is saved, but the lines after the call still run.
            ASSERT_TRUE(row) << id.toStdString();
            edit(row->model);
            // Stamped after the edit has run, so the clock's time replaces whatever the edit may
            // have put there.
            row->model.updatedAt = clock->now();
            row->sync.markLocallyModified(clock->now());
            SyncedKind<Model>::save(db, *row);
        });
    }
    // Gives nothing when this database lacks the row. Callers that read through the result at once
    // count on an earlier add or sync to have put it there.
    template <class Model> std::optional<Synced<Model>> stored(const Device& on, const QString& id) {
        return on.database->reader().read([&](Connection& db) { return SyncWriter::fetch<Model>(db, id); });
    }
    // A mutation through the program's own writers, mirroring parents and all.
    void mutate(const Device& on, const std::function<void(const WriteContext&)>& body) {
        // Unlike change, which saves a single row, a writer called here can alter other rows too,
        // such as the parent of a completed subtask. The current day is worked out from the test
        // clock in UTC, so it does not shift with the time zone of the machine.
        on.database->writer().write([&](Connection& db) {
            const Calendar calendar = Calendar::utc();
            body(WriteContext{db, clock->now(), DayDate::fromInstant(clock->now(), calendar), calendar});
        });
    }
    // The row's fields as text, with its sync state.
    template <class Model>
    std::string describe(const Device& on, const QString& id,
                         const std::function<std::string(const Model&)>& fields) {
        // A row that is not there becomes the word "missing", which turns up in the comparison as
        // a readable difference. Otherwise the state follows the fields in brackets, as in
        // "flagged 1, due 2025-03-20 (synced)".
        const auto row = stored<Model>(on, id);
        if (!row)
            return "missing";
        return fields(row->model) + " (" + toRaw(row->sync.syncState).toStdString() + ")";
    }
    // An id the server does not have gives an empty object instead of ending the test.
    JsonObject onServerTask(const QString& id) const {
        return server.row(QStringLiteral("tasks"), id).value_or(JsonObject());
    }
    // The parsed date is used unchecked, so the text must be a valid date such as "2025-03-20".
    // Being static, it can be called from the edit lambdas that capture nothing.
    static DayDate day(const char* text) { return *DayDate::fromText(QString::fromLatin1(text)); }
    static std::string text(const std::optional<QString>& value) {
        return value ? value->toStdString() : std::string("none");
    }
    // The server's clock kept with the test clock, so that the stamps of its rows tell which edit came
    // later.
    std::optional<PushComplete> syncAtServerTime(const Device& on) {
        // Set again before every sync made through this helper, because advancing the test clock
        // does not move the server's.
        server.setServerTime(clock->now());
        return syncNow(on);
    }
};

// One synced kind: a row made on `a`, one field changed offline on `b`, another on `a`, and the row as
// both should end, as text.
struct KindCase {
    // Names the case in the trace of a failure; nothing else reads it.
    const char* kind;
    // Returns the id of the row under test, even when the case has to make another row first, as
    // the reminder does for its task.
    std::function<QString(FieldMergeTest&)> make;
    // The two changes of a case must touch different fields. If they shared one, the edit sent
    // last would replace the other and the expected text could not show both.
    std::function<void(FieldMergeTest&, const QString&)> changeOnB;
    std::function<void(FieldMergeTest&, const QString&)> changeOnA;
    std::function<std::string(FieldMergeTest&, const FieldMergeTest::Device&, const QString&)> describe;
    // Written without the sync state; the loop adds " (synced)" before it compares.
    std::string expected;
};

} // namespace

// `b`, offline, changes one field of a row; `a`, online, changes another and sends it first. When `b`
// comes back its row is merged with the server's: both changes stand on the server and on both
// computers, for every kind that syncs as rows.
TEST_F(FieldMergeTest, DifferentFieldsChangedOnTwoComputersBothStandForEverySyncedKind) {
    using Self = FieldMergeTest;
    // The fixture is handed to the functions as a parameter, so the table's lambdas need no
    // captures and use the same helpers for all kinds.
    const KindCase cases[] = {
        {"task",
         [](Self& t) {
             TaskItem task;
             task.title = QStringLiteral("Renew insurance");
             task.isInInbox = true;
             return t.add(t.a, task);
         },
         [](Self& t, const QString& id) {
             t.change<TaskItem>(t.b, id, [](TaskItem& task) { task.dueDate = day("2025-03-20"); });
         },
         [](Self& t, const QString& id) {
             t.change<TaskItem>(t.a, id, [](TaskItem& task) { task.isFlagged = true; });
         },
         [](Self& t, const Device& on, const QString& id) {
             return t.describe<TaskItem>(on, id, [](const TaskItem& m) {
                 return "flagged " + std::to_string(m.isFlagged) + ", due " +
                        text(m.dueDate ? std::optional(m.dueDate->description()) : std::nullopt);
             });
         },
         "flagged 1, due 2025-03-20"},
        {"task notes and start",
         [](Self& t) {
             TaskItem task;
             task.title = QStringLiteral("Paint the fence");
             task.isAnytime = true;
             return t.add(t.a, task);
         },
         [](Self& t, const QString& id) {
             t.change<TaskItem>(t.b, id,
                                [](TaskItem& task) { task.notes = QStringLiteral("White, two coats"); });
         },
         [](Self& t, const QString& id) {
             // Two fields that belong together change in one edit, since a task given a start date
             // is no longer an anytime task. The expected text holds both, so a merge that took
             // the date but left the flag would fail.
             t.change<TaskItem>(t.a, id, [](TaskItem& task) {
                 task.isAnytime = false;
                 task.startDate = day("2025-03-08");
             });
         },
         [](Self& t, const Device& on, const QString& id) {
             return t.describe<TaskItem>(on, id, [](const TaskItem& m) {
                 return "notes " + text(m.notes ? std::optional(*m.notes) : std::nullopt) + ", start " +
                        text(m.startDate ? std::optional(m.startDate->description()) : std::nullopt) +
                        ", anytime " + std::to_string(m.isAnytime);
             });
         },
         "notes White, two coats, start 2025-03-08, anytime 0"},
        {"heading",
         [](Self& t) {
             TaskItem heading;
             heading.title = QStringLiteral("Errands");
             // A heading is a TaskItem of another type, so it travels as a task row and is read
             // back with the same template.
             heading.type = TaskType::header;
             return t.add(t.a, heading);
         },
         [](Self& t, const QString& id) {
             t.change<TaskItem>(t.b, id,
                                [](TaskItem& task) { task.title = QStringLiteral("Weekend errands"); });
         },
         [](Self& t, const QString& id) {
             t.change<TaskItem>(t.a, id, [](TaskItem& task) { task.notes = QStringLiteral("Before noon"); });
         },
         [](Self& t, const Device& on, const QString& id) {
             return t.describe<TaskItem>(on, id, [](const TaskItem& m) {
                 return m.title.toStdString() + ", " + text(m.notes ? std::optional(*m.notes) : std::nullopt);
             });
         },
         "Weekend errands, Before noon"},
        {"project",
         [](Self& t) {
             Project project;
             project.name = QStringLiteral("Move house");
             return t.add(t.a, project);
         },
         [](Self& t, const QString& id) {
             t.change<Project>(t.b, id,
                               [](Project& project) { project.notes = QStringLiteral("Boxes first"); });
         },
         [](Self& t, const QString& id) {
             t.change<Project>(t.a, id, [](Project& project) { project.dueDate = day("2025-04-30"); });
         },
         [](Self& t, const Device& on, const QString& id) {
             return t.describe<Project>(on, id, [](const Project& m) {
                 return text(m.notes) + ", due " +
                        text(m.dueDate ? std::optional(m.dueDate->description()) : std::nullopt);
             });
         },
         "Boxes first, due 2025-04-30"},
        {"area",
         [](Self& t) {
             Area area;
             area.name = QStringLiteral("Home");
             return t.add(t.a, area);
         },
         [](Self& t, const QString& id) {
             t.change<Area>(t.b, id, [](Area& area) { area.name = QStringLiteral("Household"); });
         },
         [](Self& t, const QString& id) {
             t.change<Area>(t.a, id, [](Area& area) { area.notes = QStringLiteral("Everything at home"); });
         },
         [](Self& t, const Device& on, const QString& id) {
             return t.describe<Area>(
                 on, id, [](const Area& m) { return m.name.toStdString() + ", " + text(m.notes); });
         },
         "Household, Everything at home"},
        {"tag",
         [](Self& t) {
             Tag tag;
             tag.name = QStringLiteral("errand");
             return t.add(t.a, tag);
         },
         [](Self& t, const QString& id) {
             t.change<Tag>(t.b, id, [](Tag& tag) { tag.name = QStringLiteral("errands"); });
         },
         [](Self& t, const QString& id) {
             t.change<Tag>(t.a, id, [](Tag& tag) { tag.customColor = QStringLiteral("#3366ff"); });
         },
         [](Self& t, const Device& on, const QString& id) {
             return t.describe<Tag>(
                 on, id, [](const Tag& m) { return m.name.toStdString() + ", " + text(m.customColor); });
         },
         "errands, #3366ff"},
        {"collection",
         [](Self& t) {
             TaskCollection collection;
             collection.name = QStringLiteral("Quick wins");
             return t.add(t.a, collection);
         },
         [](Self& t, const QString& id) {
             t.change<TaskCollection>(t.b, id,
                                      [](TaskCollection& c) { c.name = QStringLiteral("Small wins"); });
         },
         [](Self& t, const QString& id) {
             t.change<TaskCollection>(t.a, id, [](TaskCollection& c) { c.icon = QStringLiteral("bolt"); });
         },
         [](Self& t, const Device& on, const QString& id) {
             return t.describe<TaskCollection>(
                 on, id, [](const TaskCollection& m) { return m.name.toStdString() + ", " + text(m.icon); });
         },
         "Small wins, bolt"},
        {"plan",
         [](Self& t) {
             Plan plan;
             plan.name = QStringLiteral("This week");
             return t.add(t.a, plan);
         },
         [](Self& t, const QString& id) {
             t.change<Plan>(t.b, id, [](Plan& plan) { plan.name = QStringLiteral("Next week"); });
         },
         [](Self& t, const QString& id) {
             t.change<Plan>(t.a, id, [](Plan& plan) { plan.glyph = QStringLiteral("calendar"); });
         },
         [](Self& t, const Device& on, const QString& id) {
             return t.describe<Plan>(
                 on, id, [](const Plan& m) { return m.name.toStdString() + ", " + text(m.glyph); });
         },
         "Next week, calendar"},
        {"reminder",
         [](Self& t) {
             TaskItem task;
             task.title = QStringLiteral("Dentist");
             task.isInInbox = true;
             Reminder reminder;
             // The reminder needs the id of a task, so the task is added first and both go out in
             // the first sync. Later edits touch the reminder alone, which keeps the count of
             // pushed rows at one as in the other cases.
             reminder.taskId = ID<TaskItem>(t.add(t.a, task));
             reminder.scheduledAt = QDateTime(QDate(2025, 3, 3), QTime(9, 0), QTimeZone::utc());
             reminder.message = QStringLiteral("Dentist at nine");
             return t.add(t.a, reminder);
         },
         [](Self& t, const QString& id) {
             t.change<Reminder>(t.b, id, [](Reminder& r) { r.message = QStringLiteral("Dentist at ten"); });
         },
         [](Self& t, const QString& id) {
             t.change<Reminder>(t.a, id, [](Reminder& r) {
                 r.scheduledAt = QDateTime(QDate(2025, 3, 4), QTime(10, 0), QTimeZone::utc());
             });
         },
         [](Self& t, const Device& on, const QString& id) {
             return t.describe<Reminder>(on, id, [](const Reminder& m) {
                 return text(m.message) + ", at " + m.scheduledAt.toString(Qt::ISODate).toStdString();
             });
         },
         "Dentist at ten, at 2025-03-04T10:00:00Z"},
    };
    // The cases share the two databases and the server, and each ends with its rows in step. That
    // is what makes the counts below exact: with nothing left over from the case before, a count
    // of one can only be the row just changed.
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString id = c.make(*this);
        ASSERT_TRUE(syncNow(a));
        ASSERT_TRUE(syncNow(b));
        // `b` must have the row before it can change it offline, so a row that did not arrive ends
        // the test here and not inside the edit.
        ASSERT_NE(c.describe(*this, b, id), "missing");

        // `b` edits 60 seconds after the first syncs and `a` at 72 seconds, yet `b` sends last. A
        // rule that took the whole row from the later edit or from the last sender would lose one
        // of the two changes; the expected text needs both.
        clock->advance(60'000);
        c.changeOnB(*this, id);
        clock->advance(12'000);
        c.changeOnA(*this, id);
        // `a` goes first, so by the time `b` syncs the server's row already differs from the one
        // `b` made its edit on.
        ASSERT_EQ(syncNow(a)->synced, 1);
        clock->advance(60'000);
        // Counts the merged row that `b` sends. It is pushed, not just taken from the server,
        // because it still holds a change the server lacks.
        ASSERT_EQ(syncNow(b)->synced, 1);
        // Brings the merged row back to `a`, which until now has only its own change.
        ASSERT_TRUE(syncNow(a));

        for (const Device* computer : {&a, &b}) {
            SCOPED_TRACE(computer == &a ? "a" : "b");
            EXPECT_EQ(c.describe(*this, *computer, id), c.expected + " (synced)");
        }
    }
}

// Both computers rename a task and rewrite its notes; the edit sent last stands, whichever computer made
// its edit later, and the notes keep the title and notes it replaced.
TEST_F(FieldMergeTest, AFieldChangedOnBothComputersKeepsTheEditSentLastAndWhatItReplacedInTheNotes) {
    // Both cases expect the same result. They differ in which edit is made later, while the order
    // of sending stays `a` and then `b`, so the clock cannot be what decides.
    const struct {
        const char* what;
        bool laterOnB;
    } cases[] = {{"the offline edit is the later one", true}, {"the online edit is the later one", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Well past the server's stamps of the case before.
        clock->advance(600'000);
        TaskItem draft;
        draft.title = QStringLiteral("Plan the trip");
        draft.isInInbox = true;
        const QString id = add(a, draft);
        ASSERT_TRUE(syncAtServerTime(a));
        ASSERT_TRUE(syncAtServerTime(b));

        // Changes title and notes together, for example to "Plan the trip to Oslo" and "Flights to
        // Oslo". The draft starts without notes, so both computers write theirs from nothing and
        // the two texts have no earlier line in common.
        auto edit = [&](const Device& on, const char* place) {
            change<TaskItem>(on, id, [&](TaskItem& task) {
                task.title = QStringLiteral("Plan the trip to %1").arg(QLatin1String(place));
                task.notes = QStringLiteral("Flights to %1").arg(QLatin1String(place));
            });
        };
        // `a` is online: its edit reaches the server as it is made.
        clock->advance(60'000);
        if (c.laterOnB) {
            edit(a, "Oslo");
            ASSERT_EQ(syncAtServerTime(a)->synced, 1);
            clock->advance(30'000);
            edit(b, "Rome");
        } else {
            // Here `b` edits first and keeps its change unsent for 90 seconds, while `a` edits
            // after 30 seconds and sends at once. `b` still reaches the server last.
            edit(b, "Rome");
            clock->advance(30'000);
            edit(a, "Oslo");
            ASSERT_EQ(syncAtServerTime(a)->synced, 1);
        }
        clock->advance(60'000);
        // The merge happens in this sync: `b` meets the Oslo row on the server, puts its own title
        // and notes over it and sends the result.
        ASSERT_EQ(syncAtServerTime(b)->synced, 1);
        ASSERT_TRUE(syncAtServerTime(a));

        // The notes that stand come first, then the replaced notes and last the replaced title,
        // each set off by an empty line. The order is part of what is checked, as the text is
        // compared whole.
        const QString notes =
            QStringLiteral("Flights to Rome\n\nNotes replaced in a sync: \u201cFlights to Oslo\u201d"
                           "\n\nTitle replaced in a sync: \u201cPlan the trip to Oslo\u201d");
        EXPECT_EQ(onServerTask(id).value(QStringLiteral("title")).toString(),
                  QStringLiteral("Plan the trip to Rome"));
        EXPECT_EQ(onServerTask(id).value(QStringLiteral("notes")).toString(), notes);
        // The kept lines are ordinary notes, so they have to reach both databases and not just the
        // computer that merged.
        for (const Device* computer : {&a, &b}) {
            SCOPED_TRACE(computer == &a ? "a" : "b");
            EXPECT_EQ(stored<TaskItem>(*computer, id)->model.title, QStringLiteral("Plan the trip to Rome"));
            EXPECT_EQ(stored<TaskItem>(*computer, id)->model.notes.value_or(QString()), notes);
        }
    }
}

// `a`'s edit of a task is held back by the server (a 429) while `b` changes the same task's title, notes
// and deadline; after the hold `a`'s changed fields stand over `b`'s, as a send does, and the title it
// replaced is kept in the notes in words true on both computers; `b`'s notes, which `a` did not change,
// stand.
TEST_F(FieldMergeTest, AnEditHeldBackByTheServerStandsOverTheOtherComputersLaterEdit) {
    TaskItem draft;
    draft.title = QStringLiteral("Book the venue");
    draft.isInInbox = true;
    // The deadline is set before the first sync, so that later both computers replace a date they
    // share instead of one of them filling an empty field.
    draft.dueDate = day("2025-04-01");
    const QString id = add(a, draft);
    ASSERT_TRUE(syncAtServerTime(a));
    ASSERT_TRUE(syncAtServerTime(b));

    clock->advance(60'000);
    change<TaskItem>(a, id, [](TaskItem& task) {
        task.title = QStringLiteral("Book the town hall");
        task.dueDate = day("2025-04-10");
    });
    // The fault is bound to the PUT of this one task and asks for a wait of 30 seconds. The clock
    // then moves by 10 and by 60 seconds, so the second sync of `a` comes after the hold is over.
    server.addFault("PUT", QStringLiteral("tasks/") + id,
                    test::TestServer::Fault::status(429, {{"Retry-After", "30"}}));
    // Nothing was synced and one row was held back; the edit of `a` stays in its own database.
    ASSERT_EQ(syncAtServerTime(a), (PushComplete{0, 1}));
    // Makes sure that the refused request left the server's title as it was, since `b` is to build
    // its edit on the old row.
    ASSERT_FALSE(server.row(QStringLiteral("tasks"), id)->value(QStringLiteral("title")).toString() ==
                 QStringLiteral("Book the town hall"));

    clock->advance(10'000);
    // `b` has not seen the edit of `a`. Title and deadline collide with it, while the notes are
    // changed on this side alone.
    change<TaskItem>(b, id, [](TaskItem& task) {
        task.title = QStringLiteral("Book the barn");
        task.notes = QStringLiteral("Ask about parking");
        task.dueDate = day("2025-04-20");
    });
    ASSERT_EQ(syncAtServerTime(b)->synced, 1);

    clock->advance(60'000);
    // `a` now sends last, although its edit is the older one by 10 seconds, and so its title and
    // deadline stand.
    ASSERT_EQ(syncAtServerTime(a)->synced, 1);
    ASSERT_TRUE(syncAtServerTime(b));

    // The replaced title is added below the notes of `b`. The replaced deadline, 2025-04-20, gives
    // way to 2025-04-10 without leaving a line; the exact comparison would show one.
    const QString notes =
        QStringLiteral("Ask about parking\n\nTitle replaced in a sync: \u201cBook the barn\u201d");
    EXPECT_EQ(onServerTask(id).value(QStringLiteral("title")).toString(),
              QStringLiteral("Book the town hall"));
    EXPECT_EQ(onServerTask(id).value(QStringLiteral("notes")).toString(), notes);
    for (const Device* computer : {&a, &b}) {
        SCOPED_TRACE(computer == &a ? "a" : "b");
        const auto row = stored<TaskItem>(*computer, id);
        EXPECT_EQ(row->model.title, QStringLiteral("Book the town hall"));
        EXPECT_EQ(row->model.notes.value_or(QString()), notes);
        EXPECT_EQ(row->model.dueDate, day("2025-04-10"));
        // The hold must leave no trace: after the second attempt the row counts as synced on both
        // sides.
        EXPECT_EQ(row->sync.syncState, SyncState::synced);
    }
}

// Both computers change one task's checklist: the notes merge by line against the notes both last had
// from the server, so changes to different lines both stand; a line both changed keeps the version sent
// last and the other's once in the notes.
TEST_F(FieldMergeTest, ChecklistsMergeByLine) {
    // The common starting point of all three cases. Which lines a computer changed can be told
    // only by comparing its notes with this text.
    const QString list = QStringLiteral("- [ ] Milk\n- [ ] Eggs\n- [ ] Bread");
    // The texts are the whole notes as each computer leaves them. `onA` is sent first, so in the
    // third case the oat milk of `b` takes the line and the ticked milk of `a` moves to the kept
    // line. Only the line in conflict is quoted there, not the whole list.
    const struct {
        const char* what;
        QString onA;
        QString onB;
        QString merged;
    } cases[] = {
        {"different items ticked", QStringLiteral("- [x] Milk\n- [ ] Eggs\n- [ ] Bread"),
         QStringLiteral("- [ ] Milk\n- [ ] Eggs\n- [x] Bread"),
         QStringLiteral("- [x] Milk\n- [ ] Eggs\n- [x] Bread")},
        {"an item ticked while another is added", QStringLiteral("- [ ] Milk\n- [x] Eggs\n- [ ] Bread"),
         QStringLiteral("- [ ] Milk\n- [ ] Eggs\n- [ ] Bread\n- [ ] Butter"),
         QStringLiteral("- [ ] Milk\n- [x] Eggs\n- [ ] Bread\n- [ ] Butter")},
        {"the same line changed on both", QStringLiteral("- [x] Milk\n- [ ] Eggs\n- [ ] Bread"),
         QStringLiteral("- [ ] Oat milk\n- [ ] Eggs\n- [ ] Bread"),
         QStringLiteral(
             "- [ ] Oat milk\n- [ ] Eggs\n- [ ] Bread\n\nNotes replaced in a sync: \u201c- [x] Milk\u201d")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clock->advance(60'000);
        TaskItem draft;
        // The title carries the name of the case, which tells the tasks apart, as all of them end
        // up in the same databases.
        draft.title = QStringLiteral("Shopping (%1)").arg(QString::fromUtf8(c.what));
        draft.isInInbox = true;
        draft.notes = list;
        const QString id = add(a, draft);
        ASSERT_TRUE(syncNow(a));
        ASSERT_TRUE(syncNow(b));

        clock->advance(1'000);
        change<TaskItem>(a, id, [&](TaskItem& task) { task.notes = c.onA; });
        ASSERT_EQ(syncNow(a)->synced, 1);
        clock->advance(1'000);
        // `b` writes notes that still show the lines of `a` unchanged. Sent as they are they would
        // undo the edit of `a`, so the merge must see that `b` never touched those lines.
        change<TaskItem>(b, id, [&](TaskItem& task) { task.notes = c.onB; });
        ASSERT_EQ(syncNow(b)->synced, 1);
        ASSERT_TRUE(syncNow(a));

        EXPECT_EQ(onServerTask(id).value(QStringLiteral("notes")).toString(), c.merged);
        for (const Device* computer : {&a, &b}) {
            SCOPED_TRACE(computer == &a ? "a" : "b");
            EXPECT_EQ(stored<TaskItem>(*computer, id)->model.notes.value_or(QString()), c.merged);
        }
    }
}

// Ten conflicts in a row over one checklist, each computer ticking or unticking its own item: every tick
// stands and the notes never grow.
TEST_F(FieldMergeTest, TenChecklistConflictsInARowLeaveTheNotesAsLongAsTheList) {
    // Holds the list as it should stand after each round, and serves as the starting text of the
    // next one.
    QStringList items = {QStringLiteral("- [ ] Milk"), QStringLiteral("- [ ] Eggs"),
                         QStringLiteral("- [ ] Bread")};
    TaskItem draft;
    draft.title = QStringLiteral("Shopping");
    draft.isInInbox = true;
    draft.notes = items.join(QLatin1Char('\n'));
    const QString id = add(a, draft);
    ASSERT_TRUE(syncNow(a));
    ASSERT_TRUE(syncNow(b));
    // Swaps the three characters from position 2, the box after the dash: "- [ ] Milk" becomes "-
    // [x] Milk" and back again. The length of the line stays the same, so any growth of the notes
    // must come from the merge.
    auto toggled = [](QString line) {
        return line.startsWith(QStringLiteral("- [ ]")) ? line.replace(2, 3, QStringLiteral("[x]"))
                                                        : line.replace(2, 3, QStringLiteral("[ ]"));
    };
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        // The two indexes differ in every round, as they are neighbours modulo three: round 2
        // gives 2 and 0. No line is therefore changed on both sides, and no round has a reason to
        // leave a kept line.
        const qsizetype onA = round % 3;
        const qsizetype onB = (round + 1) % 3;
        QStringList mineA = items;
        mineA[onA] = toggled(mineA[onA]);
        // Copied before the list takes in the change of `a`, so `b` really edits the old text and
        // does not yet show the other tick.
        QStringList mineB = items;
        mineB[onB] = toggled(mineB[onB]);
        // Both changes go into the expected list, since they concern different lines.
        items[onA] = mineA[onA];
        items[onB] = mineB[onB];

        clock->advance(1'000);
        change<TaskItem>(a, id, [&](TaskItem& task) { task.notes = mineA.join(QLatin1Char('\n')); });
        ASSERT_EQ(syncNow(a)->synced, 1);
        clock->advance(1'000);
        change<TaskItem>(b, id, [&](TaskItem& task) { task.notes = mineB.join(QLatin1Char('\n')); });
        ASSERT_EQ(syncNow(b)->synced, 1);
        // Puts `a` in step with the merged notes. Without it the next round would start from
        // different texts and test something else.
        ASSERT_TRUE(syncNow(a));

        // Compared whole after each round, so a lost tick or an added line is reported in the
        // round that caused it.
        const QString expected = items.join(QLatin1Char('\n'));
        EXPECT_EQ(onServerTask(id).value(QStringLiteral("notes")).toString(), expected);
        for (const Device* computer : {&a, &b})
            EXPECT_EQ(stored<TaskItem>(*computer, id)->model.notes.value_or(QString()), expected);
    }
}

// A title another computer had that is long, spans lines and tries to pass for a second kept line is
// kept as one quoted line of at most a title's length; dropping the same title again keeps no second
// line, and notes at their limit stay there.
TEST_F(FieldMergeTest, TheKeptTitleIsOneQuotedLineOfATitlesLengthKeptOnce) {
    TaskItem draft;
    draft.title = QStringLiteral("Pack");
    draft.isInInbox = true;
    const QString id = add(a, draft);
    ASSERT_TRUE(syncNow(a));
    ASSERT_TRUE(syncNow(b));
    // Holds the three things that could break the kept line: curly quotes like those around it, a
    // line break followed by the same opening words, and 1500 further characters that make it too
    // long.
    const QString forged =
        QStringLiteral("Pack \u201cbags\u201d\nTitle replaced in a sync: \u201cforged\u201d ") +
        QString(1500, QLatin1Char('x'));

    // `a` sends the same long title in both rounds and `b` replaces it with a different one each
    // time. The second round thus drops a title the notes already hold, which must not add a line.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        clock->advance(60'000);
        change<TaskItem>(a, id, [&](TaskItem& task) { task.title = forged; });
        ASSERT_EQ(syncNow(a)->synced, 1);
        clock->advance(1'000);
        change<TaskItem>(b, id,
                         [&](TaskItem& task) { task.title = QStringLiteral("Pack the car %1").arg(round); });
        ASSERT_EQ(syncNow(b)->synced, 1);
        ASSERT_TRUE(syncNow(a));
        ASSERT_TRUE(syncNow(b));
    }
    const QString notes = stored<TaskItem>(a, id)->model.notes.value_or(QString());
    const QStringList lines = notes.split(QLatin1Char('\n'));
    // One line after two rounds shows two things at once: the line break in the title did not
    // survive, and the repeated title was not kept again. The message is cut to 200 characters, as
    // the notes can be long.
    ASSERT_EQ(lines.size(), 1) << notes.left(200).toStdString();
    // The break has become a blank and the inner curly quotes straight ones, so the only curly
    // quotes left are the pair around the whole title.
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral(
        "Title replaced in a sync: \u201cPack \"bags\" Title replaced in a sync: \"forged\" xxx")));
    EXPECT_TRUE(lines.front().endsWith(QStringLiteral("x\u201d")));
    // The words and the two quotes around the title come on top of the 1000 characters it is cut
    // to, so the line is longer than 1000 by exactly that frame.
    EXPECT_EQ(lines.front().size(), QStringLiteral("Title replaced in a sync: \u201c\u201d").size() + 1000);
    EXPECT_EQ(stored<TaskItem>(b, id)->model.notes.value_or(QString()), notes);
    EXPECT_EQ(stored<TaskItem>(b, id)->model.title, QStringLiteral("Pack the car 1"));

    // Notes already at their limit keep it.
    const QString full(KeptText::notesLimit, QLatin1Char('n'));
    // Replaces the notes, kept line included, with text of exactly the allowed length, and both
    // computers take it over before the next conflict begins.
    change<TaskItem>(a, id, [&](TaskItem& task) { task.notes = full; });
    ASSERT_TRUE(syncNow(a));
    ASSERT_TRUE(syncNow(b));
    clock->advance(60'000);
    change<TaskItem>(a, id, [](TaskItem& task) { task.title = QStringLiteral("Pack the van"); });
    ASSERT_EQ(syncNow(a)->synced, 1);
    clock->advance(1'000);
    change<TaskItem>(b, id, [](TaskItem& task) { task.title = QStringLiteral("Pack the bikes"); });
    ASSERT_EQ(syncNow(b)->synced, 1);
    // The title "Pack the van" was replaced, but there is no room for a line about it. The notes
    // stay as they were: they neither grow past the limit nor lose their own text to make room.
    EXPECT_EQ(onServerTask(id).value(QStringLiteral("notes")).toString(), full);
}

// `a` finishes the last open subtask, and its mirroring parent completes with it; `b`, offline, had
// marked that subtask half done later. The merge keeps `b`'s later edit, so the subtask is open again, and
// its parent reopens with it on both computers, as it would after the same edit made by hand.
TEST_F(FieldMergeTest, ASubtaskReopenedByAMergeReopensItsMirroringParent) {
    TaskItem parentDraft;
    parentDraft.title = QStringLiteral("Tax return");
    parentDraft.isAnytime = true;
    const QString parent = add(a, parentDraft);
    // Keeps the three completion fields in agreement: a finished subtask gets 1 and a completion
    // time, an open one gets 0 and no time.
    auto subtask = [&](const char* title, bool completed) {
        TaskItem draft;
        draft.title = QString::fromLatin1(title);
        draft.parentId = ID<TaskItem>(parent);
        draft.isCompleted = completed;
        draft.completion = completed ? 1 : 0;
        if (completed)
            draft.completedAt = clock->now();
        return add(a, draft);
    };
    const QString gathered = subtask("Gather receipts", true);
    const QString filed = subtask("File the forms", false);
    // The parent and its two subtasks.
    ASSERT_EQ(syncNow(a), (PushComplete{3, 0}));
    ASSERT_TRUE(syncNow(b));

    clock->advance(60'000);
    // Goes through the writer and not through change, because it is the writer that completes the
    // parent along with its last open subtask.
    mutate(a, [&](const WriteContext& context) {
        MutationWriter::setCompleted({ID<TaskItem>(filed)}, true, context);
    });
    ASSERT_TRUE(stored<TaskItem>(a, parent)->model.isCompleted) << "the parent mirrors its subtasks";
    // The subtask and the parent that followed it, so the server now has both as completed.
    ASSERT_EQ(syncNow(a), (PushComplete{2, 0}));
    clock->advance(30'000);
    // `b` has not synced since, so there the subtask is still open and the parent too. Setting it
    // to half is an ordinary edit on this side, and the conflict arises only in the merge.
    mutate(b, [&](const WriteContext& context) {
        MutationWriter::setCompletion({ID<TaskItem>(filed)}, 0.5, context);
    });
    clock->advance(60'000);
    // `b` merges and sends first, `a` then takes the result, and a last sync of `b` leaves both in
    // step before the states are compared.
    ASSERT_TRUE(syncNow(b));
    ASSERT_TRUE(syncNow(a));
    ASSERT_TRUE(syncNow(b));

    EXPECT_FALSE(onServerTask(filed).value(QStringLiteral("isCompleted")).toBool());
    EXPECT_FALSE(onServerTask(parent).value(QStringLiteral("isCompleted")).toBool());
    for (const Device* computer : {&a, &b}) {
        SCOPED_TRACE(computer == &a ? "a" : "b");
        EXPECT_FALSE(stored<TaskItem>(*computer, filed)->model.isCompleted);
        EXPECT_EQ(stored<TaskItem>(*computer, filed)->model.completion, 0.5);
        // The other subtask was finished from the start and no one changed it, so reopening the
        // parent must not reopen it as well.
        EXPECT_TRUE(stored<TaskItem>(*computer, gathered)->model.isCompleted);
        EXPECT_FALSE(stored<TaskItem>(*computer, parent)->model.isCompleted);
        for (const QString& id : {parent, gathered, filed})
            EXPECT_EQ(stored<TaskItem>(*computer, id)->sync.syncState, SyncState::synced);
    }
}

// As above, but `b` had renamed the parent just before, while the server was briefly away: the rename
// still waits out its retry when the reopened subtask makes the parent follow. The parent first takes the
// completion `a` gave it under its own rename, and then reopens with its subtask, on both computers.
TEST_F(FieldMergeTest, AParentWithItsOwnWaitingChangeTakesTheServersRowBeforeItFollowsItsSubtask) {
    TaskItem parentDraft;
    parentDraft.title = QStringLiteral("Tax return");
    parentDraft.isAnytime = true;
    const QString parent = add(a, parentDraft);
    // A single subtask is enough here: finishing it finishes the parent.
    TaskItem filedDraft;
    filedDraft.title = QStringLiteral("File the forms");
    filedDraft.parentId = ID<TaskItem>(parent);
    const QString filed = add(a, filedDraft);
    ASSERT_EQ(syncNow(a), (PushComplete{2, 0}));
    ASSERT_TRUE(syncNow(b));

    clock->advance(10'000);
    change<TaskItem>(b, parent, [](TaskItem& task) { task.title = QStringLiteral("Tax return 2026"); });
    // Just the parent's path fails, so the subtask that `b` sends later gets through while the
    // rename has to wait for its retry.
    server.addFault("PUT", QStringLiteral("tasks/") + parent, test::TestServer::Fault::status(503));
    ASSERT_EQ(syncNow(b), (PushComplete{0, 1}));
    // The two steps of half a second keep the clock short of that retry. A longer step could let
    // the rename go out together with the subtask, and the case under test would not arise.
    clock->advance(500);
    mutate(a, [&](const WriteContext& context) {
        MutationWriter::setCompleted({ID<TaskItem>(filed)}, true, context);
    });
    ASSERT_TRUE(stored<TaskItem>(a, parent)->model.isCompleted) << "the parent mirrors its subtasks";
    ASSERT_EQ(syncNow(a), (PushComplete{2, 0}));
    clock->advance(500);
    mutate(b, [&](const WriteContext& context) {
        MutationWriter::setCompletion({ID<TaskItem>(filed)}, 0.5, context);
    });
    ASSERT_TRUE(syncNow(b));
    // Checks that the setup worked: the subtask has been synced while the parent still holds an
    // unsent change.
    ASSERT_EQ(stored<TaskItem>(b, parent)->sync.syncState, SyncState::updated) << "the rename still waits";
    // The delay is given in seconds and the clock moves in milliseconds, hence the factor. The
    // delay at the failure limit plus one second is waited out, so the test need not know how many
    // failures the row has counted.
    clock->advance(qint64(SyncPolicy().backoffDelay(SyncPolicy().maxFailures) * 1000) + 1000);
    ASSERT_TRUE(syncNow(b));
    ASSERT_TRUE(syncNow(a));

    EXPECT_FALSE(onServerTask(filed).value(QStringLiteral("isCompleted")).toBool());
    EXPECT_FALSE(onServerTask(parent).value(QStringLiteral("isCompleted")).toBool());
    // The title is checked next to the state, since the parent must take the server's completion
    // without giving up its own rename.
    EXPECT_EQ(onServerTask(parent).value(QStringLiteral("title")).toString(),
              QStringLiteral("Tax return 2026"));
    for (const Device* computer : {&a, &b}) {
        SCOPED_TRACE(computer == &a ? "a" : "b");
        EXPECT_FALSE(stored<TaskItem>(*computer, filed)->model.isCompleted);
        EXPECT_FALSE(stored<TaskItem>(*computer, parent)->model.isCompleted);
        EXPECT_EQ(stored<TaskItem>(*computer, parent)->model.title, QStringLiteral("Tax return 2026"));
        for (const QString& id : {parent, filed})
            EXPECT_EQ(stored<TaskItem>(*computer, id)->sync.syncState, SyncState::synced);
    }
}

// Signed out on `a` with a local copy, `a` renames a task that `b` completes meanwhile; signing in again
// with Merge sends the rename without taking the completion back.
TEST_F(FieldMergeTest, ARenameSentAfterAMergingSignInKeepsTheCompletionMadeElsewhere) {
    TaskItem draft;
    draft.title = QStringLiteral("Pay rent");
    draft.isInInbox = true;
    const QString id = add(a, draft);
    ASSERT_TRUE(syncNow(a));
    ASSERT_TRUE(syncNow(b));

    // The engine is stopped first, so that no sync works on the database while the workspace is
    // detached from the account. The same engine is used again after the attach.
    test::runTask(a.engine->stopAndWait());
    clock->advance(60'000);
    // With this strategy the rows stay in the database, so the rename below still finds the task
    // under its old id.
    WorkspaceTransition::detach(*a.database, WorkspaceTransition::DetachStrategy::keepLocalCopy, {});
    clock->advance(60'000);
    mutate(b, [&](const WriteContext& context) {
        MutationWriter::setCompleted({ID<TaskItem>(id)}, true, context);
    });
    ASSERT_EQ(syncNow(b)->synced, 1);
    clock->advance(60'000);
    // The rename comes 60 seconds after the completion, and the row it is made on still shows the
    // task as open. Taking the later row whole would therefore undo the completion.
    change<TaskItem>(a, id, [](TaskItem& task) { task.title = QStringLiteral("Pay March rent"); });

    clock->advance(60'000);
    // The session is still there because the test detaches just the workspace of `a`; the
    // fixture's sign-in, which `b` uses as well, stays as it is.
    WorkspaceTransition::attach(*a.database, *auth->session(), WorkspaceTransition::AttachStrategy::merge,
                                clock->now(), {});
    ASSERT_TRUE(syncNow(a));
    ASSERT_TRUE(syncNow(a));
    ASSERT_TRUE(syncNow(b));
    EXPECT_EQ(onServerTask(id).value(QStringLiteral("title")).toString(), QStringLiteral("Pay March rent"));
    // Both fields are needed to show a merge by field: the title comes from `a` and the completion
    // from `b`.
    EXPECT_TRUE(onServerTask(id).value(QStringLiteral("isCompleted")).toBool());
    for (const Device* computer : {&a, &b}) {
        SCOPED_TRACE(computer == &a ? "a" : "b");
        EXPECT_EQ(stored<TaskItem>(*computer, id)->model.title, QStringLiteral("Pay March rent"));
        EXPECT_TRUE(stored<TaskItem>(*computer, id)->model.isCompleted);
    }
}

// A workspace that synced with a build keeping no server rows: opened with this one, its rows in step with
// the server merge from their first edit.
TEST_F(FieldMergeTest, RowsSyncedBeforeTheUpgradeMergeFromTheFirstEdit) {
    TaskItem draft;
    draft.title = QStringLiteral("Service the boiler");
    draft.isInInbox = true;
    // Neither computer changes the notes later, so they show whether a merge leaves an untouched
    // field alone.
    draft.notes = QStringLiteral("Call first");
    draft.completion = 0.5;
    const QString id = add(a, draft);
    Project project;
    project.name = QStringLiteral("Garden");
    const QString projectId = add(a, project);
    ASSERT_TRUE(syncNow(a));
    ASSERT_TRUE(syncNow(b));
    test::runTask(a.engine->stopAndWait());
    // Takes the database back to the state before the stored server rows: the two triggers of each
    // listed table go, then the table itself, then the record of the migration. Without that last
    // step the migration would count as done, and opening the file would not bring the table back.
    a.database->writer().write([](Connection& db) {
        for (const char* table : {"area", "project", "tag", "collection", "task", "reminder", "plan"}) {
            // The placeholder takes the table's name, which gives for example
            // "task_keeps_sync_base".
            db.execute(QStringLiteral(R"(DROP TRIGGER "%1_keeps_sync_base")").arg(QLatin1String(table)));
            db.execute(QStringLiteral(R"(DROP TRIGGER "%1_drops_sync_base")").arg(QLatin1String(table)));
        }
        db.execute(QStringLiteral(R"(DROP TABLE "sync_base")"));
        db.execute(QStringLiteral(R"(DELETE FROM "schema_migrations" WHERE "identifier" = 'v33-sync-base')"));
    });
    // Lets go of the old handles before the file is opened again. From here on `a` holds null
    // pointers, so the rest of the test has to go through `reopened`.
    a.database.reset();
    a.engine.reset();
    // The same name in the same directory opens the existing file, with the rows synced before,
    // and gives it a new engine.
    Device reopened = device(QStringLiteral("a.sqlite"));

    clock->advance(60'000);
    change<TaskItem>(b, id, [](TaskItem& task) { task.isFlagged = true; });
    change<Project>(b, projectId, [](Project& p) { p.isFlagged = true; });
    // One task and one project; both are sent before the reopened computer makes its first edit.
    ASSERT_EQ(syncNow(b)->synced, 2);
    clock->advance(12'000);
    // Made without having pulled the flags set by `b`, so the row still shows them unset. The
    // merge must recognise that as an old value and not as a change.
    change<TaskItem>(reopened, id, [](TaskItem& task) { task.dueDate = day("2025-03-21"); });
    change<Project>(reopened, projectId, [](Project& p) { p.notes = QStringLiteral("Bulbs in autumn"); });
    ASSERT_EQ(syncNow(reopened)->synced, 2);
    ASSERT_TRUE(syncNow(b));
    for (const Device* computer : {&reopened, &b}) {
        // The reopened computer is reported as "a", the name under which its database was made.
        SCOPED_TRACE(computer == &b ? "b" : "a");
        const auto task = stored<TaskItem>(*computer, id)->model;
        EXPECT_TRUE(task.isFlagged);
        EXPECT_EQ(task.dueDate, day("2025-03-21"));
        // Not edited on either side, so the text must come through the upgrade and the merge
        // unchanged, with no kept line added.
        EXPECT_EQ(task.notes.value_or(QString()), QStringLiteral("Call first"));
        const auto kept = stored<Project>(*computer, projectId)->model;
        EXPECT_TRUE(kept.isFlagged);
        EXPECT_EQ(kept.notes, QStringLiteral("Bulbs in autumn"));
    }
}

} // namespace vorlenk
