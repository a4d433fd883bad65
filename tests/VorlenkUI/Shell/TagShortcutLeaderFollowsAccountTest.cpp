#include "VorlenkCore/API/Profile/ClientProfileAPI.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Settings/NotificationSettingsStore.h"
#include "VorlenkUI/Account/AccountFixture.h"
#include "VorlenkUI/Shell/AppStores.h"
#include "VorlenkUI/Tags/TagShortcutLeaderSection.h"

namespace vorlenk::test {
namespace {

// The application's stores over an account workspace of alice against the test server: the leader kept
// in her server profile reaches the tag shortcut store and the settings' leader field whenever the
// account store asks for it, without the field being opened again.
class TagShortcutLeaderFollowsAccountTest : public AccountFixture {
public:
    Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    NotificationSettingsStore notifications{defaults};
    std::unique_ptr<WorkspaceStore> workspace;
    std::unique_ptr<MutationHandler> handler;
    std::unique_ptr<AppStores> stores;

    void SetUp() override {
        storeSession(email);
        bindWorkspace(email);
        workspace = std::make_unique<WorkspaceStore>(database, calendar, clock);
        handler = std::make_unique<MutationHandler>(database, std::make_shared<NoSyncSignal>(), clock);
        AppStores::Services services{*workspace, *handler, notifications, defaults, {}, calendar, clock};
        services.database = database;
        services.syncEngine = engine;
        services.auth = std::make_shared<ServiceAuthenticator>(auth);
        services.profileAPI = std::make_shared<ClientProfileAPI>(client);
        services.environment = APIEnvironment::dev;
        services.isSignedIn = [database = database] {
            return database->workspace().mode == WorkspaceMode::account;
        };
        stores = std::make_unique<AppStores>(std::move(services));
    }
    void TearDown() override {
        if (stores && stores->account())
            stores->account()->stop();
        idle();
        stores.reset();
        settle(50);
    }
    void serverLeader(const QString& leader) {
        ClientProfileAPI profile(client);
        runTask(profile.setTagShortcutLeader(leader, {}));
    }
};

TEST_F(TagShortcutLeaderFollowsAccountTest, TheServersLeaderReachesTheFieldAtStartAndOnComingToTheFront) {
    serverLeader(QStringLiteral(";"));
    TagShortcutLeaderSection section(stores->tagShortcuts());
    section.sectionShown();
    EXPECT_EQ(section.draft(), QString());
    ASSERT_NE(stores->account(), nullptr);

    stores->account()->start();
    ASSERT_TRUE(waitUntil([&] { return stores->tagShortcuts().leader() == QStringLiteral(";"); }));
    EXPECT_EQ(section.draft(), QStringLiteral(";"));
    EXPECT_EQ(defaults->stringValue(QStringLiteral("tagShortcuts.leader.dev")), QStringLiteral(";"));

    // Another device changed it; the application comes to the front and asks again.
    serverLeader(QStringLiteral("q"));
    stores->account()->applicationDidBecomeActive();
    ASSERT_TRUE(waitUntil([&] { return section.draft() == QStringLiteral("q"); }));

    // While the field is typed into, the server's leader waits for the field to let go.
    section.setFocused(true);
    section.edit(QStringLiteral("b"));
    serverLeader(QStringLiteral("'"));
    stores->account()->applicationDidBecomeActive();
    ASSERT_TRUE(waitUntil([&] { return stores->tagShortcuts().leader() == QStringLiteral("'"); }));
    EXPECT_EQ(section.draft(), QStringLiteral("b"));
    // Shown again, the field starts from the store's leader.
    section.sectionShown();
    EXPECT_EQ(section.draft(), QStringLiteral("'"));
}

} // namespace
} // namespace vorlenk::test
