/*
 * Runs the editing commands against a seeded store and checks what they leave in the store, in the
 * undo history and in navigation. A command's step and the editor it opens or closes can be read
 * as soon as it returns, while changed tasks reach the store later and are waited for. Trashing an
 * untitled task with motion is the exception: its step comes once the editor has closed. The
 * tables of cases run through one store, so a case begins with what the last one left and either
 * builds on it or undoes itself.
 */
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"

#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// Adds n (titled, with notes), someday tasks sd1 and sd2, an untitled new task u listed by plans pl and
// pl2, and project pn with a checklist in its notes.
class Editing : public CommandsFixture {
protected:
    void seed() override {
        CommandsFixture::seed();
        for (const TaskItem& t : {
                 with("n",
                      [](TaskItem& t) {
                          // Two boxes, milk open at index 0 and eggs ticked at index 1; the
                          // checkbox test counts on this order and on there being no index 2.
                          t.isInInbox = true, t.title = QStringLiteral("Old"),
                          t.notes = QStringLiteral("- [ ] milk\n- [x] eggs");
                      }),
                 with("sd1", [](TaskItem& t) { t.isInSomedayMaybe = true; }),
                 with("sd2", [](TaskItem& t) { t.isInSomedayMaybe = true; }),
                 with("u", [](TaskItem& t) { t.isInInbox = true, t.title = QString(); }),
             })
            put(t);
        putPlan("pl", "Weekend", {ID<TaskItem>("u")});
        putPlan("pl2", "Later", {ID<TaskItem>("a"), ID<TaskItem>("u")});
        putProject("pn", "Notes", std::nullopt,
                   [](Project& p) { p.notes = QStringLiteral("* [ ] call\n* [ ] write"); });
    }

    void reduceMotion() {
        // With true as the answer, leaving an untitled task trashes it within the call; with false
        // that waits for the editor to finish closing.
        navigation.motionStore.setReducesMotion([] { return true; });
    }

    bool planLists(const char* plan, const char* task) {
        const std::optional<Plan> found = store.plan(ID<Plan>(plan));
        return found && found->contains(ID<TaskItem>(task));
    }
};

struct CommitCase {
    const char* name;
    const char* title;
    const char* notes;
    QString expectedTitle;
    // None means the task has no notes afterwards, which is how saving an empty string ends; an
    // empty string stored as notes would fail the comparison.
    std::optional<QString> expectedNotes;
    // The undo names of the steps made, newest last.
    QStringList steps;
};

TEST_F(Editing, SavingWritesTitleAndNotesAsSeparateSteps) {
    // The title is trimmed but the notes are not: "  New \n" is stored as New, while two spaces
    // added after eggs are kept and count as a change. Title and notes are judged apart, so a
    // title of blanks is dropped and the notes typed with it are still saved.
    const std::vector<CommitCase> cases{
        {"trimmed rename, notes kept",
         "  New \n",
         "- [ ] milk\n- [x] eggs",
         "New",
         QStringLiteral("- [ ] milk\n- [x] eggs"),
         {"Rename"}},
        {"blank title keeps the old one and still saves notes",
         "   ",
         "fresh",
         "Old",
         QStringLiteral("fresh"),
         {"Change Notes"}},
        {"empty notes clear them", "Old", "", "Old", std::nullopt, {"Change Notes"}},
        {"trailing spaces count",
         "Old",
         "- [ ] milk\n- [x] eggs  ",
         "Old",
         QStringLiteral("- [ ] milk\n- [x] eggs  "),
         {"Change Notes"}},
        {"both", "Renamed", "other", "Renamed", QStringLiteral("other"), {"Rename", "Change Notes"}},
        {"nothing changed",
         "Old",
         "- [ ] milk\n- [x] eggs",
         "Old",
         QStringLiteral("- [ ] milk\n- [x] eggs"),
         {}},
    };
    for (const CommitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TaskItem before = stored("n");
        const quint64 step = undo.undoStepSerial();
        actions.editing().commitEdit(QString::fromUtf8(c.title), QString::fromUtf8(c.notes),
                                     ID<TaskItem>("n"));
        // Both fields are waited for together because a save of both is two steps, and the store
        // can show the new title before the new notes.
        ASSERT_TRUE(waitUntil(
            [&] { return stored("n").title == c.expectedTitle && stored("n").notes == c.expectedNotes; }));
        if (c.steps.isEmpty()) {
            EXPECT_EQ(undo.undoStepSerial(), step);
            continue;
        }
        EXPECT_EQ(undo.undoActionName(), c.steps.last());
        // Counting also takes the steps back: nothing else here undoes, yet the next wait expects
        // the old title and notes. The case "both" gives 2, one for Rename and one for Change
        // Notes.
        EXPECT_EQ(undoStepsSince(step), c.steps.size());
        const auto restored = [&] {
            return stored("n").title == before.title && stored("n").notes == before.notes;
        };
        ASSERT_TRUE(waitUntil(restored));
        for (qsizetype i = 0; i < c.steps.size(); ++i)
            undo.redo();
        ASSERT_TRUE(waitUntil(
            [&] { return stored("n").title == c.expectedTitle && stored("n").notes == c.expectedNotes; }));
        // Undoes the case a second time, so the next one starts from Old and the seeded notes
        // again.
        EXPECT_EQ(undoStepsSince(step), c.steps.size());
        ASSERT_TRUE(waitUntil(restored));
    }
}

// What the editor saves is bounded as a title and notes from anywhere are: a thousand characters of title,
// twenty thousand of notes, and no character of more than 32 units. A title another computer made longer
// and left as it was stays whole.
TEST_F(Editing, SavingBoundsWhatWasTypedButKeepsALongTitleLeftAsItWas) {
    // U+0301 is a combining accent, so all of these marks join the letter before them into one
    // character. Of Pile and its marks, the e keeps 31, making 32 units with the letter itself,
    // and the title ends up 35 units long.
    const QString marks(100000, QChar(0x0301));
    actions.editing().commitEdit(QStringLiteral("Pile") + marks, QStringLiteral("Note") + marks,
                                 ID<TaskItem>("n"));
    ASSERT_TRUE(waitUntil([&] {
        return stored("n").title.startsWith(QStringLiteral("Pile")) &&
               stored("n").notes.value_or(QString()).startsWith(QStringLiteral("Note"));
    }));
    EXPECT_EQ(stored("n").title, QStringLiteral("Pile") + marks.left(31));
    EXPECT_EQ(stored("n").notes, QStringLiteral("Note") + marks.left(31));

    const QString letters(1500, u'x');
    actions.editing().commitEdit(letters, QString(25000, u'y'), ID<TaskItem>("n"));
    // The title and the notes are two steps, published one after the other.
    EXPECT_TRUE(waitUntil([&] {
        return stored("n").title == letters.left(1000) && stored("n").notes == QString(20000, u'y');
    }));

    // Pulled, not typed: saving the editor unchanged writes nothing.
    TaskItem pulled = stored("n");
    pulled.title = letters;
    put(pulled);
    ASSERT_TRUE(waitUntil([&] { return stored("n").title == letters; }));
    const quint64 step = undo.undoStepSerial();
    actions.editing().commitEdit(letters, stored("n").notes.value_or(QString()), ID<TaskItem>("n"));
    // There is no new value to wait for here, so the store first catches up with the database; a
    // title cut to 1,000 by the save would then be visible below.
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(stored("n").title, letters);
    EXPECT_EQ(undo.undoStepSerial(), step);
}

TEST_F(Editing, SavingTheOpenTaskClosesItsEditorFirstButLeavesAnotherOpen) {
    reduceMotion();
    navigation.expanded = ID<TaskItem>("a");
    actions.editing().commitEdit(QStringLiteral("Other"), QString(), ID<TaskItem>("n"));
    EXPECT_EQ(navigation.expanded, std::optional<ID<TaskItem>>(ID<TaskItem>("a")));
    actions.editing().commitEdit(QStringLiteral("A"), QString(), ID<TaskItem>("a"));
    EXPECT_FALSE(navigation.expanded);
    // The closed editor leaves its row selected.
    EXPECT_EQ(navigation.selected, taskIdSet({"a"}));
    ASSERT_TRUE(waitUntil([&] { return stored("a").title == QStringLiteral("A"); }));

    // Rows selected meanwhile keep the selection.
    navigation.expanded = ID<TaskItem>("b");
    // The editor of b closes while c is selected. Selecting b, as the close above did for a, would
    // replace what was picked since.
    navigation.selected = taskIdSet({"c"});
    actions.editing().closeEditor();
    EXPECT_EQ(navigation.selected, taskIdSet({"c"}));
}

struct DiscardCase {
    const char* name;
    bool reducesMotion;
    std::function<void(WorkspaceActions&)> leave;
};

TEST_F(Editing, AnUntitledTaskGoesWithItsEditorAndComesBackInOneUndo) {
    // Only a task nothing was typed into: notes alone keep it.
    const std::vector<DiscardCase> cases{
        {"saved blank, with motion", false,
         [](WorkspaceActions& a) {
             a.editing().commitEdit(QStringLiteral(" \n "), QString(), ID<TaskItem>("u"));
         }},
        {"dismissed, reduced motion", true,
         [](WorkspaceActions& a) { a.editing().closeEditorDiscardingEmpty(ID<TaskItem>("u")); }},
    };
    for (const DiscardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is copied into the callable, which the store holds on to beyond this statement.
        navigation.motionStore.setReducesMotion([r = c.reducesMotion] { return r; });
        actions.editing().openEditor(ID<TaskItem>("u"));
        c.leave(actions);
        EXPECT_FALSE(navigation.expanded);
        // Reduced motion trashes the task before leave returns, so the undo name is there at once.
        // With motion the task has to outlive the closing editor, and the step comes only later.
        if (c.reducesMotion) {
            EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Trash"));
        } else {
            // Still there while the editor closes.
            EXPECT_EQ(navigation.motionStore.closingEditorId(),
                      std::optional<ID<TaskItem>>(ID<TaskItem>("u")));
            EXPECT_TRUE(store.task(ID<TaskItem>("u")));
        }
        ASSERT_TRUE(waitUntil([&] { return !store.task(ID<TaskItem>("u")); }));
        EXPECT_FALSE(planLists("pl", "u"));
        EXPECT_FALSE(planLists("pl2", "u"));
        EXPECT_TRUE(planLists("pl2", "a"));
        EXPECT_TRUE(navigation.selected.isEmpty());
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Trash"));
        // A single undo brings back the task and its place in both plans, so trashing it and
        // taking it off the plans must have been one step.
        undo.undo();
        ASSERT_TRUE(waitUntil(
            [&] { return store.task(ID<TaskItem>("u")) && planLists("pl", "u") && planLists("pl2", "u"); }));
        undo.redo();
        ASSERT_TRUE(waitUntil([&] { return !store.task(ID<TaskItem>("u")) && !planLists("pl", "u"); }));
        undo.undo();
        ASSERT_TRUE(waitUntil(
            [&] { return store.task(ID<TaskItem>("u")) && planLists("pl", "u") && planLists("pl2", "u"); }));
    }
}

TEST_F(Editing, ReopeningDuringTheCloseKeepsTheUntitledTask) {
    actions.editing().openEditor(ID<TaskItem>("u"));
    const quint64 step = undo.undoStepSerial();
    actions.editing().closeEditorDiscardingEmpty(ID<TaskItem>("u"));
    // The reopening has to fall within the close; if the editor were already shut, the task could
    // be gone and the rest would prove nothing.
    ASSERT_TRUE(navigation.motionStore.closingEditorId());
    actions.editing().openEditor(ID<TaskItem>("u"));
    EXPECT_EQ(navigation.expanded, std::optional<ID<TaskItem>>(ID<TaskItem>("u")));
    // Gives the close that was broken off time to run out, so that a discard still pending from it
    // would show in the checks below.
    settle(600);
    EXPECT_TRUE(store.task(ID<TaskItem>("u")));
    EXPECT_EQ(undo.undoStepSerial(), step);
    // A titled task is never discarded.
    actions.editing().deleteEmptyTask(ID<TaskItem>("n"));
    EXPECT_EQ(undo.undoStepSerial(), step);
}

TEST_F(Editing, OpeningAnEditorClearsSelectionAndPopoverAlways) {
    // Opening a when it is already open must clear as much as opening it afresh, so a shortcut
    // that returned early for the same task would fail the second round.
    for (bool alreadyOpen : {false, true}) {
        SCOPED_TRACE(alreadyOpen);
        navigation.expanded = alreadyOpen ? std::optional<ID<TaskItem>>(ID<TaskItem>("a")) : std::nullopt;
        navigation.selected = taskIdSet({"b", "c"});
        navigation.presentationStore.setActivePopover(
            EditorPopover{EditorPopover::Kind::tags, ID<TaskItem>("b")});
        actions.editing().openEditor(ID<TaskItem>("a"));
        EXPECT_EQ(navigation.expanded, std::optional<ID<TaskItem>>(ID<TaskItem>("a")));
        EXPECT_TRUE(navigation.selected.isEmpty());
        EXPECT_FALSE(navigation.presentationStore.activePopover());
    }
    // Edit selects the one selected row's editor, and only then.
    navigation.expanded.reset();
    navigation.selected = taskIdSet({"b", "c"});
    actions.editing().editSelectedTask();
    EXPECT_FALSE(navigation.expanded);
    navigation.selected = taskIdSet({"c"});
    actions.editing().editSelectedTask();
    EXPECT_EQ(navigation.expanded, std::optional<ID<TaskItem>>(ID<TaskItem>("c")));
}

TEST_F(Editing, APopoverTargetsTheEditedTaskBeforeTheSelection) {
    actions.openPopover(EditorPopover::Kind::when);
    EXPECT_FALSE(navigation.presentationStore.activePopover());

    navigation.selected = taskIdSet({"a", "b", "c"});
    actions.openPopover(EditorPopover::Kind::deadline);
    ASSERT_TRUE(navigation.presentationStore.activePopover());
    EXPECT_EQ(navigation.presentationStore.activePopover()->targetIds, taskIdList({"a", "b", "c"}));

    // The three rows stay selected while n is open, so a target list of just n shows that the
    // editor wins over the selection.
    navigation.expanded = ID<TaskItem>("n");
    actions.openPopover(EditorPopover::Kind::recurrence);
    const EditorPopover expected{EditorPopover::Kind::recurrence, ID<TaskItem>("n"), taskIdList({"n"}),
                                 EditorPopover::Anchor::row, EditorPopover::Purpose::edit};
    EXPECT_EQ(navigation.presentationStore.activePopover(), std::optional<EditorPopover>(expected));
}

struct DateCase {
    const char* name;
    std::function<void(WorkspaceActions&)> command;
    const char* task;
    // Both dates are compared after each command, so a command for one of them that disturbed the
    // other would fail; none means the task has no such date.
    std::optional<DayDate> start;
    std::optional<DayDate> due;
    // Dates alone leave a and b in the inbox. Of the cases here just the today preset changes the
    // status, taking sd1 out of someday, and it names its step after the move.
    GtdStatusFlags status;
    const char* undoName;
};

TEST_F(Editing, DateCommandsAndPresets) {
    // Saturday 1 June 2024.
    actions.editing().setRandomDayPicker([](qint64 lower, qint64 upper) {
        EXPECT_EQ(lower, 1);
        EXPECT_EQ(upper, 30);
        return qint64(5);
    });
    const auto ids = [](const char* id) { return std::vector<ID<TaskItem>>{ID<TaskItem>(id)}; };
    const GtdStatusFlags inbox = GtdStatusFlags::only(GtdStatus::inbox);
    // Order matters: a case ends with its change redone, so "clear defer" finds the date that
    // "defer" set, and "clear deadline" the one from "deadline". Counted from Saturday 1 June,
    // next week is two days off, on Monday 3 June, and next month gives 1 July.
    const std::vector<DateCase> cases{
        {"defer",
         [&](WorkspaceActions& a) {
             a.editing().setDeferDate(DayDate{2024, 6, 9}, ids("a"));
         },
         "a", DayDate{2024, 6, 9}, std::nullopt, inbox, "Set Defer Date"},
        {"clear defer", [&](WorkspaceActions& a) { a.editing().setDeferDate(std::nullopt, ids("a")); }, "a",
         std::nullopt, std::nullopt, inbox, "Clear Defer Date"},
        {"deadline",
         [&](WorkspaceActions& a) {
             a.editing().setDeadline(DayDate{2024, 6, 20}, ids("a"));
         },
         "a", std::nullopt, DayDate{2024, 6, 20}, inbox, "Set Deadline"},
        {"clear deadline", [&](WorkspaceActions& a) { a.editing().setDeadline(std::nullopt, ids("a")); }, "a",
         std::nullopt, std::nullopt, inbox, "Clear Deadline"},
        {"today preset on a someday task",
         [&](WorkspaceActions& a) { a.editing().applyDeferPreset(DeferPreset::today, ids("sd1")); }, "sd1",
         DayDate{2024, 6, 1}, std::nullopt, GtdStatusFlags::only(GtdStatus::today), "Move to Today"},
        {"tomorrow",
         [&](WorkspaceActions& a) { a.editing().applyDeferPreset(DeferPreset::tomorrow, ids("b")); }, "b",
         DayDate{2024, 6, 2}, std::nullopt, inbox, "Set Defer Date"},
        {"next week is the next Monday",
         [&](WorkspaceActions& a) { a.editing().applyDeferPreset(DeferPreset::nextWeek, ids("b")); }, "b",
         DayDate{2024, 6, 3}, std::nullopt, inbox, "Set Defer Date"},
        {"next month",
         [&](WorkspaceActions& a) { a.editing().applyDeferPreset(DeferPreset::nextMonth, ids("b")); }, "b",
         DayDate{2024, 7, 1}, std::nullopt, inbox, "Set Defer Date"},
        {"random", [&](WorkspaceActions& a) { a.editing().applyDeferPreset(DeferPreset::random, ids("b")); },
         "b", DayDate{2024, 6, 6}, std::nullopt, inbox, "Set Defer Date"},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TaskItem before = stored(c.task);
        const quint64 step = undo.undoStepSerial();
        c.command(actions);
        EXPECT_NE(undo.undoStepSerial(), step);
        EXPECT_EQ(undo.undoActionName(), QString::fromUtf8(c.undoName));
        ASSERT_TRUE(waitUntil([&] {
            const TaskItem t = stored(c.task);
            return t.startDate == c.start && t.dueDate == c.due && t.statusFlags() == c.status;
        }));
        // Every command is one step: one undo brings the task back whole, one redo repeats it.
        undo.undo();
        ASSERT_TRUE(waitUntil([&] {
            const TaskItem t = stored(c.task);
            return t.startDate == before.startDate && t.statusFlags() == before.statusFlags();
        }));
        undo.redo();
        ASSERT_TRUE(waitUntil([&] { return stored(c.task).startDate == c.start; }));
    }
    // Commands that have nothing to write make no step: pickDate names no day by itself, and the
    // other two get no tasks.
    const quint64 step = undo.undoStepSerial();
    actions.editing().applyDeferPreset(DeferPreset::pickDate, ids("b"));
    actions.editing().applyDeferPreset(DeferPreset::today, {});
    actions.editing().setDeferDate(DayDate{2024, 6, 9}, {});
    EXPECT_EQ(undo.undoStepSerial(), step);
}

TEST_F(Editing, SomedayToggleMovesAllInOrAllOut) {
    struct Case {
        const char* name;
        std::vector<ID<TaskItem>> ids;
        GtdStatus status;
        const char* undoName;
    };
    // The second case needs the first, which put both tasks into someday. In the first, a is still
    // outside, and one task outside is enough to send the whole set in; the unknown id "gone" is
    // passed over.
    const std::vector<Case> cases{
        {"a mix goes to someday", taskIdList({"sd1", "a", "gone"}), GtdStatus::somedayMaybe,
         "Move to Someday"},
        {"all in someday come out", taskIdList({"sd1", "a"}), GtdStatus::anytime, "Move to Anytime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actions.editing().toggleSomeday(c.ids);
        EXPECT_EQ(undo.undoActionName(), QString::fromUtf8(c.undoName));
        ASSERT_TRUE(waitUntil([&] {
            return stored("sd1").statusFlags() == GtdStatusFlags::only(c.status) &&
                   stored("a").statusFlags() == GtdStatusFlags::only(c.status);
        }));
    }
    undo.undo();
    ASSERT_TRUE(waitUntil([&] { return stored("a").isInSomedayMaybe; }));
    const quint64 step = undo.undoStepSerial();
    actions.editing().toggleSomeday(taskIdList({"gone"}));
    EXPECT_EQ(undo.undoStepSerial(), step);
}

TEST_F(Editing, NoteCheckboxesAnswerOnlyWhatWasSaved) {
    const QString notes = stored("n").notes.value_or(QString());
    // No such checkbox: nothing written, nothing answered.
    const quint64 step = undo.undoStepSerial();
    EXPECT_FALSE(actions.editing().toggleNoteCheckbox(2, ID<TaskItem>("n"), notes));
    EXPECT_EQ(undo.undoStepSerial(), step);

    // The answer is the full new text, given before the store is waited for, so a caller can show
    // the tick without reading the task again.
    const std::optional<QString> ticked = actions.editing().toggleNoteCheckbox(0, ID<TaskItem>("n"), notes);
    EXPECT_EQ(ticked, QStringLiteral("- [x] milk\n- [x] eggs"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Change Notes"));
    ASSERT_TRUE(waitUntil([&] { return stored("n").notes == ticked; }));
    undo.undo();
    ASSERT_TRUE(waitUntil([&] { return stored("n").notes == notes; }));

    const std::optional<QString> project = actions.editing().toggleProjectNoteCheckbox(
        1, ID<Project>("pn"), QStringLiteral("* [ ] call\n* [ ] write"));
    EXPECT_EQ(project, QStringLiteral("* [ ] call\n* [x] write"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Change Notes"));
    ASSERT_TRUE(waitUntil([&] { return store.project(ID<Project>("pn"))->notes == project; }));

    // A write that failed must not show a ticked box.
    EXPECT_FALSE(actions.editing().toggleProjectNoteCheckbox(0, ID<Project>("gone"), notes));
    EXPECT_FALSE(actions.lastError().isEmpty());
}

} // namespace
} // namespace vorlenk::test
