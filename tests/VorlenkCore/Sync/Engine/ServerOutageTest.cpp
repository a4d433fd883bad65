#include "AccountSyncFixture.h"

namespace vorlenk {

namespace {

using Fault = test::TestServer::Fault;

// A server that is away for a while: what a computer does with its changes until it answers again.
class ServerOutageTest : public test::AccountSyncFixture {
protected:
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
};

} // namespace

// A run of failures that waiting mends never flags the new task, however many tries it spans: the task is
// waiting, told in words, and goes by itself with the first sync once the server answers.
TEST_F(ServerOutageTest, ARunOfServerFailuresFlagsNothingAndTheTaskGoesOnceTheServerAnswers) {
    Fault unavailable = Fault::status(503);
    Fault failing = Fault::status(500);
    Fault dropped = Fault::drop();
    const struct {
        const char* what;
        Fault fault;
        QString reason;
    } cases[] = {
        {"503", unavailable, SyncFailure::unavailableReason()},
        {"500", failing, SyncFailure::unavailableReason()},
        {"dropped connections", dropped, SyncFailure::unreachableReason()},
    };
    const int tries = SyncPolicy().maxFailures + 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = addTask(a, QStringLiteral("Send the invoice (%1)").arg(QString::fromUtf8(c.what)));
        for (int attempt = 0; attempt < tries; ++attempt) {
            Fault fault = c.fault;
            // The network stack sends a request once more when its connection closes unanswered.
            fault.times = fault.kind == Fault::Kind::drop ? 2 : 1;
            server.addFault("PUT", "tasks/[^/]+", fault);
            ASSERT_EQ(syncNow(a), (PushComplete{0, 1})) << "attempt " << attempt;
            waitOutTheBackoff();
            server.clearFaults();
        }
        EXPECT_TRUE(a.engine->flaggedRows().empty());
        const auto waiting = task(a, id);
        EXPECT_EQ(waiting->sync.syncState, SyncState::created);
        EXPECT_LT(waiting->sync.failureCount, SyncPolicy().maxFailures);
        EXPECT_EQ(waiting->sync.lastError, c.reason);
        EXPECT_FALSE(server.row(QStringLiteral("tasks"), id));

        EXPECT_EQ(syncNow(a), (PushComplete{1, 0}));
        EXPECT_TRUE(server.row(QStringLiteral("tasks"), id));
        EXPECT_EQ(task(a, id)->sync.syncState, SyncState::synced);
        EXPECT_EQ(task(a, id)->sync.lastError, std::nullopt);
    }
}

// Only a refusal that waiting cannot change flags the row, at once, with the server's words.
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

// Rows an earlier version flagged after failures that waiting mends go again with the next sync, without
// Retry; rows flagged by a refusal stay flagged.
TEST_F(ServerOutageTest, RowsFlaggedByAnOutageEarlierAreSentWhenTheServerAnswers) {
    const QString byOutage = addTask(a, QStringLiteral("Water the plants"));
    const QString byNetwork = addTask(a, QStringLiteral("Call the plumber"));
    const QString byRefusal = addTask(a, QStringLiteral("Pay the rent"));
    storeFlagged(byOutage, QStringLiteral("HTTP 503"));
    storeFlagged(byNetwork, QStringLiteral("Network error (1)"));
    storeFlagged(byRefusal, QStringLiteral("HTTP 422 invalid: Title too long"));
    ASSERT_EQ(a.engine->flaggedRows().size(), 3u);

    waitOutTheBackoff();
    EXPECT_EQ(syncNow(a), (PushComplete{2, 0}));
    EXPECT_TRUE(server.row(QStringLiteral("tasks"), byOutage));
    EXPECT_TRUE(server.row(QStringLiteral("tasks"), byNetwork));
    EXPECT_FALSE(server.row(QStringLiteral("tasks"), byRefusal));
    const std::vector<FlaggedRow> flagged = a.engine->flaggedRows();
    ASSERT_EQ(flagged.size(), 1u);
    EXPECT_EQ(flagged.front().rowId, byRefusal);
}

} // namespace vorlenk
