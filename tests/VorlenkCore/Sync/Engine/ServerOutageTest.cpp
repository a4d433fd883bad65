#include "AccountSyncFixture.h"

#include <QTcpServer>

namespace vorlenk {

namespace {

using Fault = test::TestServer::Fault;

// A server that is away for a while: what a computer does with its changes until it answers again.
class ServerOutageTest : public test::AccountSyncFixture {
protected:
    ~ServerOutageTest() override {
        if (unreachable)
            unreachable->setTokenProvider(nullptr);
    }
    // Past any backoff a row that failed below the limit can have earned.
    void waitOutTheBackoff() {
        clock->advance(qint64(SyncPolicy().backoffDelay(SyncPolicy().maxFailures) * 1000) + 1000);
    }
    // A row as an earlier version left it after its pushes kept failing.
    void storeFlagged(const QString& id, const QString& lastError) {
        a.database->writer().write([&](Connection& db) {
            auto row = SyncWriter::fetch<TaskItem>(db, id);
            ASSERT_TRUE(row);
            row->sync.failureCount = SyncPolicy().maxFailures;
            row->sync.lastError = lastError;
            row->sync.inflightSince = clock->now();
            SyncedKind<TaskItem>::save(db, *row);
        });
    }
    // A computer of the account whose requests find no server at all: nothing listens on its port.
    Device withoutServer(const QString& file) {
        QTcpServer probe;
        EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 closed = probe.serverPort();
        probe.close();
        unreachable = std::make_shared<APIClient>(
            QUrl(QStringLiteral("http://127.0.0.1:%1/api").arg(closed)), clock,
            ClientIdentity::make("linux", "1.0.0", "debian", "12", "x86_64"), requestTimeout);
        unreachable->setTokenProvider(auth.get());
        auto database = AppDatabase::atPath(dir.file(file), APIEnvironment::dev);
        database->updateWorkspace([&](WorkspaceRecord& record) {
            record.mode = WorkspaceMode::account;
            record.accountEmail = email;
            record.accountUserId = auth->session()->userId;
        });
        auto engine =
            SyncEngine::make(database, std::make_shared<ClientSyncAPI>(unreachable), auth, {}, clock);
        engines.push_back(engine);
        return {database, engine};
    }

    std::shared_ptr<APIClient> unreachable;
};

} // namespace

// Every failed send of a change counts, whatever the server did: the row waits a little longer after each,
// and at the limit it is flagged with its reason in words, listed for Retry; Retry sends it.
TEST_F(ServerOutageTest, EveryFailedSendCountsAndTheLimitFlagsTheRowWithItsReason) {
    const struct {
        const char* what;
        Fault fault;
        QString reason;
    } cases[] = {
        {"503", Fault::status(503), SyncFailure::unavailableReason()},
        {"500", Fault::status(500), SyncFailure::unavailableReason()},
        {"408", Fault::status(408), SyncFailure::unavailableReason()},
        {"429", Fault::status(429, {{"Retry-After", "1"}}), SyncFailure::rateLimitedReason()},
        {"a dropped connection", Fault::drop(), SyncFailure::unreachableReason()},
        {"an unreadable answer", Fault::malformed(), SyncFailure::unreadableReason()},
    };
    const int limit = SyncPolicy().maxFailures;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = addTask(a, QStringLiteral("Send the invoice (%1)").arg(QString::fromUtf8(c.what)));
        for (int attempt = 1; attempt <= limit; ++attempt) {
            Fault fault = c.fault;
            // The network stack sends a request once more when its connection closes unanswered.
            fault.times = fault.kind == Fault::Kind::drop ? 2 : 1;
            server.addFault("PUT", "tasks/[^/]+", fault);
            ASSERT_EQ(syncNow(a), (PushComplete{0, 1})) << "attempt " << attempt;
            server.clearFaults();
            EXPECT_EQ(task(a, id)->sync.failureCount, attempt);
            if (attempt < limit) {
                EXPECT_TRUE(a.engine->flaggedRows().empty()) << "attempt " << attempt;
                // Not due again before its wait is over.
                EXPECT_EQ(syncNow(a), (PushComplete{0, 0})) << "attempt " << attempt;
            }
            waitOutTheBackoff();
        }
        const std::vector<FlaggedRow> flagged = a.engine->flaggedRows();
        ASSERT_EQ(flagged.size(), 1u);
        EXPECT_EQ(flagged.front().rowId, id);
        EXPECT_EQ(flagged.front().reason, c.reason);
        EXPECT_EQ(syncNow(a), (PushComplete{0, 0})) << "a flagged row waits for Retry";
        EXPECT_FALSE(server.row(QStringLiteral("tasks"), id));

        EXPECT_EQ(test::runTask(a.engine->retryFlagged()), (PushComplete{1, 0}));
        EXPECT_TRUE(server.row(QStringLiteral("tasks"), id));
        EXPECT_EQ(task(a, id)->sync.syncState, SyncState::synced);
        EXPECT_EQ(task(a, id)->sync.failureCount, 0);
        EXPECT_EQ(task(a, id)->sync.lastError, std::nullopt);
    }
}

// A refusal that waiting cannot change flags the row at once, with the server's words.
TEST_F(ServerOutageTest, ARefusalFlagsTheRowAtOnceWithTheServersWords) {
    const QString id = addTask(a, QStringLiteral("Renew the lease"));
    server.addFault("PUT", "tasks/[^/]+",
                    Fault{Fault::Kind::reply,
                          test::TestServer::Reply::error(422, QStringLiteral("invalid"),
                                                         QStringLiteral("Title too long")),
                          {},
                          1});
    ASSERT_EQ(syncNow(a), (PushComplete{0, 1}));
    const std::vector<FlaggedRow> flagged = a.engine->flaggedRows();
    ASSERT_EQ(flagged.size(), 1u);
    EXPECT_EQ(flagged.front().rowId, id);
    EXPECT_EQ(flagged.front().reason, QStringLiteral("The server refused this change: Title too long"));
    waitOutTheBackoff();
    EXPECT_EQ(syncNow(a), (PushComplete{0, 0})) << "a flagged row waits for Retry";
}

// A flagged row waits for Retry whatever flagged it, outages of an earlier version included.
TEST_F(ServerOutageTest, FlaggedRowsWaitForRetryWhateverFlaggedThem) {
    const QString byOutage = addTask(a, QStringLiteral("Water the plants"));
    const QString byNetwork = addTask(a, QStringLiteral("Call the plumber"));
    const QString byRefusal = addTask(a, QStringLiteral("Pay the rent"));
    storeFlagged(byOutage, QStringLiteral("HTTP 503"));
    storeFlagged(byNetwork, SyncFailure::unreachableReason());
    storeFlagged(byRefusal, QStringLiteral("The server refused this change: Title too long"));
    ASSERT_EQ(a.engine->flaggedRows().size(), 3u);

    waitOutTheBackoff();
    EXPECT_EQ(syncNow(a), (PushComplete{0, 0}));
    EXPECT_EQ(a.engine->flaggedRows().size(), 3u);
    EXPECT_TRUE(server.rows(QStringLiteral("tasks")).empty());

    EXPECT_EQ(test::runTask(a.engine->retryFlagged()), (PushComplete{3, 0}));
    EXPECT_TRUE(a.engine->flaggedRows().empty());
    for (const QString& id : {byOutage, byNetwork, byRefusal})
        EXPECT_TRUE(server.row(QStringLiteral("tasks"), id));
}

// A send that finds no server at all (nothing answers the connection) never reached it: it is not counted,
// so however long the computer is cut off its changes are never flagged, and they go once a server answers.
TEST_F(ServerOutageTest, ASendThatFindsNoServerAtAllIsNotCounted) {
    const QString file = QStringLiteral("cut-off.sqlite");
    const Device cutOff = withoutServer(file);
    const QString id = addTask(cutOff, QStringLiteral("Book the dentist"));
    for (int attempt = 0; attempt < SyncPolicy().maxFailures + 3; ++attempt) {
        ASSERT_EQ(syncNow(cutOff), (PushComplete{0, 1})) << "attempt " << attempt;
        clock->advance(1000);
    }
    EXPECT_TRUE(cutOff.engine->flaggedRows().empty());
    const auto waiting = task(cutOff, id);
    EXPECT_EQ(waiting->sync.syncState, SyncState::created);
    EXPECT_EQ(waiting->sync.failureCount, 0);
    EXPECT_EQ(waiting->sync.lastError, SyncFailure::unreachableReason());

    test::runTask(cutOff.engine->stopAndWait());
    const Device online = device(file);
    EXPECT_EQ(syncNow(online), (PushComplete{1, 0}));
    EXPECT_TRUE(server.row(QStringLiteral("tasks"), id));
    EXPECT_EQ(task(online, id)->sync.syncState, SyncState::synced);
}

} // namespace vorlenk
