/*
 * Checks which pages a deck builds, keeps, shows and evicts. Showing a page builds it through a
 * hook if the deck lacks it; building ahead and evicting are left to the queue, which the tests
 * run to its end by hand. Hooks record the pages built and forgotten, so a test can tell a reused
 * page from a rebuilt one. The three settings given to each deck are whether to keep pages, how
 * many list pages to keep, and whether to build ahead.
 */
#include "VorlenkUI/Shell/Pages/PageDeck.h"

#include "ShellFixture.h"
#include "support/ModelContract.h"

namespace vorlenk::test {
namespace {

ViewPage listPage(GtdList list) {
    return {AppView::lists, SidebarItem::list(list)};
}
ViewPage viewPage(AppView view) {
    return {view, std::nullopt};
}

class PageDeckTest : public ShellFixture {
public:
    PageBuildQueue queue;
    std::vector<ViewPage> forgotten;
    std::vector<ViewPage> built;
    // Listed in the order they are to be built, with a view page between two list pages, so that a
    // limit on list pages can be seen to skip one and not the other.
    std::vector<ViewPage> ahead{listPage(GtdList::today), viewPage(AppView::forecast),
                                listPage(GtdList::inbox)};

    std::unique_ptr<PageDeck> deck(PageKeeping keeping) {
        // The hooks are given by position: build a page, name the pages to build ahead, and hear
        // of a page dropped. They capture the fixture, so a deck must not outlive it.
        return std::make_unique<PageDeck>(PageDeck::Hooks{
                                              [this](const ViewPage& page) {
                                                  built.push_back(page);
                                                  return std::make_unique<KeptPage>(page, stores->actions());
                                              },
                                              [this] { return ahead; },
                                              [this](const ViewPage& page) { forgotten.push_back(page); },
                                          },
                                          keeping, queue);
    }
    void runQueue() {
        while (queue.pendingJobs() > 0)
            queue.tick();
    }
    // The casts hold because the build hook makes nothing but KeptPage objects.
    static std::vector<ViewPage> pagesOf(const PageDeck& deck) {
        std::vector<ViewPage> pages;
        for (QObject* page : deck.pageObjects())
            pages.push_back(static_cast<KeptPage*>(page)->page());
        return pages;
    }
    static std::vector<bool> shownFlags(const PageDeck& deck) {
        std::vector<bool> flags;
        for (QObject* page : deck.pageObjects())
            flags.push_back(static_cast<KeptPage*>(page)->shown());
        return flags;
    }
};

TEST_F(PageDeckTest, ShowingKeepsEveryBuiltPageAndMarksOnlyTheWantedOne) {
    const auto pages = deck({true, 12, false});
    // Held in a variable so that the returned object lives until the test ends, through all the
    // changes below.
    const auto contract = checkContract(pages->pageModel());
    pages->show(listPage(GtdList::inbox));
    pages->show(viewPage(AppView::forecast));
    pages->show(listPage(GtdList::inbox));
    EXPECT_EQ(built, (std::vector<ViewPage>{listPage(GtdList::inbox), viewPage(AppView::forecast)}));
    EXPECT_EQ(shownFlags(*pages), (std::vector<bool>{true, false}));
    EXPECT_EQ(pages->showing(), listPage(GtdList::inbox));
    // Showing the page that is already on screen must not move or repeat it in the list of recent
    // pages.
    const std::vector<ViewPage> recent = pages->recentPins();
    pages->show(listPage(GtdList::inbox));
    EXPECT_EQ(pages->recentPins(), recent);
    EXPECT_EQ(queue.pendingJobs(), 0);
}

TEST_F(PageDeckTest, ListPagesBeyondTheLimitAreEvictedInIdleTimeLeastRecentFirst) {
    const auto pages = deck({true, 2, false});
    const auto contract = checkContract(pages->pageModel());
    pages->show(viewPage(AppView::tags));
    pages->show(listPage(GtdList::inbox));
    pages->show(listPage(GtdList::today));
    // Inbox is shown again so that Today becomes the least recent. Anytime then makes three list
    // pages against a limit of two, and Today goes, although Inbox was built earlier. Tags is no
    // list page and does not count.
    pages->show(listPage(GtdList::inbox));
    EXPECT_EQ(queue.pendingJobs(), 0);
    pages->show(listPage(GtdList::anytime));
    EXPECT_EQ(queue.pendingJobs(), 1);
    // Going over the limit only queues the eviction: all four pages remain until the queue runs.
    EXPECT_EQ(pagesOf(*pages).size(), 4u);
    runQueue();
    EXPECT_EQ(forgotten, std::vector<ViewPage>{listPage(GtdList::today)});
    EXPECT_EQ(pagesOf(*pages), (std::vector<ViewPage>{viewPage(AppView::tags), listPage(GtdList::inbox),
                                                      listPage(GtdList::anytime)}));
    pages->show(listPage(GtdList::today));
    EXPECT_EQ(built.back(), listPage(GtdList::today));
}

TEST_F(PageDeckTest, WithALimitOfZeroOnlyTheShownListPageStays) {
    const auto pages = deck({true, 0, false});
    const auto contract = checkContract(pages->pageModel());
    pages->show(listPage(GtdList::inbox));
    pages->show(listPage(GtdList::today));
    runQueue();
    EXPECT_EQ(pagesOf(*pages), std::vector<ViewPage>{listPage(GtdList::today)});
    // The page on screen is exempt from the limit, even when that is zero.
    EXPECT_EQ(pages->recentPins(), std::vector<ViewPage>{listPage(GtdList::today)});
}

TEST_F(PageDeckTest, PagesAreBuiltAheadOnceAndEnterAtTheLeastRecentEnd) {
    const auto pages = deck({true, 2, true});
    const auto contract = checkContract(pages->pageModel());
    pages->show(listPage(GtdList::upcoming));
    EXPECT_EQ(queue.pendingJobs(), qsizetype(ahead.size()));
    // Showing a second page before the queue has run must not queue the same three pages again.
    pages->show(viewPage(AppView::tags));
    EXPECT_EQ(queue.pendingJobs(), qsizetype(ahead.size()));
    runQueue();
    // Today fits under the limit of two list pages; Inbox does not.
    EXPECT_EQ(pagesOf(*pages),
              (std::vector<ViewPage>{listPage(GtdList::upcoming), viewPage(AppView::tags),
                                     listPage(GtdList::today), viewPage(AppView::forecast)}));
    // The list runs from least to most recent. Today was built but never shown, so it stands
    // before Upcoming and would be evicted first.
    EXPECT_EQ(pages->recentPins(),
              (std::vector<ViewPage>{listPage(GtdList::today), listPage(GtdList::upcoming)}));
    EXPECT_EQ(shownFlags(*pages), (std::vector<bool>{false, true, false, false}));
}

TEST_F(PageDeckTest, WithoutKeepingOnlyThePageOnScreenExists) {
    const auto pages = deck({false, 12, true});
    const auto contract = checkContract(pages->pageModel());
    pages->show(listPage(GtdList::inbox));
    pages->show(viewPage(AppView::forecast));
    pages->show(listPage(GtdList::inbox));
    // Three builds for two different pages: Inbox was dropped when Forecast came and had to be
    // made again. The request to build ahead has no effect without keeping.
    EXPECT_EQ(built.size(), 3u);
    EXPECT_EQ(pagesOf(*pages), std::vector<ViewPage>{listPage(GtdList::inbox)});
    EXPECT_EQ(queue.pendingJobs(), 0);
}

TEST_F(PageDeckTest, AHiddenPageCatchesUpWhenItIsShownAgain) {
    const auto pages = deck({true, 12, false});
    const auto contract = checkContract(pages->pageModel());
    pages->show(listPage(GtdList::inbox));
    pages->show(listPage(GtdList::today));
    auto* inbox = static_cast<KeptPage*>(pages->pageObjects().front());
    const QStringList before = inbox->rows();
    published([&] { stores->handleURL(QUrl(QStringLiteral("vorlenk://add?title=Post%20letter")), {}, {}); });
    // Both pages are told of the change, but the hidden Inbox leaves its rows alone and reads them
    // again only when shown.
    for (QObject* page : pages->pageObjects())
        static_cast<KeptPage*>(page)->workspaceChanged();
    EXPECT_EQ(inbox->rows(), before);
    pages->show(listPage(GtdList::inbox));
    EXPECT_TRUE(inbox->rows().contains(QStringLiteral("Post letter")));
}

} // namespace
} // namespace vorlenk::test
