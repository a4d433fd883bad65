#include "VorlenkUI/Shell/Window/WindowStores.h"

#include "ShellFixture.h"

#include <QFile>

namespace vorlenk::test {
namespace {

using WindowStoresTest = ShellFixture;

TEST_F(WindowStoresTest, EachCopyStartsFromAnEmptyNavigationWhileForecastStateIsShared) {
    stores->navigation().select(SidebarItem::project(kitchen));
    waitUntil([&] { return !stores->navigation().persistScheduled(); });
    const std::optional<QString> mainSaved = defaults->stringValue(PersistedNavigation::defaultsKey());
    ASSERT_TRUE(mainSaved);
    EXPECT_EQ(WindowStores::navigationSuiteName(), QStringLiteral("app.vorlenk.window-navigation"));

    {
        WindowStores window(*stores);
        EXPECT_EQ(&window.store(), &store);
        EXPECT_EQ(&window.handler(), &handler);
        EXPECT_NE(&window.navigation(), &stores->navigation());
        EXPECT_NE(&window.actions(), &stores->actions());
        EXPECT_EQ(window.navigation().currentItem(), SidebarItem::list(GtdList::inbox));
        EXPECT_FALSE(window.dragSession().showsDropDiagnostics());

        window.navigation().select(SidebarItem::project(garden));
        waitUntil([&] { return !window.navigation().persistScheduled(); });
        EXPECT_TRUE(window.navigationDefaults()->contains(PersistedNavigation::defaultsKey()));
        EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("app.vorlenk.window-navigation.json"))));
        window.forecast().setMode(ForecastMode::past);
        // The window's command layer works on its own navigation.
        window.navigation().setSelectedTaskIds({dig});
        EXPECT_EQ(window.actions().targetTasks().size(), 1u);
        EXPECT_TRUE(stores->actions().targetTasks().empty());
    }

    WindowStores next(*stores);
    EXPECT_EQ(next.navigation().currentItem(), SidebarItem::list(GtdList::inbox));
    EXPECT_FALSE(next.navigationDefaults()->contains(PersistedNavigation::defaultsKey()));
    EXPECT_EQ(next.forecast().mode(), ForecastMode::past);
    // The main window's place and its saved state are its own.
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::project(kitchen));
    EXPECT_EQ(defaults->stringValue(PersistedNavigation::defaultsKey()), mainSaved);
}

} // namespace
} // namespace vorlenk::test
