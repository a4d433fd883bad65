#include "VorlenkUI/Shell/Menus/TrayMenu.h"

#include "VorlenkUI/Model/HotKeySpec.h"
#include "VorlenkUI/Shell/ShellFixture.h"

namespace vorlenk::test {
namespace {

class TrayMenuTest : public ShellFixture {};

TEST_F(TrayMenuTest, OffersQuickEntryTheWindowTheListsWithTheirCountsAndQuit) {
    int quickEntries = 0;
    int presented = 0;
    int quits = 0;
    std::optional<HotKeySpec> hotKey = HotKeySpec::defaultQuickEntry();
    const TrayMenu menu(*stores, {[&] { ++quickEntries; }, [&] { return quickEntryShortcut(hotKey); },
                                  [&] { ++presented; }, [&] { ++quits; }});
    std::vector<AppMenuItem> items = menu.items();
    QStringList titles;
    for (const AppMenuItem& item : items)
        titles << (item.kind == AppMenuItem::Kind::separator ? QStringLiteral("-") : item.title);
    // The fixture has two Inbox tasks and one in Today.
    EXPECT_EQ(titles, (QStringList{"Quick Entry", "Show Vorlenk", "-", "Inbox (2)", "Today (1)", "-",
                                   "Quit Vorlenk"}));
    // The tray host shows and reads out the item by the product's name.
    EXPECT_EQ(TrayMenu::label(), QStringLiteral("Vorlenk"));
    EXPECT_EQ(items[0].shortcutText, QStringLiteral("Super+Space"));

    items[0].action();
    EXPECT_EQ(quickEntries, 1);
    stores->navigation().show(AppView::forecast);
    items[4].action();
    EXPECT_EQ(stores->navigation().shownView(), AppView::lists);
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::list(GtdList::today));
    EXPECT_EQ(presented, 1);
    items[6].action();
    EXPECT_EQ(quits, 1);

    // No hot key: no shortcut beside Quick Entry.
    hotKey.reset();
    EXPECT_EQ(menu.items()[0].shortcutText, QString());

    published([&] {
        TaskItem more = task("6b0f4c1e-0000-4000-8000-000000000040");
        more.title = QStringLiteral("Sort the post");
        more.isInInbox = true;
        put(more);
    });
    EXPECT_EQ(menu.items()[3].title, QStringLiteral("Inbox (3)"));
}

} // namespace
} // namespace vorlenk::test
