#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriver.h"

#include <QQuickItem>
#include <QStringList>

namespace vorlenk::test {
namespace {

// The real main window on the offscreen platform, typed into as a quick typist does: each key goes
// through the window at once after the one before, never waiting for the field it is meant for to be
// made. In the Inbox "Call the bank" has the subtasks "Find the number" and "Write it down", "Water
// plants" has none.
class SubtaskTypingWindowTest : public MainWindowFixture {
public:
    static inline const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};
    static inline const ID<TaskItem> plants{"6b0f4c1e-0000-4000-8000-000000000007"};
    static inline const ID<TaskItem> number{"6b0f4c1e-0000-4000-8000-000000000041"};
    static inline const ID<TaskItem> writeDown{"6b0f4c1e-0000-4000-8000-000000000042"};

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            int rank = 300;
            for (const auto& [id, title] :
                 {std::pair{number, "Find the number"}, std::pair{writeDown, "Write it down"}}) {
                TaskItem sub = WorkspaceFixture::task(qPrintable(id.rawValue));
                sub.title = QString::fromUtf8(title);
                sub.parentId = bank;
                sub.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(rank++));
                put(sub);
            }
        });
        ASSERT_NO_FATAL_FAILURE(openMainWindow(PageKeeping{true, 12, false}));
    }
    void TearDown() override {
        window.reset();
        ShellFixture::TearDown();
    }

    void key(int key, const QString& text = {}) {
        WindowDriver::key(window->window(), key, Qt::NoModifier, text);
    }
    void type(const QString& text) {
        for (const QChar c : text)
            key(c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : Qt::Key_Space, QString(c));
    }
    qsizetype liveTasks() const { return qsizetype(store.snapshot().tasks.size()); }
    QStringList subtaskTitles(const ID<TaskItem>& parent) const {
        QStringList titles;
        for (const TaskItem& sub : store.subtasks(parent))
            titles << sub.title;
        return titles;
    }
    // The shown item of that name inside the open editor, once it holds the keyboard.
    QQuickItem* focusedInEditor(const QString& name) {
        QQuickItem* found = nullptr;
        waitUntil([&] {
            QQuickItem* editor =
                WindowDriver::findVisible(window->window()->contentItem(), QStringLiteral("task-editor"));
            found = editor ? WindowDriver::findVisible(editor, name) : nullptr;
            return found && found->hasActiveFocus();
        });
        return found;
    }
    void screen(const QString& name) { WindowDriver::screen(window->window(), name); }
};

// Add Subtask on the selected task, a title, Return, and the next title typed at once: Return opened the
// next subtask's editor right below, which takes every key typed while it is being made. None of them is
// a single-key command of the list (the "o" and "c" of "Second" are filter keys), and the Return in an
// empty one ends the run.
TEST_F(SubtaskTypingWindowTest, ARunOfSubtasksTypedAtOnceKeepsEveryKeyAndTheFilter) {
    ASSERT_TRUE(subtaskTitles(plants).isEmpty());
    stores->navigation().setSelectedTaskIds({plants});
    const qsizetype before = liveTasks();
    ASSERT_TRUE(window->model().menuBar().commands().trigger(QStringLiteral("addSubtask")));
    ASSERT_NE(focusedInEditor(QStringLiteral("task-title-field")), nullptr);

    type(QStringLiteral("First step"));
    key(Qt::Key_Return);
    type(QStringLiteral("Second step"));
    key(Qt::Key_Return);
    type(QStringLiteral("Third"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);

    EXPECT_TRUE(waitUntil([&] {
        return subtaskTitles(plants) == QStringList{QStringLiteral("First step"),
                                                    QStringLiteral("Second step"), QStringLiteral("Third")} &&
               !stores->navigation().expandedTaskId() && liveTasks() == before + 3;
    })) << subtaskTitles(plants).join(u'|').toStdString();
    EXPECT_EQ(stores->navigation().filters(), ListFilters::none());
    screen(QStringLiteral("subtask-run-typed-at-once"));
}

// Return in a subtask of the open editor's checklist, and the next title typed at once: the new row
// below takes it, and the row left keeps its own title; a Return among the keys adds the row after that.
TEST_F(SubtaskTypingWindowTest, KeysTypedAfterReturnInTheChecklistGoToTheNewRow) {
    stores->actions().editing().openEditor(bank);
    QQuickItem* title = focusedInEditor(QStringLiteral("task-title-field"));
    ASSERT_NE(title, nullptr);
    QQuickItem* row = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* editor =
            WindowDriver::findVisible(window->window()->contentItem(), QStringLiteral("task-editor"));
        row = editor ? WindowDriver::findVisible(editor, QStringLiteral("subtask-title-field")) : nullptr;
        return row && row->property("text").toString() == QStringLiteral("Find the number");
    }));
    row->forceActiveFocus();
    ASSERT_TRUE(waitUntil([&] { return row->hasActiveFocus(); }));

    key(Qt::Key_Return);
    type(QStringLiteral("Measure floor"));
    key(Qt::Key_Return);
    type(QStringLiteral("Cut"));
    key(Qt::Key_Escape);

    EXPECT_TRUE(waitUntil([&] {
        return subtaskTitles(bank) == QStringList{QStringLiteral("Find the number"),
                                                  QStringLiteral("Measure floor"), QStringLiteral("Cut"),
                                                  QStringLiteral("Write it down")};
    })) << subtaskTitles(bank).join(u'|').toStdString();
    EXPECT_EQ(stores->navigation().filters(), ListFilters::none());
}

// A filter a key chose says so above the list, in the line under the filter bar: how many tasks it hides
// and which filter that is.
TEST_F(SubtaskTypingWindowTest, AFilterChosenByAKeyIsNamedAboveTheList) {
    ASSERT_NE(WindowDriver::waitFor(window->window(), QStringLiteral("line-") + plants.rawValue.toString()),
              nullptr);
    key(Qt::Key_O, QStringLiteral("o"));
    ASSERT_EQ(stores->navigation().filters().viewFilter, ViewFilter::otherPeople);
    QQuickItem* sentence = nullptr;
    EXPECT_TRUE(waitUntil([&] {
        sentence = WindowDriver::findVisible(window->window()->contentItem(),
                                             QStringLiteral("filter-summary-sentence"));
        return sentence && sentence->property("text").toString().endsWith(u"(other people only)");
    })) << (sentence ? sentence->property("text").toString().toStdString() : std::string("no line"));
    screen(QStringLiteral("subtask-typing-filter-named"));
}

} // namespace
} // namespace vorlenk::test
