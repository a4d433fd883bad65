/*
 * Runs the service container against a local test server to check which launches sync and which
 * stay local. Where a case needs a session, a separate sign-in puts it into the keyring first, and
 * a task is written through the container's handler before anything starts. The launch sequence
 * then connects the token provider before it starts the sync engine. Results are read from both
 * ends: rows and sync states in the local database, rows and requests on the server. The fixture
 * owns the server, folder and keyring, so a container has to be stopped while they still exist.
 */
#include "Platform/Keychain/InMemorySecretStore.h"
#include "VorlenkCore/API/Auth/KeychainCredentialStore.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/Sync/Tables/SyncWriter.h"
#include "VorlenkSystem/AppServices.h"
#include "support/EventLoop.h"
#include "support/RunTask.h"
#include "support/TempDir.h"
#include "support/TestServer.h"

#include <QUuid>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The container of an ordinary run of the "dev" server environment, whose server is the test server on
// 127.0.0.1, with its sessions in a keyring held in memory.
class AppServicesSyncTest : public ::testing::Test {
public:
    // The server's address is known only once that member has been built, so the variables are set
    // in the body, ahead of any make().
    AppServicesSyncTest() {
        server.addAccount(email, password);
        qputenv("VORLENK_ENV", "dev");
        qputenv("VORLENK_DEV_API_URL", server.baseUrl().toString().toUtf8());
    }
    // Environment variables belong to the whole process; left set, they would point containers
    // made by later tests at a server that is gone.
    ~AppServicesSyncTest() override {
        qunsetenv("VORLENK_ENV");
        qunsetenv("VORLENK_DEV_API_URL");
    }

    // A session stored in the keyring as a sign-in of an earlier run left it.
    void storeSession() {
        // This client and the auth service built on it last only for the call. What carries over
        // to the container is the keyring entry, the user id and the account on the server.
        auto client = std::make_shared<APIClient>(server.baseUrl(), std::make_shared<SystemClock>(),
                                                  ClientIdentity::current());
        auto store = std::make_shared<KeychainCredentialStore>(keyring, QStringLiteral("app.vorlenk"));
        const auto auth =
            runTask(AuthService::make(client, store, APIEnvironment::dev, std::make_shared<SystemClock>()));
        runTask(auth->signIn(email, password));
        userId = auth->session()->userId;
        // Drops the requests of the sign-in itself, so a later check for an empty request list
        // counts the container's traffic alone.
        server.clearRequests();
    }

    std::unique_ptr<AppServices> make() {
        AppServices::Locations locations{dir.file(QStringLiteral("data")),
                                         dir.file(QStringLiteral("config/defaults.json")),
                                         dir.file(QStringLiteral("config/ephemeral.json")), keyring};
        return AppServices::make({QStringLiteral("vorlenk")}, locations);
    }

    // The workspace as a sign-in leaves it: bound to the account.
    void attach(AppServices& services) {
        services.database()->updateWorkspace([&](WorkspaceRecord& record) {
            record.mode = WorkspaceMode::account;
            record.accountEmail = email;
            // Still empty when no sign-in has run, as in the case of an account workspace without
            // a session.
            record.accountUserId = userId;
        });
    }

    QString addTask(AppServices& services, const QString& title) {
        TaskItem task;
        task.id = ID<TaskItem>(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower());
        task.title = title;
        task.isInInbox = true;
        task.createdAt = services.clock()->now();
        task.updatedAt = task.createdAt;
        // Goes through the container's handler instead of straight into the table, which leaves
        // the row in the created state until a push turns it to synced.
        services.handler().apply(Mutation::CreateTask{task, std::nullopt});
        return task.id.rawValue;
    }

    std::optional<Synced<TaskItem>> localTask(AppServices& services, const QString& id) {
        // Empty while no row has this id, so a test can poll it until a pulled row arrives.
        return services.database()->reader().read(
            [&](Connection& db) { return SyncWriter::fetch<TaskItem>(db, id); });
    }

    // Starts the services as the application does, and sync as its account store would for an account
    // workspace; stops sync before they go.
    void run(AppServices& services) {
        services.start();
        bool connected = false;
        services.connectTokenProvider([&] { connected = true; });
        // Sync starts only after this completion; a wait that fails leaves run() here with the
        // engine still stopped.
        ASSERT_TRUE(waitUntil([&] { return connected; }));
        EXPECT_FALSE(services.syncEngine()->isStarted())
            << "the container leaves the start to the account store";
        services.syncEngine()->start();
    }
    // Until nothing of a sync is left to outlive the services and the server.
    void stop(AppServices& services) {
        for (int round = 0; round < 3; ++round) {
            bool stopped = false;
            // The closure needs a name: a coroutine lambda reads its captures through the closure
            // object, which must outlive the suspended coroutine.
            const auto stopping = [&]() -> QCoro::Task<> {
                co_await services.stopAndWait();
                stopped = true;
            };
            auto task = stopping();
            EXPECT_TRUE(waitUntil([&] { return stopped; }));
            settle(50);
        }
    }

    const QString email = QStringLiteral("alice@example.test");
    const QString password = QStringLiteral("correct horse");
    std::optional<QString> userId;
    TestServer server;
    TempDir dir;
    std::shared_ptr<InMemorySecretStore> keyring = std::make_shared<InMemorySecretStore>();
};

// Both rows exist before the start, one on each side, so the same start has to carry one up and
// the other down.
TEST_F(AppServicesSyncTest, WithAStoredSessionTheStartedContainerPushesLocalEditsAndPullsTheServersRows) {
    storeSession();
    const auto services = make();
    attach(*services);
    const QString local = addTask(*services, QStringLiteral("Written here"));
    const QString remote = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    server.putRow(QStringLiteral("tasks"), JsonObject{{"id", remote}, {"title", "Written elsewhere"}});

    run(*services);
    ASSERT_TRUE(waitUntil([&] { return localTask(*services, remote).has_value(); }));
    EXPECT_EQ(localTask(*services, remote)->model.title, QStringLiteral("Written elsewhere"));
    ASSERT_TRUE(waitUntil([&] { return localTask(*services, local)->sync.syncState == SyncState::synced; }));
    const auto pushed = server.row(QStringLiteral("tasks"), local);
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->value(QStringLiteral("title")).toString(), QStringLiteral("Written here"));
    EXPECT_EQ(services->auth()->session()->email, email);
    stop(*services);
}

// Only a stored session and a workspace bound to the account together send anything to the server.
TEST_F(AppServicesSyncTest, WithoutASessionOrAnAccountWorkspaceTheContainerStaysLocal) {
    // The fourth combination, a session with an account workspace, is the one that syncs and is
    // covered by the test above.
    const struct {
        const char* what;
        bool session;
        bool accountWorkspace;
    } cases[] = {
        {"no session, account workspace", false, true},
        {"no session, local workspace", false, false},
        {"a session, local workspace", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.clearRequests();
        // Each case begins with an empty keyring and no data folder. Otherwise the account mode
        // saved by the first case would still hold in the second, which needs a local workspace.
        keyring = std::make_shared<InMemorySecretStore>();
        QDir(dir.file(QStringLiteral("data"))).removeRecursively();
        if (c.session)
            storeSession();
        const auto services = make();
        if (c.accountWorkspace)
            attach(*services);
        const QString local = addTask(*services, QStringLiteral("Kept here"));
        run(*services);
        const std::shared_ptr<SyncEngine> engine = services->syncEngine();
        // The engine is the account kind and is started in every case, so the silence comes from
        // the absent session or binding and not from an engine that cannot sync.
        EXPECT_FALSE(engine->isLocalOnly());
        EXPECT_TRUE(engine->isStarted());
        // Whatever the start asked for has had its turn.
        settle(300);
        runTask(engine->awaitIdle(false));
        EXPECT_FALSE(engine->isRunning());
        EXPECT_TRUE(server.requests().empty());
        EXPECT_EQ(localTask(*services, local)->sync.syncState, SyncState::created);
        stop(*services);
    }
}

} // namespace
} // namespace vorlenk::test
