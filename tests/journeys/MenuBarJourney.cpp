#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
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

// The open menu titled `title`, walked by keys: one Down for each enabled entry lands on the last of
// them, which holds only when every press moves to the next enabled entry, passing over separators and
// disabled entries at once and scrolling where the menu is cut.
void walkToTheLastEntry(const ScreenReader& reader, const QString& title) {
    const QStringList said = reader.menu(title);
    ASSERT_GE(said.size(), 2) << "the menu " << title.toStdString() << " did not show";
    QStringList enabled;
    for (const QString& line : said.mid(1)) {
        const QStringList entry = line.split(QLatin1Char('\t'));
        if (entry.size() == 3 && entry[0] != QStringLiteral("separator") &&
            entry[2] == QStringLiteral("enabled"))
            enabled << entry[1];
    }
    ASSERT_FALSE(enabled.isEmpty()) << title.toStdString() << ": " << said.join(u'\n').toStdString();
    Desktop::key(QStringList(enabled.size(), QStringLiteral("Down")));
    const QString last = QStringLiteral("menu item\t") + enabled.last();
    EXPECT_EQ(reader.focused(last), last) << title.toStdString() << ": " << said.join(u'\n').toStdString();
}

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
            if (run != 1) {
                const QStringList titles = reader.menuBar();
                ASSERT_GE(titles.size(), 5) << titles.join(u'|').toStdString();
                for (int index = 0; index < titles.size(); ++index) {
                    SCOPED_TRACE(titles[index].toStdString());
                    Desktop::key(QStringLiteral("F10"));
                    if (index > 0)
                        Desktop::key(QStringList(index, QStringLiteral("Right")));
                    ASSERT_NO_FATAL_FAILURE(walkToTheLastEntry(reader, titles[index]));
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
