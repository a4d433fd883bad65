#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/EventLoop.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriver.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>
#include <functional>

namespace vorlenk::test {
namespace {

// The real main window over the fixture workspace with a Logbook and a Today list far longer than the
// window: the mouse wheel over each list moves it by the desktop's step, three lines a notch, and no
// further; a list that can scroll shows its scroll bar.
class WheelScrollWindowTest : public MainWindowFixture {
public:
    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            for (int i = 0; i < 120; ++i) {
                TaskItem done = task(QStringLiteral("7e000000-0000-4000-8000-%1")
                                         .arg(i, 12, 10, QLatin1Char('0'))
                                         .toUtf8()
                                         .constData());
                done.title = QStringLiteral("Logged %1").arg(i);
                done.isAnytime = true;
                done.isCompleted = true, done.completion = 1, done.isLogged = true;
                done.completedAt = at(2024, 5, 1 + i % 28, 9);
                put(done);
                TaskItem open = task(QStringLiteral("7f000000-0000-4000-8000-%1")
                                         .arg(i, 12, 10, QLatin1Char('0'))
                                         .toUtf8()
                                         .constData());
                open.title = QStringLiteral("Errand %1").arg(i);
                open.isInToday = true;
                put(open);
            }
        });
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
    }
    void TearDown() override { QGuiApplication::styleHints()->setWheelScrollLines(3); }

    static QQuickItem* verticalBar(QQuickItem* at) {
        for (QQuickItem* child : at->childItems()) {
            if (child->inherits("QQuickScrollBar") && child->property("orientation").toInt() == Qt::Vertical)
                return child;
            if (QQuickItem* found = verticalBar(child))
                return found;
        }
        return nullptr;
    }
    // The item of that name on screen: pages kept off screen hold lists of the same name.
    static QQuickItem* shownNamed(QQuickItem* at, const QString& name) {
        if (!at->isVisible())
            return nullptr;
        if (at->objectName() == name)
            return at;
        for (QQuickItem* child : at->childItems())
            if (QQuickItem* found = shownNamed(child, name))
                return found;
        return nullptr;
    }
    static double contentY(const QQuickItem* list) { return list->property("contentY").toDouble(); }

    // Turns the wheel over the list and checks each turn's distance, that nothing coasts on after it, and
    // that the desktop's lines a notch set the step.
    void checkSteps(QQuickItem* list) {
        ASSERT_NE(list, nullptr);
        const double line = QFontMetricsF(QGuiApplication::font()).lineSpacing();
        // Long enough for every turn below, with room to spare.
        ASSERT_TRUE(waitUntil(
            [&] { return list->property("contentHeight").toDouble() > list->height() + 40 * line; }));
        QQuickItem* bar = verticalBar(list);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(waitUntil([&] { return bar->isVisible() && bar->property("size").toDouble() < 1; }));
        EXPECT_GT(bar->width(), 0);

        const QPointF over = WindowDriver::centre(list);
        const auto turn = [&](int notches) {
            wheelTime += 15;
            WindowDriver::wheel(window->window(), over, QPoint(0, 120 * notches), wheelTime);
        };
        const double top = contentY(list);
        // A list places its content on whole pixels as it lays out rows, so a position may stand a
        // fraction of a pixel from the sum of the steps.
        // Quick notches one after another, as a person wheels: each the same step, none gathering speed.
        for (int notch = 1; notch <= 4; ++notch) {
            turn(-1);
            EXPECT_NEAR(contentY(list), top + notch * 3 * line, 1) << notch;
            EXPECT_FALSE(list->property("flicking").toBool()) << notch;
        }
        // After a frame or two the list still stands where the last notch left it.
        ASSERT_TRUE(WindowDriver::nextFrame(window->window()));
        ASSERT_TRUE(WindowDriver::nextFrame(window->window()));
        EXPECT_NEAR(contentY(list), top + 12 * line, 1);
        turn(1);
        EXPECT_NEAR(contentY(list), top + 9 * line, 1);

        QGuiApplication::styleHints()->setWheelScrollLines(5);
        turn(-1);
        EXPECT_NEAR(contentY(list), top + 14 * line, 1);
        QGuiApplication::styleHints()->setWheelScrollLines(3);

        // At the top a turn up moves nothing.
        list->setProperty("contentY", top);
        turn(1);
        EXPECT_DOUBLE_EQ(contentY(list), top);
    }

    ulong wheelTime = 1000;
};

TEST_F(WheelScrollWindowTest, ANotchMovesTheLogbookAndATaskListByThreeLinesAndNoFurther) {
    {
        SCOPED_TRACE("Logbook");
        stores->navigation().showView(AppView::logbook);
        ASSERT_TRUE(waitUntil([&] { return stores->logbook().rows().size() >= 120; }));
        QQuickItem* list = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            return (list = shownNamed(window->window()->contentItem(), QStringLiteral("logbook-list")));
        }));
        checkSteps(list);
    }
    {
        SCOPED_TRACE("Today");
        stores->navigation().showView(AppView::lists);
        stores->navigation().select(SidebarItem::list(GtdList::today));
        QQuickItem* list = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            list = shownNamed(window->window()->contentItem(), QStringLiteral("task-list"));
            return list && list->isVisible() && list->property("count").toInt() >= 100;
        }));
        checkSteps(list);
    }
}

} // namespace
} // namespace vorlenk::test
