/*
 * Runs project, area and trash commands against a seeded store, then checks the stored data, the
 * undo step with its name, and navigation state such as the current page, forgotten projects or a
 * pending dialog. Most tests are tables whose rows share one store. Where several rows write, the
 * edit is undone before the next row, so each starts from the seeded data. Stored values are
 * polled with waitUntil, or the command runs inside published and the store is read straight after
 * it.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"

#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// Adds area home with projects ph (holding task h1) and pe (empty), someday project ps with a When day,
// and empty project px outside areas.
class Projects : public CommandsFixture {
public:
    // The base seed runs first. Project p, which several tests edit, is not added here, so it has
    // to come from there.
    void seed() override {
        CommandsFixture::seed();
        putArea("home", "Home");
        putProject("ph", "House", ID<Area>("home"));
        putProject("pe", "Empty", ID<Area>("home"));
        putProject("ps", "Someday", std::nullopt, [](Project& p) {
            p.isSomedayMaybe = true;
            // Being Someday and having a day at once lets the cases tell which of the two a
            // command touches.
            p.startDate = DayDate{2024, 7, 1};
        });
        putProject("px", "Loose");
        put(with("h1", [](TaskItem& t) {
            // This open task is why ph asks before it is completed or deleted, while pe and px,
            // which get no tasks here, are handled at once.
            t.isAnytime = true, t.projectId = ID<Project>("ph"), t.areaId = ID<Area>("home");
        }));
    }

    // A missing project reads as a default Project, so predicates polled in waitUntil never
    // dereference an empty optional. A mistyped id therefore shows up as default values, not as a
    // crash.
    Project project(const char* id) { return store.project(ID<Project>(id)).value_or(Project{}); }
};

struct EditCase {
    const char* name;
    std::function<void(WorkspaceActions&)> command;
    const char* project;
    const char* undoName;
    // Choose a predicate that is false for the seeded project. The loop does not check that
    // beforehand, and one that is already true would let the waits after the command and the redo
    // pass at once.
    std::function<bool(const Project&)> applied;
};

TEST_F(Projects, EachEditIsOneStep) {
    const std::vector<EditCase> cases{
        {"flag", [](WorkspaceActions& a) { a.projects().toggleProjectFlag(ID<Project>("p")); }, "p", "Flag",
         [](const Project& p) { return p.isFlagged; }},
        {"a When day leaves Someday",
         [](WorkspaceActions& a) {
             // One call has two effects here: the Someday flag goes and 9 June replaces the seeded
             // 1 July.
             a.projects().setProjectWhen(DayDate{2024, 6, 9}, ID<Project>("ps"));
         },
         "ps", "Set When",
         [](const Project& p) {
             return !p.isSomedayMaybe && p.startDate == DayDate{2024, 6, 9};
         }},
        {"clearing When keeps Someday",
         [](WorkspaceActions& a) { a.projects().setProjectWhen(std::nullopt, ID<Project>("ps")); }, "ps",
         "Set When", [](const Project& p) { return p.isSomedayMaybe && !p.startDate; }},
        {"deadline",
         [](WorkspaceActions& a) {
             a.projects().setProjectDeadline(DayDate{2024, 6, 30}, ID<Project>("p"));
         },
         "p", "Set Deadline",
         [](const Project& p) {
             return p.dueDate == DayDate{2024, 6, 30};
         }},
        {"into Someday drops When",
         [](WorkspaceActions& a) { a.projects().toggleProjectSomeday(ID<Project>("ph")); }, "ph",
         "Move to Someday", [](const Project& p) { return p.isSomedayMaybe && !p.startDate; }},
        {"out of Someday sets no day",
         [](WorkspaceActions& a) { a.projects().toggleProjectSomeday(ID<Project>("ps")); }, "ps",
         "Move to Anytime",
         [](const Project& p) {
             // ps was seeded with 1 July, so finding that same day shows that leaving Someday
             // neither cleared the date nor picked another.
             return !p.isSomedayMaybe && p.startDate == DayDate{2024, 7, 1};
         }},
        {"review interval", [](WorkspaceActions& a) { a.projects().setReviewInterval(7, ID<Project>("p")); },
         "p", "Set Review Interval", [](const Project& p) { return p.reviewInterval == 7; }},
        {"complete at once without open tasks",
         [](WorkspaceActions& a) { a.projects().requestCompleteProject(ID<Project>("pe")); }, "pe",
         "Complete Project", [](const Project& p) { return p.isCompleted; }},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole project is kept, not just the edited field, so the comparison after the undo
        // also catches side effects that were not reverted.
        const Project before = project(c.project);
        const quint64 step = undo.undoStepSerial();
        c.command(actions);
        // A changed serial only shows that something was recorded. That it was one step follows
        // from the single undo below bringing back the entire earlier project.
        EXPECT_NE(undo.undoStepSerial(), step);
        // The name is read without waiting, as it has to be set when the command returns, while
        // the stored project may follow later.
        EXPECT_EQ(undo.undoActionName(), QString::fromUtf8(c.undoName));
        ASSERT_TRUE(waitUntil([&] { return c.applied(project(c.project)); }));
        undo.undo();
        ASSERT_TRUE(waitUntil([&] { return project(c.project) == before; }));
        undo.redo();
        ASSERT_TRUE(waitUntil([&] { return c.applied(project(c.project)); }));
        // The redo has applied the edit again, so it is taken back once more. Several rows reuse p
        // or ps, and the next row reads its starting state without waiting.
        published([&] { undo.undo(); });
    }
    // Unflagging is named the same; missing projects are left alone.
    published([&] { actions.projects().toggleProjectFlag(ID<Project>("p")); });
    published([&] { actions.projects().toggleProjectFlag(ID<Project>("p")); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Flag"));
    EXPECT_FALSE(project("p").isFlagged);
    const quint64 step = undo.undoStepSerial();
    actions.projects().toggleProjectFlag(ID<Project>("gone"));
    actions.projects().toggleProjectSomeday(ID<Project>("gone"));
    EXPECT_EQ(undo.undoStepSerial(), step);
}

TEST_F(Projects, CompletingAProjectWithOpenTasksAsksFirst) {
    // With h1 open, the request writes nothing and only leaves a dialog naming the project. The
    // later completeProject call, told what to do with the remaining tasks, does the writing and
    // clears the dialog.
    actions.projects().requestCompleteProject(ID<Project>("ph"));
    EXPECT_EQ(navigation.presentationStore.pendingDialog(),
              std::optional<PendingDialog>(PendingDialog{PendingDialog::CompleteProject{ID<Project>("ph")}}));
    // Without this, a write still on its way could be missed and the check that ph is not
    // completed would pass too early.
    pump();
    EXPECT_FALSE(project("ph").isCompleted);
    published([&] { actions.projects().completeProject(ID<Project>("ph"), RemainingTasks::complete); });
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());
    EXPECT_TRUE(project("ph").isCompleted);
    published([&] { actions.projects().reopenProject(ID<Project>("ph")); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Reopen Project"));
    EXPECT_FALSE(project("ph").isCompleted);
}

TEST_F(Projects, DeletingSidebarItemsAsksOrTrashes) {
    struct Case {
        const char* name;
        SidebarItem item;
        // Empty when the command must not ask. The list row has neither a dialog nor a trashed
        // item, so it expects no effect at all.
        std::optional<PendingDialog> dialog;
        bool trashed;
    };
    const std::vector<Case> cases{
        {"a project with tasks asks", SidebarItem::project(ID<Project>("ph")),
         PendingDialog{PendingDialog::DeleteProject{ID<Project>("ph")}}, false},
        {"an area asks", SidebarItem::area(ID<Area>("home")),
         PendingDialog{PendingDialog::DeleteArea{ID<Area>("home")}}, false},
        {"a tag asks", SidebarItem::tag(ID<Tag>("x")), PendingDialog{PendingDialog::DeleteTag{ID<Tag>("x")}},
         false},
        {"a list does nothing", SidebarItem::list(GtdList::inbox), std::nullopt, false},
        {"an empty project goes at once", SidebarItem::project(ID<Project>("px")), std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A dialog left by an earlier row could otherwise fail the rows that expect none.
        navigation.presentationStore.setPendingDialog(std::nullopt);
        const quint64 step = undo.undoStepSerial();
        actions.trashing().deleteSidebarItem(c.item);
        EXPECT_EQ(navigation.presentationStore.pendingDialog(), c.dialog);
        // Asking must not record an undo step; only the row that really trashes its project may
        // move the serial.
        EXPECT_EQ(undo.undoStepSerial() != step, c.trashed);
    }
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move Loose to Trash"));
    // A trashed project stays in the store with isTrashed set, which is why the optional can be
    // dereferenced here.
    ASSERT_TRUE(waitUntil([&] { return store.project(ID<Project>("px"))->isTrashed; }));
    undo.undo();
    EXPECT_TRUE(waitUntil([&] { return !store.project(ID<Project>("px"))->isTrashed; }));
    // Plans are asked about through planPendingDeletion, not through the pendingDialog used by the
    // rows above.
    actions.trashing().deleteSidebarItem(SidebarItem::plan(ID<Plan>("pl")));
    EXPECT_EQ(navigation.presentationStore.planPendingDeletion(), ID<Plan>("pl"));
}

TEST_F(Projects, TrashingTheShownProjectShowsTheInbox) {
    struct Case {
        const char* name;
        SidebarItem shown;
        SidebarItem after;
    };
    const std::vector<Case> cases{
        {"another project's page stays", SidebarItem::project(ID<Project>("p")),
         SidebarItem::project(ID<Project>("p"))},
        {"its own page goes", SidebarItem::project(ID<Project>("ph")), SidebarItem::list(GtdList::inbox)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.select(c.shown);
        // The counter keeps growing from row to row, so only the difference is compared.
        const qint64 warnings = actions.warningFeedback();
        published([&] { actions.trashing().trashProject(ID<Project>("ph"), TrashContents::trash); });
        EXPECT_EQ(actions.warningFeedback(), warnings + 1);
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move House to Trash"));
        EXPECT_TRUE(navigation.forgottenProjects.contains(ID<Project>("ph")));
        EXPECT_EQ(navigation.currentItem(), c.after);
        // Unlike the trashed project, a task trashed with it is no longer returned by the store
        // until the undo.
        EXPECT_FALSE(store.task(ID<TaskItem>("h1")));
        published([&] { undo.undo(); });
        EXPECT_TRUE(store.task(ID<TaskItem>("h1")));
        // Undo is not relied on to empty this set. If ph stayed in it, the next row's check would
        // pass on the old entry.
        navigation.forgottenProjects.clear();
    }
    // A failed trash still warns, and keeps the page.
    navigation.select(SidebarItem::project(ID<Project>("ph")));
    const qint64 warnings = actions.warningFeedback();
    actions.trashing().trashProject(ID<Project>("gone"), TrashContents::keep);
    EXPECT_EQ(actions.warningFeedback(), warnings + 1);
    EXPECT_EQ(navigation.currentItem(), SidebarItem::project(ID<Project>("ph")));
}

TEST_F(Projects, DeletingAnAreaWithItsContentsLeavesItsPages) {
    struct Case {
        const char* name;
        DeleteContents contents;
        SidebarItem shown;
        SidebarItem after;
        // Serves two checks: the project is expected to be forgotten by navigation exactly when it
        // is gone from the store. With kept contents ph outlives its area.
        bool projectsForgotten;
    };
    const std::vector<Case> cases{
        {"kept contents keep the project page", DeleteContents::keep, SidebarItem::project(ID<Project>("ph")),
         SidebarItem::project(ID<Project>("ph")), false},
        {"the area's page goes", DeleteContents::keep, SidebarItem::area(ID<Area>("home")),
         SidebarItem::list(GtdList::inbox), false},
        {"deleted contents take the project page", DeleteContents::remove,
         SidebarItem::project(ID<Project>("ph")), SidebarItem::list(GtdList::inbox), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.select(c.shown);
        // Filled again for each row, because the deletion has to empty it and an already empty set
        // would prove nothing.
        navigation.areasWithDetails = {ID<Area>("home")};
        published([&] { actions.projects().deleteArea(ID<Area>("home"), c.contents); });
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Delete Home"));
        EXPECT_FALSE(store.area(ID<Area>("home")));
        EXPECT_TRUE(navigation.areasWithDetails.isEmpty());
        EXPECT_EQ(navigation.currentItem(), c.after);
        EXPECT_EQ(navigation.forgottenProjects.contains(ID<Project>("ph")), c.projectsForgotten);
        EXPECT_EQ(store.project(ID<Project>("ph")).has_value(), !c.projectsForgotten);
        published([&] { undo.undo(); });
        EXPECT_TRUE(store.area(ID<Area>("home")));
        navigation.forgottenProjects.clear();
    }
}

TEST_F(Projects, ANewAreaIsSelectedAndRenamedInPlace) {
    published([&] { actions.projects().newArea(); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Area"));
    ASSERT_TRUE(navigation.renaming);
    // The new id is only learned through the pending rename. The inner dereference also needs the
    // renamed item to be an area, which the ASSERT above does not check.
    const ID<Area> id = *navigation.renaming->get<ID<Area>>();
    EXPECT_EQ(navigation.currentItem(), SidebarItem::area(id));
    EXPECT_TRUE(store.area(id)->name.isEmpty());

    actions.projects().toggleProjectDetails(ID<Project>("p"));
    EXPECT_TRUE(navigation.projectsWithDetails.contains(ID<Project>("p")));
    // The same command answers differently by surface: the first call marks p in
    // projectsWithDetails, while with touch surfaces on it sets the target of the details sheet.
    actions.setUsesTouchSurfaces(true);
    actions.projects().toggleProjectDetails(ID<Project>("p"));
    EXPECT_EQ(navigation.presentationStore.projectDetailsSheet(),
              std::optional<ProjectDetailsTarget>(ProjectDetailsTarget{ID<Project>("p")}));
}

} // namespace
} // namespace vorlenk::test
