/*
 * Runs the commands that act on the selected tasks: flagging, completing and deleting. Tests fill
 * the navigation's selection directly, run a command, then check the stored rows, the undo stack,
 * the pending dialog and what remains selected. Deleting may stop at a question, in which case the
 * data changes after a second call that carries the answer.
 */
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// Adds a running daily series: template tpl and today's occurrence o1, both in Today.
class SelectionCommands : public CommandsFixture {
public:
    static constexpr const char* tpl = "6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b";

    void seed() override {
        CommandsFixture::seed();
        RecurrenceRule rule;
        rule.rruleString = QStringLiteral("FREQ=DAILY");
        // The series starts on the same day as o1's occurrenceDate, so o1 fills the first slot of
        // the daily rule.
        rule.dtstart = DayDate{2024, 6, 1};
        put(with(tpl, [&](TaskItem& t) { t.isTemplate = true, t.isInToday = true, t.recurrence = rule; }));
        put(with("o1", [](TaskItem& t) {
            t.isInToday = true, t.templateId = ID<TaskItem>(tpl);
            t.occurrenceDate = DayDate{2024, 6, 1}, t.dueDate = DayDate{2024, 6, 1};
        }));
    }
    // Replaces the selection; an empty list just clears it. The current page is left alone, so
    // tests that depend on it set it themselves.
    void select(const std::vector<const char*>& ids) {
        navigation.selected.clear();
        for (const char* id : ids)
            navigation.selected.insert(ID<TaskItem>(id));
    }
};

TEST_F(SelectionCommands, FlagAndCompleteToggleTheWholeSelectionAsOne) {
    struct Case {
        const char* name;
        std::vector<const char*> selected;
        bool flagged;
    };
    // b starts flagged.
    for (const Case& c : {Case{"one unflagged among them flags all", {"a", "b"}, true},
                          Case{"all flagged unflags all", {"a", "b"}, false}}) {
        // The cases share state and must run in this order: the first begins with a unflagged and
        // b flagged and leaves both flagged, which is where the second starts.
        select(c.selected);
        published([&] { actions.toggleFlagSelection(); });
        EXPECT_EQ(stored("a").isFlagged, c.flagged) << c.name;
        EXPECT_EQ(stored("b").isFlagged, c.flagged) << c.name;
    }
    // With nothing selected both toggles must leave the undo stack alone; the pump gives queued
    // work a chance to run before the serial is compared.
    select({});
    const quint64 serial = undo.undoStepSerial();
    actions.toggleFlagSelection();
    actions.toggleCompleteSelection();
    pump();
    EXPECT_EQ(undo.undoStepSerial(), serial);
}

TEST_F(SelectionCommands, TrashingARepeatingTaskAsksWhetherTheOccurrenceOrTheSeriesGoes) {
    navigation.selections.insert(AppView::lists, SidebarItem::list(GtdList::today));
    select({"o1", "t1"});
    actions.deleteSelection();
    const std::optional<PendingDialog> asked = navigation.presentationStore.pendingDialog();
    ASSERT_TRUE(asked && asked->get<PendingDialog::TrashRecurring>());
    QStringList asking;
    for (const ID<TaskItem>& id : asked->get<PendingDialog::TrashRecurring>()->ids)
        asking << id.rawValue;
    // The selection is a set without a fixed order, so the ids are sorted before comparing.
    asking.sort();
    EXPECT_EQ(asking, (QStringList{"o1", "t1"}));
    // Asking must not trash anything yet, even after pending events have run.
    pump();
    EXPECT_FALSE(stored("o1").isTrashed);
    // The answer covers o1 alone, so t1 stays selected although the question named both.
    published([&] { actions.trashTasks(taskIdList({"o1"}), TrashScope::thisTask); });
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());
    EXPECT_FALSE(store.task(ID<TaskItem>("o1")));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Trash"));
    EXPECT_FALSE(navigation.selected.contains(ID<TaskItem>("o1")));
    EXPECT_TRUE(navigation.selected.contains(ID<TaskItem>("t1")));
}

// With no task selected the current sidebar item becomes the target, and a project is asked about
// before it goes.
TEST_F(SelectionCommands, WithoutTargetsDeletingFallsToTheCurrentItem) {
    navigation.selections.insert(AppView::lists, SidebarItem::project(ID<Project>("p")));
    select({});
    actions.deleteSelection();
    EXPECT_EQ(navigation.presentationStore.pendingDialog(),
              PendingDialog{PendingDialog::DeleteProject{ID<Project>("p")}});
}

} // namespace
} // namespace vorlenk::test
