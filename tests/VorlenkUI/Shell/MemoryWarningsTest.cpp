#include "Platform/Desktop/DesktopMemoryMonitor.h"
#include "ShellFixture.h"
#include "VorlenkCore/Dates/DateFormatterCache.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/ListModel/ListModel.h"
#include "support/LowMemoryWarning.h"
#include "support/PrivateSessionBus.h"

#include <QDBusConnectionInterface>

namespace vorlenk::test {
namespace {

class MemoryWarningsTest : public ShellFixture {
public:
    // Fills every cache a purge empties: the page model and the unfiltered one behind the filter summary,
    // the Logbook's three memos and a date formatter.
    void fillCaches() {
        stores->navigation().setFilters(ListFilters{.flaggedOnly = true});
        stores->actions().pages().filterSummary();
        stores->logbook().groups();
        stores->logbook().manifests();
        stores->logbook().counts();
        DateFormatterCache::formatter(DateFormatterCache::Pattern{QStringLiteral("EEEE")}, calendar,
                                      QLocale());
    }
    bool cachesEmpty() const {
        return !stores->actions().pages().hasCachedModels() && DateFormatterCache::count() == 0;
    }
};

TEST_F(MemoryWarningsTest, APurgeEmptiesEveryCacheAndTheNextReadBuildsAfresh) {
    stores->purgeCaches();
    EXPECT_TRUE(cachesEmpty()) << "harmless with nothing cached";

    fillCaches();
    ASSERT_TRUE(stores->actions().pages().hasCachedModels());
    ASSERT_GT(DateFormatterCache::count(), 0);
    const qint64 builds = stores->logbook().buildCount();
    stores->logbook().groups();
    ASSERT_EQ(stores->logbook().buildCount(), builds) << "remembered";

    stores->purgeCaches();
    EXPECT_TRUE(cachesEmpty());
    stores->logbook().groups();
    stores->logbook().manifests();
    stores->logbook().counts();
    EXPECT_EQ(stores->logbook().buildCount(), builds + 3);
    const ListModel rebuilt = stores->actions().pages().listModel();
    EXPECT_TRUE(stores->actions().pages().hasCachedModels());
    EXPECT_TRUE(rebuilt.tasks().empty()) << "the Inbox holds no flagged task";
    EXPECT_FALSE(stores->observesMemoryWarnings()) << "nothing registers the warnings by itself";
}

// A bus of the test's own stands for the session bus; one connection owns the portal's name.
TEST_F(MemoryWarningsTest, ThePortalsWarningPurgesAndAStrangersDoesNot) {
    PrivateSessionBus bus;
    if (!bus.isAvailable())
        GTEST_SKIP() << "no dbus-daemon to run a private session bus";
    const QDBusConnection portal = bus.connect(QStringLiteral("portal"));
    ASSERT_TRUE(
        portal.interface()->registerService(QString::fromLatin1(DesktopMemoryMonitor::service)).isValid());
    const QDBusConnection stranger = bus.connect(QStringLiteral("stranger"));
    DesktopMemoryMonitor monitor(bus.connect(QStringLiteral("program")));
    ASSERT_TRUE(monitor.isAvailable()) << monitor.unavailableReason().toStdString();
    stores->observeMemoryWarnings(monitor);
    EXPECT_TRUE(stores->observesMemoryWarnings());
    std::vector<int> levels;
    QObject::connect(&monitor, &DesktopMemoryMonitor::lowMemory, [&](int level) { levels.push_back(level); });

    fillCaches();
    // The stranger's warning reaches the bus first; had it counted, it would arrive first too.
    ASSERT_TRUE(stranger.send(lowMemoryWarning(255)));
    ASSERT_TRUE(stranger.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")).isValid());
    ASSERT_TRUE(portal.send(lowMemoryWarning(50)));
    ASSERT_TRUE(waitUntil([&] { return !levels.empty(); }));
    EXPECT_EQ(levels, std::vector<int>{50});
    EXPECT_TRUE(cachesEmpty());

    // The stores gone, a warning reaches nobody.
    stores.reset();
    ASSERT_TRUE(portal.send(lowMemoryWarning(100)));
    ASSERT_TRUE(waitUntil([&] { return levels.size() == 2; }));
}

} // namespace
} // namespace vorlenk::test
