/*
 * Puts pieces of the list UI, namely menus, a ghost row and plan dialogs, into small QML windows,
 * works them by click and key, and checks the outcome. In each test a C++ model made from the
 * fixture's commands is handed to a QML body as a required property of its PartWindow. Control
 * then runs from a key, a click or a menu entry through the commands to the store, whose new state
 * the test waits for before reading it. Models are declared before the window that shows them, so
 * they outlive it when a scope or a loop pass ends. The store is shared by all passes of a test,
 * so what one pass changes is still there in the next.
 */
#include "PartWindow.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/LogbookCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/PlanCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Interactions/ViewActionsMenu.h"
#include "VorlenkUI/ListMenus/GhostMenu.h"
#include "VorlenkUI/ListMenus/ListMenus.h"
#include "VorlenkUI/ListMenus/PlanDialogs.h"
#include "VorlenkUI/ListMenus/RowMenus.h"
#include "VorlenkUI/RowParts/GhostRowModel.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "support/FrameFit.h"

#include <algorithm>

namespace vorlenk::test {
namespace {

class ListMenusWindow : public ShellFixture {
public:
    // Must be the id of a task the fixture's workspace already holds: the first test dereferences
    // store.task(bank) without a check.
    static inline const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};

    // Keeps the screens of the two passes apart, so that "listmenus-task" becomes
    // "listmenus-task-light" and then "listmenus-task-dark".
    static QString suffix(bool dark) { return dark ? QStringLiteral("-dark") : QStringLiteral("-light"); }
};

TEST_F(ListMenusWindow, ATaskRowsMenuShowsItsEntriesAndRunsTheChosenOne) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Made anew in each pass and before the window. The QML side gets a bare QObject pointer,
        // so this object has to be destroyed after the window, which the reverse order of
        // destruction ensures.
        RowMenus menus(stores->actions(), stores->actions().selection(), stores->actions().flags(),
                       stores->actions().trashing(), stores->actions().moves(), stores->actions().plans(),
                       stores->actions().conversion(), stores->actions().subtasks(),
                       stores->actions().editing(), stores->actions().projects());
        // Comes before the window is built, so that the first binding to window.menus.menu already
        // meets this task's menu.
        menus.openTaskMenu(bank);
        const QString body = QStringLiteral(R"(
            required property QtObject menus
            ListMenu { objectName: "menu"; model: window.menus.menu; x: 20; y: 20 }
            )");
        // The key in this map has to match the required property in the body by name, since QML
        // does not create an object whose required property is left unset.
        PartWindow part(body, {{QStringLiteral("menus"), QVariant::fromValue<QObject*>(&menus)}}, dark,
                        QSize(520, 560));
        ASSERT_TRUE(part.ok());
        QObject* menu = part.object(QStringLiteral("menu"));
        ASSERT_NE(menu, nullptr);
        // The call only starts the opening, so the test waits for "opened" before it counts
        // entries, takes the screen or clicks.
        QMetaObject::invokeMethod(menu, "open");
        ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
        // Every entry of the model is an item of the menu, dividers included.
        EXPECT_EQ(menu->property("count").toInt(), menus.menu().entriesVariant().size());
        EXPECT_NE(part.item(QStringLiteral("menu-move-to-trash")), nullptr);
        part.screen(QStringLiteral("listmenus-task") + suffix(dark));
        // The flag is set in the light pass alone, which runs first. The dark pass then opens its
        // menu on a task that is already flagged, and only draws it.
        if (!dark) {
            published([&] { part.click(QStringLiteral("menu-flag")); });
            EXPECT_TRUE(store.task(bank)->isFlagged);
        }
    }
}

// The View Options menu's sweep options, as a person opens them over the Inbox: each is enabled only
// while it has something to sweep, and draws its symbol before its title.
TEST_F(ListMenusWindow, TheSweepOptionsShowTheirSymbolsAndAreOffWhileNothingIsToSweep) {
    WorkspaceActions& actions = stores->actions();
    // Work completed in the Garden: there is something to sweep, but not from the Inbox, and nothing
    // completed over a week ago.
    published([&] { actions.completion().setCompleted({dig}, true); });
    stores->navigation().showList(GtdList::inbox);
    ViewActionsMenu viewMenu(actions, actions.logbook(), actions.trashView(), actions.projects(),
                             stores->navigation());
    // Called after the completion and the change to the Inbox, the two things that the sweep
    // states checked below depend on.
    viewMenu.prepare();
    const QString body = QStringLiteral(R"(
        required property QtObject viewMenu
        ListMenu { objectName: "menu"; model: window.viewMenu.menu; x: 20; y: 20 }
        )");
    PartWindow part(body, {{QStringLiteral("viewMenu"), QVariant::fromValue<QObject*>(&viewMenu)}}, false,
                    QSize(520, 360));
    ASSERT_TRUE(part.ok());
    QObject* menu = part.object(QStringLiteral("menu"));
    ASSERT_NE(menu, nullptr);
    QMetaObject::invokeMethod(menu, "open");
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
    // The submenu has an opened state of its own, so it is opened and waited for separately before
    // its entries are looked up.
    QObject* options = part.object(QStringLiteral("view-sweep-options"));
    ASSERT_NE(options, nullptr);
    QMetaObject::invokeMethod(options, "open");
    ASSERT_TRUE(waitUntil([&] { return options->property("opened").toBool(); }));
    // The id serves twice: "sweep-current-view" names the entry, and with "-symbol" added, the
    // symbol drawn inside it.
    const struct {
        const char* id;
        LogbookSweepScope scope;
        const char* symbol;
    } entries[] = {
        {"sweep-current-view", LogbookSweepScope::currentView, "rectangle.stack"},
        {"sweep-older-than-week", LogbookSweepScope::olderThanWeek, "calendar.badge.clock"},
    };
    // The loop only compares each entry with its command, so it would also pass if both options
    // were on. This records that at least one was off, which is the case the test is about.
    bool someOff = false;
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.id);
        QQuickItem* item = part.item(QString::fromLatin1(entry.id));
        ASSERT_NE(item, nullptr);
        // Asked of the command itself and not written into the table, so the entry has to agree
        // with whatever the command says for that scope.
        const bool sweeps = actions.logbook().canSweep(entry.scope);
        someOff = someOff || !sweeps;
        EXPECT_EQ(item->isEnabled(), sweeps);
        QQuickItem* symbol = part.item(QString::fromLatin1(entry.id) + QStringLiteral("-symbol"));
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->property("name").toString(), QString::fromLatin1(entry.symbol));
        // Before the title, inside the entry.
        const QRectF at = symbol->mapRectToItem(item, QRectF(0, 0, symbol->width(), symbol->height()));
        // A symbol without width could meet the position checks that follow while drawing nothing.
        EXPECT_GT(at.width(), 0);
        // The title starts after the entry's left padding, so a symbol that ends short of the
        // padding cannot run into it.
        EXPECT_LT(at.right(), item->property("leftPadding").toDouble());
        EXPECT_GE(at.top(), 0);
        EXPECT_LE(at.bottom(), item->height());
    }
    EXPECT_TRUE(someOff) << "the Inbox of the fixture has an option with nothing to sweep";
    part.screen(QStringLiteral("listmenus-sweep-options-light"));
}

TEST_F(ListMenusWindow, AProjectedOccurrenceOpensItsMenuAndItsMoveCalendar) {
    SeriesGhost ghost;
    ghost.templateId = ID<TaskItem>(QStringLiteral("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b"));
    ghost.slot = ghost.show = DayDate{2024, 6, 12};
    ghost.title = QStringLiteral("Water the tomatoes");
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // The menu and the row below are made from the same ghost, so the entries act on the
        // occurrence that is drawn. A new menu in each pass also starts closed.
        GhostMenu menu(stores->actions().series(), ghost);
        const GhostRowModel row{ghost, QStringLiteral("Every 2 days"), calendar};
        const QString body = QStringLiteral(R"(
            required property QtObject menu
            required property var row
            GhostRow { x: 40; y: 20; width: 440; menu: window.menu; row: window.row })");
        // The two properties differ in kind: the menu is a live object whose state the test reads
        // back, while the row is a value worked out once, at normal density.
        PartWindow part(body,
                        {{QStringLiteral("menu"), QVariant::fromValue<QObject*>(&menu)},
                         {QStringLiteral("row"), row.toVariant(RowDensity::normal)}},
                        dark, QSize(520, 440));
        ASSERT_TRUE(part.ok());
        QQuickItem* title = part.item(QStringLiteral("ghost-title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->property("text").toString(), QStringLiteral("Water the tomatoes"));
        EXPECT_NE(part.item(QStringLiteral("ghost-rhythm")), nullptr);
        part.click(title);
        EXPECT_TRUE(menu.isOpen());
        EXPECT_EQ(menu.pageName(), QStringLiteral("menu"));
        EXPECT_NE(part.item(QStringLiteral("ghost-add-now")), nullptr);
        // The hover buttons stay while the menu is open.
        EXPECT_NE(part.item(QStringLiteral("ghost-move")), nullptr);
        part.screen(QStringLiteral("listmenus-ghost-menu") + suffix(dark));
        // This entry turns the open menu to its second page, from "menu" to "move", where the
        // calendar is.
        part.click(QStringLiteral("ghost-move-occurrence"));
        EXPECT_EQ(menu.pageName(), QStringLiteral("move"));
        EXPECT_NE(part.item(QStringLiteral("ghost-move-calendar")), nullptr);
        part.screen(QStringLiteral("listmenus-ghost-move") + suffix(dark));
        // Escape on the calendar closes the whole menu and does not step back to its first page.
        // The page name still reads "move" afterwards, so closing does not reset it.
        part.key(Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([&] { return !menu.isOpen(); }));
        EXPECT_EQ(menu.pageName(), QStringLiteral("move"));
    }
}

// Each pass deletes the plan it made. The second pass relies on that: its wait for an active plan
// would otherwise find the one left by the first.
TEST_F(ListMenusWindow, ThePlanEditorCreatesAPlanAndTheConfirmationDeletesIt) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        PlanDialogs dialogs(stores->actions(), stores->actions().plans());
        const QString body = QStringLiteral(R"(
            required property QtObject dialogs
            PlanEditorSheet { dialogs: window.dialogs }
            PlanDeleteDialog { dialogs: window.dialogs })");
        PartWindow part(body, {{QStringLiteral("dialogs"), QVariant::fromValue<QObject*>(&dialogs)}}, dark,
                        QSize(560, 420));
        ASSERT_TRUE(part.ok());
        // Asked of the commands and not of the dialogs object, which takes up the request and
        // provides the editor.
        stores->actions().plans().newPlan();
        QQuickItem* ok = part.item(QStringLiteral("plan-editor-ok"));
        ASSERT_NE(ok, nullptr);
        EXPECT_FALSE(ok->isEnabled());
        // Nothing is clicked first, so the name field must hold the keyboard as soon as the sheet
        // opens. Qt's codes for letters are those of the capitals, so "r" is sent as Key_R with
        // the text "r", which keeps the typed case. The leading space stays in the editor's name,
        // but the stored plan is called "Trip".
        for (const QChar c : QStringLiteral(" Trip"))
            part.key(c.isSpace() ? Qt::Key_Space : Qt::Key(c.toUpper().unicode()), QString(c));
        ASSERT_NE(dialogs.editor(), nullptr);
        EXPECT_EQ(dialogs.editor()->name(), QStringLiteral(" Trip"));
        EXPECT_TRUE(ok->isEnabled());
        // Everything the sheet and the dialog show lies inside their frames, in whatever face they draw.
        EXPECT_NE(FrameFit::popupOf(ok), nullptr);
        EXPECT_EQ(FrameFit::pastFrame(FrameFit::popupOf(ok)), "") << FrameFit::drawnFamily().toStdString();
        part.screen(QStringLiteral("listmenus-plan-editor") + suffix(dark));
        // Read before Return is pressed, so that the wait below can only end on a snapshot
        // published after it.
        const qint64 before = store.snapshotVersion();
        part.key(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > before && store.activePlan(); }));
        EXPECT_EQ(store.activePlan()->name, QStringLiteral("Trip"));
        EXPECT_EQ(dialogs.editor(), nullptr);

        // Copied out now, because the active plan can no longer be asked for its id once it is
        // deleted.
        const ID<Plan> created = store.activePlan()->id;
        // Only brings up the question. The plan goes when the confirm button is clicked.
        stores->actions().plans().confirmDeletePlan(created);
        QQuickItem* confirm = part.item(QStringLiteral("plan-delete-confirm"));
        ASSERT_NE(confirm, nullptr);
        EXPECT_NE(FrameFit::popupOf(confirm), nullptr);
        EXPECT_EQ(FrameFit::pastFrame(FrameFit::popupOf(confirm)), "")
            << FrameFit::drawnFamily().toStdString();
        part.screen(QStringLiteral("listmenus-plan-delete") + suffix(dark));
        part.click(QStringLiteral("plan-delete-confirm"));
        ASSERT_TRUE(waitUntil([&] { return !store.plan(created); }));
        EXPECT_FALSE(dialogs.isDeletePending());
    }
}

// Return and Enter take OK wherever the keys are in the plan editor: on the name, the glyph button and
// the Include Due box (Space stays theirs). With OK disabled they do nothing and the sheet stays.
TEST_F(ListMenusWindow, ReturnTakesThePlanEditorsOKFromEveryControlWhileItIsEnabled) {
    // One window serves all four cases, so each case has to end with the editor closed.
    PlanDialogs dialogs(stores->actions(), stores->actions().plans());
    PartWindow part(QStringLiteral(R"(
        required property QtObject dialogs
        PlanEditorSheet { dialogs: window.dialogs })"),
                    {{QStringLiteral("dialogs"), QVariant::fromValue<QObject*>(&dialogs)}}, false,
                    QSize(560, 420));
    ASSERT_TRUE(part.ok());
    const auto named = [&](const QString& name) {
        return std::ranges::any_of(store.plans(), [&](const Plan& plan) { return plan.name == name; });
    };
    // Return and Enter are separate key codes in Qt, Enter being the one on the keypad, so
    // handling one does not cover the other.
    const std::pair<const char*, Qt::Key> cases[] = {
        {"plan-editor-name", Qt::Key_Return},
        {"plan-editor-glyph", Qt::Key_Return},
        {"plan-editor-glyph", Qt::Key_Enter},
        {"plan-editor-include-due", Qt::Key_Return},
    };
    // Gives each case its own name, "Plan by keys 1" to "Plan by keys 4". The plans pile up in the
    // store, and with a shared name the plan of an earlier case would satisfy the check of a later
    // one.
    int number = 0;
    for (const auto& [control, key] : cases) {
        SCOPED_TRACE(control + std::string(key == Qt::Key_Enter ? " Enter" : " Return"));
        stores->actions().plans().newPlan();
        ASSERT_TRUE(waitUntil([&] { return dialogs.editor() != nullptr; }));
        QQuickItem* ok = part.item(QStringLiteral("plan-editor-ok"));
        QQuickItem* target = part.item(QString::fromLatin1(control));
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(target, nullptr);
        target->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(waitUntil([&] { return target->hasActiveFocus(); }));

        // A new editor has no name yet, which is what keeps OK disabled for the first half of the
        // case.
        ASSERT_FALSE(ok->isEnabled());
        const qint64 untouched = store.snapshotVersion();
        part.key(key);
        EXPECT_NE(dialogs.editor(), nullptr);
        EXPECT_EQ(store.snapshotVersion(), untouched);
        EXPECT_TRUE(target->hasActiveFocus());

        const QString name = QStringLiteral("Plan by keys %1").arg(++number);
        // Set on the model and not typed, because typing would need the focus in the name field
        // and the key must be pressed with the focus on the control under test.
        dialogs.editor()->setName(name);
        // The key does nothing while OK is disabled, so it must not be sent before the button has
        // followed the new name.
        ASSERT_TRUE(waitUntil([&] { return ok->isEnabled(); }));
        part.key(key);
        EXPECT_TRUE(waitUntil([&] { return named(name); }));
        EXPECT_TRUE(waitUntil([&] { return dialogs.editor() == nullptr; }));
        // A failed EXPECT does not end the test. An editor left open is cancelled here so that the
        // next case starts from a fresh one.
        if (dialogs.editor() != nullptr)
            dialogs.cancelEditor();
    }
}

// Add to Plan › New Plan… on a task's row: the plan the editor makes holds the task, and the Today slot
// and the page shown stay as they were.
TEST_F(ListMenusWindow, ANewPlanFromAddToPlanHoldsTheTaskAndLeavesTheTodaySlot) {
    RowMenus menus(stores->actions(), stores->actions().selection(), stores->actions().flags(),
                   stores->actions().trashing(), stores->actions().moves(), stores->actions().plans(),
                   stores->actions().conversion(), stores->actions().subtasks(), stores->actions().editing(),
                   stores->actions().projects());
    PlanDialogs dialogs(stores->actions(), stores->actions().plans());
    menus.openTaskMenu(bank);
    const QString body = QStringLiteral(R"(
        required property QtObject menus
        required property QtObject dialogs
        ListMenu { objectName: "menu"; model: window.menus.menu; x: 20; y: 20 }
        PlanEditorSheet { dialogs: window.dialogs })");
    PartWindow part(body,
                    {{QStringLiteral("menus"), QVariant::fromValue<QObject*>(&menus)},
                     {QStringLiteral("dialogs"), QVariant::fromValue<QObject*>(&dialogs)}},
                    false, QSize(560, 560));
    ASSERT_TRUE(part.ok());
    // Taken before the plan is made, to compare with the page shown at the end.
    const std::optional<SidebarItem> shown = stores->navigation().currentItem();
    QObject* menu = part.object(QStringLiteral("menu"));
    ASSERT_NE(menu, nullptr);
    QMetaObject::invokeMethod(menu, "open");
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
    part.screen(QStringLiteral("listmenus-add-to-new-plan"));
    // The submenu's New Plan…, as the menu runs it.
    const MenuEntry addToPlan =
        ListMenus::addToPlan(stores->actions(), stores->actions().plans(), std::vector<ID<TaskItem>>{bank});
    const auto newPlan = std::ranges::find_if(addToPlan.children, [](const MenuEntry& entry) {
        return entry.id == QStringLiteral("menu-new-plan");
    });
    ASSERT_NE(newPlan, addToPlan.children.end());
    // Closed before the entry runs, so that the letters typed next go to the plan editor and not
    // to the menu. The iterator newPlan points into addToPlan, which therefore has to live until
    // the entry has run.
    QMetaObject::invokeMethod(menu, "close");
    newPlan->run();
    ASSERT_NE(part.item(QStringLiteral("plan-editor-ok")), nullptr);
    for (const QChar c : QStringLiteral("Trip"))
        part.key(Qt::Key(c.toUpper().unicode()), QString(c));
    part.screen(QStringLiteral("listmenus-add-to-new-plan-editor"));
    const qint64 before = store.snapshotVersion();
    part.key(Qt::Key_Return);
    // The plan and the task in it may come in two snapshots: wait for the task.
    ASSERT_TRUE(waitUntil([&] {
        // The order of the conditions matters: front() may not be called on an empty list, so
        // empty() is asked first.
        return store.snapshotVersion() > before && !store.plans().empty() &&
               store.plans().front().contains(bank);
    }));
    // Exactly one plan shows that the editor made no second one, and that front() is the plan just
    // made.
    ASSERT_EQ(store.plans().size(), 1u);
    const Plan& made = store.plans().front();
    EXPECT_EQ(made.name, QStringLiteral("Trip"));
    EXPECT_TRUE(made.contains(bank));
    // Unlike the plan made through newPlan() in the editor test above, one made from a task's menu
    // does not become the active plan, so the Today slot still leads to the Today list.
    EXPECT_FALSE(store.activePlan().has_value());
    EXPECT_EQ(stores->actions().plans().todaySlotItem(), SidebarItem::list(GtdList::today));
    EXPECT_EQ(stores->navigation().currentItem(), shown);
    // One undo takes the plan back, with the task in it.
    EXPECT_EQ(stores->undoManager().undoActionName(), QStringLiteral("New Plan"));
}

} // namespace
} // namespace vorlenk::test
