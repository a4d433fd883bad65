#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/FlagCommands.h"
#include "VorlenkUI/Model/KeyCommands.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/EventLoop.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriver.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <algorithm>
#include <map>

namespace vorlenk::test {
namespace {

// A key press as the keyboard of the standard layout delivers it to the window: Ctrl for the command
// modifier, Super (Meta) for control, letters and digits by their key codes, and a symbol typed with Shift
// as the shifted symbol ("Ctrl+Shift+]" arrives as Ctrl+Shift+"}").
struct Delivered {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

Delivered delivered(const KeyCommand& command) {
    Delivered press;
    if (command.modifiers.testFlag(KeyModifier::command))
        press.modifiers |= Qt::ControlModifier;
    if (command.modifiers.testFlag(KeyModifier::option))
        press.modifiers |= Qt::AltModifier;
    if (command.modifiers.testFlag(KeyModifier::shift))
        press.modifiers |= Qt::ShiftModifier;
    if (command.modifiers.testFlag(KeyModifier::control))
        press.modifiers |= Qt::MetaModifier;
    using K = KeySpec::Kind;
    switch (command.key->kind) {
    case K::character: {
        const QChar c = command.key->character.at(0);
        const QString shifted = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?");
        const QString plain = QStringLiteral("`1234567890-=[]\\;',./");
        const qsizetype at = plain.indexOf(c);
        const QChar typed = press.modifiers.testFlag(Qt::ShiftModifier) && at >= 0 ? shifted.at(at) : c;
        press.key = typed.isLetter() ? Qt::Key_A + (typed.toLower().unicode() - u'a') : typed.unicode();
        press.text = press.modifiers & (Qt::ControlModifier | Qt::MetaModifier) ? QString() : QString(typed);
        break;
    }
    case K::return_:
        press.key = Qt::Key_Return;
        break;
    case K::delete_:
        press.key = Qt::Key_Backspace;
        break;
    case K::space:
        press.key = Qt::Key_Space;
        break;
    case K::escape:
        press.key = Qt::Key_Escape;
        break;
    case K::tab:
        press.key = Qt::Key_Tab;
        break;
    case K::upArrow:
        press.key = Qt::Key_Up;
        break;
    case K::downArrow:
        press.key = Qt::Key_Down;
        break;
    case K::leftArrow:
        press.key = Qt::Key_Left;
        break;
    case K::rightArrow:
        press.key = Qt::Key_Right;
        break;
    }
    return press;
}

class ShortcutsWindowTest : public MainWindowFixture {
public:
    static inline const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};
    static inline const ID<TaskItem> plants{"6b0f4c1e-0000-4000-8000-000000000007"};
    static inline const ID<TaskItem> compost{"6b0f4c1e-0000-4000-8000-00000000000b"};
    static inline const ID<Tag> calls{"6b0f4c1e-0000-4000-8000-00000000000a"};
    static inline const ID<Project> shed{"6b0f4c1e-0000-4000-8000-00000000000c"};
    int quickEntries = 0;

    void SetUp() override {
        ShellFixture::SetUp();
        TaskItem done = task("6b0f4c1e-0000-4000-8000-000000000008");
        done.title = QStringLiteral("Post the letter");
        done.isInInbox = true;
        done.isCompleted = true;
        done.completedAt = at(2024, 6, 1, 9);
        put(done);
        TaskItem sub = task("6b0f4c1e-0000-4000-8000-000000000009");
        sub.title = QStringLiteral("Buy seeds");
        sub.projectId = garden;
        sub.parentId = dig;
        put(sub);
        // Outdented by its entry, so that "Buy seeds" stays a subtask for the subtasks toggle.
        TaskItem second = sub;
        second.id = compost;
        second.title = QStringLiteral("Buy compost");
        put(second);
        // Marked reviewed by its entry, so that two projects are left to step through in the review.
        Project shedProject = project(shed.rawValue.toUtf8().constData());
        shedProject.name = QStringLiteral("Shed");
        shedProject.order = vorlenk::test::rank("0|c");
        put(shedProject);
        Tag tag;
        tag.id = calls;
        tag.name = QStringLiteral("Calls");
        tag.createdAt = tag.updatedAt = at(2024, 1, 1);
        put(tag);
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
        CommandHooks hooks;
        hooks.toggleQuickEntry = [this] { ++quickEntries; };
        window->model().menuBar().setHooks(std::move(hooks));
    }

    // The entry of the menu bar with that id, searched through the submenus; none when it is not there.
    static const AppMenuItem* entry(const std::vector<AppMenuItem>& items, const QString& id) {
        for (const AppMenuItem& item : items) {
            if (item.id == id)
                return &item;
            if (const AppMenuItem* found = entry(item.children, id))
                return found;
        }
        return nullptr;
    }
    bool enabled(CommandID id) {
        // The details toggle is one entry for a project's details and an area's.
        const QString entryId = id == CommandID::toggleProjectDetails ? QStringLiteral("details") : toRaw(id);
        for (const AppMenu& menu : window->model().menuBar().commands().menus())
            if (const AppMenuItem* found = entry(menu.items, entryId))
                return found->enabled;
        return false;
    }

    // Puts the window back where most entries are enabled: the Inbox, its first task open and selected,
    // no editor, popover, sheet or error open, the keyboard in the list.
    void rest() {
        NavigationStore& navigation = stores->navigation();
        // A completed task takes no subtask, and the error it would show holds the keyboard.
        if (const std::optional<TaskItem> task = store.task(bank); task && task->isCompleted)
            published([&] { stores->actions().completion().setCompleted({bank}, false); });
        stores->actions().setLastError(QString());
        stores->quickFind().close();
        navigation.setExpandedTaskId(std::nullopt);
        navigation.presentation().setActivePopover(std::nullopt);
        navigation.presentation().setKeyboardShortcutsPresented(false);
        navigation.presentation().setPendingDialog(std::nullopt);
        navigation.showList(GtdList::inbox);
        navigation.setSelectedTaskIds({bank});
        navigation.setFocusedColumn(KeyboardColumn::content);
        settle(50);
    }
};

// Every shortcut of the command catalogue, pressed as the keyboard delivers it, runs its entry through
// the window: in the state each needs, its entry is enabled and the window takes the key. Ctrl+Super+R
// opens the repeat editor and Ctrl+Shift+] adds a subtask.
TEST_F(ShortcutsWindowTest, EveryShortcutOfTheCatalogueRunsItsEntryThroughTheWindow) {
    NavigationStore& navigation = stores->navigation();
    // The states the entries that are not enabled in the Inbox need.
    const std::map<CommandID, std::function<void()>> arrange{
        {CommandID::undo, [&] { published([&] { stores->actions().flags().toggleFlag(plants); }); }},
        {CommandID::redo,
         [&] {
             published([&] { stores->actions().flags().toggleFlag(plants); });
             published([&] { stores->actions().handler().undoManager()->undo(); });
         }},
        {CommandID::indent, [&] { navigation.setSelectedTaskIds({plants}); }},
        // The first task stays for the entries after it.
        {CommandID::delete_, [&] { navigation.setSelectedTaskIds({plants}); }},
        {CommandID::toggleProjectDetails, [&] { navigation.select(SidebarItem::project(garden)); }},
        {CommandID::newHeader, [&] { navigation.select(SidebarItem::project(garden)); }},
        {CommandID::outdent,
         [&] {
             navigation.select(SidebarItem::project(garden));
             navigation.setSelectedTaskIds({compost});
         }},
        {CommandID::showSubtasks,
         [&] {
             navigation.select(SidebarItem::project(garden));
             navigation.setSelectedTaskIds({dig});
         }},
        {CommandID::collapseAll, [&] { navigation.select(SidebarItem::project(garden)); }},
        {CommandID::expandAll, [&] { navigation.select(SidebarItem::project(garden)); }},
        {CommandID::goBack, [&] { navigation.showList(GtdList::today); }},
        {CommandID::goForward,
         [&] {
             navigation.showList(GtdList::today);
             stores->goBack();
         }},
        {CommandID::markReviewed, [&] { navigation.select(SidebarItem::project(shed)); }},
        {CommandID::nextReviewProject, [&] { navigation.showView(AppView::review); }},
        {CommandID::previousReviewProject,
         [&] {
             navigation.showView(AppView::review);
             stores->review().step(1);
         }},
        {CommandID::restoreFromLogbook,
         [&] {
             navigation.showView(AppView::logbook);
             stores->logbook().setSelectedRowIds(
                 {QStringLiteral("task:6b0f4c1e-0000-4000-8000-000000000008")});
         }},
        {CommandID::renameTag,
         [&] {
             navigation.showView(AppView::tags);
             navigation.selectTag(calls);
         }},
        {CommandID::deleteTag,
         [&] {
             navigation.showView(AppView::tags);
             navigation.selectTag(calls);
         }},
    };
    // What a few entries leave behind, beyond the window taking their keys.
    const std::map<CommandID, std::function<bool()>> effect{
        {CommandID::repeatTask,
         [&] {
             const std::optional<EditorPopover>& open = navigation.presentation().activePopover();
             return open && open->kind == EditorPopover::Kind::recurrence;
         }},
        {CommandID::addSubtask,
         [&] {
             return std::ranges::any_of(store.snapshot().tasks,
                                        [&](const TaskItem& t) { return t.parentId == bank; });
         }},
        {CommandID::quickEntry, [&] { return quickEntries == 1; }},
        {CommandID::toggleProjectDetails, [&] { return navigation.isProjectDetailsExpanded(garden); }},
        {CommandID::showForecast, [&] { return navigation.shownView() == AppView::forecast; }},
        {CommandID::goToday, [&] { return navigation.currentItem() == SidebarItem::list(GtdList::today); }},
        {CommandID::complete, [&] { return store.task(bank) && store.task(bank)->isCompleted; }},
        {CommandID::delete_, [&] { return !store.task(plants); }},
        {CommandID::outdent, [&] { return store.task(compost) && !store.task(compost)->parentId; }},
        {CommandID::flag, [&] { return store.task(bank) && store.task(bank)->isFlagged; }},
        {CommandID::keyboardShortcuts,
         [&] { return navigation.presentation().keyboardShortcutsPresented(); }},
    };
    for (const KeyCommand& row : KeyCommands::table()) {
        // The Quick Entry entry shows the global hot key's shortcut.
        const KeyCommand command = KeyCommands::command(row.id, QuickEntryShortcut::standard());
        if (!command.key)
            continue;
        SCOPED_TRACE(toRaw(command.id).toStdString() + " " + command.keySequence().toStdString());
        // Sync needs an account workspace on line; its entry's key is the same path as any other's.
        if (command.id == CommandID::syncNow)
            continue;
        rest();
        if (const auto it = arrange.find(command.id); it != arrange.end())
            it->second();
        window->model().menuBar().refresh();
        ASSERT_TRUE(waitUntil([&] { return enabled(command.id); })) << "the entry is not enabled";
        const Delivered press = delivered(command);
        QKeyEvent down(QEvent::KeyPress, press.key, press.modifiers, press.text);
        QGuiApplication::sendEvent(window->window(), &down);
        EXPECT_TRUE(down.isAccepted()) << "the window left the key unused";
        QKeyEvent up(QEvent::KeyRelease, press.key, press.modifiers, press.text);
        QGuiApplication::sendEvent(window->window(), &up);
        if (const auto it = effect.find(command.id); it != effect.end()) {
            EXPECT_TRUE(waitUntil(it->second)) << "the entry did not run";
        }
        settle(50);
        // An entry refused shows an error, which would hold the keyboard from the entries after it.
        EXPECT_EQ(stores->actions().lastError(), QString());
    }
}

} // namespace
} // namespace vorlenk::test
