#include "VorlenkUI/Shell/Pages/PageEnvironment.h"

#include "VorlenkCore/Lists/ReviewQueue.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/Commands/PageStores.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "VorlenkUI/Shell/Window/MainWindowModel.h"

namespace vorlenk::test {
namespace {

// The Tags, Review and Logbook pages of a window keeping its pages: each page's store reads the page's
// own mirror of the workspace, which keeps still while the page is hidden and catches up as it is shown,
// while edits still reach the live workspace. The queue holds Garden and Kitchen, both never reviewed.
class PageEnvironmentTest : public ShellFixture {
public:
    PageBuildQueue queue;
    std::unique_ptr<MainWindowModel> model;

    void makeWindow(PageKeeping keeping) {
        model = std::make_unique<MainWindowModel>(*stores, keeping, queue);
    }

    void putLogged(const char* id, int hour) {
        TaskItem done = task(id);
        done.isAnytime = true;
        done.isCompleted = true, done.completion = 1, done.isLogged = true;
        done.completedAt = at(2024, 6, 1, hour);
        put(done);
    }

    static qsizetype tagCount(const WorkspaceStore& s) { return qsizetype(s.tags().size()); }
    static qsizetype reviewCount(const WorkspaceStore& s) {
        return qsizetype(ReviewQueue::flatten(s.reviewQueue(false)).size());
    }
    static qsizetype loggedCount(const WorkspaceStore& s) {
        qsizetype rows = 0;
        for (const LogbookGroup& group : s.logbook(LogbookDateFilter::all))
            rows += qsizetype(group.rows.size());
        return rows;
    }

    struct PageCase {
        const char* name;
        AppView view;
        // The store the view's own store reads.
        std::function<const WorkspaceStore&()> pageStore;
        // What the page counts, read from any store.
        qsizetype (*count)(const WorkspaceStore&);
        // What the page's views list.
        std::function<int()> shownRows;
        // The nth change of the workspace that the page counts.
        std::function<void(int)> change;
    };

    std::vector<PageCase> pageCases() {
        return {
            {"tags: a tag made through the command layer", AppView::tags,
             [this]() -> const WorkspaceStore& { return stores->tags().store(); }, &tagCount,
             [this] { return model->tagsSidebar().rowCount(); },
             [this](int n) {
                 stores->actions().tags().newTag(QStringLiteral("Errand %1").arg(n), std::nullopt);
             }},
            {"review: a project marked reviewed through the command layer", AppView::review,
             [this]() -> const WorkspaceStore& { return stores->review().store(); }, &reviewCount,
             [this] { return model->reviewSidebar().rows().count(); },
             [this](int n) { stores->actions().selection().markReviewed(n == 0 ? kitchen : garden); }},
            {"logbook: a logged task written by a sync", AppView::logbook,
             [this]() -> const WorkspaceStore& { return stores->logbook().store(); }, &loggedCount,
             [this] { return model->logbookPage().rows().count(); },
             [this](int n) {
                 putLogged(n == 0 ? "6b0f4c1e-0000-4000-8000-000000000040"
                                  : "6b0f4c1e-0000-4000-8000-000000000041",
                           8 + n);
             }},
        };
    }
};

TEST_F(PageEnvironmentTest, AHiddenPageKeepsItsWorkspaceAndCatchesUpWhenShownAgain) {
    makeWindow(PageKeeping{});
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        stores->navigation().show(c.view);
        const WorkspaceStore* mirror =
            stores->actions().pages().ensurePageStores().existingMirror({c.view, std::nullopt});
        ASSERT_NE(mirror, nullptr);
        EXPECT_EQ(&c.pageStore(), mirror);
        EXPECT_TRUE(mirror->isMirror());

        const qsizetype before = c.count(*mirror);
        const int rowsBefore = c.shownRows();
        stores->navigation().show(AppView::forecast);
        published([&] { c.change(0); });
        EXPECT_NE(c.count(store), before) << "the live workspace took the change";
        EXPECT_EQ(c.count(*mirror), before) << "the hidden page keeps what it showed";
        EXPECT_EQ(c.shownRows(), rowsBefore);

        // Shown again, it is brought up to date before it is drawn.
        stores->navigation().show(c.view);
        EXPECT_EQ(&c.pageStore(), mirror);
        EXPECT_EQ(c.count(*mirror), c.count(store));
        EXPECT_NE(c.shownRows(), rowsBefore);

        // While shown, it follows every change.
        const int rowsShown = c.shownRows();
        published([&] { c.change(1); });
        EXPECT_EQ(c.count(*mirror), c.count(store));
        EXPECT_NE(c.shownRows(), rowsShown);
    }
}

TEST_F(PageEnvironmentTest, WithoutKeptPagesThePagesReadTheLiveWorkspace) {
    makeWindow(PageKeeping{.keepPages = false});
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        stores->navigation().show(c.view);
        EXPECT_EQ(&c.pageStore(), &store);
        const int rowsBefore = c.shownRows();
        stores->navigation().show(AppView::forecast);
        published([&] { c.change(0); });
        EXPECT_EQ(&c.pageStore(), &store);
        // A page off screen may wait to rebuild its rows (the Logbook does); shown, it shows the change.
        stores->navigation().show(c.view);
        EXPECT_NE(c.shownRows(), rowsBefore) << "the page's views follow the live workspace";
    }
}

TEST_F(PageEnvironmentTest, ApplyingAgainKeepsTheStoreAndTellsNobody) {
    const ViewPage page{AppView::logbook, std::nullopt};
    WorkspaceStore& mirror = PageEnvironment::apply(*stores, page);
    int told = 0;
    QObject::connect(&stores->logbook(), &LogbookStore::storeChanged, &stores->logbook(), [&] { ++told; });
    EXPECT_EQ(&PageEnvironment::apply(*stores, page), &mirror);
    EXPECT_EQ(&stores->logbook().store(), &mirror);
    EXPECT_EQ(told, 0);
    // The other views' stores are not touched by a Logbook page.
    EXPECT_EQ(&stores->tags().store(), &store);
    EXPECT_EQ(&stores->review().store(), &store);
}

} // namespace
} // namespace vorlenk::test
