#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/EventLoop.h"
#include "support/Eventually.h"
#include "support/MainWindowFixture.h"
#include "support/MenuBarDriver.h"
#include "support/StoreCaughtUp.h"
#include "support/WindowDriver.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

namespace vorlenk::test {
namespace {

// The fixture's workspace with twenty more projects in the area Home, "Project 01" to "Project 20": far
// more places than a menu shows, so "Move to" opens the searchable list.
class MoveToPickerWindowTest : public MainWindowFixture {
public:
    static inline const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};
    static inline const ID<TaskItem> plants{"6b0f4c1e-0000-4000-8000-000000000007"};
    static ID<Project> numbered(int n) {
        return ID<Project>(
            QStringLiteral("6b0f4c1e-0000-4000-8000-0000000001%1").arg(n, 2, 10, QLatin1Char('0')));
    }

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            for (int n = 1; n <= 20; ++n) {
                Project added = project(numbered(n).rawValue.toUtf8().constData());
                added.name = QStringLiteral("Project %1").arg(n, 2, 10, QLatin1Char('0'));
                added.areaId = home;
                added.order = LexoRank::fromRaw(QStringLiteral("0|c%1").arg(n, 2, 10, QLatin1Char('0')));
                put(added);
            }
        });
        ASSERT_TRUE(waitUntil([&] { return store.project(numbered(20)).has_value(); }));
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
        stores->navigation().showList(GtdList::inbox);
    }
    void TearDown() override {
        window.reset();
        ShellFixture::TearDown();
    }

    QQuickItem* item(const QString& name) { return WindowDriver::waitFor(window->window(), name); }
    void type(const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(window->window(), c.toLatin1());
        ASSERT_TRUE(postedEventsRun());
    }
    QQuickItem* field() { return item(QStringLiteral("move-to-picker-field")); }
    MoveToPicker& picker() { return window->model().movePicker(); }
    void expectOpen() {
        ASSERT_TRUE(waitUntil([&] { return picker().presented(); }));
        QQuickItem* typed = field();
        ASSERT_NE(typed, nullptr);
        EXPECT_TRUE(waitUntil([&] { return typed->hasActiveFocus(); }));
    }
    // The picker's rows on screen, by identifier, each with the name a screen reader says.
    QStringList spokenRows() {
        QStringList spoken;
        QQuickItem* list = item(QStringLiteral("move-to-picker-list"));
        if (!list)
            return spoken;
        QQuickItem* content = list->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* row : content ? content->childItems() : QList<QQuickItem*>{}) {
            if (!row->isVisible() || row->objectName().isEmpty())
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(row);
            spoken << (accessible ? accessible->text(QAccessible::Name) : QString());
        }
        return spoken;
    }
};

// From a row's context menu: "Move to…" opens the list with its field holding the keyboard and every
// place named; typing narrows it, Down picks among the matches and Return moves the task there. From
// the Task menu the same list opens for the selected task, and Escape closes it moving nothing.
TEST_F(MoveToPickerWindowTest, ThePlacesAreFoundByTypingAndTheTaskMovedByKeys) {
    QQuickItem* row =
        WindowDriver::waitAtRest(window->window(), QStringLiteral("line-") + bank.rawValue.toString());
    ASSERT_NE(row, nullptr);
    WindowDriver::click(window->window(), row, Qt::RightButton);
    QQuickItem* entry = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        entry = WindowDriver::find(window->window()->contentItem(), QStringLiteral("menu-move-to"));
        return entry && entry->isVisible() && entry->isEnabled();
    }));
    EXPECT_EQ(entry->property("text").toString(), QStringLiteral("Move to…"));
    WindowDriver::waitAtRest(entry);
    WindowDriver::click(window->window(), entry);
    ASSERT_NO_FATAL_FAILURE(expectOpen());
    EXPECT_EQ(picker().count(), 7 + 1 + 22);
    QStringList spoken;
    ASSERT_TRUE(waitUntil([&] { return !(spoken = spokenRows()).isEmpty(); }));
    EXPECT_EQ(spoken.first(), QStringLiteral("Inbox"));
    EXPECT_FALSE(spoken.contains(QString()));
    WindowDriver::screen(window->window(), QStringLiteral("move-to-picker-open"), 250);

    type(QStringLiteral("project 1"));
    // Project 01 and 10 to 19, in the area's order.
    ASSERT_TRUE(waitUntil([&] { return picker().count() == 11; }));
    EXPECT_EQ(picker().shownLines()[0].destination.title, QStringLiteral("Project 01"));
    EXPECT_TRUE(waitUntil([&] { return spokenRows().value(1) == QStringLiteral("Project 10, in Home"); }));
    WindowDriver::screen(window->window(), QStringLiteral("move-to-picker-narrowed"), 250);
    QTest::keyClick(window->window(), Qt::Key_Down);
    QTest::keyClick(window->window(), Qt::Key_Down);
    EXPECT_EQ(picker().selectedRow(), 2);
    published([&] { QTest::keyClick(window->window(), Qt::Key_Return); });
    EXPECT_TRUE(waitUntil([&] { return store.task(bank)->projectId == numbered(11); }));
    EXPECT_TRUE(waitUntil([&] { return !picker().presented(); }));
    QQuickItem* overlay = item(QStringLiteral("move-to-picker-overlay"));
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(waitUntil([&] { return !overlay->isVisible(); }));

    // The Task menu offers it too, for the selection.
    stores->navigation().setSelectedTaskIds({plants});
    MenuBarDriver::chooseFromMenu(window->window(), "task", "moveTo");
    ASSERT_NO_FATAL_FAILURE(expectOpen());
    EXPECT_EQ(picker().query(), QString());
    type(QStringLiteral("kit"));
    EXPECT_TRUE(waitUntil([&] { return picker().count() == 1; }));
    QTest::keyClick(window->window(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !picker().presented(); }));
    // A move would be in the store once it has caught up with the file.
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_TRUE(store.task(plants)->isInInbox);
    EXPECT_EQ(store.task(plants)->projectId, std::nullopt);
}

} // namespace
} // namespace vorlenk::test
