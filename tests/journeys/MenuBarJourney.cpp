#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/MenuWalk.h"
#include "journeys/ScreenReader.h"

#include <QRect>
#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

// The scale the programs this journey starts draw at, as a desktop set to it gives them.
class ScaleFactor {
public:
    explicit ScaleFactor(int factor) { qputenv("QT_SCALE_FACTOR", QByteArray::number(factor)); }
    ~ScaleFactor() { qunsetenv("QT_SCALE_FACTOR"); }
    ScaleFactor(const ScaleFactor&) = delete;
    ScaleFactor& operator=(const ScaleFactor&) = delete;
};

// Every menu of the menu bar, at 1x and 2x, in the smallest window, on the first start and after a
// second and a third restart: each opens from the keyboard (F10, then Right along the bar) as a menu
// of its own and its keys reach its last enabled entry; the program says nothing of its menus on stderr.
TEST(MenuBarJourney, EveryMenuReachesItsLastEntryByKeysAfterRestartsAtEachScale) {
    for (const int factor : {1, 2}) {
        SCOPED_TRACE(factor);
        const ScaleFactor scale(factor);
        AppProcess app;
        const ScreenReader reader(app);
        if (!reader.error().isEmpty())
            GTEST_SKIP() << reader.error().toStdString();
        for (int run = 0; run < 4; ++run) {
            SCOPED_TRACE(run);
            ASSERT_FALSE(app.start().isEmpty());
            // The smallest window the program allows, in the screen's pixels.
            Desktop::resize(app.window(), QSize(720, 440) * factor);
            Desktop::focus(app.window());
            ASSERT_TRUE(app.waitAtRest());
            const QRect screen = Desktop::screen();
            ASSERT_FALSE(screen.isEmpty());
            if (run != 1) {
                const QStringList titles = reader.menuBar();
                ASSERT_GE(titles.size(), 5) << titles.join(u'|').toStdString();
                for (int index = 0; index < titles.size(); ++index) {
                    SCOPED_TRACE(titles[index].toStdString());
                    // Along the bar one menu at a time, each shown before the next key.
                    Desktop::key(QStringLiteral("F10"));
                    for (int step = 1; step <= index; ++step) {
                        ASSERT_FALSE(reader.menu(titles[step - 1]).isEmpty())
                            << titles[step - 1].toStdString();
                        Desktop::key(QStringLiteral("Right"));
                    }
                    ASSERT_NO_FATAL_FAILURE(walkToTheLastEntry(reader, titles[index], screen));
                    if (run == 3 && (index == 2 || index == 3))
                        Desktop::picture(QStringLiteral("menu-bar-") + QString::number(factor) + u'x' + u'-' +
                                         QString::number(index));
                    Desktop::key(QStringLiteral("Escape"));
                    ASSERT_TRUE(app.waitAtRest());
                }
            }
            ASSERT_TRUE(app.quit()) << app.errors().toStdString();
            EXPECT_FALSE(app.errors().contains(QStringLiteral("AppMenus"))) << app.errors().toStdString();
        }
    }
}

} // namespace
} // namespace vorlenk::journey
