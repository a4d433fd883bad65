/*
 * Runs a page's action menu against seeded projects and tasks, first as freshly built lists of
 * entries and then as a live model that signals changes. The navigation state picks which entries
 * appear, and the task data and the clock decide which of them are enabled. Entries are rebuilt on
 * each request, so a test must set page, clock and data before asking for them. Running an entry
 * acts on the shared navigation and store, and the tests read the result back from there.
 */
#include "VorlenkUI/Interactions/ViewActionsMenu.h"

#include "VorlenkUI/Trash/TrashFixture.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

// Project pj "Garden" holds open task o and completed task d, not yet logged; project pe "Empty" has no
// tasks; task x is in the Trash.
class ViewActionsMenuTest : public TrashFixture {
public:
    void seed() override {
        Project garden = project("pj");
        garden.name = QStringLiteral("Garden");
        put(garden);
        Project empty = project("pe");
        empty.name = QStringLiteral("Empty");
        put(empty);
        TaskItem open = task("o");
        open.isAnytime = true, open.projectId = garden.id;
        put(open);
        TaskItem done = task("d");
        done.isAnytime = true, done.projectId = garden.id;
        // The sweep option test sets its clock to 10:00 on this same day, so the task is one hour
        // old at zero days later and past a week at eight. Moving this time shifts those
        // expectations.
        done.isCompleted = true, done.completion = 1, done.completedAt = at(2024, 6, 1, 9);
        put(done);
        trashedTask("x", "Thrown", at(2024, 6, 1, 9));
    }

    // Builds the entries anew, so the text reflects the page and data at the moment of the call.
    // In the result a submenu starts with "> ", its children are indented by two spaces, and a
    // disabled entry ends in "(off)".
    QStringList outline() {
        return MenuEntry::outline(ViewActionsMenu::entries(navigation, actions, actions.logbook(),
                                                           actions.trashView(), actions.projects()));
    }
    // Looks through the top level only, so an entry inside a submenu, such as a sweep option, ends
    // in the failure below. The fatal checks leave this helper but not the calling test, which
    // goes on with its next line.
    void run(const char* id) {
        const std::vector<MenuEntry> entries = ViewActionsMenu::entries(
            navigation, actions, actions.logbook(), actions.trashView(), actions.projects());
        for (const MenuEntry& entry : entries)
            if (entry.id == QLatin1String(id)) {
                // A disabled entry fails here and is not run, so a test cannot pass by triggering
                // something the menu would not let the user choose.
                ASSERT_TRUE(entry.enabled);
                entry.run();
                return;
            }
        FAIL() << "no entry " << id;
    }
};

TEST_F(ViewActionsMenuTest, EachPageGetsItsEntries) {
    // Nothing was completed over a week ago; the Inbox holds nothing completed, the project and the
    // Tags page do.
    const auto sweep = [](bool currentView) {
        // The parameter changes just the Current View line. The sweep entry itself carries no
        // "(off)" even on the Inbox, where both options are disabled.
        return QStringList{"Sweep Completed to Logbook", "> Sweep Options",
                           currentView ? "  Current View" : "  Current View (off)",
                           "  Completed over 1 Week Ago (off)"};
    };
    const QStringList project{"Project Details\u2026", "Complete Project\u2026"};
    const struct {
        const char* name;
        std::function<void(NavigationStore&)> go;
        bool collapsed;
        // An empty list has a second use: it also states that the page has no actions at all.
        QStringList expected;
    } cases[] = {
        {"a list", [](NavigationStore& n) { n.showList(GtdList::inbox); }, false, sweep(false)},
        {"a project", [](NavigationStore& n) { n.select(SidebarItem::project(ID<Project>("pj"))); }, false,
         sweep(true) + QStringList{"—"} + project},
        {"the Trash", [](NavigationStore& n) { n.show(AppView::trash); }, false, {"Empty Trash\u2026 !"}},
        {"the Logbook", [](NavigationStore& n) { n.show(AppView::logbook); }, false, {}},
        {"tags", [](NavigationStore& n) { n.show(AppView::tags); }, false, sweep(true)},
        // One column at a time: no sweeping anywhere; project entries and Empty Trash stay.
        {"a list, collapsed", [](NavigationStore& n) { n.showList(GtdList::inbox); }, true, {}},
        {"a project, collapsed",
         [](NavigationStore& n) { n.select(SidebarItem::project(ID<Project>("pj"))); }, true, project},
        {"the Trash, collapsed",
         [](NavigationStore& n) { n.show(AppView::trash); },
         true,
         {"Empty Trash\u2026 !"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row sets both the column mode and the page, because the navigation is shared and
        // would otherwise keep the previous row's state.
        navigation.setCollapsesColumns(c.collapsed);
        c.go(navigation);
        EXPECT_EQ(outline(), c.expected);
        // The quick check must agree with the built list; if they drifted apart, a button could
        // open an empty menu or be missing where entries exist.
        EXPECT_EQ(ViewActionsMenu::hasActions(navigation, actions, actions.logbook()), !c.expected.isEmpty());
        // Offering the sweep depends on the page and the column mode, not on completed work: the
        // Inbox expects true here although its own completed tasks are none.
        EXPECT_EQ(ViewActionsMenu::offersSweep(navigation), !c.collapsed &&
                                                                navigation.shownView() != AppView::trash &&
                                                                navigation.shownView() != AppView::logbook);
    }
}

// Each sweep option is offered only while it has something to sweep, and carries its symbol, as in the
// account menu: the page's own completed work, and work completed over a week ago.
TEST_F(ViewActionsMenuTest, TheSweepOptionsAreDisabledWhileTheyHaveNothingToSweepAndCarryTheirSymbols) {
    const auto inbox = [](NavigationStore& n) { n.showList(GtdList::inbox); };
    const auto garden = [](NavigationStore& n) { n.select(SidebarItem::project(ID<Project>("pj"))); };
    const struct {
        const char* name;
        std::function<void(NavigationStore&)> go;
        int daysLater;
        bool currentView;
        bool olderThanWeek;
    } cases[] = {
        {"the Inbox, nothing of it completed", inbox, 0, false, false},
        {"the project of the completed task", garden, 0, true, false},
        {"the Inbox, eight days on", inbox, 8, false, true},
        {"the project, eight days on", garden, 8, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Zero gives 1 June 10:00, one hour after the completion; eight gives 9 June 10:00, eight
        // days and an hour after it. The clock has to move before the entries are built.
        clock->set(at(2024, 6, 1, 10).addDays(c.daysLater));
        c.go(navigation);
        const std::vector<MenuEntry> entries = ViewActionsMenu::entries(
            navigation, actions, actions.logbook(), actions.trashView(), actions.projects());
        // The path counts from zero: "1" is the second top-level entry, the options submenu, and
        // "/0" its first child. The sweep pair comes before the project's own entries, so the same
        // paths work on both pages.
        const MenuEntry* current = MenuEntry::at(entries, QStringLiteral("1/0"));
        const MenuEntry* older = MenuEntry::at(entries, QStringLiteral("1/1"));
        // These two checks are fatal because both pointers are dereferenced below.
        ASSERT_NE(current, nullptr);
        ASSERT_NE(older, nullptr);
        EXPECT_EQ(current->id, QStringLiteral("sweep-current-view"));
        EXPECT_EQ(current->enabled, c.currentView);
        EXPECT_EQ(current->symbol, QStringLiteral("rectangle.stack"));
        EXPECT_EQ(older->id, QStringLiteral("sweep-older-than-week"));
        EXPECT_EQ(older->enabled, c.olderThanWeek);
        EXPECT_EQ(older->symbol, QStringLiteral("calendar.badge.clock"));
        // The views are handed the same.
        const QVariantMap options = MenuEntry::toVariant(entries).at(1).toMap();
        const QVariantList children = options.value(QStringLiteral("children")).toList();
        // Fatal as well, since the two indexed reads that follow need both children to exist.
        ASSERT_EQ(children.size(), 2);
        EXPECT_EQ(children.at(0).toMap().value(QStringLiteral("symbol")).toString(), current->symbol);
        EXPECT_EQ(children.at(1).toMap().value(QStringLiteral("enabled")).toBool(), c.olderThanWeek);
    }
}

TEST_F(ViewActionsMenuTest, AnEmptyTrashKeepsItsEntryButDisabled) {
    navigation.show(AppView::trash);
    // The seed puts a single task in the Trash, so restoring it leaves nothing to empty.
    published([&] {
        actions.perform(Mutation::RestoreFromTrash{EntitySelection{{ID<TaskItem>("x")}, {}}},
                        QStringLiteral("Restore"));
    });
    EXPECT_EQ(outline(), QStringList{"Empty Trash\u2026 (off) !"});
    // A disabled entry still counts as an action, so the button stays when the Trash runs empty.
    EXPECT_TRUE(ViewActionsMenu::hasActions(navigation, actions, actions.logbook()));
}

// The steps build on each other: page, dialog and store carry over from one run to the next, so
// their order matters.
TEST_F(ViewActionsMenuTest, EntriesCallTheCommandLayer) {
    navigation.show(AppView::trash);
    run("view-empty-trash");
    // The number in the dialog matches the one task the seed puts in the Trash.
    EXPECT_EQ(navigation.presentation().pendingDialog(), PendingDialog{PendingDialog::EmptyTrash{1}});
    // Cleared so that the dialog expected further down can come only from completing the project.
    navigation.presentation().setPendingDialog(std::nullopt);

    navigation.show(AppView::lists);
    navigation.select(SidebarItem::project(ID<Project>("pj")));
    run("view-project-details");
    EXPECT_TRUE(navigation.isProjectDetailsExpanded(ID<Project>("pj")));
    // The same entry works as a toggle: the first run expands the details and the second folds
    // them again.
    run("view-project-details");
    EXPECT_FALSE(navigation.isProjectDetailsExpanded(ID<Project>("pj")));
    // With an open task the window asks what becomes of it.
    run("view-complete-project");
    EXPECT_EQ(navigation.presentation().pendingDialog(),
              PendingDialog{PendingDialog::CompleteProject{ID<Project>("pj")}});
    // Without this reset the last dialog check would find the old question and fail, although the
    // empty project asks nothing.
    navigation.presentation().setPendingDialog(std::nullopt);

    // The sweep takes completed work of the whole workspace, not only of the page.
    navigation.select(SidebarItem::project(ID<Project>("pe")));
    published([&] { run("view-sweep"); });
    EXPECT_FALSE(store.task(ID<TaskItem>("d")).has_value()) << "no longer live work";
    bool logged = false;
    // Being gone from live work could also mean deleted, so the log itself is searched for the
    // task.
    for (const TaskItem& t : store.snapshot().loggedTasks)
        logged = logged || t.id == ID<TaskItem>("d");
    EXPECT_TRUE(logged);
    // A project without open tasks completes at once.
    published([&] { run("view-complete-project"); });
    EXPECT_FALSE(navigation.presentation().pendingDialog());
    EXPECT_TRUE(store.project(ID<Project>("pe"))->isCompleted);
}

TEST_F(ViewActionsMenuTest, TheModelTellsWhenTheButtonComesOrGoes) {
    navigation.showList(GtdList::inbox);
    ViewActionsMenu menu(actions, actions.logbook(), actions.trashView(), actions.projects(), navigation);
    EXPECT_TRUE(menu.hasActions());
    // The counter is attached after construction and is never reset, so the expected counts add
    // up: one for Inbox to Logbook, where the actions go, and a second for Logbook to Trash, where
    // they return.
    test::SignalCount changes(&menu, &ViewActionsMenu::changed);
    navigation.show(AppView::logbook);
    EXPECT_FALSE(menu.hasActions());
    EXPECT_EQ(changes.count(), 1);
    navigation.show(AppView::trash);
    EXPECT_TRUE(menu.hasActions());
    EXPECT_EQ(changes.count(), 2);
    // Called after the last page change and before the entries are read, so the outline is that of
    // the Trash.
    menu.prepare();
    EXPECT_EQ(MenuEntry::outline(menu.menu().entries()), QStringList{"Empty Trash\u2026 !"});
    EXPECT_EQ(menu.title(), QStringLiteral("View Options"));
}

} // namespace
} // namespace vorlenk::test
