#include "VorlenkUI/Commands/PageStores.h"

#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// The window's page stores over the live store of a real workspace file: which mirrors follow a change
// the live store publishes, by the page on screen.
class PageStoresTest : public CommandsFixture {
protected:
    static ViewPage pinned(GtdList list) { return {AppView::lists, SidebarItem::list(list)}; }
    static inline const ViewPage inbox = pinned(GtdList::inbox);
    static inline const ViewPage today = pinned(GtdList::today);
    static inline const ViewPage lists{AppView::lists, std::nullopt};
    static inline const ViewPage forecast{AppView::forecast, std::nullopt};
    static inline const ViewPage tagsPage{AppView::tags, std::nullopt};

    // Flags task "a" once more, through the command layer, and waits for the live store.
    void change() {
        flagged = !flagged;
        published([&] { actions.perform(Mutation::SetFlagged{{"a"}, flagged}, "Flag"); });
    }
    bool flagged = false;
};

TEST_F(PageStoresTest, OnlyTheMirrorsOfThePageOnScreenFollowTheLiveStore) {
    const struct {
        const char* name;
        ViewPage showing;
        QList<ViewPage> following;
    } cases[] = {
        {"a pinned list page, and its view's unpinned page", inbox, {inbox, lists}},
        {"another pinned list page", today, {today, lists}},
        {"the unpinned list page alone", lists, {lists}},
        {"another view", forecast, {forecast}},
        {"a view whose page was never made", tagsPage, {}},
    };
    PageStores& stores = actions.pages().ensurePageStores();
    EXPECT_EQ(&stores, &actions.pages().ensurePageStores());
    for (const ViewPage& page : {inbox, today, lists, forecast})
        EXPECT_TRUE(stores.mirror(page).isMirror());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stores.setShowing(c.showing);
        QHash<ViewPage, qint64> before;
        QHash<ViewPage, bool> flaggedBefore;
        for (const ViewPage& page : {inbox, today, lists, forecast}) {
            before.insert(page, stores.mirror(page).snapshotVersion());
            flaggedBefore.insert(page, stores.mirror(page).task(ID<TaskItem>("a"))->isFlagged);
        }
        change();
        for (const ViewPage& page : {inbox, today, lists, forecast}) {
            SCOPED_TRACE(page.description().toStdString());
            const bool follows = c.following.contains(page);
            EXPECT_EQ(stores.mirror(page).snapshotVersion(),
                      follows ? store.snapshotVersion() : before.value(page));
            EXPECT_EQ(stores.mirror(page).task(ID<TaskItem>("a"))->isFlagged,
                      follows ? flagged : flaggedBefore.value(page));
        }
    }
}

TEST_F(PageStoresTest, AHiddenPageCatchesUpAsItIsAboutToBeShown) {
    PageStores& stores = actions.pages().ensurePageStores();
    navigation.show(AppView::forecast);
    EXPECT_EQ(stores.showing(), forecast);
    WorkspaceStore& mirror = stores.mirror(today);
    change();
    EXPECT_NE(mirror.snapshotVersion(), store.snapshotVersion());
    // The mirror adopts before the view switches, so the page is drawn from the new state.
    qint64 seenWhenShown = -1;
    QObject::connect(&mirror, &WorkspaceStore::snapshotVersionChanged, &mirror,
                     [&] { seenWhenShown = qint64(navigation.view); });
    navigation.show(AppView::lists, SidebarItem::list(GtdList::today));
    EXPECT_EQ(stores.showing(), today);
    EXPECT_EQ(mirror.snapshotVersion(), store.snapshotVersion());
    EXPECT_EQ(seenWhenShown, qint64(AppView::forecast));
    EXPECT_TRUE(mirror.task(ID<TaskItem>("a"))->isFlagged);
}

// A window off screen (hidden, minimised, never shown) leaves even the page on screen as it was; the page
// catches up as the window comes back, and follows again from then on.
TEST_F(PageStoresTest, APageOfAWindowOffScreenCatchesUpAsTheWindowComesBack) {
    PageStores& stores = actions.pages().ensurePageStores();
    EXPECT_TRUE(stores.isOnScreen());
    stores.setShowing(today);
    WorkspaceStore& shown = stores.mirror(today);
    WorkspaceStore& unpinned = stores.mirror(lists);
    stores.setOnScreen(false);
    const qint64 before = shown.snapshotVersion();
    change();
    change();
    change();
    for (WorkspaceStore* mirror : {&shown, &unpinned}) {
        EXPECT_EQ(mirror->snapshotVersion(), before);
        EXPECT_FALSE(mirror->task(ID<TaskItem>("a"))->isFlagged);
    }
    // Another page asked for while off screen is not followed either.
    stores.setShowing(inbox);
    WorkspaceStore& asked = stores.mirror(inbox);
    const qint64 askedAt = asked.snapshotVersion();
    change();
    EXPECT_EQ(asked.snapshotVersion(), askedAt);

    stores.setOnScreen(true);
    for (WorkspaceStore* mirror : {&asked, &unpinned}) {
        EXPECT_EQ(mirror->snapshotVersion(), store.snapshotVersion());
        EXPECT_EQ(mirror->task(ID<TaskItem>("a"))->isFlagged, flagged);
        EXPECT_TRUE(mirror->snapshot() == store.snapshot());
    }
    // The page left while off screen stays as it was.
    EXPECT_EQ(shown.snapshotVersion(), before);
    change();
    EXPECT_EQ(asked.snapshotVersion(), store.snapshotVersion());
    EXPECT_EQ(asked.task(ID<TaskItem>("a"))->isFlagged, flagged);
}

TEST_F(PageStoresTest, ForgettingKeepsThePageOnScreenAndAHookHeldBeforeStillRuns) {
    int earlierHook = 0;
    store.setDidChange([&] { ++earlierHook; });
    PageStores& stores = actions.pages().ensurePageStores();
    stores.setShowing(today);
    WorkspaceStore* shown = &stores.mirror(today);
    stores.mirror(inbox);
    change();
    EXPECT_GE(earlierHook, 1);
    EXPECT_EQ(shown->snapshotVersion(), store.snapshotVersion());

    actions.pages().forgetPage(inbox);
    EXPECT_EQ(stores.existingMirror(inbox), nullptr);
    actions.pages().forgetPage(today);
    EXPECT_EQ(stores.existingMirror(today), shown);
    // A forgotten page asked for again starts from the live store as it is now.
    EXPECT_EQ(stores.mirror(inbox).snapshotVersion(), store.snapshotVersion());
}

TEST_F(PageStoresTest, HooksOutlivingThePageStoresDoNothing) {
    int earlierHook = 0;
    store.setDidChange([&] { ++earlierHook; });
    {
        PageStores stores(store, navigation.pageMarks);
        stores.mirror(inbox);
    }
    change();
    navigation.show(AppView::lists, SidebarItem::list(GtdList::inbox));
    EXPECT_GE(earlierHook, 1);
}

} // namespace
} // namespace vorlenk::test
