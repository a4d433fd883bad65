#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/WindowManager.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

// Preferences an earlier run left: the main window over the whole screen, and the quick-entry panel
// left low on the screen.
void writePreferences(const AppProcess& app) {
    const QString folder = app.configFolder() + QStringLiteral("/Vorlenk");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile preferences(folder + QStringLiteral("/defaults.json"));
    ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
    preferences.write(R"({"mainWindowFrame":"{{0, 0}, {1280, 800}}",)"
                      R"("quickEntryPanelFrame":"{{300, 630}, {680, 140}}"})");
}

QImage look(const QRect& area) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

// The share of pixels two pictures of one area have alike.
double alike(const QImage& one, const QImage& other) {
    if (one.size() != other.size() || one.isNull())
        return 0;
    qint64 same = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            same += one.pixel(x, y) == other.pixel(x, y);
    return double(same) / (qint64(one.width()) * one.height());
}

// A long title typed into the panel left low on the screen: the panel grows up rather than past the
// screen's room, so the field, its chips and Add stay in sight. Return closes it: its window is unmapped,
// and where it stood the main window shows again, as it was before the panel opened.
TEST(QuickEntryJourney, ALongTitleKeepsThePanelOnTheScreenAndNothingOfItStaysAfterReturn) {
    WindowManager manager;
    ASSERT_TRUE(manager.isReady()) << "openbox is needed (scripts/setup.sh installs it)";
    AppProcess app;
    ASSERT_NO_FATAL_FAILURE(writePreferences(app));
    const QString window = app.start();
    ASSERT_FALSE(window.isEmpty());
    const QRect room = QGuiApplication::primaryScreen()->geometry();
    // The place the panel will take, as the main window shows it before.
    const QRect below(300, 450, 680, 350);
    ASSERT_TRUE(app.waitAtRest());
    const QImage before = look(below);

    QString output;
    ASSERT_EQ(app.startAgain({QStringLiteral("vorlenk://add")}, output), 0) << output.toStdString();
    const QString panel = Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Quick Entry"));
    ASSERT_FALSE(panel.isEmpty()) << "no quick-entry panel";
    ASSERT_TRUE(Desktop::waitAtRest(Desktop::geometry(panel)));
    Desktop::focus(panel);
    Desktop::type(
        QStringLiteral("Call the insurance office about the renewal of the household contract and ask "
                       "about the discount for the alarm system, and bring the documents from the "
                       "previous year, the letter from the bank and the receipts for the tax office"),
        10);
    QRect shown = Desktop::geometry(panel);
    for (const QDeadlineTimer deadline(30000);
         (shown.height() < 200 || !room.contains(shown)) && !deadline.hasExpired();) {
        QThread::msleep(100);
        shown = Desktop::geometry(panel);
    }
    EXPECT_TRUE(Desktop::waitAtRest(shown));
    Desktop::picture(QStringLiteral("quick-entry-long-title"));
    EXPECT_GE(shown.height(), 200) << "the field did not grow with the title";
    EXPECT_TRUE(room.contains(shown)) << shown.y() << "+" << shown.height() << " past " << room.bottom();

    Desktop::key(QStringLiteral("Return"));
    for (const QDeadlineTimer deadline(30000); Desktop::isViewable(panel) && !deadline.hasExpired();)
        QThread::msleep(100);
    EXPECT_FALSE(Desktop::isViewable(panel)) << "the panel's window is still mapped";
    // Once the program rests, only the list's new row at the top changed: nothing of the panel is left
    // where it stood.
    ASSERT_TRUE(app.waitAtRest());
    const double share = alike(before, look(below));
    Desktop::picture(QStringLiteral("quick-entry-after-return"));
    EXPECT_GE(share, 0.99) << "where the panel stood differs from the main window";
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
