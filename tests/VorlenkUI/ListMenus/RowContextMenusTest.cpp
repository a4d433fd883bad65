/*
 * Builds the context menus of task rows, header rows and project group headers, and runs their
 * entries against a seeded window. A menu is a vector of entries made from the navigation state of
 * that moment, so each test sets page, selection and open editor first, then builds the menu and
 * activates an entry by its index path. Results are read from the store, the undo stack and the
 * presentation state. The last test goes through RowMenus, which keeps the open menu in a model
 * and runs choices by the same paths.
 */
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/ListMenus/ListMenus.h"
#include "VorlenkUI/ListMenus/RowMenus.h"

#include <algorithm>

namespace vorlenk::test {
namespace {

// Adds plan pl ("Weekend", listing a), a header hd in project p and area "Home" holding project "Garden".
class RowContextMenus : public CommandsFixture {
public:
    // The base seed supplies the tasks and the project p that the additions here refer to.
    void seed() override {
        CommandsFixture::seed();
        putPlan("pl", "Weekend", {ID<TaskItem>("a")});
        put(with("hd", [](TaskItem& t) { t.type = TaskType::header, t.projectId = ID<Project>("p"); }));
        putArea("home", "Home");
        putProject("garden", "Garden", ID<Area>("home"));
    }

    // The row menus as the window builds them, over this window's topics.
    std::vector<MenuEntry> taskRow(const ID<TaskItem>& id) {
        // The result is a snapshot: which entries are present and enabled depends on the page, the
        // rows and the selection at this call. Build the menu again after changing any of them.
        return ListMenus::taskRow(actions, actions.selection(), actions.flags(), actions.trashing(),
                                  actions.moves(), actions.plans(), actions.conversion(), actions.subtasks(),
                                  id);
    }
    std::vector<MenuEntry> headerRow(const ID<TaskItem>& id) {
        return ListMenus::headerRow(actions, actions.editing(), actions.trashing(), id);
    }
    std::vector<MenuEntry> groupHeader(const ID<Project>& id, bool isCollapsed) {
        return ListMenus::groupHeader(actions, actions.projects(), id, isCollapsed);
    }

    // Finds the entry by its title on the top level and chooses it.
    bool choose(const std::vector<MenuEntry>& entries, const QString& title) {
        // A top-level path is the entry's index as text, so "Complete", the first entry of a task
        // menu, is run by "0". The first matching title wins. The result is that of activate,
        // which is false for an entry that did not run.
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].title == title)
                return MenuEntry::activate(entries, QString::number(i));
        // Records the failure and lets the test go on, so a mistyped title shows up here by name
        // and not just as a missing effect later.
        ADD_FAILURE() << "no entry " << title.toStdString();
        return false;
    }
    // The path of a title one level down inside the submenu of that title.
    static QString pathIn(const std::vector<MenuEntry>& entries, const QString& submenu,
                          const QString& title) {
        // Dividers take an index too, on both levels. In the full task menu "Move to" is entry 8
        // and "Someday" its child 4, which gives "8/4".
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].title != submenu)
                continue;
            for (size_t j = 0; j < entries[i].children.size(); ++j)
                if (entries[i].children[j].title == title)
                    return QString::number(i) + u'/' + QString::number(j);
        }
        // An empty path means that the submenu or the title in it was not found.
        return {};
    }
    // Writes the selection straight into the navigation state, replacing the old one without
    // running a command.
    void select(const std::vector<const char*>& ids) {
        navigation.selected.clear();
        for (const char* id : ids)
            navigation.selected.insert(ID<TaskItem>(id));
    }
    QStringList selection() const {
        QStringList ids;
        for (const ID<TaskItem>& id : navigation.selected)
            ids << id.rawValue;
        // Sorted so that comparisons do not depend on the order in which the selected ids are
        // stored.
        ids.sort();
        return ids;
    }
};

TEST_F(RowContextMenus, TheTaskMenuListsEveryCommandInOrder) {
    select({"a"});
    // In the outline ">" starts a submenu, two leading spaces mark its children, "—" is a divider
    // and "(off)" a disabled entry. The area "Home" is a destination itself and comes before its
    // project "Garden".
    const QStringList expected{
        "Complete",
        "Flag",
        "—",
        "When…",
        "Deadline…",
        "Add Tags…",
        "Repeat…",
        "—",
        "> Move to",
        "  Inbox",
        "  Today",
        "  Upcoming…",
        "  Anytime",
        "  Someday",
        "  Waiting For",
        "  Delegated",
        "  —",
        "  Plans",
        "  —",
        "  Home",
        "  Garden",
        "> Add to Plan",
        "  Weekend",
        "  —",
        "  New Plan…",
        "Convert to Project",
        "—",
        // The Inbox's first row: nothing above to go under.
        "Indent (off)",
        "Outdent",
        "—",
        "Move to Trash !",
    };
    EXPECT_EQ(MenuEntry::outline(taskRow(ID<TaskItem>("a"))), expected);
}

TEST_F(RowContextMenus, RemoveFromPlanIsOfferedOnlyOnThePageOfAPlanListingTheTask) {
    struct Case {
        const char* name;
        std::optional<SidebarItem> page;
        const char* task;
        bool offered;
    };
    const std::vector<Case> cases{
        {"the plan's page, a listed task", SidebarItem::plan(ID<Plan>("pl")), "a", true},
        {"the plan's page, a task it does not list", SidebarItem::plan(ID<Plan>("pl")), "b", false},
        {"another page", SidebarItem::list(GtdList::inbox), "a", false},
        {"a plan that is gone", SidebarItem::plan(ID<Plan>("gone")), "a", false},
    };
    for (const Case& c : cases) {
        // Inserting replaces the page kept for the lists view, so each case stands on its own
        // page.
        navigation.selections.insert(AppView::lists, *c.page);
        QStringList titles;
        for (const MenuEntry& entry : taskRow(ID<TaskItem>(c.task)))
            titles << (entry.kind == MenuEntry::Kind::divider ? QStringLiteral("—") : entry.title);
        // Right after "Add to Plan"; no divider takes its place when it is absent.
        const qsizetype after = titles.indexOf(QStringLiteral("Add to Plan")) + 1;
        // "Add to Plan" is entry 9, so the entry looked at is 10. If "Add to Plan" were missing,
        // indexOf would give -1 and the check would fail on "Complete" at index 0.
        EXPECT_EQ(titles.at(after),
                  c.offered ? QStringLiteral("Remove from Plan") : QStringLiteral("Convert to Project"))
            << c.name;
        // The full menu has 16 top-level entries with its four dividers, and "Remove from Plan"
        // makes it 17. The size shows that nothing else came or went with it.
        EXPECT_EQ(titles.size(), c.offered ? 17 : 16) << c.name;
    }
    // The loop ended on the page of a plan that is gone, so the real plan's page is set again
    // before the entry is run.
    navigation.selections.insert(AppView::lists, SidebarItem::plan(ID<Plan>("pl")));
    select({"a"});
    published([&] { choose(taskRow(ID<TaskItem>("a")), QStringLiteral("Remove from Plan")); });
    EXPECT_FALSE(store.plan(ID<Plan>("pl"))->contains(ID<TaskItem>("a")));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Remove from Plan"));
}

TEST_F(RowContextMenus, AClickedRowOutsideTheSelectionBecomesTheSelectionInsideItTheWholeSelectionActs) {
    struct Case {
        const char* name;
        std::vector<const char*> selected;
        const char* clicked;
        QStringList selectionAfter;
        QStringList flagged;
    };
    // b starts flagged; Flag flags all unless all are flagged.
    const std::vector<Case> cases{
        {"outside a selection of two", {"b", "c"}, "a", {"a"}, {"a", "b"}},
        {"inside a selection of three", {"a", "b", "c"}, "c", {"a", "b", "c"}, {"a", "b", "c"}},
        {"nothing selected", {}, "c", {"c"}, {"b", "c"}},
        {"the one flagged row alone unflags it", {}, "b", {"b"}, {}},
    };
    for (const Case& c : cases) {
        // The previous round left its clicked row selected.
        navigation.selected.clear();
        for (const char* id : c.selected)
            navigation.selected.insert(ID<TaskItem>(id));
        // Taken before the command, so that the steps of this round alone are counted below.
        const quint64 before = undo.undoStepSerial();
        // In the first case a lies outside the selection of b and c: it becomes the selection and
        // is flagged, while b keeps the flag it had. In the last case b alone is clicked,
        // everything acted on is already flagged, and so the flag is removed.
        published([&] { choose(taskRow(ID<TaskItem>(c.clicked)), QStringLiteral("Flag")); });
        EXPECT_EQ(selection(), c.selectionAfter) << c.name;
        QStringList flagged;
        for (const char* id : {"a", "b", "c"})
            if (stored(id).isFlagged)
                flagged << QString::fromUtf8(id);
        EXPECT_EQ(flagged, c.flagged) << c.name;
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Flag")) << c.name;
        // This undoes the steps as well as counting them, which is why it runs inside published.
        // Every case starts again with b alone flagged; otherwise a would still be flagged from
        // the second case when the third expects only b and c. The count of 1 shows that several
        // rows are flagged in a single undo step.
        published([&] { EXPECT_EQ(undoStepsSince(before), 1) << c.name; });
    }
}

TEST_F(RowContextMenus, CompleteCompletesTheSelectionAndReopensItWhenAllWereDone) {
    select({"a", "b", "c"});
    // The clicked b is part of the selection, so all three tasks are completed.
    published([&] { choose(taskRow(ID<TaskItem>("b")), QStringLiteral("Complete")); });
    for (const char* id : {"a", "b", "c"})
        EXPECT_TRUE(stored(id).isCompleted) << id;
    // The entry keeps the title "Complete" when it reopens, so it is found under the same name.
    published([&] { choose(taskRow(ID<TaskItem>("b")), QStringLiteral("Complete")); });
    for (const char* id : {"a", "b", "c"})
        EXPECT_FALSE(stored(id).isCompleted) << id;
    // A task with open subtasks asks first and changes nothing yet.
    navigation.selections.insert(AppView::lists, SidebarItem::project(ID<Project>("p")));
    // par is outside the selection, so the command acts on it alone. No write is expected, so this
    // is not wrapped in published; the pump below gives a stray one time to show.
    choose(taskRow(ID<TaskItem>("par")), QStringLiteral("Complete"));
    EXPECT_TRUE(navigation.presentationStore.pendingDialog());
    pump();
    EXPECT_FALSE(stored("par").isCompleted);
}

TEST_F(RowContextMenus, ThePopoverEntriesOpenTheirEditorForTheClickedRow) {
    struct Case {
        const char* title;
        EditorPopover::Kind kind;
    };
    for (const Case& c :
         {Case{"When…", EditorPopover::Kind::when}, Case{"Deadline…", EditorPopover::Kind::deadline},
          Case{"Add Tags…", EditorPopover::Kind::tags}, Case{"Repeat…", EditorPopover::Kind::recurrence}}) {
        // Another row is selected on purpose: the popover has to target the clicked c, not b.
        select({"b"});
        // Closes the popover of the previous round, so that an entry which opens nothing cannot
        // pass on the old one.
        navigation.presentationStore.setActivePopover(std::nullopt);
        choose(taskRow(ID<TaskItem>("c")), QString::fromUtf8(c.title));
        const std::optional<EditorPopover> open = navigation.presentationStore.activePopover();
        ASSERT_TRUE(open) << c.title;
        EXPECT_EQ(open->kind, c.kind) << c.title;
        EXPECT_EQ(open->targetIds, taskIdList({"c"})) << c.title;
    }
}

// A right-click selects its row unless the row is in the selection already: then Move to moves the whole
// selection, and the area's projects are destinations of their own under it.
TEST_F(RowContextMenus, MoveToActsOnTheWholeSelectionTheClickedRowIsIn) {
    select({"a", "b"});
    const std::vector<MenuEntry> menu = taskRow(ID<TaskItem>("a"));
    const QString someday = pathIn(menu, QStringLiteral("Move to"), QStringLiteral("Someday"));
    published([&] { EXPECT_TRUE(MenuEntry::activate(menu, someday)); });
    // Waits for both tasks, so the check does not rely on both changes being visible as soon as
    // published returns.
    EXPECT_TRUE(waitUntil([&] { return stored("a").isInSomedayMaybe && stored("b").isInSomedayMaybe; }));
    EXPECT_FALSE(stored("c").isInSomedayMaybe);

    select({"c"});
    // Built again for c, because the first menu was made for row a and the earlier selection.
    const std::vector<MenuEntry> again = taskRow(ID<TaskItem>("c"));
    const QString garden = pathIn(again, QStringLiteral("Move to"), QStringLiteral("Garden"));
    // An empty path names no entry, so the test stops here with a clear cause.
    ASSERT_FALSE(garden.isEmpty());
    published([&] { EXPECT_TRUE(MenuEntry::activate(again, garden)); });
    EXPECT_EQ(stored("c").projectId, ID<Project>("garden"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Garden"));
}

TEST_F(RowContextMenus, MoveToAndAddToPlanAreDisabledWithNothingToActOn) {
    struct Case {
        const char* name;
        // No value and an empty list differ. Without a value the submenu falls back to the
        // selection; an empty list counts as given and disables it even when rows are selected.
        // Given ids are not looked up, so "gone" enables it.
        std::optional<std::vector<ID<TaskItem>>> targets;
        std::vector<const char*> selected;
        bool enabled;
    };
    const std::vector<Case> cases{
        {"nothing selected", std::nullopt, {}, false},
        {"a selection", std::nullopt, {"a"}, true},
        {"given no targets though rows are selected", std::vector<ID<TaskItem>>{}, {"a"}, false},
        {"given ids of tasks that are gone count", taskIdList({"gone"}), {}, true},
    };
    for (const Case& c : cases) {
        navigation.selected.clear();
        for (const char* id : c.selected)
            navigation.selected.insert(ID<TaskItem>(id));
        EXPECT_EQ(ListMenus::moveTo(actions, actions.moves(), c.targets).enabled, c.enabled) << c.name;
        EXPECT_EQ(ListMenus::addToPlan(actions, actions.plans(), c.targets).enabled, c.enabled) << c.name;
    }
    // The last case left nothing selected, so the project alone enables this submenu.
    EXPECT_TRUE(ListMenus::addProjectToPlan(actions, actions.plans(), ID<Project>("p")).enabled);
    // A disabled submenu runs none of its entries.
    navigation.selected.clear();
    // No targets are passed and nothing is selected, so the submenu is disabled. It is the only
    // entry, which makes "0/0" the path of its first child.
    const std::vector<MenuEntry> menu{ListMenus::moveTo(actions, actions.moves())};
    EXPECT_FALSE(MenuEntry::activate(menu, QStringLiteral("0/0")));
}

TEST_F(RowContextMenus, AddToPlanPrefersTheTaskOpenInTheEditor) {
    select({"b"});
    // Three tasks compete here: a is clicked, b is selected and c is open in the editor. Only c
    // may be added.
    navigation.expanded = ID<TaskItem>("c");
    const std::vector<MenuEntry> menu = taskRow(ID<TaskItem>("a"));
    published([&] {
        MenuEntry::activate(menu, pathIn(menu, QStringLiteral("Add to Plan"), QStringLiteral("Weekend")));
    });
    EXPECT_TRUE(store.plan(ID<Plan>("pl"))->contains(ID<TaskItem>("c")));
    // Rules out the selection as the source. Task a could not show anything, since the plan lists
    // it from the start.
    EXPECT_FALSE(store.plan(ID<Plan>("pl"))->contains(ID<TaskItem>("b")));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Add to Weekend"));
}

TEST_F(RowContextMenus, ConvertToProjectTakesTheSelectionAndIsRefusedForSeveral) {
    select({"a", "b"});
    // Two selected tasks are refused with an error, and a is still in the store after the pump.
    choose(taskRow(ID<TaskItem>("a")), QStringLiteral("Convert to Project"));
    EXPECT_FALSE(actions.lastError().isEmpty());
    pump();
    EXPECT_TRUE(store.task(ID<TaskItem>("a")));
    // Clears the refusal's error by hand, so that the empty error checked below speaks for the
    // second conversion alone.
    actions.setLastError(QString());
    select({});
    published([&] { choose(taskRow(ID<TaskItem>("c")), QStringLiteral("Convert to Project")); });
    EXPECT_TRUE(actions.lastError().isEmpty());
    // A converted task leaves the store's tasks.
    EXPECT_FALSE(store.task(ID<TaskItem>("c")));
}

TEST_F(RowContextMenus, IndentAndOutdentMoveTheClickedRowUnderItsNeighbourAndBack) {
    // Builds a new menu on every call, since the enabled state depends on the selection. A missing
    // entry counts as not offered, just like a disabled one.
    const auto indentOffered = [&](const char* row) {
        const std::vector<MenuEntry> entries = taskRow(ID<TaskItem>(row));
        const auto found = std::ranges::find_if(
            entries, [](const MenuEntry& entry) { return entry.title == QStringLiteral("Indent"); });
        return found != entries.end() && found->enabled;
    };
    // Off for a clicked row outside the selection that has no row above, though the selection has one.
    select({"b"});
    EXPECT_FALSE(indentOffered("a"));
    // b has a above it in the list, and this is the row it goes under when indented below.
    EXPECT_TRUE(indentOffered("b"));
    select({});
    published([&] { choose(taskRow(ID<TaskItem>("b")), QStringLiteral("Indent")); });
    EXPECT_EQ(stored("b").parentId, ID<TaskItem>("a"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Indent"));
    // The menu is built again now that b is a subtask of a. Outdent brings it back to the top
    // level, where it has no parent.
    published([&] { choose(taskRow(ID<TaskItem>("b")), QStringLiteral("Outdent")); });
    EXPECT_EQ(stored("b").parentId, std::nullopt);
}

TEST_F(RowContextMenus, MoveToTrashTrashesTheSelectionAndAHeadersOnlyTheHeader) {
    select({"b", "c"});
    published([&] { choose(taskRow(ID<TaskItem>("c")), QStringLiteral("Move to Trash")); });
    // Looking up a trashed task in the store finds nothing. Tasks that must survive are read
    // through stored and checked for the flag.
    EXPECT_FALSE(store.task(ID<TaskItem>("b")));
    EXPECT_FALSE(store.task(ID<TaskItem>("c")));
    EXPECT_FALSE(stored("a").isTrashed);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Trash"));

    // The header's menu opens on its project's page.
    navigation.selections.insert(AppView::lists, SidebarItem::project(ID<Project>("p")));
    // Unlike a task row's menu, the header's menu ignores the selection: p1 and p2 are selected,
    // yet only hd goes to the trash and its project's tasks stay.
    select({"p1", "p2"});
    EXPECT_EQ(MenuEntry::outline(headerRow(ID<TaskItem>("hd"))),
              (QStringList{"Rename", "—", "Move to Trash !"}));
    published([&] { choose(headerRow(ID<TaskItem>("hd")), QStringLiteral("Move to Trash")); });
    EXPECT_FALSE(store.task(ID<TaskItem>("hd")));
    EXPECT_FALSE(stored("a").isTrashed);
    EXPECT_FALSE(stored("p1").isTrashed);
}

TEST_F(RowContextMenus, RenameOpensTheHeaderInPlaceAndClearsTheSelection) {
    select({"a"});
    choose(headerRow(ID<TaskItem>("hd")), QStringLiteral("Rename"));
    // A header is renamed in the same state that holds the task open in the editor, so opening it
    // replaces whatever was expanded.
    EXPECT_EQ(navigation.expanded, ID<TaskItem>("hd"));
    EXPECT_TRUE(navigation.selected.isEmpty());
}

TEST_F(RowContextMenus, TheGroupHeaderMenuFoldsShowsAndCompletesTheProject) {
    EXPECT_EQ(MenuEntry::outline(groupHeader(ID<Project>("p"), false)),
              (QStringList{"Collapse", "Show Project", "—", "Complete Project…"}));
    // The caller tells the menu whether the group is collapsed. Nothing is folded here, yet
    // passing true gives "Expand", so the argument has to match the state shown.
    EXPECT_EQ(MenuEntry::outline(groupHeader(ID<Project>("p"), true)).front(), QStringLiteral("Expand"));
    choose(groupHeader(ID<Project>("p"), false), QStringLiteral("Collapse"));
    EXPECT_TRUE(navigation.foldedProjects.contains(ID<Project>("p")));
    choose(groupHeader(ID<Project>("p"), true), QStringLiteral("Expand"));
    EXPECT_FALSE(navigation.foldedProjects.contains(ID<Project>("p")));
    choose(groupHeader(ID<Project>("p"), false), QStringLiteral("Show Project"));
    EXPECT_EQ(navigation.currentItem(), SidebarItem::project(ID<Project>("p")));

    // Open tasks: the window asks first and nothing changes yet.
    choose(groupHeader(ID<Project>("p"), false), QStringLiteral("Complete Project…"));
    // The comparison covers the kind of dialog and the project it is for.
    EXPECT_EQ(navigation.presentationStore.pendingDialog(),
              PendingDialog{PendingDialog::CompleteProject{ID<Project>("p")}});
    // Removes the question for p, so that finding no dialog further down speaks for garden alone.
    navigation.presentationStore.setPendingDialog(std::nullopt);
    // No open tasks: completed at once.
    published(
        [&] { choose(groupHeader(ID<Project>("garden"), false), QStringLiteral("Complete Project…")); });
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());
    EXPECT_TRUE(store.project(ID<Project>("garden"))->isCompleted);
}

TEST_F(RowContextMenus, TheWindowsMenuModelShowsTheMenuAndRunsItsChoice) {
    RowMenus menus(actions, actions.selection(), actions.flags(), actions.trashing(), actions.moves(),
                   actions.plans(), actions.conversion(), actions.subtasks(), actions.editing(),
                   actions.projects());
    // Row ids arrive as plain strings here, and opening a menu fills the model that menus.menu()
    // returns.
    menus.openTaskMenu(QStringLiteral("a"));
    const QVariantList entries = menus.menu().entriesVariant();
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.front().toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Complete"));
    EXPECT_EQ(entries.front().toMap().value(QStringLiteral("objectName")).toString(),
              QStringLiteral("menu-complete"));
    // "0" is the path of "Complete", the same index form that the entry vectors use.
    published([&] { EXPECT_TRUE(menus.menu().activate(QStringLiteral("0"))); });
    EXPECT_TRUE(stored("a").isCompleted);
    EXPECT_FALSE(menus.menu().activate(QStringLiteral("2"))); // a divider
    // The menu has 16 top-level entries, so 99 is past the end; such a path is refused and runs
    // nothing.
    EXPECT_FALSE(menus.menu().activate(QStringLiteral("99")));
    // Opening another menu replaces the entries of the task menu in the same model.
    menus.openGroupHeaderMenu(QStringLiteral("p"), true);
    EXPECT_EQ(menus.menu().entriesVariant().front().toMap().value(QStringLiteral("title")).toString(),
              QStringLiteral("Expand"));
}

} // namespace
} // namespace vorlenk::test
