#include "VorlenkCore/Database/Rows/AttachmentRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Account/AccountFixture.h"
#include "VorlenkUI/Shell/AppStores.h"
#include "VorlenkUI/Shell/Menus/AppCommands.h"

namespace vorlenk::test {
namespace {

// The interface stores made as the application makes them, with the account store over the real engine
// and authentication service.
class SyncNowCommandTest : public AccountFixture {
protected:
    // With attachments, the stores keep attachment bytes in a folder of the test's own.
    AppStores& makeStores(bool withAttachments = false) {
        // The old stores go before the workspace store and handler they hold references to.
        stores.reset();
        workspaceStore = std::make_unique<WorkspaceStore>(database, calendar, clock);
        handler = std::make_unique<MutationHandler>(database, engine, clock);
        AppStores::Services services{
            *workspaceStore, *handler, notifications, defaults, {},
            calendar,        clock,    database,      engine,   std::make_shared<ServiceAuthenticator>(auth)};
        if (withAttachments)
            services.attachmentsFolder = dir.file(QStringLiteral("Attachments"));
        stores = std::make_unique<AppStores>(std::move(services));
        return *stores;
    }
    // An attachment of a new task, kept on the server when it has a remote id.
    void addAttachment(const std::optional<QString>& remoteId) {
        Attachment attachment;
        attachment.id = ID<Attachment>(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower());
        attachment.remoteId = remoteId;
        attachment.taskId = ID<TaskItem>(addTask(QStringLiteral("With a file")));
        attachment.filename = QStringLiteral("plan.txt");
        attachment.createdAt = clock->now();
        attachment.updatedAt = clock->now();
        SyncMeta meta;
        meta.syncState = remoteId ? SyncState::synced : SyncState::created;
        meta.locallyModifiedAt = clock->now();
        database->writer().write([&](Connection& db) {
            TableRows::save(db, Synced<Attachment>{attachment, meta});
        });
    }

    Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    NotificationSettingsStore notifications{defaults};
    std::unique_ptr<WorkspaceStore> workspaceStore;
    std::unique_ptr<MutationHandler> handler;
    std::unique_ptr<AppStores> stores;
};

TEST_F(SyncNowCommandTest, SyncNowIsOfferedInAnAccountWorkspaceThatIsOnlineAndRunsACycle) {
    const struct {
        const char* what;
        bool account;
        bool reachable;
        bool enabled;
    } cases[] = {
        {"local, online", false, true, false},
        {"local, offline", false, false, false},
        {"account, online", true, true, true},
        {"account, offline", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        runTask(engine->stopAndWait());
        database->writer().write([](Connection& db) { db.execute(QStringLiteral("DELETE FROM workspace")); });
        if (c.account) {
            storeSession(email);
            bindWorkspace(email);
        }
        AppStores& made = makeStores();
        ASSERT_NE(made.account(), nullptr);
        made.networkPath().setIsSatisfied(c.reachable);
        EXPECT_EQ(made.account()->isOnline(), c.reachable);
        EXPECT_EQ(engine->isOnline(), c.reachable);
        const AppCommands commands(made, {});
        const std::optional<AppMenuItem> item = commands.item(QStringLiteral("syncNow"));
        EXPECT_EQ(item.has_value(), c.enabled);
        server.clearRequests();
        EXPECT_EQ(commands.triggerShortcut(QStringLiteral("Ctrl+Shift+R")), c.enabled);
        settle(100);
        runTask(engine->awaitIdle(false));
        EXPECT_EQ(server.requestCount(QStringLiteral("GET"), QStringLiteral("sync/")) > 0, c.enabled);
        made.networkPath().setIsSatisfied(true);
    }
}

TEST_F(SyncNowCommandTest, DownloadAllAttachmentsWantsAnAccountWorkspaceOnlineWithFilesOnTheServer) {
    const struct {
        const char* what;
        bool account;
        bool reachable;
        // None: the workspace has no attachment; empty: one the server never had.
        std::optional<QString> remoteId;
        bool enabled;
    } cases[] = {
        {"local, online, a server file", false, true, QStringLiteral("r-1"), false},
        {"account, offline, a server file", true, false, QStringLiteral("r-1"), false},
        {"account, online, only a file of this machine", true, true, QString(), false},
        {"account, online, no file", true, true, std::nullopt, false},
        {"account, online, a server file", true, true, QStringLiteral("r-1"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        runTask(engine->stopAndWait());
        database->writer().write([](Connection& db) {
            db.execute(QStringLiteral("DELETE FROM attachment"));
            db.execute(QStringLiteral("DELETE FROM workspace"));
        });
        if (c.account) {
            storeSession(email);
            bindWorkspace(email);
        }
        if (c.remoteId)
            addAttachment(c.remoteId->isEmpty() ? std::nullopt : c.remoteId);
        AppStores& made = makeStores(true);
        ASSERT_NE(made.attachments(), nullptr);
        workspaceStore->start();
        ASSERT_TRUE(waitUntil([&] { return workspaceStore->snapshotVersion() >= 1; }));
        EXPECT_EQ(made.attachments()->hasServerAttachments(), c.remoteId && !c.remoteId->isEmpty());
        made.networkPath().setIsSatisfied(c.reachable);
        const AppCommands commands(made, {});
        EXPECT_EQ(commands.item(QStringLiteral("downloadAttachments")).has_value(), c.enabled);
        made.networkPath().setIsSatisfied(true);
    }
}

TEST_F(SyncNowCommandTest, WithoutASyncEngineTheStoresHaveNoAccountAndNoSyncNow) {
    stores.reset();
    workspaceStore = std::make_unique<WorkspaceStore>(database, calendar, clock);
    handler = std::make_unique<MutationHandler>(database, engine, clock);
    stores = std::make_unique<AppStores>(
        AppStores::Services{*workspaceStore, *handler, notifications, defaults, {}, calendar, clock});
    EXPECT_EQ(stores->account(), nullptr);
    const AppCommands commands(*stores, {});
    for (const AppMenu& menu : commands.menus())
        for (const AppMenuItem& item : menu.items)
            EXPECT_NE(item.id, QStringLiteral("syncNow"));
}

} // namespace
} // namespace vorlenk::test
