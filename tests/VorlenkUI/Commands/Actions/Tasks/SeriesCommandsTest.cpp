/*
 * Runs the series commands on a small workspace and checks what each leaves behind: the stored
 * rule or occurrence, the name of the undo step, the toast, and the popover or dialog. The fixture
 * puts a running and a stopped daily series on top of the common seed, and the tests reach the
 * commands through the shared actions, undo, navigation and store objects. Undo names, toasts and
 * popovers are read straight after a call, while changes to stored tasks are waited for. The
 * tables run their rows on one workspace, so a row that writes has to be undone before the next
 * one starts.
 */
#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"

#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// Adds a daily series anchored on the due date (its template tpl, today's occurrence o1 in Today) and a
// stopped one (template tst, occurrence os). Series templates are named by UUIDs, as the series writers
// derive occurrence identities from them.
class Recurrence : public CommandsFixture {
public:
    // With no argument the rule is still running; a time makes the same rule a stopped one. The
    // start day, 1 June 2024, is also the slot and due date of o1, so tests compare against
    // daily().dtstart to see whether a schedule has moved.
    static RecurrenceRule daily(std::optional<QDateTime> stoppedAt = std::nullopt) {
        RecurrenceRule rule;
        rule.repeatMode = RecurrenceRule::RepeatMode::schedule;
        rule.rruleString = QStringLiteral("FREQ=DAILY");
        rule.dtstart = DayDate{2024, 6, 1};
        rule.stoppedAt = std::move(stoppedAt);
        return rule;
    }

    // The common seed has to run first: the tests also use its rows a and s1, which are not added
    // here. No row is called gone, which is how tests name a missing task.
    void seed() override {
        CommandsFixture::seed();
        for (
            const TaskItem& t : {
                with("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b",
                     [](TaskItem& t) {
                         t.title = QStringLiteral("Water"), t.isTemplate = true, t.isInToday = true;
                         t.rare.set(&TaskRareFields::recurrence, daily());
                     }),
                with("o1",
                     [](TaskItem& t) {
                         t.title = QStringLiteral("Water"), t.isInToday = true;
                         // The template id and the slot day together mark a row as an occurrence,
                         // and the tests look occurrences up by that pair. The due date equals the
                         // slot here, which is why changing it raises the question of moving the
                         // series.
                         t.rare.edit().templateId = ID<TaskItem>("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b"),
                         t.rare.set(&TaskRareFields::occurrenceDate, DayDate{2024, 6, 1});
                         t.dueDate = DayDate{2024, 6, 1};
                     }),
                with("0b6f3c2a-9d8e-4c71-a5b4-3e2f1d0c9b8a",
                     [](TaskItem& t) {
                         // The stop time sets this template apart from the running one: a repeat
                         // edit on its occurrence makes a new repeat, and a new due date there is
                         // applied without a question.
                         t.isTemplate = true, t.isAnytime = true,
                         t.rare.edit().recurrence = daily(at(2024, 5, 20));
                     }),
                with(
                    "os",
                    [](TaskItem& t) {
                        t.isAnytime = true, t.rare.set(&TaskRareFields::templateId,
                                                       ID<TaskItem>("0b6f3c2a-9d8e-4c71-a5b4-3e2f1d0c9b8a"));
                        t.rare.edit().occurrenceDate = DayDate{2024, 5, 19}, t.dueDate = DayDate{2024, 5, 19};
                    }),
            })
            put(t);
    }

    // Searches the template index by the template's own id; an occurrence id such as o1 finds
    // nothing. The result is a copy, so it stays valid when the store changes, and it is empty for
    // an unknown id, which callers that dereference it at once must rule out.
    std::optional<TaskItem> seriesTemplate(const char* id) {
        const TaskItem* found = store.indexes().templatesById.value(ID<TaskItem>(id));
        return found ? std::optional<TaskItem>(*found) : std::nullopt;
    }

    // The popover is opened for o1 whichever task the command then acts on. The setRepeat test
    // works on a, so closing does not depend on the popover showing the same task.
    void openPopover() {
        navigation.presentationStore.setActivePopover(
            EditorPopover{EditorPopover::Kind::recurrence, ID<TaskItem>("o1"), taskIdList({"o1"})});
    }
};

// An edit on the template or on a running occurrence changes the template's rule, while a stopped
// series, a plain task and an unknown id get a new repeat under the id passed in.
TEST_F(Recurrence, ARepeatEditChangesTheRunningSeriesElseStartsOne) {
    RecurrenceRule weekly = daily();
    weekly.rruleString = QStringLiteral("FREQ=WEEKLY");
    struct Case {
        const char* id;
        Mutation mutation;
        // Expected seriesId, kept apart from the mutation because the two can differ: for os the
        // mutation names os itself, yet its series is still the stopped template. A task outside a
        // series, or an unknown id, is its own series id.
        const char* series;
    };
    const std::vector<Case> cases{
        {"6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b",
         {Mutation::EditRule{ID<TaskItem>("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b"), weekly}},
         "6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b"},
        {"o1",
         {Mutation::EditRule{ID<TaskItem>("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b"), weekly}},
         "6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b"},
        {"os", {Mutation::MakeRepeat{ID<TaskItem>("os"), weekly}}, "0b6f3c2a-9d8e-4c71-a5b4-3e2f1d0c9b8a"},
        {"a", {Mutation::MakeRepeat{ID<TaskItem>("a"), weekly}}, "a"},
        {"gone", {Mutation::MakeRepeat{ID<TaskItem>("gone"), weekly}}, "gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(actions.series().repeatMutation(ID<TaskItem>(c.id), weekly), c.mutation);
        EXPECT_EQ(actions.series().seriesId(ID<TaskItem>(c.id)), ID<TaskItem>(c.series));
    }
}

TEST_F(Recurrence, SettingARepeatClosesThePopoverOnlyWhenApplied) {
    openPopover();
    EXPECT_TRUE(actions.series().setRepeat(ID<TaskItem>("a"), daily()));
    EXPECT_FALSE(navigation.presentationStore.activePopover());
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Repeat\u2026"));
    // Making a repeat links the task to a template, so the template id shows whether the step
    // holds: set after the command, gone after undo, back after redo. Each change is awaited
    // before the next call so that the three states cannot be confused.
    ASSERT_TRUE(waitUntil([&] { return stored("a").rare->templateId.has_value(); }));
    undo.undo();
    ASSERT_TRUE(waitUntil([&] { return !stored("a").rare->templateId; }));
    undo.redo();
    ASSERT_TRUE(waitUntil([&] { return stored("a").rare->templateId.has_value(); }));

    // A subtask cannot repeat: the refusal is reported and the popover stays.
    openPopover();
    EXPECT_FALSE(actions.series().setRepeat(ID<TaskItem>("s1"), daily()));
    EXPECT_TRUE(navigation.presentationStore.activePopover());
    // The popover stays open so that the choice is not lost, and the error text tells why nothing
    // happened.
    EXPECT_FALSE(actions.lastError().isEmpty());
}

// One table row. The done condition looks at the store and must be false in the seeded workspace,
// true after the command or a redo, and false again after an undo, because the loop waits for each
// of these turns.
struct SeriesCase {
    const char* name;
    // Some rows return a fixed true, so for them the undo name, the toast and done carry the
    // check.
    std::function<bool(WorkspaceActions&)> command;
    const char* undoName;
    const char* toast;
    std::function<bool(Recurrence&)> done;
};

TEST_F(Recurrence, SeriesCommandsShowTheirToastAfterTheyApplied) {
    // A ghost is a slot with no stored task yet: only 1 June has an occurrence, so adding or
    // moving the one of 2 June has to create it.
    const SeriesGhost tomorrow{ID<TaskItem>("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b"), DayDate{2024, 6, 2}};
    // Matches on the slot and not on the due date, so an occurrence is still found after it has
    // been moved to another day. Trashed rows are passed over.
    const auto occurrenceOn = [](Recurrence& t, DayDate slot) {
        for (const TaskItem& task : t.store.snapshot().tasks)
            if (task.rare->templateId == ID<TaskItem>("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b") &&
                task.rare->occurrenceDate == slot && !task.isTrashed)
                return true;
        return false;
    };
    const std::vector<SeriesCase> cases{
        {"stop from an occurrence stops the template",
         [](WorkspaceActions& a) { return a.series().stopRepeating(ID<TaskItem>("o1")); }, "Stop Repeating",
         "Stopped repeating",
         [](Recurrence& t) {
             // The command was given the occurrence, but the stop time has to appear on the
             // template. The presence check comes first because the lookup is empty when the
             // template is missing.
             return t.seriesTemplate("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b") &&
                    t.seriesTemplate("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b")->rare->recurrence->stoppedAt;
         }},
        {"delete", [](WorkspaceActions& a) { return a.series().deleteSeries(ID<TaskItem>("o1")); },
         "Delete series", "Series deleted", [](Recurrence& t) { return !t.store.task(ID<TaskItem>("o1")); }},
        {"add now",
         [&](WorkspaceActions& a) {
             a.series().addOccurrenceNow(tomorrow);
             return true;
         },
         "Added now", "Added now",
         [&](Recurrence& t) {
             return occurrenceOn(t, DayDate{2024, 6, 2});
         }},
        {"move",
         [&](WorkspaceActions& a) {
             a.series().moveOccurrence(tomorrow, DayDate{2024, 6, 4});
             return true;
         },
         "Occurrence moved", "Occurrence moved",
         [&](Recurrence& t) {
             // The occurrence moves to 4 June but keeps 2 June as its slot, so the series can
             // still tell which of its days this task fills.
             return occurrenceOn(t, DayDate{2024, 6, 2});
         }},
        {"skip",
         [](WorkspaceActions& a) {
             a.series().skipSlot(ID<TaskItem>("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b"), DayDate{2024, 6, 3});
             return true;
         },
         "Skipped Mon 3 Jun", "Skipped Mon 3 Jun",
         [](Recurrence& t) {
             // Compares the whole list, so it holds only while 3 June is the single excluded day.
             // That day is a Monday, hence the name "Skipped Mon 3 Jun".
             return t.seriesTemplate("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b")->rare->recurrence->exdates ==
                    std::vector<DayDate>{DayDate{2024, 6, 3}};
         }},
    };
    // Every row ends with its step undone, since the rows share one workspace. If "add now" left
    // its occurrence of 2 June behind, the condition of "move" would hold before that command had
    // run.
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(c.name);
        openPopover();
        // Clears the toast of the row before, so the one found below must come from this command.
        actions.setUndoToast(std::nullopt);
        EXPECT_TRUE(c.command(actions));
        EXPECT_EQ(undo.undoActionName(), QString::fromUtf8(c.undoName));
        ASSERT_TRUE(actions.undoToast());
        EXPECT_EQ(actions.undoToast()->actionName, QString::fromUtf8(c.toast));
        EXPECT_TRUE(actions.undoToast()->showsUndo);
        EXPECT_EQ(actions.undoToast()->duration, std::chrono::milliseconds(4000));
        ASSERT_TRUE(waitUntil([&] { return c.done(*this); }));
        // The toast's Undo takes the step back.
        actions.undoFromToast();
        ASSERT_TRUE(waitUntil([&] { return !c.done(*this); }));
        // The step undone from the toast can be redone here, which shows that the toast works on
        // the ordinary undo stack and keeps no history of its own.
        undo.redo();
        ASSERT_TRUE(waitUntil([&] { return c.done(*this); }));
        undo.undo();
        ASSERT_TRUE(waitUntil([&] { return !c.done(*this); }));
    }
}

TEST_F(Recurrence, ASkippedSlotComesBackWithItsDayInTheName) {
    // The skip has to be in the stored rule before the restore runs, because restoring a slot that
    // is not skipped writes nothing and would leave no name or toast to check.
    published([&] {
        actions.series().skipSlot(ID<TaskItem>("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b"), DayDate{2024, 6, 3});
    });
    actions.series().restoreSlot(ID<TaskItem>("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b"), DayDate{2024, 6, 3});
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Restored Mon 3 Jun"));
    ASSERT_TRUE(actions.undoToast());
    EXPECT_EQ(actions.undoToast()->actionName, QStringLiteral("Restored Mon 3 Jun"));
    ASSERT_TRUE(waitUntil([&] {
        return seriesTemplate("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b")->rare->recurrence->exdates.empty();
    }));
}

// A series command that writes nothing records no step: it shows no toast, and nothing it offers could
// take back the step below it.
TEST_F(Recurrence, ASeriesCommandThatWritesNothingShowsNoToast) {
    const ID<TaskItem> series("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b");
    published([&] { actions.series().skipSlot(series, DayDate{2024, 6, 3}); });
    // The serial identifies the step on top of the stack, here the skip just made. Comparing it
    // later shows both that no step was added and that this one was not taken back.
    const quint64 below = undo.undoStepSerial();
    ASSERT_NE(below, 0u);
    const struct {
        const char* name;
        std::function<void()> command;
    } cases[] = {
        {"a slot skipped already",
         [&] {
             actions.series().skipSlot(series, DayDate{2024, 6, 3});
         }},
        {"a slot never skipped",
         [&] {
             // 10 June was never excluded; only 3 June is, so there is nothing to remove from the
             // list.
             actions.series().restoreSlot(series, DayDate{2024, 6, 10});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        actions.setUndoToast(std::nullopt);
        c.command();
        EXPECT_FALSE(actions.undoToast());
        // With no toast showing, this call must do nothing. If it fell through to a plain undo, it
        // would take back the first skip, and the serial would no longer equal the saved one.
        actions.undoFromToast();
        EXPECT_EQ(undo.undoStepSerial(), below);
    }
}

// Task a belongs to no series, so there is nothing to stop: the call returns false and reports an
// error.
TEST_F(Recurrence, AFailedSeriesCommandShowsNoToast) {
    EXPECT_FALSE(actions.series().stopRepeating(ID<TaskItem>("a")));
    EXPECT_FALSE(actions.undoToast());
    EXPECT_FALSE(actions.lastError().isEmpty());
}

// The question comes up only when four things hold together: the due date is edited, it gets a new
// day, one task is edited, and its series is still running. Each row after the first breaks one of
// them.
TEST_F(Recurrence, MovingTheAnchorDateAsksFirst) {
    struct Case {
        const char* name;
        // Empty means that the date is cleared.
        std::optional<DayDate> day;
        // True edits the when date, false the due date.
        bool isWhen;
        std::vector<ID<TaskItem>> ids;
        bool asks;
    };
    const std::vector<Case> cases{
        {"the due date anchors the series", DayDate{2024, 6, 5}, false, taskIdList({"o1"}), true},
        {"the when date does not", DayDate{2024, 6, 5}, true, taskIdList({"o1"}), false},
        {"two tasks at once", DayDate{2024, 6, 5}, false, taskIdList({"o1", "a"}), false},
        {"clearing it", std::nullopt, false, taskIdList({"o1"}), false},
        {"an occurrence of a stopped series", DayDate{2024, 6, 5}, false, taskIdList({"os"}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.presentationStore.setPendingDialog(std::nullopt);
        const quint64 step = undo.undoStepSerial();
        actions.editing().setDate(c.day, c.isWhen, c.ids);
        // While the question is open nothing is written, so the undo serial has to stay the same;
        // the edit waits inside the dialog. Its last value is the day itself, which can be
        // dereferenced here because the row that asks has one.
        if (c.asks) {
            const auto expected = PendingDialog{
                PendingDialog::MoveRepeat{DateScopeEdit{ID<TaskItem>("o1"), FieldChange<DayDate>::unchanged(),
                                                        FieldChange<DayDate>::set(c.day), *c.day}}};
            EXPECT_EQ(navigation.presentationStore.pendingDialog(), std::optional<PendingDialog>(expected));
            EXPECT_EQ(undo.undoStepSerial(), step);
        } else {
            EXPECT_FALSE(navigation.presentationStore.pendingDialog());
            // Without a question the date is set at once as one step, and a single undo must bring
            // back the earlier serial, which also readies the workspace for the next row.
            EXPECT_NE(undo.undoStepSerial(), step);
            undo.undo();
            EXPECT_EQ(undo.undoStepSerial(), step);
            pump();
        }
    }
}

// Answering false changes this occurrence alone, answering true moves the whole schedule. The
// dialog is put up by hand, so the answers are tested apart from the edit that would raise it.
TEST_F(Recurrence, TheMoveQuestionsAnswers) {
    const DateScopeEdit edit{ID<TaskItem>("o1"), FieldChange<DayDate>::unchanged(),
                             FieldChange<DayDate>::set(DayDate{2024, 6, 5}), DayDate{2024, 6, 5}};
    navigation.presentationStore.setPendingDialog(PendingDialog{PendingDialog::MoveRepeat{edit}});
    actions.series().resolveMoveRepeat(edit, false);
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Set Dates"));
    ASSERT_TRUE(waitUntil([&] { return stored("o1").dueDate == DayDate{2024, 6, 5}; }));
    // The occurrence is now due on 5 June while the template still starts on 1 June, so later
    // slots keep their days.
    EXPECT_EQ(seriesTemplate("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b")->rare->recurrence->dtstart,
              daily().dtstart);
    // The second answer has to start from the seeded due date, so the first one is undone and
    // published before it.
    published([&] { undo.undo(); });

    actions.series().resolveMoveRepeat(edit, true);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Schedule moved"));
    // A start day other than 1 June is the sign that the template itself was changed, not just o1.
    ASSERT_TRUE(waitUntil([&] {
        return seriesTemplate("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b")->rare->recurrence->dtstart !=
               daily().dtstart;
    }));
    undo.undo();
    ASSERT_TRUE(waitUntil([&] {
        return seriesTemplate("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b")->rare->recurrence->dtstart ==
               daily().dtstart;
    }));
}

// Covers both halves of the feature: the offer made after a save, which writes nothing, and the
// apply that the offer leads to.
TEST_F(Recurrence, AnEditorSaveOffersToCarryItsChangesForward) {
    const TaskItem baseline = stored("o1");
    struct Case {
        const char* name;
        const char* task;
        std::optional<QString> title;
        std::optional<QString> notes;
        std::vector<SeriesFutureField> fields;
    };
    // Titles are compared after trimming, and empty notes count as none. So " Water " against the
    // stored "Water" is no change and only the notes are offered, while "Water well" offers both,
    // title first.
    const std::vector<Case> cases{
        {"nothing changed", "o1", QStringLiteral("Water"), QString(), {}},
        {"outside a series", "a", QStringLiteral("Other"), QString(), {}},
        {"notes only",
         "o1",
         QStringLiteral(" Water "),
         QStringLiteral("fill it"),
         {{SeriesFutureField::Notes{QStringLiteral("fill it")}}}},
        {"title and notes",
         "o1",
         QStringLiteral("Water well"),
         QStringLiteral("fill it"),
         {{SeriesFutureField::Title{QStringLiteral("Water well")}},
          {SeriesFutureField::Notes{QStringLiteral("fill it")}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actions.setUndoToast(std::nullopt);
        actions.series().offerApplyToFuture(stored(c.task), c.title, c.notes);
        if (c.fields.empty()) {
            EXPECT_FALSE(actions.undoToast());
            continue;
        }
        ASSERT_TRUE(actions.undoToast());
        const UndoToastMessage& toast = *actions.undoToast();
        EXPECT_EQ(toast.actionName, QStringLiteral("Changed this occurrence"));
        // There is no Undo button on this toast; it carries a follow-up button instead and stays
        // for 6000 ms, against 4000 ms for the toasts of the series commands above.
        EXPECT_FALSE(toast.showsUndo);
        EXPECT_EQ(toast.duration, std::chrono::milliseconds(6000));
        EXPECT_EQ(toast.followUpTitle, QStringLiteral("Apply to future"));
        // The follow-up holds the occurrence's id and the changed values, so pressing the button
        // needs nothing from the closed editor.
        EXPECT_EQ(toast.followUp, ToastFollowUp::applyToFuture(baseline.id, c.fields));
    }

    const std::vector<SeriesFutureField> fields{{SeriesFutureField::Notes{QStringLiteral("fill it")}}};
    // Takes the occurrence's id but writes to its template, from which future occurrences are
    // made. The template had no notes before, so the undo below must leave them unset.
    actions.series().applyToFuture(baseline.id, fields);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Applied to future occurrences"));
    ASSERT_TRUE(actions.undoToast());
    EXPECT_EQ(actions.undoToast()->actionName, QStringLiteral("Applied to future occurrences"));
    EXPECT_TRUE(actions.undoToast()->showsUndo);
    ASSERT_TRUE(waitUntil([&] {
        return seriesTemplate("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b")->notes == QStringLiteral("fill it");
    }));
    undo.undo();
    ASSERT_TRUE(waitUntil([&] { return !seriesTemplate("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b")->notes; }));

    // A failed apply has already taken the offer away.
    actions.series().offerApplyToFuture(baseline, stored("o1"));
    // A plain toast stands in the offer's place, so an empty result below proves that the call
    // cleared it. No task is called gone, so the apply fails and puts up no toast of its own.
    actions.setUndoToast(UndoToastMessage{});
    actions.series().applyToFuture(ID<TaskItem>("gone"), fields);
    EXPECT_FALSE(actions.undoToast());
}

} // namespace
} // namespace vorlenk::test
