#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Account/AccountFixture.h"
#include "VorlenkUI/Shell/AppCommands.h"
#include "VorlenkUI/Shell/AppStores.h"

namespace vorlenk::test {
namespace {

// The interface stores made as the application makes them, with the account store over the real engine
// and authentication service.
class SyncNowCommandTest : public AccountFixture {
protected:
    AppStores& makeStores() {
        // The old stores go before the workspace store and handler they hold references to.
        stores.reset();
        workspaceStore = std::make_unique<WorkspaceStore>(database, calendar, clock);
        handler = std::make_unique<MutationHandler>(database, engine, clock);
        stores =
            std::make_unique<AppStores>(AppStores::Services{*workspaceStore,
                                                            *handler,
                                                            notifications,
                                                            defaults,
                                                            {},
                                                            calendar,
                                                            clock,
                                                            database,
                                                            engine,
                                                            std::make_shared<ServiceAuthenticator>(auth)});
        return *stores;
    }
    ~SyncNowCommandTest() override {
        stores.reset();
        settle(50);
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
        EXPECT_EQ(requestCount(QStringLiteral("GET"), QStringLiteral("sync/")) > 0, c.enabled);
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
