#include "ShellFixture.h"

namespace vorlenk::test {
namespace {

using HistoryPruningTest = ShellFixture;

TEST_F(HistoryPruningTest, PlacesOfAProjectThatIsGoneLeaveTheHistory) {
    ShellNavigation& navigation = stores->navigation();
    navigation.select(SidebarItem::project(garden));
    navigation.recordVisit();
    navigation.select(SidebarItem::area(home));
    navigation.recordVisit();
    navigation.showList(GtdList::today);
    navigation.recordVisit();
    ASSERT_EQ(navigation.history().back().size(), 3u);

    published([&] {
        Project gone = project(garden.rawValue.toUtf8().constData());
        gone.name = QStringLiteral("Garden");
        put(gone, SyncState::deleted);
    });
    const std::vector<NavigationPlace> expected{{AppView::lists, SidebarItem::list(GtdList::inbox)},
                                                {AppView::lists, SidebarItem::area(home)}};
    EXPECT_EQ(navigation.history().back(), expected);
}

} // namespace
} // namespace vorlenk::test
