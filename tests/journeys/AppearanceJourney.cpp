#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

// How light a stretch of the window is, from 0 (black) to 1 (white), averaged over a small square.
double lightness(const QImage& screen, QPoint at) {
    double sum = 0;
    int count = 0;
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            sum += screen.pixelColor(at + QPoint(dx, dy)).lightnessF();
            ++count;
        }
    }
    return sum / count;
}

// A dark appearance chosen in an earlier run comes back whole at the next start: the sidebar and the
// page are both dark.
TEST(AppearanceJourney, ADarkAppearanceChosenBeforeIsWholeAtTheNextStart) {
    AppProcess app;
    // What an earlier run's Settings left in the preferences.
    const QString folder = app.configFolder() + QStringLiteral("/Vorlenk");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile preferences(folder + QStringLiteral("/defaults.json"));
    ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
    preferences.write(R"({"appearance":"dark"})");
    preferences.close();

    const QString window = app.start();
    ASSERT_FALSE(window.isEmpty());
    const QRect frame = Desktop::geometry(window);
    const QImage screen(Desktop::picture(QStringLiteral("appearance-dark-at-start")));
    ASSERT_FALSE(screen.isNull());
    // Well inside the sidebar, below its lists, and well inside the page.
    const QPoint sidebar = frame.topLeft() + QPoint(24, frame.height() - 120);
    const QPoint page = frame.topLeft() + QPoint(frame.width() * 3 / 4, frame.height() - 120);
    EXPECT_LT(lightness(screen, sidebar), 0.3);
    EXPECT_LT(lightness(screen, page), 0.3);
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
