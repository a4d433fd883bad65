/*
 * Feeds link strings to the stores' URL handling and checks the outcome it returns as well as what
 * it leaves in the read model, the undo manager, the toast, the navigation and the log. The
 * fixture passes two callbacks along with the link and counts how often they run, so a test can
 * tell a task added quietly from a capture shown or an activation asked for. A created task
 * reaches the read model later than its outcome is returned, so the tests wait before they read
 * its fields.
 */
#include "ShellFixture.h"
#include "support/LogCapture.h"
#include "support/StoreCaughtUp.h"

namespace vorlenk::test {
namespace {

class AppStoresURLTest : public ShellFixture {
public:
    // Both counters run on through a whole test. A test that loops over several links sets the one
    // it checks back to zero before each link.
    int captures = 0;
    int activations = 0;
    std::optional<URLCaptureRequest> shownCapture;

    AppStores::URLOutcome handle(const QString& url) {
        // The tests read the counters as soon as this returns, so they rely on the callbacks
        // running inside the call and not later from the event loop.
        return stores->handleURL(
            QUrl(url),
            [&](const URLCaptureRequest& request) {
                ++captures;
                shownCapture = request;
            },
            [&] { ++activations; });
    }

    // Gives nothing for an outcome other than Created, so a caller that asserts on the result has
    // checked the kind of outcome too.
    std::optional<TaskItem> createdTask(const AppStores::URLOutcome& outcome) {
        const auto* created = std::get_if<AppStores::URLOutcome::Created>(&outcome.value);
        if (!created)
            return std::nullopt;
        // The id is known before the task can be read, so asking the store at once could find
        // nothing. A wait that runs out is reported here.
        EXPECT_TRUE(waitUntil([&] { return store.task(created->id).has_value(); }));
        return store.task(created->id);
    }
};

TEST_F(AppStoresURLTest, AnAddTaskLinkCreatesItsTaskWithUndoAndANotice) {
    const AppStores::URLOutcome outcome = handle(QStringLiteral("vorlenk://add?title=Buy%20milk"));
    const std::optional<TaskItem> task = createdTask(outcome);
    ASSERT_TRUE(task.has_value());
    EXPECT_EQ(task->title, QStringLiteral("Buy milk"));
    // The link names no list, and a task without one belongs in the Inbox.
    EXPECT_TRUE(task->isInInbox);
    EXPECT_EQ(stores->undoManager().undoActionName(), QStringLiteral("Add to Vorlenk"));
    ASSERT_TRUE(stores->actions().undoToast().has_value());
    // The toast has wording of its own: it tells where the task came from, while the undo
    // manager's name tells what would be undone.
    EXPECT_EQ(stores->actions().undoToast()->actionName, QStringLiteral("Added from a link"));
    EXPECT_EQ(stores->actions().undoToast()->duration, std::chrono::milliseconds(4000));
    EXPECT_EQ(captures, 0);
    EXPECT_EQ(activations, 0);
}

// The links of one hand-off are opened one after another before the read model catches up, and the
// Inbox's last task is not the last of all tasks: each still lands after the one before, and a batch
// far longer than the gap behind that task could hold by halving is added whole.
TEST_F(AppStoresURLTest, LinksOpenedInARowLandInTheirOrderHoweverManyThereAre) {
    const std::optional<TaskItem> lastBefore =
        store.task(ID<TaskItem>("6b0f4c1e-0000-4000-8000-000000000007"));
    ASSERT_TRUE(lastBefore && lastBefore->order);
    std::vector<ID<TaskItem>> ids;
    // Nothing waits inside this loop, so a later link can be handled while the read model still
    // lacks the earlier ones. Using createdTask here would wait for each task and lose that case.
    for (int i = 0; i < 1400; ++i) {
        const AppStores::URLOutcome outcome =
            handle(QStringLiteral("vorlenk://add?title=Link%20") + QString::number(i));
        const auto* created = std::get_if<AppStores::URLOutcome::Created>(&outcome.value);
        ASSERT_NE(created, nullptr) << "link " << i;
        ids.push_back(created->id);
    }
    ASSERT_TRUE(waitUntil([&] { return store.task(ids.back()).has_value(); }));
    // Each task is compared with the one before it: link 0 with the Inbox's last task, link 1 with
    // link 0, and so on up to link 1399.
    std::optional<LexoRank> previous = lastBefore->order;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::optional<TaskItem> task = store.task(ids[i]);
        ASSERT_TRUE(task && task->order) << i;
        EXPECT_EQ(task->title, QStringLiteral("Link ") + QString::number(i));
        EXPECT_TRUE(task->isInInbox);
        // Strictly less, so two links that were given the same rank fail as well as two in the
        // wrong order.
        ASSERT_LT(previous->rawValue(), task->order->rawValue()) << "link " << i;
        previous = task->order;
    }
}

TEST_F(AppStoresURLTest, AListBoxAloneLandsInThatBoxWithoutAContainer) {
    const std::optional<TaskItem> task =
        createdTask(handle(QStringLiteral("vorlenk://add?title=Read&list=someday")));
    ASSERT_TRUE(task.has_value());
    // The task has no project and no area, yet it is not in the Inbox: lacking a container is not
    // enough to make an Inbox task.
    EXPECT_FALSE(task->isInInbox);
    EXPECT_FALSE(task->projectId.has_value());
    EXPECT_FALSE(task->areaId.has_value());
}

TEST_F(AppStoresURLTest, LinksThatMustBeShownGoToTheCapturePresenter) {
    // Three reasons to show the capture: the link asks for it although it has a title, the title
    // is absent, or the title is there but empty.
    const char* const urls[] = {
        "vorlenk://add?title=Buy%20milk&show=1",
        "vorlenk://add",
        "vorlenk://add?title=",
    };
    for (const char* url : urls) {
        SCOPED_TRACE(url);
        captures = 0;
        const qint64 version = store.snapshotVersion();
        EXPECT_EQ(handle(QString::fromUtf8(url)),
                  AppStores::URLOutcome{AppStores::URLOutcome::ShowedCapture{}});
        EXPECT_EQ(captures, 1);
        // An unchanged version proves something only once the read model has caught up with the
        // database; before that, a task written by mistake could still be on its way.
        ASSERT_TRUE(storeCaughtUp(store, *database));
        EXPECT_EQ(store.snapshotVersion(), version);
    }
}

TEST_F(AppStoresURLTest, DeepLinksActivateAndOpenTheirPlace) {
    // A task link opens the place where the task is found and selects it there: dig opens in its
    // project, rent in Today. The other links leave the selection empty.
    const struct {
        QString url;
        AppView view;
        std::optional<SidebarItem> item;
        QSet<ID<TaskItem>> selected;
    } cases[] = {
        {QStringLiteral("vorlenk://open/list/today"), AppView::lists, SidebarItem::list(GtdList::today), {}},
        {QStringLiteral("vorlenk://open/project/") + garden.rawValue.toString(),
         AppView::lists,
         SidebarItem::project(garden),
         {}},
        {QStringLiteral("vorlenk://open/area/") + home.rawValue.toString(),
         AppView::lists,
         SidebarItem::area(home),
         {}},
        {QStringLiteral("vorlenk://open/logbook"), AppView::logbook, std::nullopt, {}},
        {QStringLiteral("vorlenk://open/forecast"), AppView::forecast, std::nullopt, {}},
        {QStringLiteral("vorlenk://open/task/") + dig.rawValue.toString(),
         AppView::lists,
         SidebarItem::project(garden),
         {dig}},
        {QStringLiteral("vorlenk://open/task/") + rent.rawValue.toString(),
         AppView::lists,
         SidebarItem::list(GtdList::today),
         {rent}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        // No case expects Tags, so a link that changes nothing cannot pass on the place the case
        // before it opened.
        stores->navigation().show(AppView::tags);
        activations = 0;
        const AppStores::URLOutcome outcome = handle(c.url);
        EXPECT_TRUE(std::holds_alternative<AppStores::URLOutcome::Opened>(outcome.value));
        EXPECT_EQ(activations, 1);
        EXPECT_EQ(stores->navigation().shownView(), c.view);
        EXPECT_EQ(stores->navigation().currentItem(), c.item);
        EXPECT_EQ(stores->navigation().selectedTaskIds(), c.selected);
    }
}

TEST_F(AppStoresURLTest, ALoggedTaskOpensInTheLogbookAndAMissingItemIsOnlyLogged) {
    const ID<TaskItem> logged("6b0f4c1e-0000-4000-8000-000000000030");
    published([&] {
        TaskItem done = task(logged.rawValue.toUtf8().constData());
        done.title = QStringLiteral("Prune the roses");
        // The task keeps its project although it is logged, so the link has to choose between the
        // two places, and the Logbook wins.
        done.projectId = garden;
        done.isCompleted = done.isLogged = true;
        done.completedAt = at(2024, 5, 30);
        put(done);
    });
    stores->navigation().show(AppView::tags);
    EXPECT_TRUE(std::holds_alternative<AppStores::URLOutcome::Opened>(
        handle(QStringLiteral("vorlenk://open/task/") + logged.rawValue.toString()).value));
    EXPECT_EQ(stores->navigation().shownView(), AppView::logbook);

    const QString missing = QStringLiteral("6b0f4c1e-0000-4000-8000-0000000000ff");
    for (const QString& kind : {QStringLiteral("task"), QStringLiteral("project")}) {
        SCOPED_TRACE(kind.toStdString());
        // A fresh capture for each kind, so the line logged for the missing task cannot satisfy
        // the check for the missing project.
        LogCapture log;
        stores->navigation().show(AppView::tags);
        handle(QStringLiteral("vorlenk://open/") + kind + u'/' + missing);
        EXPECT_EQ(stores->navigation().shownView(), AppView::tags);
        EXPECT_FALSE(log.containing(QStringLiteral("not found ") + missing).isEmpty());
    }
}

TEST_F(AppStoresURLTest, OtherLinksAreIgnoredAndOnlyTheirAddressIsLogged) {
    LogCapture log;
    const AppStores::URLOutcome outcome =
        handle(QStringLiteral("https://example.com/private/path?secret=hunter2"));
    EXPECT_EQ(outcome, AppStores::URLOutcome{AppStores::URLOutcome::Ignored{}});
    EXPECT_EQ(activations, 0);
    // The logged address starts at the host and ends with the path. The check after it searches
    // all captured messages for the query's value, not just this one.
    EXPECT_EQ(log.containing(QStringLiteral("Ignored URL example.com/private/path")).size(), 1);
    EXPECT_TRUE(log.containing(QStringLiteral("hunter2")).isEmpty());
}

} // namespace
} // namespace vorlenk::test
