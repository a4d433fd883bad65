#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/WindowManager.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

class ScaleOfTheDesktop {
public:
    explicit ScaleOfTheDesktop(double factor) { qputenv("QT_SCALE_FACTOR", QByteArray::number(factor)); }
    ~ScaleOfTheDesktop() { qunsetenv("QT_SCALE_FACTOR"); }
    ScaleOfTheDesktop(const ScaleOfTheDesktop&) = delete;
    ScaleOfTheDesktop& operator=(const ScaleOfTheDesktop&) = delete;
};

// The window's frame the program keeps in its preferences, once it is the one wanted; the last read
// otherwise.
QRect keptFrame(const AppProcess& app, const std::function<bool(const QRect&)>& wanted) {
    static const QRegularExpression frame(
        QStringLiteral(R"("mainWindowFrame"\s*:\s*"\{\{(-?\d+), (-?\d+)\}, \{(\d+), (\d+)\}\}")"));
    QRect kept;
    for (const QDeadlineTimer deadline(60000); !deadline.hasExpired(); QThread::msleep(100)) {
        QFile preferences(app.configFolder() + QStringLiteral("/Vorlenk/defaults.json"));
        if (!preferences.open(QIODevice::ReadOnly))
            continue;
        const QRegularExpressionMatch match = frame.match(QString::fromUtf8(preferences.readAll()));
        if (!match.hasMatch())
            continue;
        kept = QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                     match.captured(4).toInt());
        if (wanted(kept))
            return kept;
    }
    return kept;
}

// A window left near the screen's bottom right corner at 1x opens on the screen after the desktop's
// scale went up: at 1.5x, where it fits, wholly within the screen; at 2x, where the smallest window is
// larger than the screen, from the screen's top left corner over all of it. Its title bar stays on the
// screen, where a hand can take it.
TEST(ScaleJourney, AWindowLeftNearTheCornerAt1xOpensOnTheScreenAtLargerScales) {
    const WindowManager manager;
    ASSERT_TRUE(manager.isReady()) << "openbox is needed (scripts/setup.sh installs it)";
    const QRect screen = Desktop::screen();
    ASSERT_FALSE(screen.isEmpty());
    for (const double factor : {1.5, 2.0}) {
        SCOPED_TRACE(factor);
        AppProcess app;
        {
            const QString window = app.start();
            ASSERT_FALSE(window.isEmpty());
            Desktop::resize(window, QSize(800, 480));
            Desktop::move(window, QPoint(440, 300));
            const QRect kept = keptFrame(app, [](const QRect& frame) {
                return frame.size() == QSize(800, 480) && frame.left() >= 400 && frame.top() >= 280;
            });
            ASSERT_EQ(kept.size(), QSize(800, 480));
            ASSERT_GE(kept.left(), 400);
            ASSERT_TRUE(app.quit()) << app.errors().toStdString();
        }
        const ScaleOfTheDesktop scale(factor);
        const QString window = app.start();
        ASSERT_FALSE(window.isEmpty());
        const QRect frame = Desktop::frame(window);
        Desktop::picture(QStringLiteral("scale-") + QString::number(factor) + u'x');
        // As much of the window on the screen as the screen holds, its top left corner on it.
        EXPECT_TRUE(screen.contains(frame.topLeft()))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        // A border of one pixel is a fraction of the program's pixel at these scales: a pixel's rounding
        // on each side is no place off the screen.
        const QSize onScreen = screen.intersected(frame).size();
        const QSize most = frame.size().boundedTo(screen.size());
        EXPECT_LE(most.width() - onScreen.width(), 2)
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_LE(most.height() - onScreen.height(), 2)
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        if (factor < 2) {
            EXPECT_TRUE(screen.contains(frame))
                << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        }
        ASSERT_TRUE(app.quit()) << app.errors().toStdString();
    }
}

} // namespace
} // namespace vorlenk::journey
