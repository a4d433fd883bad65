#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/MenuWalk.h"
#include "journeys/ScreenReader.h"
#include "journeys/WindowManager.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

class MenuPictureScale {
public:
    explicit MenuPictureScale(double factor) { qputenv("QT_SCALE_FACTOR", QByteArray::number(factor)); }
    ~MenuPictureScale() { qunsetenv("QT_SCALE_FACTOR"); }
    MenuPictureScale(const MenuPictureScale&) = delete;
    MenuPictureScale& operator=(const MenuPictureScale&) = delete;
};

QImage menuLook(const QRect& area) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The share of pixels of `area` (in the screen's pixels, within `shown`) two pictures of `shown` have alike.
double menuAlike(const QImage& one, const QImage& other, const QRect& shown, const QRect& area) {
    const QRect within = area.intersected(shown).translated(-shown.topLeft());
    if (one.size() != other.size() || within.isEmpty())
        return 0;
    qint64 same = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            same += one.pixel(x, y) == other.pixel(x, y);
    return double(same) / (qint64(within.width()) * within.height());
}

int menuColours(const QImage& picture) {
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            colours.insert(picture.pixel(x, y));
    return int(colours.size());
}

// The File menu opens over the sidebar's rows, the view switcher and Back, at each scale: it draws its
// entries there, the window beside and below it goes on drawing what it drew, and once the menu closes
// the window shows again all the menu covered, as it was before.
TEST(MenuPictureJourney, TheFileMenuDrawsItsEntriesOverTheSidebarAndLeavesItWhole) {
    const WindowManager manager;
    ASSERT_TRUE(manager.isReady()) << "openbox is needed (scripts/setup.sh installs it)";
    for (const double factor : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(factor);
        const MenuPictureScale scale(factor);
        AppProcess app;
        const ScreenReader reader(app);
        if (!reader.error().isEmpty())
            GTEST_SKIP() << reader.error().toStdString();
        ASSERT_FALSE(app.start().isEmpty());
        Desktop::resize(app.window(), (QSizeF(720, 440) * factor).toSize());
        Desktop::focus(app.window());
        ASSERT_TRUE(app.waitAtRest());
        const QRect shown = Desktop::geometry(app.window()).intersected(Desktop::screen());
        ASSERT_FALSE(shown.isEmpty());
        const QImage before = menuLook(shown);
        const QStringList titles = reader.menuBar();
        ASSERT_FALSE(titles.isEmpty());

        Desktop::key(QStringLiteral("F10"));
        const ShownMenu menu = shownMenu(reader, titles.first());
        ASSERT_FALSE(menu.enabled.isEmpty()) << menu.said.toStdString();
        // A screen reader hears where the menu stands in the program's own pixels, before the scale.
        const QRect box((QPointF(menu.box.topLeft()) * factor).toPoint(),
                        (QSizeF(menu.box.size()) * factor).toSize() + QSize(2, 2));
        ASSERT_TRUE(Desktop::waitAtRest(box));
        const QImage open = menuLook(shown);
        Desktop::picture(QStringLiteral("file-menu-") + QString::number(factor) + u'x');
        // Its entries, their shortcuts, separators and the highlighted first entry, not one plain colour.
        EXPECT_GE(menuColours(menuLook(box)), 4);
        // The window below the menu, the sidebar's foot among it, as it was.
        const QRect below(shown.left(), box.bottom() + 1, shown.width(), shown.bottom() - box.bottom());
        EXPECT_GE(menuAlike(before, open, shown, below), 0.98);

        Desktop::key(QStringLiteral("Escape"));
        ASSERT_TRUE(app.waitAtRest());
        const QImage after = menuLook(shown);
        Desktop::picture(QStringLiteral("file-menu-closed-") + QString::number(factor) + u'x');
        EXPECT_GE(menuAlike(before, after, shown, box), 0.98);
        EXPECT_GE(menuAlike(before, after, shown, shown), 0.98);
        ASSERT_TRUE(app.quit()) << app.errors().toStdString();
    }
}

} // namespace
} // namespace vorlenk::journey
