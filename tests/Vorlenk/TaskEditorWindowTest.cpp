#include "VorlenkCore/Database/Rows/ReminderRow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "VorlenkCore/Integration/Notifications/NotificationPlan.h"
#include "VorlenkSystem/NotificationScheduler.h"
#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"
#include "VorlenkUI/Navigation/Motion/RowMotionStore.h"
#include "VorlenkUI/RepeatEditor/RepeatEditorHost.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "VorlenkUI/TaskEditor/TaskEditor.h"
#include "support/Eventually.h"
#include "support/FakeNotificationService.h"
#include "support/LogCapture.h"
#include "support/MainWindowFixture.h"
#include "support/MenuBarDriver.h"
#include "support/PrivateSessionBus.h"
#include "support/WindowDriver.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vorlenk::test {
namespace {

// The real main window on the offscreen platform with the inline editor open on "Call the bank", which
// gains notes with a checklist, the tag Errands, two subtasks and a reminder. The editor is driven the
// way a user does; the workspace rows are checked after each step. Pictures go to the build's "screens".
class TaskEditorWindowTest : public MainWindowFixture {
public:
    static inline const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};
    static inline const ID<TaskItem> first{"6b0f4c1e-0000-4000-8000-000000000031"};
    static inline const ID<TaskItem> second{"6b0f4c1e-0000-4000-8000-000000000032"};

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] { seedMore(); });
        // Pages are built as they are shown, not ahead: a page built ahead makes the deck build its views
        // anew, and the editor on screen with them.
        ASSERT_NO_FATAL_FAILURE(openMainWindow(PageKeeping{true, 12, false}));
    }
    void TearDown() override {
        window.reset();
        ShellFixture::TearDown();
    }

    void seedMore() {
        Tag tag;
        tag.id = ID<Tag>("6b0f4c1e-0000-4000-8000-0000000000a1");
        tag.name = QStringLiteral("Errands");
        tag.createdAt = tag.updatedAt = at(2024, 1, 1);
        put(tag);
        TaskItem task = *store.task(bank);
        task.notes = QStringLiteral("Ask about:\n\n- [ ] the loan\n- [x] the card");
        task.tagIds = {tag.id};
        put(task);
        int rank = 300;
        for (const auto& [id, title] :
             {std::pair{first, "Find the number"}, std::pair{second, "Write it down"}}) {
            TaskItem sub = WorkspaceFixture::task(qPrintable(id.rawValue));
            sub.title = QString::fromUtf8(title);
            sub.parentId = bank;
            sub.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(rank++));
            put(sub);
        }
        Reminder reminder;
        reminder.id = ID<Reminder>("6b0f4c1e-0000-4000-8000-0000000000c1");
        reminder.taskId = bank;
        reminder.scheduledAt = at(2024, 6, 3, 7);
        reminder.message = QStringLiteral("Before noon");
        reminder.createdAt = reminder.updatedAt = at(2024, 1, 1);
        put(reminder);
    }

    QQuickItem* anywhere(const QString& name) { return WindowDriver::waitFor(window->window(), name); }
    // The window's root item: the popups' overlay lies below it too.
    QQuickItem* root() const {
        QQuickItem* content = window->window()->contentItem();
        return content->parentItem() ? content->parentItem() : content;
    }
    QQuickItem* visible(const QString& name) {
        QQuickItem* found = nullptr;
        waitUntil([&] { return (found = WindowDriver::findVisible(root(), name)) != nullptr; });
        return found;
    }
    int countVisible(const QString& name) {
        settle(100);
        int count = 0;
        QList<QQuickItem*> stack{root()};
        while (!stack.isEmpty()) {
            QQuickItem* next = stack.takeLast();
            if (!next->isVisible())
                continue;
            count += next->objectName() == name;
            stack.append(next->childItems());
        }
        return count;
    }
    QQuickItem* editorItem(const QString& name) {
        QQuickItem* found = nullptr;
        waitUntil([&] {
            QQuickItem* editor =
                WindowDriver::find(window->window()->contentItem(), QStringLiteral("task-editor"));
            found = editor ? WindowDriver::find(editor, name) : nullptr;
            return found && found->isVisible();
        });
        return found;
    }
    void click(QQuickItem* target) {
        ASSERT_NE(target, nullptr);
        WindowDriver::waitAtRest(target);
        WindowDriver::click(window->window(), target);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        WindowDriver::key(window->window(), key, modifiers, text);
    }
    void type(const QString& text) {
        for (const QChar c : text)
            key(c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : Qt::Key_Space, Qt::NoModifier,
                QString(c));
    }
    void screen(const QString& name) { WindowDriver::screen(window->window(), name); }
    // The focused reminder time field's text replaced, key by key, by `text`.
    void typeReminderTime(const QString& text) {
        key(Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text) {
            const int code = c.isLetter()  ? Qt::Key_A + (c.toUpper().unicode() - u'A')
                             : c.isDigit() ? Qt::Key_0 + (c.unicode() - u'0')
                             : c == u','   ? Qt::Key_Comma
                             : c == u':'   ? Qt::Key_Colon
                             : c == u'/'   ? Qt::Key_Slash
                             : c == u'.'   ? Qt::Key_Period
                                           : Qt::Key_Space;
            key(code, Qt::NoModifier, QString(c));
        }
    }
    // The stored time of the task's reminder.
    QDateTime storedReminderTime() {
        const std::vector<Reminder> reminders = store.snapshot().remindersFor(bank);
        return reminders.empty() ? QDateTime() : reminders.front().scheduledAt;
    }
    // The shown day cell of the open calendar for the day ("2024-07-20").
    QQuickItem* calendarDay(const QString& day) {
        QQuickItem* found = nullptr;
        waitUntil([&] {
            QList<QQuickItem*> stack{root()};
            while (!stack.isEmpty() && !found) {
                QQuickItem* next = stack.takeLast();
                if (next->isVisible() && next->objectName() == QStringLiteral("date-day") &&
                    next->property("dayText").toString() == day)
                    found = next;
                stack.append(next->childItems());
            }
            return found != nullptr;
        });
        return found;
    }
    // With the tag picker's search holding the keyboard: "Bills" typed and created onto "Call the bank",
    // then Escape, which closes the picker. The picture is taken with the name typed.
    void createBillsInThePicker(const QString& picture) {
        QQuickItem* search = anywhere(QStringLiteral("tag-search"));
        ASSERT_NE(search, nullptr);
        ASSERT_TRUE(waitUntil([&] { return search->hasActiveFocus(); }));
        type(QStringLiteral("Bills"));
        EXPECT_NE(anywhere(QStringLiteral("tag-create")), nullptr);
        screen(picture);
        key(Qt::Key_Return);
        EXPECT_TRUE(waitUntil([&] {
            const std::optional<Tag> bills = store.tagNamed(u"Bills");
            return bills && store.task(bank)->tagIds.back() == bills->id;
        }));
        key(Qt::Key_Escape);
        EXPECT_TRUE(
            waitUntil([&] { return !stores->navigation().presentation().activePopover().has_value(); }));
    }
    // Return in the checklist's first subtask, which adds an empty one below it.
    void returnInTheFirstSubtask() {
        QQuickItem* row = editorItem(QStringLiteral("subtask-title-field"));
        ASSERT_NE(row, nullptr);
        click(row);
        ASSERT_TRUE(waitUntil([&] { return row->hasActiveFocus(); }));
        key(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return store.subtasks(bank).size() == 3; }));
    }
    // New Task from the menu: its editor opens with the title holding the keyboard.
    void openNewTask(std::optional<ID<TaskItem>>& created, QQuickItem*& title) {
        ASSERT_TRUE(window->model().menuBar().commands().trigger(QStringLiteral("newTask")));
        ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId().has_value(); }));
        created = stores->navigation().expandedTaskId();
        title = editorItem(QStringLiteral("task-title-field"));
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(waitUntil([&] { return title->hasActiveFocus(); }));
    }
    void openEditor() {
        QQuickItem* row = anywhere(QStringLiteral("line-") + bank.rawValue.toString());
        ASSERT_NE(row, nullptr);
        WindowDriver::waitAtRest(row);
        QTest::mouseDClick(window->window(), Qt::LeftButton, Qt::NoModifier,
                           WindowDriver::centre(row).toPoint());
        ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId() == bank; }));
        QQuickItem* title = editorItem(QStringLiteral("task-title-field"));
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(waitUntil([&] { return title->hasActiveFocus(); }));
        // Fully open: until then the lower blocks are still hidden below the growing edge.
        QQuickItem* editor =
            WindowDriver::find(window->window()->contentItem(), QStringLiteral("task-editor"));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(waitUntil([&] { return editor->property("openness").toDouble() == 1; }));
    }
};

TEST_F(TaskEditorWindowTest, TheEditorShowsItsBlocksAndReturnSavesTheTitle) {
    openEditor();
    for (const char* name :
         {"task-notes-preview", "editor-tag-chips", "subtask-row", "editor-bar", "editor-when",
          "editor-options", "task-reminders", "task-reminder-add", "note-checkbox-1"})
        EXPECT_NE(editorItem(QString::fromUtf8(name)), nullptr) << name;
    screen(QStringLiteral("task-editor-open"));

    type(QStringLiteral(" today"));
    key(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return store.task(bank)->title == QStringLiteral("Call the bank today"); }));
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));
}

TEST_F(TaskEditorWindowTest, EscapeKeepsTheTypedTitleAndTabTakesTheTypingIntoTheNotes) {
    openEditor();
    type(QStringLiteral(" today"));
    // Tab goes from the title to the flag and on to the notes, as they stand on screen.
    key(Qt::Key_Tab);
    QQuickItem* flag = editorItem(QStringLiteral("editor-flag"));
    ASSERT_NE(flag, nullptr);
    ASSERT_TRUE(waitUntil([&] { return flag->hasActiveFocus(); }));
    key(Qt::Key_Tab);
    QQuickItem* notes = editorItem(QStringLiteral("task-notes"));
    ASSERT_NE(notes, nullptr);
    ASSERT_TRUE(waitUntil([&] { return notes->hasActiveFocus(); }));
    type(QStringLiteral(" soon"));
    screen(QStringLiteral("task-editor-notes-after-tab"));
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));
    EXPECT_TRUE(waitUntil([&] { return store.task(bank)->title == QStringLiteral("Call the bank today"); }));
    // The notes are a step of their own, published after the title's.
    EXPECT_TRUE(waitUntil(
        [&] { return store.task(bank)->notes.value_or(QString()).contains(QStringLiteral(" soon")); }));
    EXPECT_FALSE(store.task(bank)->isFlagged);
}

// Tab and Shift+Tab move between the editor's controls and never type into the notes; the notes take
// the caret at their end, so what is typed there goes on from the last line.
TEST_F(TaskEditorWindowTest, TabAndShiftTabLeaveTheNotesAsTheyAreAndTheCaretArrivesAtTheirEnd) {
    openEditor();
    const QString before = store.task(bank)->notes.value_or(QString());
    ASSERT_FALSE(before.isEmpty());
    key(Qt::Key_Tab);
    QQuickItem* flag = editorItem(QStringLiteral("editor-flag"));
    ASSERT_NE(flag, nullptr);
    ASSERT_TRUE(waitUntil([&] { return flag->hasActiveFocus(); }));
    key(Qt::Key_Tab);
    QQuickItem* notes = editorItem(QStringLiteral("task-notes"));
    ASSERT_NE(notes, nullptr);
    ASSERT_TRUE(waitUntil([&] { return notes->hasActiveFocus(); }));
    EXPECT_EQ(notes->property("cursorPosition").toInt(), notes->property("length").toInt());
    type(QStringLiteral(" soon"));
    // Out to the tags; back onto the rendered notes, which hand the keyboard on to their text; out again
    // before them. Each key waits for where the one before took the keyboard.
    struct Step {
        Qt::Key press;
        Qt::KeyboardModifiers modifiers;
        bool notesHoldTheKeyboard;
    };
    for (const Step& step : {Step{Qt::Key_Tab, {}, false}, Step{Qt::Key_Backtab, Qt::ShiftModifier, true},
                             Step{Qt::Key_Backtab, Qt::ShiftModifier, false}}) {
        key(step.press, step.modifiers);
        EXPECT_TRUE(waitUntil([&] { return notes->hasActiveFocus() == step.notesHoldTheKeyboard; }))
            << "after key " << int(step.press);
        EXPECT_FALSE(notes->property("text").toString().contains(u'\t'));
    }
    screen(QStringLiteral("task-editor-tab-leaves-the-notes"));
    EXPECT_FALSE(notes->hasActiveFocus());
    // The editor's fields show where the keyboard is, not a ring around the whole list.
    QQuickItem* ring =
        WindowDriver::find(window->window()->contentItem(), QStringLiteral("task-list-focus-ring"));
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->isVisible());
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));
    EXPECT_TRUE(waitUntil([&] { return store.task(bank)->notes == before + QStringLiteral(" soon"); }))
        << store.task(bank)->notes.value_or(QString()).toStdString();
}

// The title row's ring and flag are Tab stops both ways: Shift+Tab from the title reaches the ring, whose
// Space completes the task (asking first about its open subtasks), and Tab from the title, or Shift+Tab
// from the notes, the flag, whose Space flags it.
TEST_F(TaskEditorWindowTest, ShiftTabReachesTheRingAndTheFlagAndSpaceUsesThem) {
    openEditor();
    const TaskItem before = *store.task(bank);
    const auto holder = [&] {
        QQuickItem* focused = window->window()->activeFocusItem();
        return (focused ? focused->objectName() : QString()).toStdString();
    };
    const auto reach = [&](const char* name) {
        QQuickItem* reached = editorItem(QString::fromLatin1(name));
        return reached && waitUntil([&] { return reached->hasActiveFocus(); });
    };
    const struct {
        Qt::Key press;
        Qt::KeyboardModifiers modifiers;
        const char* reached;
    } steps[] = {
        {Qt::Key_Backtab, Qt::ShiftModifier, "editor-ring"},
        {Qt::Key_Tab, Qt::NoModifier, "task-title-field"},
        {Qt::Key_Tab, Qt::NoModifier, "editor-flag"},
        {Qt::Key_Tab, Qt::NoModifier, "task-notes"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "editor-flag"},
    };
    for (const auto& step : steps) {
        key(step.press, step.modifiers);
        EXPECT_TRUE(reach(step.reached)) << step.reached << ", not " << holder();
    }
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_TRUE(waitUntil([&] { return store.task(bank)->isFlagged != before.isFlagged; }));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(reach("editor-ring")) << holder();
    // The task has open subtasks: completing it asks about them first.
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().presentation().pendingDialog().has_value(); }));
}

// Every control of the editor takes the keyboard by Tab or Shift+Tab and the editor stays open while it
// holds it, past its blur check: the ring before the title, the flag after it, the tag chips' remove
// buttons, the subtasks and the bar beyond them, and the reminders' own buttons. Past the last control
// the keys come round to the first, and Shift+Tab walks the same controls in the opposite order.
TEST_F(TaskEditorWindowTest, TabAndShiftTabReachEveryControlAndTheEditorStaysOpen) {
    openEditor();
    QQuickItem* view = WindowDriver::find(window->window()->contentItem(), QStringLiteral("task-editor"));
    ASSERT_NE(view, nullptr);
    const auto holder = [&]() -> QQuickItem* {
        QQuickItem* focused = window->window()->activeFocusItem();
        for (QQuickItem* up = focused; up; up = up->parentItem())
            if (up == view)
                return focused;
        return nullptr;
    };
    const auto name = [&] { return holder() ? holder()->objectName() : QStringLiteral("(outside)"); };
    // Each stop is one of the editor's fields the moment the keyboard arrives, so no blur check started on
    // the way finds the editor without one.
    const auto field = [&] {
        return view->property("editor").value<QObject*>()->property("field").toString();
    };
    const auto walk = [&](Qt::Key press, Qt::KeyboardModifiers modifiers) {
        QStringList stops;
        for (int step = 0; step < 40; ++step) {
            key(press, modifiers);
            if (!holder())
                break;
            EXPECT_FALSE(field().isEmpty()) << name().toStdString() << " holds no field of the editor";
            // The check runs a moment after the keyboard left the last field; the rendered notes hand
            // the keyboard on to their text meanwhile.
            settle(TaskEditor::blurMilliseconds + 100);
            stops << name();
            EXPECT_EQ(stores->navigation().expandedTaskId(), bank)
                << "closed on " << stops.back().toStdString();
            // Once round: back at the ring.
            if (stores->navigation().expandedTaskId() != bank ||
                stops.back() == QStringLiteral("editor-ring"))
                break;
        }
        return stops;
    };

    key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(name(), QStringLiteral("editor-ring"));
    settle(TaskEditor::blurMilliseconds + 100);
    ASSERT_EQ(stores->navigation().expandedTaskId(), bank) << "closed on the ring";
    const QStringList forward = walk(Qt::Key_Tab, Qt::NoModifier);
    for (const char* reached :
         {"task-title-field", "task-notes", "tag-chip-remove", "subtask-title-field", "editor-when",
          "editor-deadline", "editor-tags", "editor-repeat", "editor-options", "editor-attach",
          "task-reminder-date", "task-reminder-message", "task-reminder-remove", "task-reminder-add"})
        EXPECT_TRUE(forward.contains(QString::fromLatin1(reached)))
            << reached << " not reached by Tab: " << forward.join(u' ').toStdString();

    // Round from the last control to the ring, the editor still open.
    ASSERT_EQ(forward.value(forward.size() - 1), QStringLiteral("editor-ring"))
        << forward.join(u' ').toStdString();
    EXPECT_EQ(forward.value(0), QStringLiteral("task-title-field"));
    EXPECT_EQ(forward.value(1), QStringLiteral("editor-flag"));
    const QStringList once = QStringList{QStringLiteral("editor-ring")} + forward.mid(0, forward.size() - 1);

    // Back from the ring: the same controls in the opposite order.
    editorItem(QStringLiteral("editor-ring"))->forceActiveFocus(Qt::BacktabFocusReason);
    ASSERT_EQ(name(), QStringLiteral("editor-ring"));
    const QStringList backward = walk(Qt::Key_Backtab, Qt::ShiftModifier);
    QStringList reversed = once.mid(1);
    std::reverse(reversed.begin(), reversed.end());
    reversed << QStringLiteral("editor-ring");
    EXPECT_EQ(backward, reversed) << backward.join(u' ').toStdString();
}

TEST_F(TaskEditorWindowTest, EscapeKeepsANewTaskWithItsTypedTitle) {
    std::optional<ID<TaskItem>> opened;
    QQuickItem* title = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNewTask(opened, title));
    const ID<TaskItem> created = *opened;
    type(QStringLiteral("Pay rent"));
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));
    settle(400);
    const std::optional<TaskItem> task = store.task(created);
    ASSERT_TRUE(task) << "a named new task is not an empty draft";
    EXPECT_EQ(task->title, QStringLiteral("Pay rent"));
}

// A new task's editor makes none of the parts it has nothing to show in (its series, attachments, tags and
// subtasks): each is made as its content arrives, the title keeping the keyboard, and goes once it has
// nothing left to show.
TEST_F(TaskEditorWindowTest, AnEditorMakesEachOfItsPartsOnlyWhileThePartHasSomethingToShow) {
    std::optional<ID<TaskItem>> opened;
    QQuickItem* title = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNewTask(opened, title));
    const ID<TaskItem> created = *opened;
    const auto made = [&] {
        QStringList names;
        QQuickItem* editor =
            WindowDriver::find(window->window()->contentItem(), QStringLiteral("task-editor"));
        for (const char* part :
             {"editor-series-part", "editor-attachments-part", "editor-tags-part", "editor-subtasks-part"}) {
            QQuickItem* loader = editor ? WindowDriver::find(editor, QString::fromUtf8(part)) : nullptr;
            if (!loader)
                names << QStringLiteral("no %1").arg(QString::fromUtf8(part));
            else if (loader->property("item").value<QObject*>())
                names << QString::fromUtf8(part);
        }
        return names;
    };
    EXPECT_EQ(made(), QStringList());

    TaskItem sub = WorkspaceFixture::task("6b0f4c1e-0000-4000-8000-000000000041");
    sub.title = QStringLiteral("Bring the letter");
    sub.parentId = created;
    published([&] { put(sub); });
    EXPECT_NE(editorItem(QStringLiteral("subtask-row")), nullptr);
    TaskItem task = *store.task(created);
    task.tagIds = {ID<Tag>("6b0f4c1e-0000-4000-8000-0000000000a1")};
    published([&] { put(task); });
    EXPECT_NE(editorItem(QStringLiteral("editor-tag-chips")), nullptr);
    EXPECT_EQ(made(),
              (QStringList{QStringLiteral("editor-tags-part"), QStringLiteral("editor-subtasks-part")}));
    EXPECT_TRUE(title->hasActiveFocus()) << "the parts arriving leave the keyboard where it was";

    task.tagIds = {};
    published([&] { put(task); });
    EXPECT_TRUE(waitUntil([&] { return made() == QStringList{QStringLiteral("editor-subtasks-part")}; }))
        << made().join(' ').toStdString();
}

// The list hands each editor it opens the view the last one gave back: a new task after a closed editor
// finds it empty, with nothing of the last task's, and takes its own title. A view whose title still holds
// an edit to undo is not handed on, so that edit never reaches another task's title.
TEST_F(TaskEditorWindowTest, EachNewEditorTakesTheViewTheLastOneGaveBackUnlessItHoldsAnEdit) {
    const auto shownEditor = [&] {
        return WindowDriver::find(window->window()->contentItem(), QStringLiteral("task-editor"));
    };
    openEditor();
    const QPointer<QQuickItem> first = shownEditor();
    ASSERT_TRUE(first);
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !shownEditor(); }));

    std::optional<ID<TaskItem>> opened;
    QQuickItem* title = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNewTask(opened, title));
    EXPECT_EQ(shownEditor(), first.data()) << "the view the closed editor gave back";
    EXPECT_EQ(title->property("text").toString(), QString());
    EXPECT_FALSE(title->property("canUndo").toBool());
    QQuickItem* notes = editorItem(QStringLiteral("task-notes"));
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->property("text").toString(), QString()) << "none of the last task's notes";
    for (const char* part : {"editor-tags-part", "editor-subtasks-part"}) {
        QQuickItem* loader = WindowDriver::find(first, QString::fromUtf8(part));
        ASSERT_NE(loader, nullptr) << part;
        EXPECT_EQ(loader->property("item").value<QObject*>(), nullptr) << part;
    }
    EXPECT_NE(editorItem(QStringLiteral("editor-options")), nullptr);
    type(QStringLiteral("Buy stamps"));
    key(Qt::Key_Return);
    const ID<TaskItem> stamps = *opened;
    ASSERT_TRUE(waitUntil([&] { return store.task(stamps) && store.task(stamps)->title == u"Buy stamps"; }));
    EXPECT_EQ(store.task(bank)->title, QStringLiteral("Call the bank"));

    ASSERT_NO_FATAL_FAILURE(openNewTask(opened, title));
    EXPECT_EQ(shownEditor(), first.data());
    EXPECT_EQ(title->property("text").toString(), QString());
    const ID<TaskItem> erased = *opened;
    type(QStringLiteral("x"));
    key(Qt::Key_Backspace);
    ASSERT_TRUE(title->property("canUndo").toBool());
    ASSERT_NO_FATAL_FAILURE(openNewTask(opened, title));
    EXPECT_NE(*opened, erased);
    EXPECT_NE(shownEditor(), first.data()) << "the view holding an edit is not handed on";
    EXPECT_FALSE(title->property("canUndo").toBool());
    EXPECT_TRUE(waitUntil([&] { return !store.task(erased); })) << "the emptied new task is discarded";
    EXPECT_EQ(store.task(stamps)->title, QStringLiteral("Buy stamps"));
}

// New Task while a new task's editor is still empty: the empty task goes as its editor does, and the
// window takes the new task and the empty one's going as one snapshot, its page built once.
TEST_F(TaskEditorWindowTest, ANewTaskInPlaceOfAnEmptyOneReachesTheWindowAsOneChange) {
    std::optional<ID<TaskItem>> opened;
    QQuickItem* title = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNewTask(opened, title));
    const ID<TaskItem> empty = *opened;
    ASSERT_TRUE(waitUntil([&] { return store.task(empty).has_value(); }));
    const qint64 before = store.snapshotVersion();
    ASSERT_NO_FATAL_FAILURE(openNewTask(opened, title));
    ASSERT_TRUE(waitUntil([&] { return store.task(*opened) && !store.task(empty); }));
    EXPECT_EQ(store.snapshotVersion(), before + 1);
    // Each is still its own undo step: the empty one's going is undone alone.
    ASSERT_TRUE(window->model().menuBar().commands().trigger(QStringLiteral("undo")));
    ASSERT_TRUE(waitUntil([&] { return store.task(empty).has_value(); }));
    EXPECT_TRUE(store.task(*opened).has_value());
}

// A quick typist's keys reach the window before the new task's editor is on screen: they still make its
// title (a Space among them adds no second task), and the Return or Escape among them closes the editor
// once it opens, keeping the title, as either does in the title itself.
TEST_F(TaskEditorWindowTest, KeysTypedBeforeANewTasksEditorOpensMakeItsTitle) {
    for (const Qt::Key closing : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(closing == Qt::Key_Return ? "Return" : "Escape");
        const qsizetype before = qsizetype(store.snapshot().tasks.size());
        key(Qt::Key_N, Qt::ControlModifier);
        type(QStringLiteral("Pay rentt"));
        key(Qt::Key_Backspace);
        key(closing);
        ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId().has_value(); }));
        const ID<TaskItem> created = *stores->navigation().expandedTaskId();
        ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));
        ASSERT_TRUE(waitUntil(
            [&] { return store.task(created) && store.task(created)->title == QStringLiteral("Pay rent"); }));
        EXPECT_EQ(qsizetype(store.snapshot().tasks.size()), before + 1);
    }
}

// A first session's steps: new tasks typed and closed with Return and with Escape, a task opened, a
// subtask added in its editor and the editor closed again. The list runs every row transition it picks
// on the way: none is switched off before it can run, which the list would warn of.
TEST_F(TaskEditorWindowTest, NewTasksAndEditorsLeaveTheListNoTransitionItCannotRun) {
    const LogCapture log;
    for (const Qt::Key closing : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(closing == Qt::Key_Return ? "Return" : "Escape");
        key(Qt::Key_N, Qt::ControlModifier);
        type(QStringLiteral("Buy bread"));
        ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId().has_value(); }));
        key(closing);
        ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));
    }
    ASSERT_NO_FATAL_FAILURE(openEditor());
    ASSERT_NO_FATAL_FAILURE(returnInTheFirstSubtask());
    key(Qt::Key_Escape);
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));
    WindowDriver::waitAtRest(anywhere(QStringLiteral("line-") + bank.rawValue.toString()));
    EXPECT_EQ(log.containing(QStringLiteral("invalid view transition")), QStringList());
}

// The editor's bar with the mouse: each button shows one popover under itself, the real one, and clicks
// inside it stay inside it.
// The bar makes a popover's surface when the popover opens and lets it go when it closes: an open editor
// carries no hidden surface for each of its buttons.
TEST_F(TaskEditorWindowTest, TheBarHoldsAPopoverSurfaceOnlyWhileItsPopoverIsOpen) {
    // The popover surfaces the editor's items hold, made by a loader or not, shown or not.
    const auto surfaces = [&] {
        QSet<const QObject*> found;
        const auto take = [&](const QObject* object) {
            if (object && object->objectName().startsWith(QLatin1String("editor-popover-")))
                found.insert(object);
        };
        QList<QQuickItem*> stack{
            WindowDriver::find(window->window()->contentItem(), QStringLiteral("task-editor"))};
        while (!stack.isEmpty()) {
            QQuickItem* next = stack.takeLast();
            if (!next)
                continue;
            for (const QObject* child : next->children())
                take(child);
            if (next->inherits("QQuickLoader"))
                take(next->property("item").value<QObject*>());
            stack.append(next->childItems());
        }
        QStringList names;
        for (const QObject* object : found)
            names.append(object->objectName());
        return names;
    };
    openEditor();
    ASSERT_NE(editorItem(QStringLiteral("editor-repeat")), nullptr);
    EXPECT_EQ(surfaces(), QStringList());
    click(editorItem(QStringLiteral("editor-repeat")));
    ASSERT_NE(visible(QStringLiteral("recurrence-editor")), nullptr);
    EXPECT_EQ(surfaces(), QStringList{QStringLiteral("editor-popover-recurrence")});
    WindowDriver::key(window->window(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().presentation().activePopover().has_value(); }));
    EXPECT_TRUE(waitUntil([&] { return surfaces().isEmpty(); })) << surfaces().join(' ').toStdString();
    EXPECT_EQ(stores->navigation().expandedTaskId(), bank);
    // It opens again after it went.
    click(editorItem(QStringLiteral("editor-repeat")));
    ASSERT_NE(visible(QStringLiteral("recurrence-editor")), nullptr);
    EXPECT_EQ(countVisible(QStringLiteral("recurrence-editor")), 1);
}

TEST_F(TaskEditorWindowTest, TheRepeatButtonOpensOneRepeatEditorThatTakesClicks) {
    openEditor();
    click(editorItem(QStringLiteral("editor-repeat")));
    QQuickItem* pane = visible(QStringLiteral("recurrence-editor"));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(WindowDriver::find(root(), QStringLiteral("editor-choice-stop")), nullptr);
    EXPECT_EQ(countVisible(QStringLiteral("recurrence-editor")), 1) << "one repeat editor, nothing behind it";
    // Clicks inside change the form; the editor, the popover and the row under it stay as they are.
    click(visible(QStringLiteral("repeat-weekday-MO")));
    ASSERT_TRUE(postedEventsRun());
    EXPECT_TRUE(stores->navigation().presentation().activePopover().has_value());
    EXPECT_EQ(stores->navigation().expandedTaskId(), bank);
    ASSERT_NE(visible(QStringLiteral("recurrence-editor")), nullptr);
    // The frequency's list opens above the popover; a pick in it is a click inside too.
    QQuickItem* combo = visible(QStringLiteral("repeat-frequency"));
    ASSERT_NE(combo, nullptr);
    click(combo);
    QObject* list = combo->property("popup").value<QObject*>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitUntil([&] { return list->property("opened").toBool(); }));
    auto* entries = qobject_cast<QQuickItem*>(list->property("contentItem").value<QObject*>());
    ASSERT_NE(entries, nullptr);
    QQuickItem* entry = nullptr;
    QMetaObject::invokeMethod(entries, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, entry),
                              Q_ARG(int, combo->property("currentIndex").toInt()));
    ASSERT_NE(entry, nullptr);
    click(entry);
    EXPECT_TRUE(waitUntil([&] { return !list->property("visible").toBool(); }));
    EXPECT_TRUE(stores->navigation().presentation().activePopover().has_value());
    EXPECT_EQ(countVisible(QStringLiteral("recurrence-editor")), 1) << "one repeat editor, nothing behind it";
    ASSERT_NE(visible(QStringLiteral("repeat-save")), nullptr);
    WindowDriver::screens(window->window(), QStringLiteral("task-editor-repeat"));
    // Save stands over the window's add button here: the click is Save's.
    published([&] { click(visible(QStringLiteral("repeat-save"))); });
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().presentation().activePopover().has_value(); }));
    EXPECT_EQ(stores->navigation().expandedTaskId(), bank);
    const std::optional<TaskItem> series = store.seriesTemplate(*store.task(bank));
    ASSERT_TRUE(series && series->rare->recurrence);
    // The bar's Repeat button says what the repeat editor's sentence says.
    QQuickItem* repeat = editorItem(QStringLiteral("editor-repeat"));
    ASSERT_NE(repeat, nullptr);
    EXPECT_TRUE(waitUntil([&] {
        return repeat->property("text").toString().contains(QStringLiteral("Mon"));
    })) << repeat->property("text").toString().toStdString();
    EXPECT_EQ(repeat->property("text").toString(),
              RepeatEditorHost::repeatSummary(stores->actions(), stores->actions().series(), bank,
                                              stores->actions().calendar()));
}

// Whichever of the bar's popovers a click opened, Escape takes it down and leaves the editor open, and a
// second Escape then closes the editor.
TEST_F(TaskEditorWindowTest, EscapeClosesEveryPopoverTheBarOpenedByAClick) {
    openEditor();
    for (const char* button :
         {"editor-when", "editor-deadline", "editor-tags", "editor-repeat", "editor-options"}) {
        SCOPED_TRACE(button);
        QQuickItem* opener = editorItem(QString::fromLatin1(button));
        ASSERT_NE(opener, nullptr);
        click(opener);
        ASSERT_TRUE(
            waitUntil([&] { return stores->navigation().presentation().activePopover().has_value(); }));
        settle(50);
        key(Qt::Key_Escape);
        EXPECT_TRUE(
            waitUntil([&] { return !stores->navigation().presentation().activePopover().has_value(); }));
        EXPECT_EQ(stores->navigation().expandedTaskId(), bank);
    }
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));
}

// A menu of the menu bar opened with a click while the editor holds the keyboard closes the editor and
// keeps the keyboard itself: the arrows move through its entries and Escape closes it. The list takes
// the keyboard back only once the menu has gone.
TEST_F(TaskEditorWindowTest, AMenuOpenedOverTheEditorKeepsTheKeyboardUntilItCloses) {
    openEditor();
    QQuickItem* bar = anywhere(QStringLiteral("menuBar"));
    ASSERT_NE(bar, nullptr);
    QQuickItem* title = nullptr;
    QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, title), Q_ARG(int, 3));
    ASSERT_NE(title, nullptr);
    const QPoint point = WindowDriver::centre(title).toPoint();
    QTest::mouseMove(window->window(), point);
    settle(20);
    QTest::mouseClick(window->window(), Qt::LeftButton, Qt::NoModifier, point);
    ASSERT_TRUE(waitUntil([&] { return MenuBarDriver::openIndex(window->window()) == 3; }));
    QMenu* menu = MenuBarDriver::popup(window->window())->menu();
    ASSERT_EQ(menu->objectName(), QStringLiteral("menu-task"));
    ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));
    // The entries' states follow the editor closing, and the menu keeps the keyboard all the while.
    // Each Down moves on to the next entry that is enabled.
    for (int step = 0, before = -1; step < 3; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(MenuBarDriver::key(Qt::Key_Down));
        const auto at = [&] { return int(menu->actions().indexOf(menu->activeAction())); };
        EXPECT_TRUE(waitUntil([&] { return at() > before; }));
        before = at();
        EXPECT_TRUE(menu->activeAction()->isEnabled());
        settle(200);
        EXPECT_EQ(QApplication::activePopupWidget(), menu);
    }
    ASSERT_TRUE(MenuBarDriver::key(Qt::Key_Escape));
    EXPECT_TRUE(waitUntil([&] { return MenuBarDriver::openIndex(window->window()) == -1; }));
}

// At the window's default height the open editor leaves the date popover room neither under nor over
// its button: it opens beside it, whole inside its surface.
TEST_F(TaskEditorWindowTest, TheWhenButtonShowsOneDatePopoverBesideItselfWholeInItsSurface) {
    openEditor();
    QQuickItem* button = editorItem(QStringLiteral("editor-when"));
    click(button);
    QQuickItem* popover = visible(QStringLiteral("when-popover"));
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(WindowDriver::find(root(), QStringLiteral("editor-choice-today")), nullptr);
    EXPECT_EQ(countVisible(QStringLiteral("when-popover")), 1) << "one date popover, nothing behind it";
    WindowDriver::waitAtRest(popover);
    const QRectF at = popover->mapRectToScene(QRectF(0, 0, popover->width(), popover->height()));
    const QRectF from = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    EXPECT_FALSE(at.intersects(from)) << "it does not cover its button";
    EXPECT_GE(at.left(), from.right()) << "to the button's right, where the window has room";
    EXPECT_LT(at.top(), from.bottom());
    EXPECT_GT(at.bottom(), from.top());
    QQuickItem* surface = visible(QStringLiteral("picker-surface"));
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->mapRectToScene(QRectF(0, 0, surface->width(), surface->height())).contains(at))
        << "the surface holds the whole popover";
    WindowDriver::screens(window->window(), QStringLiteral("task-editor-when"));
    published([&] { click(visible(QStringLiteral("preset-tomorrow"))); });
    EXPECT_EQ(store.task(bank)->startDate, (DayDate{2024, 6, 2}));
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().presentation().activePopover().has_value(); }));
    EXPECT_EQ(stores->navigation().expandedTaskId(), bank);
}

// Deadline and Options from the bar: each shows the real popover once, under its own button, and what
// it writes comes back as the button's title or symbol.
TEST_F(TaskEditorWindowTest, TheDeadlineAndOptionsButtonsShowTheirRealPopovers) {
    openEditor();
    QQuickItem* deadline = editorItem(QStringLiteral("editor-deadline"));
    ASSERT_NE(deadline, nullptr);
    EXPECT_EQ(deadline->property("text").toString(), QStringLiteral("Deadline"));
    click(deadline);
    ASSERT_NE(visible(QStringLiteral("deadline-popover")), nullptr);
    EXPECT_EQ(countVisible(QStringLiteral("deadline-popover")), 1) << "one date popover, nothing behind it";
    EXPECT_EQ(WindowDriver::findVisible(root(), QStringLiteral("preset-today")), nullptr)
        << "no presets for a deadline";
    QQuickItem* field = visible(QStringLiteral("date-field"));
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
    type(QStringLiteral("tomorrow"));
    WindowDriver::screens(window->window(), QStringLiteral("task-editor-deadline"));
    published([&] { key(Qt::Key_Return); });
    EXPECT_EQ(store.task(bank)->dueDate, (DayDate{2024, 6, 2}));
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().presentation().activePopover().has_value(); }));
    // The bar's buttons are made anew with the task's new value.
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem* now = editorItem(QStringLiteral("editor-deadline"));
        return now && now->property("text").toString() == QStringLiteral("Jun 2");
    }));

    QQuickItem* options = editorItem(QStringLiteral("editor-options"));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->property("symbol").toString(), QStringLiteral("circle"));
    click(options);
    ASSERT_NE(visible(QStringLiteral("task-options")), nullptr);
    EXPECT_EQ(countVisible(QStringLiteral("task-options")), 1) << "one options pane, nothing behind it";
    EXPECT_EQ(stores->navigation().presentation().activePopover()->kind, EditorPopover::Kind::options);
    click(visible(QStringLiteral("options-follow-up")));
    WindowDriver::screens(window->window(), QStringLiteral("task-editor-options"));
    published([&] { click(visible(QStringLiteral("options-ok"))); });
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().presentation().activePopover().has_value(); }));
    EXPECT_EQ(stores->navigation().expandedTaskId(), bank);
    EXPECT_FALSE(TaskOptions::of(*store.task(bank)).isEmpty());
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem* now = editorItem(QStringLiteral("editor-options"));
        return now && now->property("symbol").toString() == QStringLiteral("circle.dotted");
    }));
}

// Return on the follow-up's list box, its list closed, takes the options' OK as from anywhere in the
// popover.
TEST_F(TaskEditorWindowTest, ReturnOnTheOptionsListBoxTakesItsOK) {
    openEditor();
    QQuickItem* options = editorItem(QStringLiteral("editor-options"));
    ASSERT_NE(options, nullptr);
    click(options);
    ASSERT_NE(visible(QStringLiteral("task-options")), nullptr);
    click(visible(QStringLiteral("options-follow-up")));
    QQuickItem* list = visible(QStringLiteral("options-gtd"));
    ASSERT_NE(list, nullptr);
    list->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitUntil([&] { return list->hasActiveFocus(); }));
    key(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return !TaskOptions::of(*store.task(bank)).isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().presentation().activePopover().has_value(); }));
}

// A repeating task's editor shows the strip of its series under the notes: this occurrence filled, the
// next ones projected; Skip on a projected chip skips that slot and Restore brings it back.
TEST_F(TaskEditorWindowTest, TheEditorShowsTheSeriesStripWhoseChipsSkipAndRestore) {
    RecurrenceRule daily;
    daily.rruleString = QStringLiteral("FREQ=DAILY");
    daily.dtstart = DayDate{2024, 6, 1};
    published([&] { ASSERT_TRUE(stores->actions().series().setRepeat(bank, daily)); });
    openEditor();
    QQuickItem* strip = editorItem(QStringLiteral("series-strip"));
    ASSERT_NE(strip, nullptr);
    EXPECT_GT(strip->height(), 0);
    QQuickItem* current = editorItem(QStringLiteral("series-chip-current"));
    ASSERT_NE(current, nullptr);
    EXPECT_FALSE(current->isEnabled()) << "this occurrence is not a button";
    const QRectF notes = editorItem(QStringLiteral("task-notes-preview"))->mapRectToScene(QRectF(0, 0, 1, 1));
    EXPECT_GT(strip->mapToScene(QPointF(0, 0)).y(), notes.y()) << "under the notes";
    screen(QStringLiteral("task-editor-series-strip"));

    const auto skippedCount = [&] {
        const std::optional<TaskItem> series = store.seriesTemplate(*store.task(bank));
        return series && series->rare->recurrence ? series->rare->recurrence->exdates.size() : size_t(0);
    };
    click(editorItem(QStringLiteral("series-chip-projected")));
    QQuickItem* skip = visible(QStringLiteral("series-chip-action"));
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->property("text").toString(), QStringLiteral("Skip"));
    published([&] { click(skip); });
    EXPECT_EQ(skippedCount(), size_t(1));
    QQuickItem* skipped = editorItem(QStringLiteral("series-chip-skipped"));
    ASSERT_NE(skipped, nullptr);
    screen(QStringLiteral("task-editor-series-strip-skipped"));
    click(skipped);
    QQuickItem* restore = visible(QStringLiteral("series-chip-action"));
    ASSERT_NE(restore, nullptr);
    EXPECT_EQ(restore->property("text").toString(), QStringLiteral("Restore"));
    published([&] { click(restore); });
    EXPECT_EQ(skippedCount(), size_t(0));
    EXPECT_EQ(stores->navigation().expandedTaskId(), bank) << "the editor stays open";
}

// A task of a running series carries the repeat chip on its row, worded as its repeat editor words the
// rule; the editor's Repeat button says the same.
TEST_F(TaskEditorWindowTest, TheRowsRepeatChipSaysWhatTheRepeatEditorSays) {
    RecurrenceRule weekly;
    weekly.rruleString = QStringLiteral("FREQ=WEEKLY;BYDAY=MO,TH");
    weekly.dtstart = DayDate{2024, 6, 1};
    published([&] { ASSERT_TRUE(stores->actions().series().setRepeat(bank, weekly)); });
    const std::optional<QString> sentence = RepeatEditorHost::repeatSummary(
        stores->actions(), stores->actions().series(), bank, stores->actions().calendar());
    ASSERT_TRUE(sentence);
    QQuickItem* row = anywhere(QStringLiteral("line-") + bank.rawValue.toString());
    ASSERT_NE(row, nullptr);
    QQuickItem* chip = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        chip = WindowDriver::find(row, QStringLiteral("badge-repeat"));
        return chip && chip->isVisible();
    }));
    EXPECT_EQ(chip->property("summary").toString(), *sentence);
    EXPECT_TRUE(sentence->contains(QStringLiteral("Mon"))) << sentence->toStdString();
    screen(QStringLiteral("task-row-repeat-chip"));
    openEditor();
    QQuickItem* repeat = editorItem(QStringLiteral("editor-repeat"));
    ASSERT_NE(repeat, nullptr);
    EXPECT_EQ(repeat->property("text").toString(), *sentence);
}

TEST_F(TaskEditorWindowTest, TheNotesTickAndTurnIntoTheirSourceOnAClick) {
    openEditor();
    click(editorItem(QStringLiteral("note-checkbox-0")));
    EXPECT_TRUE(waitUntil([&] {
        return store.task(bank)->notes == QStringLiteral("Ask about:\n\n- [x] the loan\n- [x] the card");
    }));
    // Ticking leaves the notes at rest: still rendered, the source hidden.
    QQuickItem* preview = editorItem(QStringLiteral("task-notes-preview"));
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    QQuickItem* hidden = WindowDriver::find(window->window()->contentItem(), QStringLiteral("task-notes"));
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    WindowDriver::click(window->window(), preview);
    QQuickItem* source = editorItem(QStringLiteral("task-notes"));
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(waitUntil([&] { return source->hasActiveFocus(); }));
    screen(QStringLiteral("task-editor-notes-source"));
}

TEST_F(TaskEditorWindowTest, TheTagsButtonOpensThePickerThatCreatesATag) {
    openEditor();
    click(editorItem(QStringLiteral("editor-tags")));
    createBillsInThePicker(QStringLiteral("task-editor-tag-picker"));
}

// Add Tags on a selected row with no editor open shows the tag picker in the window's popover layer.
TEST_F(TaskEditorWindowTest, AddTagsOnASelectedRowShowsThePickerWithoutAnEditor) {
    click(anywhere(QStringLiteral("line-") + bank.rawValue.toString()));
    ASSERT_TRUE(
        waitUntil([&] { return stores->navigation().selectedTaskIds() == QSet<ID<TaskItem>>{bank}; }));
    key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    createBillsInThePicker(QStringLiteral("selection-tag-picker"));
    EXPECT_FALSE(stores->navigation().expandedTaskId().has_value()) << "no editor opened for it";
    EXPECT_EQ(countVisible(QStringLiteral("tag-search")), 0);
}

TEST_F(TaskEditorWindowTest, ReturnInASubtaskAddsOneBelowAndTheReminderButtonAddsAReminder) {
    openEditor();
    ASSERT_NO_FATAL_FAILURE(returnInTheFirstSubtask());
    const auto subtasks = store.subtasks(bank);
    EXPECT_EQ(subtasks[0].id, first);
    EXPECT_EQ(subtasks[1].title, QString());
    EXPECT_EQ(subtasks[2].id, second);

    click(editorItem(QStringLiteral("task-reminder-add")));
    EXPECT_TRUE(waitUntil([&] { return store.snapshot().remindersFor(bank).size() == 2; }));
    screen(QStringLiteral("task-editor-subtask-and-reminder"));
}

// The subtask Return adds in the open editor also comes as a row of the list below it, while the editor
// grows by the new checklist row: the list's rows come to lie one after another, none over another.
TEST_F(TaskEditorWindowTest, ASubtaskAddedInTheEditorTakesItsOwnPlaceInTheRowsBelow) {
    openEditor();
    ASSERT_NO_FATAL_FAILURE(returnInTheFirstSubtask());
    const QString added = store.subtasks(bank)[1].id.rawValue;
    QList<QQuickItem*> lines;
    for (const QString& id : {first.rawValue.toString(), added, second.rawValue.toString()})
        lines << anywhere(QStringLiteral("line-") + id);
    ASSERT_FALSE(lines.contains(nullptr));
    const auto stacked = [&] {
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const double above = lines[i - 1]->mapToScene(QPointF(0, 0)).y() + lines[i - 1]->height();
            if (std::abs(lines[i]->mapToScene(QPointF(0, 0)).y() - above) > 0.5)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(waitUntil(stacked)) << lines[0]->y() << " " << lines[1]->y() << " " << lines[2]->y();
    screen(QStringLiteral("task-editor-subtask-added-below"));
}

// A reminder's time shows as the region writes a day and a time, and is typed in that form; a time being
// typed stays in its field when the reminder changes elsewhere, and is stored when its editing ends.
TEST_F(TaskEditorWindowTest, ATimeBeingTypedIntoAReminderStaysWhenTheReminderChangesElsewhere) {
    openEditor();
    QQuickItem* date = editorItem(QStringLiteral("task-reminder-date"));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->property("text").toString(), QStringLiteral("Jun 3, 2024, 9:00\u202FAM"));
    click(date);
    ASSERT_TRUE(waitUntil([&] { return date->hasActiveFocus(); }));
    // The day becomes the tenth, typed with plain spaces.
    const QString typed = QStringLiteral("Jun 10, 2024, 9:00 AM");
    typeReminderTime(typed);
    ASSERT_TRUE(waitUntil([&] { return date->property("text").toString() == typed; }));

    // The same reminder is moved to another day elsewhere.
    const ID<Reminder> id("6b0f4c1e-0000-4000-8000-0000000000c1");
    published([&] {
        Reminder moved = store.snapshot().remindersFor(bank).front();
        moved.scheduledAt = at(2024, 6, 4, 7);
        moved.updatedAt = at(2024, 6, 1, 9);
        put(moved);
    });
    ASSERT_EQ(store.snapshot().remindersFor(bank).front().scheduledAt, at(2024, 6, 4, 7));
    EXPECT_EQ(date->property("text").toString(), typed);
    EXPECT_TRUE(date->hasActiveFocus());
    screen(QStringLiteral("task-editor-reminder-time-typed"));

    // Return ends the typing and stores the time typed, in Berlin.
    key(Qt::Key_Return);
    const QDateTime expected(QDate(2024, 6, 10), QTime(9, 0), QTimeZone("Europe/Berlin"));
    EXPECT_TRUE(waitUntil([&] {
        for (const Reminder& reminder : store.snapshot().remindersFor(bank))
            if (reminder.id == id)
                return reminder.scheduledAt == expected;
        return false;
    }));
    EXPECT_TRUE(waitUntil(
        [&] { return date->property("text").toString() == QStringLiteral("Jun 10, 2024, 9:00\u202FAM"); }));
}

// The reminder's time field is a picker over the stored time: text it cannot read is refused where it
// was typed and the stored time shows again; the region's numbers are read; Up steps the part at the
// cursor and a day picked on its calendar moves the reminder. Each is stored the moment it is set, with
// the editor still open, and the field shows what was stored.
TEST_F(TaskEditorWindowTest, AReminderTimeIsStoredTheMomentItIsSetAndTheFieldShowsOnlyWhatIsStored) {
    // The program's notifications over the window's workspace, with the desktop's service played on a
    // bus of the test's own: what is stored is scheduled.
    PrivateSessionBus bus;
    if (!bus.isAvailable())
        GTEST_SKIP() << "no dbus-daemon to run a private session bus";
    FakeNotificationService service;
    ASSERT_TRUE(service.registerOn(bus.connect(QStringLiteral("service"))));
    SystemNotificationCenter center(
        QString(), clock, std::make_unique<DesktopNotifications>(bus.connect(QStringLiteral("program"))));
    NotificationScheduler scheduler(store, notifications, center, QStringLiteral("prod"), clock, calendar,
                                    [](const ID<Reminder>&) {});
    scheduler.start();
    openEditor();
    QQuickItem* date = editorItem(QStringLiteral("task-reminder-date"));
    ASSERT_NE(date, nullptr);
    const ID<Reminder> id("6b0f4c1e-0000-4000-8000-0000000000c1");
    const QTimeZone berlin("Europe/Berlin");
    const auto scheduledAt = [&] {
        for (const PendingNotification& waiting : center.pending())
            if (waiting.id == NotificationPlan::reminderNotificationId(QStringLiteral("prod"), id))
                return waiting.fireAt;
        return QDateTime();
    };
    // Stored and handed to the schedule.
    const auto storedAt = [&] {
        for (const Reminder& reminder : store.snapshot().remindersFor(bank))
            if (reminder.id == id)
                return waitUntil([&] { return scheduledAt() == reminder.scheduledAt; }) ? reminder.scheduledAt
                                                                                        : QDateTime();
        return QDateTime();
    };
    const auto shows = [&](const QString& text) {
        return waitUntil([&] { return date->property("text").toString() == text; });
    };
    const auto typeOver = [&](const QString& text) {
        typeReminderTime(text);
        ASSERT_TRUE(shows(text));
    };
    const auto stillOpen = [&] {
        EXPECT_EQ(stores->navigation().expandedTaskId(), bank);
        EXPECT_TRUE(date->hasActiveFocus());
    };
    click(date);
    ASSERT_TRUE(waitUntil([&] { return date->hasActiveFocus(); }));

    // Not a time: refused in the field, which shows the stored time again.
    typeOver(QStringLiteral("Jun 40, 2024, 9:00 AM"));
    key(Qt::Key_Return);
    EXPECT_TRUE(shows(QStringLiteral("Jun 3, 2024, 9:00\u202FAM")));
    EXPECT_EQ(storedAt(), QDateTime(QDate(2024, 6, 3), QTime(9, 0), berlin));
    stillOpen();

    // The region's numbers, stored at Return.
    typeOver(QStringLiteral("6/10/2024 9:30 AM"));
    key(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return storedAt() == QDateTime(QDate(2024, 6, 10), QTime(9, 30), berlin); }));
    EXPECT_TRUE(shows(QStringLiteral("Jun 10, 2024, 9:30\u202FAM")));
    stillOpen();

    // Up on the month, stored without the field's editing ending.
    key(Qt::Key_Home);
    key(Qt::Key_Up);
    EXPECT_TRUE(waitUntil([&] { return storedAt() == QDateTime(QDate(2024, 7, 10), QTime(9, 30), berlin); }));
    EXPECT_TRUE(shows(QStringLiteral("Jul 10, 2024, 9:30\u202FAM")));
    stillOpen();

    // The calendar at the field's end, from the keyboard: a day picked there, stored at once.
    key(Qt::Key_Down, Qt::AltModifier);
    const QPointer<QQuickItem> calendar = visible(QStringLiteral("date-calendar"));
    ASSERT_NE(calendar, nullptr);
    screen(QStringLiteral("task-editor-reminder-calendar"));
    QQuickItem* day = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QList<QQuickItem*> stack{root()};
        while (!stack.isEmpty() && !day) {
            QQuickItem* next = stack.takeLast();
            if (next->isVisible() && next->objectName() == QStringLiteral("date-day") &&
                next->property("dayText").toString() == QStringLiteral("2024-07-20"))
                day = next;
            stack.append(next->childItems());
        }
        return day != nullptr;
    }));
    click(day);
    EXPECT_TRUE(waitUntil([&] { return storedAt() == QDateTime(QDate(2024, 7, 20), QTime(9, 30), berlin); }));
    EXPECT_TRUE(shows(QStringLiteral("Jul 20, 2024, 9:30\u202FAM")));
    EXPECT_TRUE(waitUntil([&] { return !calendar || !calendar->isVisible(); }));
    stillOpen();
    // Its button is named for a screen reader.
    QAccessibleInterface* button =
        QAccessible::queryAccessibleInterface(editorItem(QStringLiteral("task-reminder-pick-day")));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Choose Day"));
}

// The reminder's month calendar, opened from its time field by Alt+Down, is walked by keys while the field
// keeps the keyboard: Left and Right move a day, Up and Down a week, into the next month and back, the
// day the keys stand on ringed and read as focused, every day named for a screen reader; Return or Space
// takes that day, stored at once at the reminder's time of day, and the calendar closes.
TEST_F(TaskEditorWindowTest, TheReminderCalendarsDaysAreReachedByKeysAndReturnOrSpaceTakesOne) {
    openEditor();
    QQuickItem* date = editorItem(QStringLiteral("task-reminder-date"));
    ASSERT_NE(date, nullptr);
    click(date);
    ASSERT_TRUE(waitUntil([&] { return date->hasActiveFocus(); }));
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_EQ(storedReminderTime(), QDateTime(QDate(2024, 6, 3), QTime(9, 0), berlin));
    key(Qt::Key_Down, Qt::AltModifier);
    QPointer<QQuickItem> calendar = visible(QStringLiteral("date-calendar"));
    ASSERT_NE(calendar, nullptr);
    // Every day of the month shown is named.
    int named = 0;
    for (int day = 1; day <= 30; ++day) {
        QQuickItem* cell = calendarDay(QStringLiteral("2024-06-%1").arg(day, 2, 10, QLatin1Char('0')));
        ASSERT_NE(cell, nullptr) << day;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(cell);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->role(), QAccessible::Button);
        named += !spoken->text(QAccessible::Name).isEmpty();
    }
    EXPECT_EQ(named, 30);
    const auto keyedIs = [&](const QString& day) {
        return waitUntil([&] {
            QQuickItem* cell = calendarDay(day);
            QAccessibleInterface* spoken = cell ? QAccessible::queryAccessibleInterface(cell) : nullptr;
            return spoken && spoken->state().focused;
        });
    };
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_TRUE(keyedIs(QStringLiteral("2024-06-05")));
    key(Qt::Key_Down);
    EXPECT_TRUE(keyedIs(QStringLiteral("2024-06-12")));
    screen(QStringLiteral("task-editor-reminder-calendar-keys"));
    // Three weeks on is July, shown; a week back is June again.
    for (int week = 0; week < 3; ++week)
        key(Qt::Key_Down);
    EXPECT_TRUE(keyedIs(QStringLiteral("2024-07-03")));
    QQuickItem* title = WindowDriver::find(calendar, QStringLiteral("date-calendar-title"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(waitUntil([&] { return title->property("text").toString() == QStringLiteral("July 2024"); }));
    key(Qt::Key_Up);
    key(Qt::Key_Left);
    EXPECT_TRUE(keyedIs(QStringLiteral("2024-06-25")));
    // The field kept the keyboard, and its text was not moved by the arrows.
    EXPECT_TRUE(date->hasActiveFocus());
    key(Qt::Key_Return);
    EXPECT_TRUE(waitUntil(
        [&] { return storedReminderTime() == QDateTime(QDate(2024, 6, 25), QTime(9, 0), berlin); }));
    EXPECT_TRUE(waitUntil([&] { return !calendar || !calendar->isVisible(); }));
    EXPECT_TRUE(waitUntil(
        [&] { return date->property("text").toString() == QStringLiteral("Jun 25, 2024, 9:00\u202FAM"); }));
    EXPECT_EQ(stores->navigation().expandedTaskId(), bank);
    EXPECT_TRUE(date->hasActiveFocus());

    // Space takes the day as Return does.
    key(Qt::Key_Down, Qt::AltModifier);
    calendar = visible(QStringLiteral("date-calendar"));
    ASSERT_NE(calendar, nullptr);
    key(Qt::Key_Left);
    EXPECT_TRUE(keyedIs(QStringLiteral("2024-06-24")));
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_TRUE(waitUntil(
        [&] { return storedReminderTime() == QDateTime(QDate(2024, 6, 24), QTime(9, 0), berlin); }));
    EXPECT_TRUE(waitUntil([&] { return !calendar || !calendar->isVisible(); }));
    EXPECT_TRUE(waitUntil(
        [&] { return date->property("text").toString() == QStringLiteral("Jun 24, 2024, 9:00\u202FAM"); }));
}

// A time typed into the reminder's field and left there, neither Return pressed nor the field left,
// when the editor closes: one that reads as a time is stored as it closes; one that does not stores
// nothing, and the editor opened again shows the stored time.
TEST_F(TaskEditorWindowTest, ATimeTypedAndLeftInItsFieldAsTheEditorClosesIsStoredOnlyWhenItReadsAsATime) {
    const QTimeZone berlin("Europe/Berlin");
    openEditor();
    QQuickItem* date = editorItem(QStringLiteral("task-reminder-date"));
    ASSERT_NE(date, nullptr);
    click(date);
    ASSERT_TRUE(waitUntil([&] { return date->hasActiveFocus(); }));
    typeReminderTime(QStringLiteral("Jun 12, 2024, 2:30 PM"));
    ASSERT_TRUE(waitUntil(
        [&] { return date->property("text").toString() == QStringLiteral("Jun 12, 2024, 2:30 PM"); }));
    ASSERT_EQ(storedReminderTime(), QDateTime(QDate(2024, 6, 3), QTime(9, 0), berlin));
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));
    EXPECT_TRUE(waitUntil(
        [&] { return storedReminderTime() == QDateTime(QDate(2024, 6, 12), QTime(14, 30), berlin); }));

    openEditor();
    date = editorItem(QStringLiteral("task-reminder-date"));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->property("text").toString(), QStringLiteral("Jun 12, 2024, 2:30\u202FPM"));
    click(date);
    ASSERT_TRUE(waitUntil([&] { return date->hasActiveFocus(); }));
    typeReminderTime(QStringLiteral("Jun 40, 2024, 9:00 AM"));
    ASSERT_TRUE(waitUntil(
        [&] { return date->property("text").toString() == QStringLiteral("Jun 40, 2024, 9:00 AM"); }));
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));
    // A later change through the same commands: once it is in, whatever closing the editor wrote is in.
    published([&] {
        stores->actions().perform(Mutation::RenameTask{second, QStringLiteral("Write it down twice")},
                                  QStringLiteral("Rename"));
    });
    EXPECT_EQ(storedReminderTime(), QDateTime(QDate(2024, 6, 12), QTime(14, 30), berlin));
    openEditor();
    date = editorItem(QStringLiteral("task-reminder-date"));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->property("text").toString(), QStringLiteral("Jun 12, 2024, 2:30\u202FPM"));
}

// The task is renamed on another computer while its editor is open here, the rename arriving in the
// workspace as a pull writes it: an untouched title shows the rename and closing the editor leaves it;
// a title being typed stays as typed and is what closing writes.
TEST_F(TaskEditorWindowTest, ARenameArrivingWhileTheEditorIsOpenIsNeverUndoneByClosingIt) {
    const auto renameElsewhere = [&](const QString& title) {
        published([&] {
            TaskItem renamed = *store.task(bank);
            renamed.title = title;
            renamed.updatedAt = at(2024, 6, 1, 9);
            put(renamed);
        });
        ASSERT_EQ(store.task(bank)->title, title);
    };
    openEditor();
    QQuickItem* title = editorItem(QStringLiteral("task-title-field"));
    ASSERT_NE(title, nullptr);
    renameElsewhere(QStringLiteral("Call the bank about the loan"));
    EXPECT_TRUE(waitUntil([&] {
        return title->property("text").toString() == QStringLiteral("Call the bank about the loan");
    }));
    screen(QStringLiteral("task-editor-renamed-elsewhere"));
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));
    // A later change through the same commands: once it is in, whatever closing the editor wrote is in.
    published([&] {
        stores->actions().perform(Mutation::RenameTask{second, QStringLiteral("Write it down twice")},
                                  QStringLiteral("Rename"));
    });
    EXPECT_EQ(store.task(bank)->title, QStringLiteral("Call the bank about the loan"));

    openEditor();
    title = editorItem(QStringLiteral("task-title-field"));
    ASSERT_NE(title, nullptr);
    type(QStringLiteral(" now"));
    ASSERT_TRUE(waitUntil([&] {
        return title->property("text").toString() == QStringLiteral("Call the bank about the loan now");
    }));
    renameElsewhere(QStringLiteral("Call the bank on Monday"));
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Call the bank about the loan now"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil(
        [&] { return store.task(bank)->title == QStringLiteral("Call the bank about the loan now"); }));
}

// The layered motion on a frozen media clock, stepped by hand: the rows below the editor stand where
// they stood and travel with the opening leg to where the list puts them, the edited row stays where
// it was, and closing brings them back up while the editor stays in its row until the close has played.
TEST_F(TaskEditorWindowTest, TheRowsBelowTravelWithTheEditorWhileTheEditedRowStaysPut) {
    // Ten rows: the open editor pushes the last ones out of sight, so they travel in from below.
    published([&] {
        for (int i = 0; i < 6; ++i) {
            TaskItem errand = WorkspaceFixture::task(
                qPrintable(QStringLiteral("6b0f4c1e-0000-4000-8000-00000000010%1").arg(i)));
            errand.title = QStringLiteral("Errand %1").arg(i + 1);
            put(errand);
        }
    });
    // The list shows them, and its rows have come to rest after moving aside for them.
    ASSERT_NE(anywhere(QStringLiteral("line-6b0f4c1e-0000-4000-8000-000000000105")), nullptr);
    settle(400);
    double now = 100;
    RowMotionStore& motion = stores->navigation().motion();
    motion.setMediaTime([&] { return now; });
    auto* list = qobject_cast<QQuickItem*>(anywhere(QStringLiteral("task-list")));
    ASSERT_NE(list, nullptr);
    const auto lineAt = [&](int index) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    };
    QQuickItem* row = anywhere(QStringLiteral("line-") + bank.rawValue.toString());
    ASSERT_NE(row, nullptr);
    WindowDriver::waitAtRest(row);
    int index = -1;
    for (int i = 0; i < list->property("count").toInt(); ++i)
        if (lineAt(i) == row)
            index = i;
    ASSERT_GE(index, 0);
    // Lines pushed out of the list's drawn band go; the checks skip them.
    std::vector<QPointer<QQuickItem>> below;
    for (int i = index + 1; lineAt(i) != nullptr; ++i)
        below.emplace_back(lineAt(i));
    ASSERT_FALSE(below.empty()) << "the fixture lists rows below the edited one";
    const double rowY = row->y();
    const double rowHeight = row->height();
    std::vector<double> restingBefore;
    for (QQuickItem* line : below)
        restingBefore.push_back(line->y());
    const QPointer<QQuickItem> next = below.front();

    QTest::mouseDClick(window->window(), Qt::LeftButton, Qt::NoModifier, WindowDriver::centre(row).toPoint());
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId() == bank; }));
    // The list lays the editor out at its full height, then the opening leg starts at the frozen time.
    ASSERT_TRUE(
        waitUntil([&] { return motion.rowsBelowShift(bank).phase() == RowsBelowShift::Phase::opening; }));
    RowsBelowShift& shift = motion.rowsBelowShift(bank);
    const double collapsed = shift.collapsedHeight();
    const double extra = row->height() - collapsed;
    ASSERT_GT(extra, 40);
    EXPECT_TRUE(waitUntil([&] {
        return next && std::abs(next->y() + next->property("motionOffset").toDouble() -
                                (restingBefore.front() + collapsed - rowHeight)) < 1.5;
    }));
    EXPECT_EQ(row->y(), rowY) << "the edited row stays put";
    // A line the list no longer holds (waiting to go) is skipped.
    const auto held = [&](size_t i) { return below[i] && lineAt(index + 1 + int(i)) == below[i]; };
    for (size_t i = 0; i < below.size(); ++i) {
        if (!held(i))
            continue;
        // At openness 0 the rows below are drawn where they stood before the row grew.
        EXPECT_NEAR(below[i]->y() + below[i]->property("motionOffset").toDouble(),
                    restingBefore[i] + (collapsed - rowHeight), 1.5)
            << i;
    }

    now += 0.1375; // a quarter of the leg: openness 0.6886
    const double mid = -extra * (1 - 0.6886);
    ASSERT_TRUE(next);
    EXPECT_TRUE(
        waitUntil([&] { return next && std::abs(next->property("motionOffset").toDouble() - mid) < 1; }));
    for (size_t i = 0; i < below.size(); ++i)
        if (held(i)) {
            EXPECT_NEAR(below[i]->property("motionOffset").toDouble(), mid, 1) << i;
        }
    QQuickItem* reveal = WindowDriver::find(lineAt(index), QStringLiteral("editor-reveal"));
    ASSERT_NE(reveal, nullptr);
    EXPECT_NEAR(reveal->height(), collapsed + (row->height() - 12 - collapsed) * 0.6886 + 12, 40);
    EXPECT_EQ(row->y(), rowY);
    screen(QStringLiteral("task-editor-motion-mid"));

    now += 1;
    ASSERT_TRUE(waitUntil([&] { return shift.phase() == RowsBelowShift::Phase::open; }));
    settle(60);
    for (size_t i = 0; i < below.size(); ++i)
        if (held(i)) {
            EXPECT_EQ(below[i]->property("motionOffset").toDouble(), 0) << i;
        }
    ASSERT_TRUE(next);
    EXPECT_EQ(next->y(), row->y() + row->height()) << "the next row rests right below the editor";
    EXPECT_EQ(row->y(), rowY);
    EXPECT_EQ(shift.clock().openness(), 1);
    screen(QStringLiteral("task-editor-motion-rest"));

    QQuickItem* title = editorItem(QStringLiteral("task-title-field"));
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(waitUntil([&] { return title->hasActiveFocus(); }));
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return motion.closingEditorId() == bank; }));
    ASSERT_TRUE(waitUntil([&] { return shift.phase() == RowsBelowShift::Phase::closing; }));
    now += 0.1;
    // The editor stays in its row while it closes, folding back over it; the rows below travel up from
    // where they stood below the open editor to where they stood before it opened.
    const QPointer<QQuickItem> closingEditor = WindowDriver::find(row, QStringLiteral("task-editor"));
    ASSERT_TRUE(closingEditor) << "the closing editor is still in its row";
    EXPECT_GT(row->height(), collapsed + extra - 1);
    EXPECT_TRUE(waitUntil([&] {
        const double offset = next ? next->property("motionOffset").toDouble() : 0;
        return offset < -1 && offset > -extra + 1;
    }));
    screen(QStringLiteral("task-editor-motion-closing"));
    now += 1;
    ASSERT_TRUE(waitUntil([&] { return shift.phase() == RowsBelowShift::Phase::finished; }));
    EXPECT_TRUE(shift.clock().landed());
    ASSERT_TRUE(waitUntil([&] { return next && next->y() == rowY + rowHeight; }));
    EXPECT_TRUE(waitUntil([&] { return !WindowDriver::find(row, QStringLiteral("task-editor")); }))
        << "the plain row is back";
    for (size_t i = 0; i < below.size(); ++i)
        if (held(i)) {
            EXPECT_EQ(below[i]->property("motionOffset").toDouble(), 0) << i;
        }
}

// A new task given a repeat before its title was saved: the title and the notes typed in its editor are
// the series' own, whichever came first, and the editor's Escape offers nothing to apply to future
// occurrences of a task only just made. Both orders: the title typed before the repeat, and after it.
TEST_F(TaskEditorWindowTest, ANewTaskRepeatedBeforeItsTitleIsSavedGivesTheSeriesItsTitle) {
    for (const bool titleFirst : {true, false}) {
        SCOPED_TRACE(titleFirst ? "title, then repeat" : "repeat, then title");
        const QString title =
            titleFirst ? QStringLiteral("Stand up meeting") : QStringLiteral("Water the fern");
        std::optional<ID<TaskItem>> opened;
        QQuickItem* field = nullptr;
        ASSERT_NO_FATAL_FAILURE(openNewTask(opened, field));
        const ID<TaskItem> created = *opened;
        if (titleFirst)
            type(title);
        click(editorItem(QStringLiteral("editor-repeat")));
        ASSERT_NE(visible(QStringLiteral("recurrence-editor")), nullptr);
        published([&] { click(visible(QStringLiteral("repeat-save"))); });
        ASSERT_TRUE(
            waitUntil([&] { return !stores->navigation().presentation().activePopover().has_value(); }));
        ASSERT_TRUE(
            waitUntil([&] { return store.task(created) && store.seriesTemplate(*store.task(created)); }));
        if (!titleFirst) {
            click(editorItem(QStringLiteral("task-title-field")));
            type(title);
        }
        screen(QStringLiteral("task-editor-new-repeat-") +
               QLatin1String(titleFirst ? "title-first" : "repeat-first"));
        key(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));
        EXPECT_TRUE(waitUntil([&] {
            const std::optional<TaskItem> task = store.task(created);
            const std::optional<TaskItem> series = task ? store.seriesTemplate(*task) : std::nullopt;
            return task && task->title == title && series && series->title == title;
        })) << store.task(created)->title.toStdString();
        settle(100);
        const std::optional<UndoToastMessage>& toast = stores->actions().undoToast();
        EXPECT_FALSE(toast && toast->followUp) << "no offer to apply to future for a task just made";
    }
}

} // namespace
} // namespace vorlenk::test
