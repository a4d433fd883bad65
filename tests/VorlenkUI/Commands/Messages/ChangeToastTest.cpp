/*
 * Checks the short messages that confirm a change, in three stages. A table first turns counts and
 * names into text without any store. A second table then gives commands by drop, menu, key, sheet
 * and dialog to a seeded workspace, compares the toast and undoes the change, so the cases can
 * share the same tasks. The last test follows toasts through undo and redo to see when they go.
 * The fixture reads the shown words from actions, whether they stand in an undo toast or in a
 * status notice.
 */
#include "VorlenkUI/Commands/Messages/ChangeToast.h"

#include "VorlenkUI/Commands/Actions/KeyboardActionCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/LogbookCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TrashViewCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/ClipboardCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/FlagCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/Commands/Actions/TouchCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/Commands/DropTarget.h"
#include "VorlenkUI/Commands/KeyboardStores.h"
#include "VorlenkUI/ListMenus/ListMenus.h"
#include "VorlenkUI/Navigation/Keys/VimAction.h"

namespace vorlenk::test {
namespace {

// The number is left out for a single item, and a count of nothing gives no text. A project's name
// is used just when it is the one thing that went.
TEST(ChangeToast, EachChangeSaysWhatWentWhere) {
    struct Case {
        const char* name;
        ChangeToast::Change change;
        // No value means that no toast is to be shown for the change.
        std::optional<QString> text;
    };
    using Moved = ChangeToast::Moved;
    using Trashed = ChangeToast::Trashed;
    using Restored = ChangeToast::Restored;
    // Trashed and Restored hold the number of tasks, the number of projects and a project name.
    // Trashed{2, 1, "Garden"} mixes both kinds, so the name is dropped and 2 + 1 gives "3 items".
    // Trashed{0, 1, ""} has no name to show and falls back to "project".
    const std::vector<Case> cases{
        {"one task to a list", Moved{1, "Anytime"}, QStringLiteral("Moved task to Anytime")},
        {"several to a project", Moved{3, "House"}, QStringLiteral("Moved 3 tasks to House")},
        // A name is put in as it is, never read as a template.
        {"a name that looks like a template", Moved{2, "%@ and %2$@"},
         QStringLiteral("Moved 2 tasks to %@ and %2$@")},
        {"to a place without a name", Moved{1, ""}, std::nullopt},
        {"nothing moved", Moved{0, "Anytime"}, std::nullopt},
        {"one task to the Trash", Trashed{1, 0, {}}, QStringLiteral("Moved task to Trash")},
        {"several tasks to the Trash", Trashed{4, 0, {}}, QStringLiteral("Moved 4 tasks to Trash")},
        {"a project to the Trash", Trashed{0, 1, "Garden"}, QStringLiteral("Moved Garden to Trash")},
        {"an untitled project to the Trash", Trashed{0, 1, ""}, QStringLiteral("Moved project to Trash")},
        {"tasks and a project to the Trash", Trashed{2, 1, "Garden"},
         QStringLiteral("Moved 3 items to Trash")},
        {"two projects to the Trash", Trashed{0, 2, {}}, QStringLiteral("Moved 2 items to Trash")},
        {"nothing to the Trash", Trashed{0, 0, {}}, std::nullopt},
        {"one task back", Restored{1, 0, {}}, QStringLiteral("Restored task from Trash")},
        {"several tasks back", Restored{2, 0, {}}, QStringLiteral("Restored 2 tasks from Trash")},
        {"a project back", Restored{0, 1, "Shed"}, QStringLiteral("Restored Shed from Trash")},
        {"an untitled project back", Restored{0, 1, ""}, QStringLiteral("Restored project from Trash")},
        {"a task and a project back", Restored{1, 1, "Shed"}, QStringLiteral("Restored 2 items from Trash")},
        {"nothing back", Restored{0, 0, {}}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangeToast::text(c.change), c.text) << c.name;
}

// Adds area home ("Home") with project ph ("House"), project e ("Empty") without tasks, tag tg ("Calls"),
// logged task la, trashed task xt and trashed project xs ("Shed"); the task dl is due on 5 June.
class Confirmations : public CommandsFixture {
public:
    // The base seed supplies the tasks a, b and c and the project p that the cases use. The area
    // is put before ph, which refers to it.
    void seed() override {
        CommandsFixture::seed();
        putArea("home", "Home");
        putProject("ph", "House", ID<Area>("home"));
        // Has no tasks, and the Delete case relies on that: the key moves it to the Trash at once
        // and the toast names it.
        putProject("e", "Empty");
        putProject("xs", "Shed", std::nullopt, [](Project& p) {
            p.isTrashed = true;
            p.trashedAt = at(2024, 6, 1, 9);
        });
        Tag tag;
        tag.id = ID<Tag>("tg");
        tag.name = QStringLiteral("Calls");
        tag.createdAt = tag.updatedAt = at(2024, 1, 1);
        put(tag);
        for (const TaskItem& t : {
                 with("la",
                      [](TaskItem& t) {
                          // Logged as well as completed, since one case sends it from the logbook
                          // to the Trash.
                          t.isInInbox = true, t.isCompleted = true, t.completion = 1, t.isLogged = true;
                          t.completedAt = at(2024, 5, 31);
                      }),
                 with("xt",
                      [](TaskItem& t) {
                          t.isInInbox = true, t.isTrashed = true,
                          t.rare.edit().trashedAt = at(2024, 6, 1, 9, 30);
                      }),
                 with("dl",
                      [](TaskItem& t) {
                          t.isAnytime = true;
                          // The forecast drop further down puts this task on 7 June, two days past
                          // this date, and expects a warning.
                          t.dueDate = DayDate{2024, 6, 5};
                      }),
             })
            put(t);
    }

    // The words of the toast shown, an undo toast's or a notice's; none when neither shows.
    std::optional<QString> toastText() const {
        // The undo toast comes first, so a notice set at the same time would not be returned.
        if (actions.undoToast())
            return actions.undoToast()->actionName;
        if (actions.statusToast())
            return actions.statusToast()->text;
        return std::nullopt;
    }

    // The path of the Move To submenu's destination with that title, as a menu offers it.
    static QString movePath(const MenuEntry& menu, const QString& title) {
        // The leading 0 stands for the menu itself, the one root that chooseMove passes to
        // activate. The second number is the position of the child, so the third destination has
        // the path "0/2".
        for (size_t index = 0; index < menu.children.size(); ++index)
            if (menu.children[index].title == title)
                return QStringLiteral("0/%1").arg(index);
        // This marks the test as failed but does not stop it, so the caller goes on with an empty
        // path.
        ADD_FAILURE() << "no destination " << title.toStdString();
        return {};
    }

    // Goes through the menu entry rather than calling the move directly, so building the menu is
    // tested too. A list of targets stands for a row's own menu; without one the move takes the
    // current selection.
    void chooseMove(const std::optional<std::vector<ID<TaskItem>>>& targets, const QString& title) {
        const MenuEntry menu = ListMenus::moveTo(actions, actions.moves(), targets);
        EXPECT_TRUE(MenuEntry::activate({menu}, movePath(menu, title)));
    }
};

// One way of giving a command, with the state it starts from and the toast it should leave.
struct PathCase {
    const char* name;
    // The page shown and the rows selected on it.
    AppView view;
    // The logbook and Trash cases leave this empty, as those views are opened without a page.
    std::optional<SidebarItem> page;
    // Plain task ids, except in the Trash, where rows have the form "task:xt" or "project:xs".
    QStringList selected;
    // Takes the fixture as an argument, so that a case without captures can still reach its
    // actions.
    std::function<void(Confirmations&)> command;
    // No value means that neither an undo toast nor a notice may show.
    std::optional<QString> toast;
    // Whether the command writes at all.
    bool writes = true;
};

// One rule, whichever way the command came: what sends items elsewhere says in the past tense what went
// where, with Undo; an edit seen in place says nothing.
TEST_F(Confirmations, EveryWayOfGivingACommandConfirmsTheSameWay) {
    const SidebarItem inbox = SidebarItem::list(GtdList::inbox);
    const auto sidebar = [](SidebarItem item) { return DropTarget{DropTarget::Sidebar{std::move(item)}}; };
    // Declared before the cases because their lambdas hold it by reference, and shared by the
    // keyboard cases.
    KeyboardStores keys;
    // The two project dialog cases differ in what happens to the tasks inside, yet both toasts
    // name the project alone: "Moved Plans to Trash" and "Moved House to Trash".
    const std::vector<PathCase> cases{
        {"a drop on a sidebar list",
         AppView::lists,
         inbox,
         {"a"},
         [&](Confirmations& t) {
             // The dragged ids are passed in, so the drop does not depend on the selection for its
             // tasks.
             t.actions.moves().dropTasks(taskIdList({"a"}), sidebar(SidebarItem::list(GtdList::someday)));
         },
         QStringLiteral("Moved task to Someday")},
        {"a drop of two on a sidebar project",
         AppView::lists,
         inbox,
         {"a", "b"},
         [&](Confirmations& t) {
             t.actions.moves().dropTasks(taskIdList({"a", "b"}),
                                         sidebar(SidebarItem::project(ID<Project>("ph"))));
         },
         QStringLiteral("Moved 2 tasks to House")},
        {"a row's Move To",
         AppView::lists,
         inbox,
         {},
         [](Confirmations& t) { t.chooseMove(taskIdList({"c"}), QStringLiteral("Anytime")); },
         QStringLiteral("Moved task to Anytime")},
        {"the menu bar's Move To on the selection",
         AppView::lists,
         inbox,
         {"a", "c"},
         [](Confirmations& t) { t.chooseMove(std::nullopt, QStringLiteral("Home")); },
         QStringLiteral("Moved 2 tasks to Home")},
        {"a move key",
         AppView::lists,
         inbox,
         {"b"},
         [&](Confirmations& t) {
             // No id is passed here: the key moves the selected row, b.
             t.actions.keyboard().performVimAction(VimAction::moveTo(GtdList::today), keys);
         },
         QStringLiteral("Moved task to Today")},
        {"the move sheet",
         AppView::lists,
         inbox,
         {},
         [](Confirmations& t) { t.actions.touch().move(taskIdList({"a"}), ID<Project>("ph")); },
         QStringLiteral("Moved task to House")},
        {"Delete on the selection",
         AppView::lists,
         inbox,
         {"a", "b"},
         [](Confirmations& t) { t.actions.trashing().deleteSelection(); },
         QStringLiteral("Moved 2 tasks to Trash")},
        {"the Delete key on a row",
         AppView::lists,
         inbox,
         {"c"},
         [&](Confirmations& t) { t.actions.keyboard().deleteForKeyboard(true, keys); },
         QStringLiteral("Moved task to Trash")},
        {"Delete on an empty project's sidebar row",
         AppView::lists,
         SidebarItem::project(ID<Project>("e")),
         {},
         [&](Confirmations& t) { t.actions.keyboard().deleteForKeyboard(false, keys); },
         QStringLiteral("Moved Empty to Trash")},
        {"the project dialog's Move Everything to Trash",
         AppView::lists,
         inbox,
         {},
         [](Confirmations& t) { t.actions.trashing().trashProject(ID<Project>("p"), TrashContents::trash); },
         QStringLiteral("Moved Plans to Trash")},
        {"the project dialog's Relocate Tasks First",
         AppView::lists,
         inbox,
         {},
         [](Confirmations& t) { t.actions.trashing().trashProject(ID<Project>("ph"), TrashContents::keep); },
         QStringLiteral("Moved House to Trash")},
        {"a logged row to the Trash",
         AppView::logbook,
         std::nullopt,
         {},
         [](Confirmations& t) {
             // Nothing is selected in this case, so the logged task is named directly.
             t.actions.trashing().moveToTrashWithFeedback(EntitySelection{{ID<TaskItem>("la")}, {}});
         },
         QStringLiteral("Moved task to Trash")},
        {"a project put back from the Trash",
         AppView::trash,
         std::nullopt,
         {"project:xs"},
         [](Confirmations& t) { t.actions.trashView().restoreFromTrash(); },
         QStringLiteral("Restored Shed from Trash")},
        {"a task put back from the Trash",
         AppView::trash,
         std::nullopt,
         {"task:xt"},
         [](Confirmations& t) { t.actions.trashView().restoreFromTrash(); },
         QStringLiteral("Restored task from Trash")},
        // Edits whose result stays in view.
        {"a flag",
         AppView::lists,
         inbox,
         {},
         [](Confirmations& t) { t.actions.flags().toggleFlag(ID<TaskItem>("a")); },
         std::nullopt},
        {"a reorder drop",
         AppView::lists,
         inbox,
         {"c"},
         [](Confirmations& t) {
             // c is dropped in front of a on the same page. Its position changes but it stays in
             // view, so there is nothing to confirm.
             t.actions.moves().dropTasks(taskIdList({"c"}),
                                         DropTarget{DropTarget::Row{ID<TaskItem>("a"), DropZone::before}});
         },
         std::nullopt},
        {"a deadline",
         AppView::lists,
         inbox,
         {},
         [](Confirmations& t) {
             t.actions.editing().setDeadline(DayDate{2024, 6, 9}, taskIdList({"a"}));
         },
         std::nullopt},
        {"Someday from the When popover",
         AppView::lists,
         inbox,
         {},
         [](Confirmations& t) { t.actions.editing().toggleSomeday(taskIdList({"a"})); },
         std::nullopt},
        // A clipboard command: the rows went to the clipboard.
        {"Cut",
         AppView::lists,
         inbox,
         {"a"},
         [](Confirmations& t) { t.actions.clipboard().cutTasks(); },
         std::nullopt},
        // Upcoming asks for a day first; nothing moved yet.
        {"Upcoming from a row's Move To",
         AppView::lists,
         inbox,
         {},
         [](Confirmations& t) { t.chooseMove(taskIdList({"a"}), QStringLiteral("Upcoming…")); },
         std::nullopt,
         false},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.view = c.view;
        // Pages and both kinds of row selection are cleared, since what one case selected could
        // otherwise become the target of the next command.
        navigation.selections.clear();
        if (c.page)
            navigation.select(*c.page);
        navigation.selected.clear();
        navigation.trashSelected.clear();
        for (const QString& id : c.selected) {
            // The Trash has a selection of its own that holds row ids as strings. "project:xs"
            // goes in unchanged, while "a" is turned into a task id for the other views.
            if (c.view == AppView::trash)
                navigation.trashSelected.insert(id);
            else
                navigation.selected.insert(ID<TaskItem>(id));
        }
        navigation.presentationStore.setActivePopover(std::nullopt);
        // A toast or an error left by the previous case could otherwise be taken for this one's.
        actions.setUndoToast(std::nullopt);
        actions.setStatusToast(std::nullopt);
        actions.setLastError(QString());
        const quint64 step = undo.undoStepSerial();
        // published lets the change arrive before the checks. A command that writes nothing has no
        // change to wait for, so it runs on its own.
        if (c.writes)
            published([&] { c.command(*this); });
        else
            c.command(*this);
        // A command that failed would show no toast either, which would look right in the cases
        // that expect none.
        EXPECT_TRUE(actions.lastError().isEmpty()) << actions.lastError().toStdString();
        EXPECT_EQ(toastText(), c.toast);
        // toastText also accepts a plain notice, so this ties the confirmation to the undo toast
        // and its Undo button.
        if (c.toast) {
            EXPECT_TRUE(actions.undoToast()->showsUndo);
        }
        if (!c.writes) {
            // Nothing was written, so there must be no new step, and the undo below is skipped
            // because it would take back something else.
            EXPECT_EQ(undo.undoStepSerial(), step);
            continue;
        }
        // Every case leaves the workspace as it found it.
        ASSERT_NE(undo.undoStepSerial(), step);
        // One undo has to lead back to the serial noted before the command. This shows that the
        // command made a single step, even when it moved two tasks, and it puts a, b and c back
        // for the next case.
        published([&] { undo.undo(); });
        EXPECT_EQ(undo.undoStepSerial(), step);
        EXPECT_FALSE(toastText()) << "the toast outlived its change";
    }
}

// Follows four kinds of message in turn: an undo toast, a notice about a change, a warning and a
// notice tied to no change. Each part undoes its changes before the next one starts.
TEST_F(Confirmations, AToastGoesWhenItsChangeIsUndone) {
    navigation.select(SidebarItem::list(GtdList::inbox));

    // The undo toast of a move, undone from the menu: gone, and a redo does not bring it back.
    published([&] { actions.touch().move(taskIdList({"a"}), GtdList::anytime); });
    ASSERT_TRUE(actions.undoToast());
    published([&] { undo.undo(); });
    EXPECT_FALSE(actions.undoToast());
    // The move is made again, but the toast has to stay away.
    published([&] { undo.redo(); });
    EXPECT_FALSE(actions.undoToast());
    // Takes the move back once more, so that a is in the Inbox again for the rest of the test.
    published([&] { undo.undo(); });

    // A notice about a change stays while other changes land on top of it, and goes once its own is undone.
    navigation.selected = taskIdSet({"b"});
    // The tag goes to the selected task b, which gives the "1 task" in the notice.
    published([&] { actions.tags().toggleTag(ID<Tag>("tg")); });
    ASSERT_TRUE(actions.statusToast());
    EXPECT_EQ(actions.statusToast()->text, QStringLiteral("Added Calls to 1 task"));
    // The id tells whether the same notice is still there, which equal text alone would not prove.
    const QUuid notice = actions.statusToast()->id;
    // A change to another task lands on top of the tag's step.
    published([&] { actions.flags().toggleFlag(ID<TaskItem>("c")); });
    ASSERT_TRUE(actions.statusToast());
    EXPECT_EQ(actions.statusToast()->id, notice);
    // The first undo takes back the flag, the newest step. The tag itself is undone by the second
    // one below, and its notice has to go then.
    published([&] { undo.undo(); });
    ASSERT_TRUE(actions.statusToast()) << "undoing the flag leaves the tag's notice";
    published([&] { undo.undo(); });
    EXPECT_FALSE(actions.statusToast());

    // The warning after a forecast drop goes with the drop.
    published([&] {
        // The task due on 5 June is dropped on 7 June, and the drop answers with a notice instead
        // of passing silently.
        actions.moves().dropTasks(
            taskIdList({"dl"}),
            DropTarget{DropTarget::ForecastDay{DayDate{2024, 6, 7}, ForecastPlacement::startOrDue}});
    });
    ASSERT_TRUE(actions.statusToast());
    published([&] { undo.undo(); });
    EXPECT_FALSE(actions.statusToast());

    // A notice that tells of no change is left to its own time.
    actions.showStatus(QStringLiteral("Hello"));
    published([&] { actions.flags().toggleFlag(ID<TaskItem>("c")); });
    published([&] { undo.undo(); });
    ASSERT_TRUE(actions.statusToast());
    EXPECT_EQ(actions.statusToast()->text, QStringLiteral("Hello"));
}

} // namespace
} // namespace vorlenk::test
