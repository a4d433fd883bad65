/*
 * Builds the sidebar's context menus from the store and the navigation state and compares them as
 * short text lines, then runs menu commands by their string names and looks at what they leave
 * behind. A command either writes to the store, which the test waits for through published(), or
 * only changes navigation state such as a pending dialog, the item being renamed or the focus,
 * which is read straight after the call. Steps within a command test build on each other, so their
 * order matters.
 */
#include "VorlenkUI/Sidebar/SidebarMenus.h"

#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"
#include "VorlenkUI/Sidebar/SidebarFixture.h"

namespace vorlenk::test {
namespace {

class SidebarMenusTest : public SidebarFixture {
public:
    // "title" for buttons, "—" for dividers, "title>" for submenus; disabled items end in "(off)",
    // checked ones in "✓", destructive ones in "!".
    static QStringList shape(const std::vector<SidebarMenuEntry>& entries) {
        // Only one level is flattened: a submenu shows as ">" on its parent and has to be passed
        // in separately to be compared. The marks are added in a fixed order, so an expected
        // string must use it too: ">", "(off)", "✓", "!".
        QStringList lines;
        for (const SidebarMenuEntry& e : entries) {
            // A divider becomes a bare dash and its other fields are not looked at.
            if (e.divider) {
                lines << QStringLiteral("—");
                continue;
            }
            QString line = e.title + (e.submenu.empty() ? QString() : QStringLiteral(">"));
            if (!e.enabled)
                line += QStringLiteral("(off)");
            if (e.checked)
                line += QStringLiteral("✓");
            if (e.destructive)
                line += QStringLiteral("!");
            lines << line;
        }
        return lines;
    }
    // The result refers into `entries`, so that vector has to outlive it. A menu built inside the
    // call itself lasts until the end of the full expression, which is long enough for a shape()
    // around it. A missing title throws, as there would be nothing to refer to.
    static const SidebarMenuEntry& titled(const std::vector<SidebarMenuEntry>& entries,
                                          const QString& title) {
        for (const SidebarMenuEntry& e : entries)
            if (e.title == title)
                return e;
        throw std::runtime_error("no entry " + title.toStdString());
    }
    // Precondition: the project exists, since the optional is dereferenced unchecked. Each call
    // reads the store again, so the menu is built from the project's current area.
    Project live(const ID<Project>& id) { return *store.project(id); }
};

// Both projects get the same top-level items; what differs is the disabled target under "Move to
// Area". It is the place the project is already in: "No Area" for the loose Garden, "Home" for
// Kitchen.
TEST_F(SidebarMenusTest, TheProjectMenuListsItsItemsAndWhichAreasItCanMoveTo) {
    const QStringList items{QStringLiteral("Rename"),
                            QStringLiteral("New Task Here"),
                            QStringLiteral("Add to Plan>"),
                            QStringLiteral("Move to Area>"),
                            QStringLiteral("Convert to Task"),
                            QStringLiteral("—"),
                            QStringLiteral("Complete Project…"),
                            QStringLiteral("—"),
                            QStringLiteral("Move to Trash…!")};
    const struct {
        ID<Project> project;
        QStringList moveTo;
    } cases[] = {
        {garden, {QStringLiteral("No Area(off)"), QStringLiteral("—"), QStringLiteral("Home")}},
        {kitchen, {QStringLiteral("No Area"), QStringLiteral("—"), QStringLiteral("Home(off)")}},
    };
    for (const auto& c : cases) {
        const std::vector<SidebarMenuEntry> menu = SidebarMenus::project(store, live(c.project));
        EXPECT_EQ(shape(menu), items);
        EXPECT_EQ(shape(titled(menu, QStringLiteral("Move to Area")).submenu), c.moveTo);
        EXPECT_EQ(shape(titled(menu, QStringLiteral("Add to Plan")).submenu),
                  QStringList{QStringLiteral("New Plan…")});
    }
    // Without plans the submenu held "New Plan…" alone, with no divider. The first plan brings
    // both its own entry and the divider.
    published([&] { putPlan("weekend", "Weekend", false); });
    EXPECT_EQ(
        shape(titled(SidebarMenus::project(store, live(garden)), QStringLiteral("Add to Plan")).submenu),
        (QStringList{QStringLiteral("Weekend"), QStringLiteral("—"), QStringLiteral("New Plan…")}));
}

// "Expand All" needs at least one collapsed area and "Collapse All" at least one open one.
TEST_F(SidebarMenusTest, TheAreaMenuEnablesExpandAndCollapseAllByWhatIsFolded) {
    // A second area makes the middle case possible: with Home folded and Work open, both items are
    // enabled at once. With Home alone, one of them would always be off.
    published([&] { putArea("work", "Work", "0|b"); });
    const ID<Area> work("work");
    const struct {
        QSet<ID<Area>> collapsed;
        std::optional<ID<Area>> focus;
        QStringList items;
    } cases[] = {
        {{},
         std::nullopt,
         {QStringLiteral("Rename"), QStringLiteral("New Project in Area"), QStringLiteral("Cue Colour…"),
          QStringLiteral("Focus on Area"), QStringLiteral("—"), QStringLiteral("Expand All Areas(off)"),
          QStringLiteral("Collapse All Areas"), QStringLiteral("—"), QStringLiteral("Delete…!")}},
        {{home},
         std::nullopt,
         {QStringLiteral("Rename"), QStringLiteral("New Project in Area"), QStringLiteral("Cue Colour…"),
          QStringLiteral("Focus on Area"), QStringLiteral("—"), QStringLiteral("Expand All Areas"),
          QStringLiteral("Collapse All Areas"), QStringLiteral("—"), QStringLiteral("Delete…!")}},
        {{home, work},
         home,
         {QStringLiteral("Rename"), QStringLiteral("New Project in Area"), QStringLiteral("Cue Colour…"),
          QStringLiteral("Exit Area Focus"), QStringLiteral("—"), QStringLiteral("Expand All Areas"),
          QStringLiteral("Collapse All Areas(off)"), QStringLiteral("—"), QStringLiteral("Delete…!")}},
    };
    // Every case sets both the folding and the focus, so nothing carries over from the case
    // before.
    for (const auto& c : cases) {
        navigation().setCollapsedAreas(c.collapsed);
        navigation().setFocusAreaId(c.focus);
        EXPECT_EQ(shape(SidebarMenus::area(store, navigation(), *store.area(home))), c.items);
    }
}

// The check mark follows the active plan. Adding the inactive Weekend lists it but leaves the mark
// on Today; the active Trip takes the mark and also brings in the items that edit, clear and
// delete a plan. Weekend stays ahead of Trip because putPlan() numbers plans in the order they are
// made.
TEST_F(SidebarMenusTest, TheTodaySlotMenuChecksWhatSitsInTheSlot) {
    EXPECT_EQ(shape(SidebarMenus::todaySlot(store)),
              (QStringList{QStringLiteral("Today✓"), QStringLiteral("—"), QStringLiteral("New Plan…")}));
    published([&] { putPlan("weekend", "Weekend", false); });
    EXPECT_EQ(shape(SidebarMenus::todaySlot(store)),
              (QStringList{QStringLiteral("Today✓"), QStringLiteral("—"), QStringLiteral("Weekend"),
                           QStringLiteral("—"), QStringLiteral("New Plan…")}));
    published([&] { putPlan("trip", "Trip", true); });
    const std::vector<SidebarMenuEntry> menu = SidebarMenus::todaySlot(store);
    EXPECT_EQ(shape(menu),
              (QStringList{QStringLiteral("Today"), QStringLiteral("—"), QStringLiteral("Weekend"),
                           QStringLiteral("Trip✓"), QStringLiteral("—"), QStringLiteral("New Plan…"),
                           QStringLiteral("Edit Plan…"), QStringLiteral("Clear Plan"), QStringLiteral("—"),
                           QStringLiteral("Delete Plan…!")}));
    // Dividers count as entries: Today is 0, the divider 1, Weekend 2 and Trip 3. The identifier
    // ends in the plan's id "trip", not in its title.
    EXPECT_EQ(menu[3].identifier, QStringLiteral("today-slot-plan-trip"));
    EXPECT_EQ(menu[0].identifier, QStringLiteral("today-slot-today"));
}

TEST_F(SidebarMenusTest, ProjectCommandsGoThroughTheCommandLayer) {
    // An empty project completes at once; one with an open task asks first.
    published([&] {
        SidebarMenus::runProject(QStringLiteral("completeProject"), kitchen, actions(), navigation(),
                                 navigation());
    });
    // Both outcomes count as completed: the store no longer returns the project, or returns it
    // marked as completed. Checking for absence first keeps the dereference from touching an empty
    // optional.
    EXPECT_TRUE(!store.project(kitchen) || store.project(kitchen)->isCompleted);
    // Garden still holds the open task "Dig the beds", so this sets a pending dialog and there is
    // no store change to wait for.
    SidebarMenus::runProject(QStringLiteral("completeProject"), garden, actions(), navigation(),
                             navigation());
    EXPECT_EQ(navigation().presentation().pendingDialog(),
              PendingDialog{PendingDialog::CompleteProject{garden}});
    // Cleared so that the next dialog check sees what the next command set, not what this one
    // left.
    navigation().presentation().setPendingDialog(std::nullopt);

    // Trash: a project with tasks asks, and moving into an area writes the area.
    SidebarMenus::runProject(QStringLiteral("moveToTrash"), garden, actions(), navigation(), navigation());
    EXPECT_EQ(navigation().presentation().pendingDialog(),
              PendingDialog{PendingDialog::DeleteProject{garden}});
    navigation().presentation().setPendingDialog(std::nullopt);
    // The target travels inside the command string: what follows the colon is the area's id. With
    // nothing after the colon, as in the next call, the project leaves its area.
    published([&] {
        SidebarMenus::runProject(QStringLiteral("moveToArea:") + home.rawValue.toString(), garden, actions(),
                                 navigation(), navigation());
    });
    EXPECT_EQ(store.project(garden)->areaId, home);
    published([&] {
        SidebarMenus::runProject(QStringLiteral("moveToArea:"), garden, actions(), navigation(),
                                 navigation());
    });
    EXPECT_EQ(store.project(garden)->areaId, std::nullopt);

    // Renaming only marks the item as being renamed; the name itself is written later through
    // renameSidebarItem().
    SidebarMenus::runProject(QStringLiteral("rename"), garden, actions(), navigation(), navigation());
    EXPECT_EQ(navigation().renamingItem(), SidebarItem::project(garden));
}

// The fixture has one area, Home, and every command here acts on it or on the project created in
// it.
TEST_F(SidebarMenusTest, AreaCommandsCreateRenameFocusFoldAndAskBeforeDeleting) {
    bool cuePicker = false;
    published([&] {
        SidebarMenus::runArea(QStringLiteral("newProjectInArea"), home, actions(), navigation(), navigation(),
                              {});
    });
    // A copy, because it is still needed after the rename below, when navigation may hold another
    // item or none. The new project is expected to be both shown and open for renaming.
    const std::optional<SidebarItem> renaming = navigation().renamingItem();
    // Ends the test here if no project is being renamed, since the following lines dereference the
    // result.
    ASSERT_TRUE(renaming && renaming->get<ID<Project>>());
    EXPECT_EQ(store.project(*renaming->get<ID<Project>>())->areaId, home);
    EXPECT_EQ(navigation().shownItem(), renaming);
    // Leaving the new project's field empty names it.
    published([&] { actions().sidebarItems().renameSidebarItem(*renaming, QString()); });
    EXPECT_EQ(store.project(*renaming->get<ID<Project>>())->name, QStringLiteral("New Project"));

    // The callback is how this command opens its picker. The other calls pass an empty one, as
    // they don't need it.
    SidebarMenus::runArea(QStringLiteral("cueColour"), home, actions(), navigation(), navigation(),
                          [&] { cuePicker = true; });
    EXPECT_TRUE(cuePicker);
    // The same command switches focus on and off: the first call focuses Home, the second leaves
    // the focus again.
    SidebarMenus::runArea(QStringLiteral("focus"), home, actions(), navigation(), navigation(), {});
    EXPECT_EQ(navigation().focusAreaId(), home);
    SidebarMenus::runArea(QStringLiteral("focus"), home, actions(), navigation(), navigation(), {});
    EXPECT_EQ(navigation().focusAreaId(), std::nullopt);
    // Home is the only area, so folding all of them gives a set with just that id.
    SidebarMenus::runArea(QStringLiteral("collapseAll"), home, actions(), navigation(), navigation(), {});
    EXPECT_EQ(navigation().collapsedAreaIds(), QSet<ID<Area>>{home});
    SidebarMenus::runArea(QStringLiteral("expandAll"), home, actions(), navigation(), navigation(), {});
    EXPECT_TRUE(navigation().collapsedAreaIds().isEmpty());
    // Deleting only asks. The area is still in the store at the end of the test.
    SidebarMenus::runArea(QStringLiteral("delete"), home, actions(), navigation(), navigation(), {});
    EXPECT_EQ(navigation().presentation().pendingDialog(), PendingDialog{PendingDialog::DeleteArea{home}});
    EXPECT_TRUE(store.area(home).has_value());
}

// Only choosing a plan carries an id; editing, deleting and clearing act on whichever plan is
// active, so the plan has to be chosen before them.
TEST_F(SidebarMenusTest, TodaySlotCommandsChooseClearAndAskBeforeDeleting) {
    published([&] { putPlan("weekend", "Weekend", false); });
    published([&] { SidebarMenus::runTodaySlot(QStringLiteral("slotPlan:weekend"), actions()); });
    // The next line dereferences the active plan, so the test must not go on without one.
    ASSERT_TRUE(store.activePlan());
    EXPECT_EQ(store.activePlan()->id, ID<Plan>("weekend"));
    EXPECT_EQ(navigation().shownItem(), SidebarItem::plan(ID<Plan>("weekend")));
    SidebarMenus::runTodaySlot(QStringLiteral("editPlan"), actions());
    EXPECT_EQ(navigation().presentation().planEditor(), PlanEditorTarget::edit(ID<Plan>("weekend")));
    // Plans waiting to be deleted have their own place in the presentation state, apart from the
    // pending dialog that projects and areas use.
    SidebarMenus::runTodaySlot(QStringLiteral("deletePlan"), actions());
    EXPECT_EQ(navigation().presentation().planPendingDeletion(), ID<Plan>("weekend"));
    // Clearing the slot does not delete the plan: navigation remembers Weekend as the last one in
    // the slot, and the shown item falls back from the plan to the Today list.
    published([&] { SidebarMenus::runTodaySlot(QStringLiteral("slotToday"), actions()); });
    EXPECT_FALSE(store.activePlan());
    EXPECT_EQ(navigation().lastSlotPlanId(), ID<Plan>("weekend"));
    EXPECT_EQ(navigation().shownItem(), SidebarItem::list(GtdList::today));
}

} // namespace
} // namespace vorlenk::test
