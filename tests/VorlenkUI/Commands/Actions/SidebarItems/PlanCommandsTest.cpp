/*
 * Exercises the plan commands: swapping the Today list with a plan, creating, editing and deleting
 * plans, and changing what a plan lists. Two pieces of state work together here, the active plan
 * in the store and `navigation.slotPlan`, which remembers the plan to return to when Today is
 * showing. The tests check that both, along with the selected sidebar item, move together, and
 * that undo reverses the stored part. Commands that are refused or have nothing to do must leave
 * the undo serial unchanged.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/PlanCommands.h"

#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// Adds plans pl ("Weekend", listing a) and pm ("Trip"), neither active, and a header hd in project p.
class Plans : public CommandsFixture {
protected:
    // The base seed has to run first: pl lists task a and hd belongs to project p, and neither is
    // created here.
    void seed() override {
        CommandsFixture::seed();
        putPlan("pl", "Weekend", {ID<TaskItem>("a")});
        putPlan("pm", "Trip");
        put(with("hd", [](TaskItem& t) { t.type = TaskType::header, t.projectId = ID<Project>("p"); }));
    }

    // Reduces the active plan to its id, or to nothing when no plan is active, so that a test can
    // compare it in one expression.
    std::optional<ID<Plan>> activeId() {
        const std::optional<Plan> plan = store.activePlan();
        return plan ? std::optional<ID<Plan>>(plan->id) : std::nullopt;
    }
};

TEST_F(Plans, TheTodaySlotTakesTurnsWithTheLastPlan) {
    EXPECT_EQ(actions.plans().todaySlotItem(), SidebarItem::list(GtdList::today));
    actions.plans().toggleTodaySlot(); // nothing remembered yet
    EXPECT_FALSE(navigation.slotPlan);

    // Setting the slot both activates the plan and selects its page.
    published([&] { actions.plans().setTodaySlot(ID<Plan>("pl")); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Change Today"));
    EXPECT_EQ(activeId(), ID<Plan>("pl"));
    EXPECT_EQ(actions.plans().todaySlotItem(), SidebarItem::plan(ID<Plan>("pl")));
    EXPECT_EQ(navigation.currentItem(), SidebarItem::plan(ID<Plan>("pl")));

    // Switching back to Today deactivates pl but keeps its id in `slotPlan`, which is how the next
    // toggle finds it again.
    published([&] { actions.plans().toggleTodaySlot(); });
    EXPECT_FALSE(activeId());
    EXPECT_EQ(navigation.slotPlan, ID<Plan>("pl"));
    EXPECT_EQ(navigation.currentItem(), SidebarItem::list(GtdList::today));

    published([&] { actions.plans().toggleTodaySlot(); });
    EXPECT_EQ(activeId(), ID<Plan>("pl"));
    // Undoes the last toggle only, which leaves no plan active.
    published([&] { undo.undo(); });
    EXPECT_FALSE(activeId());

    // A remembered plan that is gone is forgotten, and nothing else happens.
    navigation.slotPlan = ID<Plan>("gone");
    const quint64 step = undo.undoStepSerial();
    actions.plans().toggleTodaySlot();
    EXPECT_FALSE(navigation.slotPlan);
    EXPECT_EQ(undo.undoStepSerial(), step);
}

TEST_F(Plans, ANewPlanIsActiveAndSelectedInOneStep) {
    // Makes pm active first, so the undo further down has an earlier active plan to return to.
    published([&] { actions.plans().setTodaySlot(ID<Plan>("pm")); });
    actions.plans().newPlan();
    published([&] {
        EXPECT_TRUE(actions.plans().createPlan(QStringLiteral("Deep work"), QStringLiteral("star"), true));
    });
    // Waiting for just an active plan would succeed at once, since pm already is one; the id has
    // to differ from pm.
    ASSERT_TRUE(waitUntil([&] { return activeId() && *activeId() != ID<Plan>("pm"); }));
    const Plan created = *store.activePlan();
    EXPECT_EQ(created.name, QStringLiteral("Deep work"));
    EXPECT_EQ(created.glyph, QStringLiteral("star"));
    // The `true` passed to `createPlan` arrives as `includeDue` in the stored options.
    EXPECT_TRUE(PlanOptions::fromJson(created.optionsJSON).includeDue);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Plan"));
    EXPECT_FALSE(navigation.presentationStore.planEditor());
    EXPECT_EQ(navigation.slotPlan, created.id);
    EXPECT_EQ(navigation.currentItem(), SidebarItem::plan(created.id));
    undo.undo();
    // One undo must both remove the new plan and make pm active again; two separate steps would
    // leave one of these undone.
    ASSERT_TRUE(waitUntil([&] { return !store.plan(created.id) && activeId() == ID<Plan>("pm"); }));
    undo.redo();
    // Redo brings the plan back under the same id, so references to that id still match.
    ASSERT_TRUE(waitUntil([&] { return activeId() == created.id; }));
}

TEST_F(Plans, AFailedSaveKeepsTheEditorAndForgetsNothing) {
    // The handler refuses an update of a plan that is not there.
    actions.plans().editPlan(ID<Plan>("gone"));
    EXPECT_FALSE(actions.plans().updatePlan(ID<Plan>("gone"), QStringLiteral("X"),
                                            FieldChange<QString>::unchanged(), false));
    // The refused save returns false, leaves the editor on its target and sets an error text.
    EXPECT_EQ(navigation.presentationStore.planEditor(), PlanEditorTarget::edit(ID<Plan>("gone")));
    EXPECT_FALSE(actions.lastError().isEmpty());

    actions.plans().editPlan(ID<Plan>("pl"));
    EXPECT_TRUE(actions.plans().updatePlan(ID<Plan>("pl"), QStringLiteral("Sunday"),
                                           FieldChange<QString>::set(QStringLiteral("sun")), true));
    EXPECT_FALSE(navigation.presentationStore.planEditor());
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Edit Plan"));
    // This update is not wrapped in `published`, so the store is polled until the new name shows.
    ASSERT_TRUE(waitUntil([&] { return store.plan(ID<Plan>("pl"))->name == QStringLiteral("Sunday"); }));
    undo.undo();
    ASSERT_TRUE(waitUntil([&] { return store.plan(ID<Plan>("pl"))->name == QStringLiteral("Weekend"); }));
}

TEST_F(Plans, DeletingAPlan) {
    struct Case {
        const char* name;
        const char* plan;
        // Whether the deleted plan is the page on screen, in which case the selection falls back
        // to Today.
        bool shown;
        // Whether `slotPlan` holds the deleted plan and therefore must be cleared.
        bool remembered;
    };
    const std::vector<Case> cases{
        {"another plan keeps the page", "pm", false, false},
        {"the shown and remembered plan", "pl", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ID<Plan> id(c.plan);
        // Both cases start with pl shown and remembered. Deleting pm must disturb neither, and the
        // second case needs this state set afresh.
        navigation.select(SidebarItem::plan(ID<Plan>("pl")));
        navigation.slotPlan = ID<Plan>("pl");
        actions.plans().confirmDeletePlan(id);
        EXPECT_EQ(navigation.presentationStore.planPendingDeletion(), id);
        // The warning count carries over from case to case, so each one compares with its own
        // starting value.
        const qint64 warnings = actions.warningFeedback();
        published([&] { actions.plans().deletePlan(id); });
        EXPECT_FALSE(navigation.presentationStore.planPendingDeletion());
        EXPECT_EQ(actions.warningFeedback(), warnings + 1);
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Delete Plan"));
        EXPECT_FALSE(store.plan(id));
        EXPECT_EQ(navigation.currentItem(),
                  c.shown ? SidebarItem::list(GtdList::today) : SidebarItem::plan(ID<Plan>("pl")));
        EXPECT_EQ(navigation.slotPlan.has_value(), !c.remembered);
        // Deletion is undoable: the plan is found again under its id.
        published([&] { undo.undo(); });
        EXPECT_TRUE(store.plan(id));
    }
}

TEST_F(Plans, AddingAndRemovingTasksAndProjects) {
    struct Case {
        const char* name;
        std::function<void(WorkspaceActions&)> command;
        std::optional<const char*> undoName;
        QStringList tasks;
        QStringList projects;
    };
    // Looks up whole tasks by id, because `addTasksToPlan` is given tasks and leaves out those of
    // type header.
    const auto tasks = [&](std::initializer_list<const char*> ids) {
        std::vector<TaskItem> found;
        for (const char* id : ids)
            found.push_back(stored(id));
        return found;
    };
    const std::vector<Case> cases{
        {"a header and two tasks",
         [&](WorkspaceActions& a) {
             // Three tasks go in, but hd is a header and is skipped, so the undo name counts 2 and
             // the plan ends as a, b, c.
             a.plans().addTasksToPlan(tasks({"hd", "b", "c"}), ID<Plan>("pl"));
         },
         "Add 2 to Weekend",
         {"a", "b", "c"},
         {}},
        {"one task",
         [&](WorkspaceActions& a) { a.plans().addTasksToPlan(tasks({"b"}), ID<Plan>("pl")); },
         "Add to Weekend",
         {"a", "b"},
         {}},
        {"only headers",
         [&](WorkspaceActions& a) { a.plans().addTasksToPlan(tasks({"hd"}), ID<Plan>("pl")); },
         std::nullopt,
         {"a"},
         {}},
        {"a project",
         [](WorkspaceActions& a) { a.plans().addProjectToPlan(ID<Project>("p"), ID<Plan>("pl")); },
         "Add to Weekend",
         {"a"},
         {"p"}},
        {"the targets it lists",
         [&](WorkspaceActions& a) {
             // Targets come from the selection. Only a is in the plan, so the plan ends up empty
             // and b is ignored.
             navigation.selected = taskIdSet({"a", "b"});
             a.plans().removeTargetsFromPlan(ID<Plan>("pl"));
         },
         "Remove from Plan",
         {},
         {}},
        {"targets it does not list",
         [&](WorkspaceActions& a) {
             // Neither b nor c is listed in pl, so nothing is removed and no step is recorded.
             navigation.selected = taskIdSet({"b", "c"});
             a.plans().removeTargetsFromPlan(ID<Plan>("pl"));
         },
         std::nullopt,
         {"a"},
         {}},
        {"one task by id",
         [](WorkspaceActions& a) { a.plans().removeTaskFromPlan(ID<TaskItem>("a"), ID<Plan>("pl")); },
         "Remove from Plan",
         {},
         {}},
    };
    // Reads pl afresh on each call, so the waits below see later changes. The plan must exist, as
    // it is dereferenced without a check; no case here deletes it.
    const auto listed = [&] {
        const Plan plan = *store.plan(ID<Plan>("pl"));
        QStringList ids;
        for (const ID<TaskItem>& id : plan.taskIds)
            ids << id.rawValue;
        QStringList projects;
        for (const ID<Project>& id : plan.projectIds)
            projects << id.rawValue;
        return std::pair{ids, projects};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what an earlier case selected, so that its targets cannot leak into this one.
        navigation.selected.clear();
        const quint64 step = undo.undoStepSerial();
        c.command(actions);
        EXPECT_EQ(undo.undoStepSerial() != step, c.undoName.has_value());
        if (!c.undoName)
            continue;
        EXPECT_EQ(undo.undoActionName(), QString::fromUtf8(*c.undoName));
        ASSERT_TRUE(waitUntil([&] { return listed() == std::pair{c.tasks, c.projects}; }));
        undo.undo();
        // Undo returns pl to listing just a, the state from which the next case's expected lists
        // are worked out.
        ASSERT_TRUE(waitUntil([&] { return listed() == std::pair{QStringList{"a"}, QStringList{}}; }));
    }
}

} // namespace
} // namespace vorlenk::test
