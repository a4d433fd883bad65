/*
 * Builds the real application services over a temporary folder and checks what they share with
 * widget programs: a private group folder, a snapshot file in it and a signal posted after writes.
 * make() sets up the folder, start() loads the store, and the snapshot follows once the event loop
 * has run, which is why the tests wait on conditions instead of checking at once. An ephemeral run
 * has to leave that whole path unused.
 */
#include "Platform/CrossProcessSignal/CrossProcessSignal.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshotFile.h"
#include "VorlenkSystem/AppServices.h"
#include "support/EventLoop.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vorlenk::test {
namespace {

class AppServicesIntegrationTest : public ::testing::Test {
public:
    // Has to stay above locations, whose initialisers call dir.file(): members are built in the
    // order they are declared.
    TempDir dir;
    AppServices::Locations locations{dir.file(QStringLiteral("data")),
                                     dir.file(QStringLiteral("config/defaults.json")),
                                     dir.file(QStringLiteral("config/ephemeral.json"))};
};

TEST_F(AppServicesIntegrationTest, AnOrdinaryRunSharesAPrivateFolderWithTheWidgets) {
    const auto services = AppServices::make({QStringLiteral("vorlenk")}, locations);
    ASSERT_TRUE(services->groupContainer());
    EXPECT_EQ(*services->groupContainer(),
              QFileInfo(dir.file(QStringLiteral("data/Vorlenk/group"))).absoluteFilePath());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(*services->groupContainer()).constData(), &info), 0);
    // The mask drops the file type bits, so the permissions alone are compared: full access for
    // the owner and none for anyone else.
    EXPECT_EQ(info.st_mode & 0777, mode_t(0700));
    ASSERT_TRUE(services->notificationScheduler());

    services->start();
    // The first snapshot of the store has to be loaded before the widget file is written from it.
    ASSERT_TRUE(waitUntil([&] { return services->store().snapshotVersion() >= 1; }));
    const std::optional<QString> path = services->widgetSnapshotWriter().path();
    ASSERT_TRUE(path);
    EXPECT_TRUE(services->widgetSnapshotWriter().writeNow());
    const auto written = WidgetSnapshotFile::read(*path);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->environment, QStringLiteral("prod"));
    // The forecast has its full number of days even though the workspace is new.
    EXPECT_EQ(written->forecast.size(), size_t(WidgetSnapshot::forecastDays));
    // Nothing changed but the moment: no second write.
    EXPECT_FALSE(services->widgetSnapshotWriter().writeNow());
}

// The snapshot carries what is left of today's calendar events once events are shown, and every write
// wakes a running widget program through the signal in the shared folder.
TEST_F(AppServicesIntegrationTest, TheWidgetSnapshotCarriesTodaysEventsAndSignalsTheWidgets) {
    const QString calendars = dir.file(QStringLiteral("data/Vorlenk/calendars"));
    QDir().mkpath(calendars);
    QFile ics(calendars + QStringLiteral("/home.ics"));
    ASSERT_TRUE(ics.open(QIODevice::WriteOnly));
    const QDate today = QDate::currentDate();
    // The end date of an all-day event is exclusive in iCalendar, so ending tomorrow makes it last
    // just today.
    ics.write(
        QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\n"
                       "UID:holiday@test\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Bank holiday\r\n"
                       "DTSTART;VALUE=DATE:%1\r\nDTEND;VALUE=DATE:%2\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
            .arg(today.toString(QStringLiteral("yyyyMMdd")),
                 today.addDays(1).toString(QStringLiteral("yyyyMMdd")))
            .toUtf8());
    // Closed before the services are made, so that they find the complete file on disk.
    ics.close();
    const auto services = AppServices::make({QStringLiteral("vorlenk")}, locations);
    ASSERT_TRUE(services->groupContainer());
    // A second object on the same folder and signal name plays the part of the widget program. It
    // is connected before start(), so the post for the first write is not missed.
    CrossProcessSignal reload(*services->groupContainer(),
                              WidgetSnapshotFile::reloadSignalName(services->groupIdentifier()));
    int posts = 0;
    QObject::connect(&reload, &CrossProcessSignal::posted, [&] { ++posts; });
    services->start();
    ASSERT_TRUE(waitUntil([&] { return services->store().snapshotVersion() >= 1; }));
    const QString path = *services->widgetSnapshotWriter().path();
    // Events are off until the user shows them.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(path); }));
    EXPECT_TRUE(WidgetSnapshotFile::read(path)->events.empty());
    EXPECT_TRUE(waitUntil([&] { return posts >= 1; }));

    services->calendarSettings().setEnabled(true);
    // Showing events takes effect later, through the event loop, so the file is read again until
    // the event turns up.
    ASSERT_TRUE(waitUntil([&] { return WidgetSnapshotFile::read(path)->events.size() == 1; }));
    const WidgetEvent event = WidgetSnapshotFile::read(path)->events[0];
    EXPECT_EQ(event.title, QStringLiteral("Bank holiday"));
    EXPECT_TRUE(event.isAllDay);
    // The post may arrive after the file has changed, and other writes may post as well, so this
    // waits for at least two instead of exactly two.
    EXPECT_TRUE(waitUntil([&] { return posts >= 2; }));

    // Hiding events again has to rewrite the file too; otherwise the widgets would go on showing
    // the old event.
    services->calendarSettings().setEnabled(false);
    EXPECT_TRUE(waitUntil([&] { return WidgetSnapshotFile::read(path)->events.empty(); }));
}

TEST_F(AppServicesIntegrationTest, AnEphemeralRunTouchesNoSharedFolderAndShowsNoNotifications) {
    const auto services =
        AppServices::make({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")}, locations);
    EXPECT_FALSE(services->groupContainer());
    EXPECT_EQ(services->notificationScheduler(), nullptr);
    // The services still start; there is just no group folder, so writeNow() has nowhere to write
    // and returns false.
    services->start();
    EXPECT_FALSE(services->widgetSnapshotWriter().writeNow());
    // Checked after start() and the attempted write, so it covers what either of them might have
    // created.
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("data/Vorlenk"))));
}

} // namespace
} // namespace vorlenk::test
