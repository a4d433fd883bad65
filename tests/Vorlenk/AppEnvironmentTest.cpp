#include "Vorlenk/AppEnvironment.h"

#include "support/EventLoop.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The application as main() builds it, over folders of the test's own.
class AppEnvironmentTest : public ::testing::Test {
public:
    TempDir dir;
    AppServices::Locations locations{dir.file(QStringLiteral("data")),
                                     dir.file(QStringLiteral("config/defaults.json")),
                                     dir.file(QStringLiteral("config/ephemeral.json"))};

    std::unique_ptr<AppEnvironment> launch(const QStringList& arguments) {
        return std::make_unique<AppEnvironment>(AppServices::make(arguments, locations));
    }
};

TEST_F(AppEnvironmentTest, AnUnopenableWorkspaceIsReportedInTheWindowsAlert) {
    QDir().mkpath(dir.file(QStringLiteral("data")));
    QFile blocker(dir.file(QStringLiteral("data/Vorlenk")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto app = launch({QStringLiteral("vorlenk")});
    const std::optional<QString> openError = app->services().openError();
    ASSERT_TRUE(openError.has_value());
    const QString alert = app->stores().actions().lastError();
    EXPECT_TRUE(alert.startsWith(
        QStringLiteral("Your workspace could not be opened, so changes made now will not be saved. ")));
    EXPECT_TRUE(alert.endsWith(*openError));
    EXPECT_TRUE(app->window().model().errorShown());
}

TEST_F(AppEnvironmentTest, AWorkspaceThatOpensRaisesNoAlert) {
    const auto app = launch({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")});
    EXPECT_FALSE(AppEnvironment::databaseUnavailableMessage(app->services()).has_value());
    EXPECT_TRUE(app->stores().actions().lastError().isEmpty());
}

TEST_F(AppEnvironmentTest, HandedOverLinksAreOpenedInOrderAndShowTheWindow) {
    const auto app = launch({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")});
    ASSERT_TRUE(waitUntil([&] { return app->services().store().snapshotVersion() >= 1; }));
    app->handleArguments({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral"),
                          QStringLiteral("vorlenk://add?title=Call%20mum"), QStringLiteral("not-a-link"),
                          QStringLiteral("vorlenk://open/logbook")});
    EXPECT_TRUE(app->window().window()->isVisible());
    EXPECT_EQ(app->stores().navigation().shownView(), AppView::logbook);
    ASSERT_TRUE(waitUntil([&] {
        const SnapshotTasks inbox = app->services().store().tasksIn(GtdList::inbox);
        return inbox.size() == 1 && inbox[0].title == QStringLiteral("Call mum");
    }));
}

TEST_F(AppEnvironmentTest, TheNextLaunchComesBackToWhereTheLastOneQuit) {
    {
        const auto app = launch({QStringLiteral("vorlenk")});
        app->stores().navigation().show(AppView::logbook);
        ASSERT_TRUE(app->stores().navigation().persistScheduled());
        bool finished = false;
        const auto finish = [&]() -> QCoro::Task<> {
            co_await app->finish();
            finished = true;
        };
        auto finishing = finish();
        ASSERT_TRUE(waitUntil([&] { return finished; }));
        EXPECT_FALSE(app->stores().navigation().persistScheduled());
    }
    const auto again = launch({QStringLiteral("vorlenk")});
    EXPECT_EQ(again->stores().navigation().shownView(), AppView::logbook);
    EXPECT_EQ(again->window().model().windowTitle(), QStringLiteral("Logbook"));
    EXPECT_EQ(again->stores().history().current(), (NavigationPlace{AppView::logbook, std::nullopt}));
    EXPECT_FALSE(again->stores().history().canGoBack());
}

} // namespace
} // namespace vorlenk::test
