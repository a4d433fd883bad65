#include "Platform/Concurrency/CancellationError.h"
#include "VorlenkCore/API/Auth/BearerTokenProviding.h"
#include "VorlenkCore/API/Errors/APIError.h"
#include "VorlenkCore/API/Requests/APIClient.h"
#include "VorlenkCore/API/Requests/Endpoint.h"
#include "VorlenkCore/Wire/Sync/EmptyTrashWire.h"
#include "Writers/WriterFixture.h"
#include "support/FixedBearerToken.h"
#include "support/TestServer.h"

#include <QTimer>

namespace vorlenk::test {
namespace {

// The sync engine's part of emptying the trash, as the engine does it: one request to the server's route.
class ServerTrash final : public SyncSignal {
public:
    explicit ServerTrash(APIClient& client) : client_(client) {}

    void noteChange() override { ++changes; }
    QCoro::Task<> emptyTrashRemotely(std::stop_token stop) override {
        QCoro::Task<EmptyTrashWire> sending = client_.send<EmptyTrashWire>(Endpoint::emptyTrash(), stop);
        const EmptyTrashWire reply = co_await std::move(sending);
        if (reply.success == false)
            throw std::runtime_error("the server kept its trash");
    }

    int changes = 0;

private:
    APIClient& client_;
};

class EmptyTrashTest : public WriterFixture {
protected:
    EmptyTrashTest()
        : client(server.baseUrl(), clock, ClientIdentity::make("linux", "1.0.0", "debian", "12", "x86_64"),
                 std::chrono::seconds(10)),
          serverTrash(std::make_shared<ServerTrash>(client)), emptying(database, serverTrash, clock, &undo) {
        client.setTokenProvider(&tokens);
        server.route("DELETE", "trash/empty", [](const TestServer::Request&) {
            return TestServer::Reply::json(200, JsonObject{{"success", true}, {"tasks", 2}, {"projects", 1}});
        });
    }

    void setMode(WorkspaceMode mode) {
        database->updateWorkspace([mode](WorkspaceRecord& record) { record.mode = mode; });
    }

    // Two trashed tasks and a trashed project, and one task that stays.
    void seedTrash() {
        TaskItem a = task("a");
        a.isTrashed = true;
        seed(a);
        TaskItem b = task("b");
        b.isTrashed = true;
        seed(b, SyncState::updated);
        Project p = project("p");
        p.isTrashed = true;
        seed(p);
        seed(task("kept"));
    }

    std::size_t serverCalls() const { return server.requests("DELETE", "trash/empty").size(); }

    TestServer server;
    test::FixedBearerToken tokens{QStringLiteral("t-1"), std::nullopt};
    APIClient client;
    std::shared_ptr<ServerTrash> serverTrash;
    MutationHandler emptying;
};

TEST_F(EmptyTrashTest, AccountModeEmptiesTheServersTrashFirst) {
    setMode(WorkspaceMode::account);
    seedTrash();
    EXPECT_EQ(runTask(emptying.emptyTrash({})), 3);
    ASSERT_EQ(serverCalls(), 1u);
    EXPECT_EQ(server.requests("DELETE", "trash/empty")[0].header("Authorization"), "Bearer t-1");
    EXPECT_FALSE(stored(ID<TaskItem>("a")));
    EXPECT_EQ(stored(ID<TaskItem>("b"))->sync.syncState, SyncState::deleted);
    EXPECT_FALSE(stored(ID<Project>("p")));
    EXPECT_TRUE(stored(ID<TaskItem>("kept")));
    EXPECT_EQ(emptying.permanentlyDeletedTasks(), (QSet<QString>{"a", "b"}));
    EXPECT_EQ(emptying.permanentlyDeletedProjects(), (QSet<QString>{"p"}));
    EXPECT_EQ(serverTrash->changes, 1);
    EXPECT_FALSE(undo.canUndo());
}

// Whatever way the server's side fails, nothing local changes: rows, the sets, the signal.
TEST_F(EmptyTrashTest, AFailingServerLeavesTheTrashAndTheSetsUntouched) {
    struct Case {
        const char* name;
        std::optional<TestServer::Fault> fault;
        std::optional<TestServer::Reply> reply;
    };
    // The network layer resends an idempotent request once when the connection drops, so drop them all.
    TestServer::Fault dropEvery = TestServer::Fault::drop();
    dropEvery.times = -1;
    const std::vector<Case> cases = {
        {"server error", TestServer::Fault::status(500), std::nullopt},
        {"refused token", TestServer::Fault::status(401), std::nullopt},
        {"dropped connection", dropEvery, std::nullopt},
        {"not JSON", TestServer::Fault::malformed(), std::nullopt},
        {"kept its trash", std::nullopt, TestServer::Reply::json(200, JsonObject{{"success", false}})},
    };
    setMode(WorkspaceMode::account);
    seedTrash();
    const DatabaseDump original = dump();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearFaults();
        if (c.fault)
            server.addFault("DELETE", "trash/empty", *c.fault);
        if (c.reply)
            server.route("DELETE", "trash/empty",
                         [reply = *c.reply](const TestServer::Request&) { return reply; });
        const std::size_t asked = serverCalls();
        EXPECT_ANY_THROW(runTask(emptying.emptyTrash({})));
        EXPECT_GT(serverCalls(), asked);
        EXPECT_EQ(dump(), original);
        EXPECT_TRUE(emptying.permanentlyDeletedTasks().isEmpty());
        EXPECT_TRUE(emptying.permanentlyDeletedProjects().isEmpty());
        EXPECT_EQ(serverTrash->changes, 0);
    }
}

TEST_F(EmptyTrashTest, LocalModeNeverContactsTheServer) {
    setMode(WorkspaceMode::local);
    seedTrash();
    EXPECT_EQ(runTask(emptying.emptyTrash({})), 3);
    EXPECT_EQ(server.requests().size(), 0u);
    EXPECT_FALSE(stored(ID<TaskItem>("a")));
    EXPECT_EQ(serverTrash->changes, 1);
}

TEST_F(EmptyTrashTest, AnEmptyTrashAnswersZeroAndStillSignals) {
    for (const WorkspaceMode mode : {WorkspaceMode::local, WorkspaceMode::account}) {
        setMode(mode);
        seed(task("kept"));
        const DatabaseDump original = dump();
        const int before = serverTrash->changes;
        EXPECT_EQ(runTask(emptying.emptyTrash({})), 0);
        EXPECT_EQ(dump(), original);
        EXPECT_EQ(serverTrash->changes, before + 1);
    }
    EXPECT_EQ(serverCalls(), 1u);
}

// The write runs off the main thread: the call hands back a task that is not done yet, and the main
// thread's event loop keeps running while it is.
TEST_F(EmptyTrashTest, TheWriteDoesNotHoldTheMainThread) {
    setMode(WorkspaceMode::local);
    seedTrash();
    QCoro::Task<qint64> pending = emptying.emptyTrash({});
    EXPECT_FALSE(pending.isReady());
    EXPECT_EQ(runTask(std::move(pending)), 3);
}

TEST_F(EmptyTrashTest, StoppingBeforeTheServerAnswersChangesNothing) {
    setMode(WorkspaceMode::account);
    seedTrash();
    const DatabaseDump original = dump();

    std::stop_source early;
    early.request_stop();
    EXPECT_THROW(runTask(emptying.emptyTrash(early.get_token())), CancellationError);
    EXPECT_EQ(serverCalls(), 0u);

    server.addFault("DELETE", "trash/empty", TestServer::Fault::delayed(std::chrono::seconds(2)));
    std::stop_source inFlight;
    QTimer::singleShot(0, [&] { inFlight.request_stop(); });
    EXPECT_THROW(runTask(emptying.emptyTrash(inFlight.get_token())), CancellationError);
    EXPECT_EQ(dump(), original);
    EXPECT_TRUE(emptying.permanentlyDeletedTasks().isEmpty());
    EXPECT_EQ(serverTrash->changes, 0);
}

// At quit the window's handler can go while an emptying waits for the server or the writer thread. The
// emptying still finishes on its own: the trash is emptied once, the sync engine hears of it, and nothing
// touches the handler that is gone (the address sanitizer fails the test otherwise).
TEST_F(EmptyTrashTest, AHandlerDestroyedMidEmptyingLetsItFinish) {
    struct Case {
        const char* name;
        WorkspaceMode mode;
        // The server answers late, so the handler goes while its request is out.
        bool slowServer;
    };
    const std::vector<Case> cases = {
        {"local, writer busy", WorkspaceMode::local, false},
        {"account, server answering", WorkspaceMode::account, true},
        {"account, server answering at once", WorkspaceMode::account, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearFaults();
        if (c.slowServer)
            server.addFault("DELETE", "trash/empty",
                            TestServer::Fault::delayed(std::chrono::milliseconds(200)));
        setMode(c.mode);
        seedTrash();
        const int before = serverTrash->changes;
        auto leaving = std::make_unique<MutationHandler>(database, serverTrash, clock, &undo);
        QCoro::Task<qint64> pending = leaving->emptyTrash({});
        leaving.reset();
        EXPECT_EQ(runTask(std::move(pending)), 3);
        EXPECT_FALSE(stored(ID<TaskItem>("a")));
        EXPECT_FALSE(stored(ID<Project>("p")));
        EXPECT_TRUE(stored(ID<TaskItem>("kept")));
        EXPECT_EQ(serverTrash->changes, before + 1);
    }
}

} // namespace
} // namespace vorlenk::test
