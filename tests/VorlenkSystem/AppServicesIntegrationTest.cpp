#include "VorlenkCore/Integration/WidgetSnapshotFile.h"
#include "VorlenkSystem/AppServices.h"
#include "support/EventLoop.h"
#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vorlenk::test {
namespace {

class AppServicesIntegrationTest : public ::testing::Test {
public:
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
    EXPECT_EQ(info.st_mode & 0777, mode_t(0700));
    ASSERT_TRUE(services->notificationScheduler());

    services->start();
    ASSERT_TRUE(waitUntil([&] { return services->store().snapshotVersion() >= 1; }));
    const std::optional<QString> path = services->widgetSnapshotWriter().path();
    ASSERT_TRUE(path);
    EXPECT_TRUE(services->widgetSnapshotWriter().writeNow());
    const auto written = WidgetSnapshotFile::read(*path);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->environment, QStringLiteral("prod"));
    EXPECT_EQ(written->forecast.size(), size_t(WidgetSnapshot::forecastDays));
    // Nothing changed but the moment: no second write.
    EXPECT_FALSE(services->widgetSnapshotWriter().writeNow());
}

TEST_F(AppServicesIntegrationTest, AnEphemeralRunTouchesNoSharedFolderAndShowsNoNotifications) {
    const auto services =
        AppServices::make({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")}, locations);
    EXPECT_FALSE(services->groupContainer());
    EXPECT_EQ(services->notificationScheduler(), nullptr);
    services->start();
    EXPECT_FALSE(services->widgetSnapshotWriter().writeNow());
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("data/Vorlenk"))));
}

} // namespace
} // namespace vorlenk::test
