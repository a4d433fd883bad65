#include "AccountFixture.h"
#include "VorlenkUI/Account/SidebarFooterModel.h"

namespace vorlenk::test {
namespace {

using SyncStatusWaitingTest = AccountFixture;

// A sync that pulled everything but could not send a change ends "synced"; what the person is shown
// says the change still waits, until a sync sends it.
TEST_F(SyncStatusWaitingTest, TheStatusSaysAChangeWaitsUntilItIsSent) {
    using Fault = TestServer::Fault;
    const struct {
        const char* what;
        Fault fault;
        // How long the server's hold or the row's own wait lasts, in milliseconds.
        qint64 wait;
    } cases[] = {
        {"held back by a 429", Fault::status(429, {{"Retry-After", "120"}}), 120'000},
        {"a first failed send", Fault::status(500), 2'000},
        {"a fourth failed send",
         [] {
             Fault fault = Fault::status(500);
             fault.times = 4;
             return fault;
         }(),
         16'000},
    };
    storeSession(email);
    bindWorkspace(email);
    AccountStore& account = makeStore();
    SidebarFooterModel footer(account);
    account.start();
    ASSERT_TRUE(waitUntil([&] { return account.syncedAt().has_value(); }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.addFault("PUT", "tasks/[^/]+", c.fault);
        addTask(QStringLiteral("Waiting %1").arg(c.what));
        const int sends = c.fault.times;
        for (int send = 0; send < sends; ++send) {
            if (send > 0)
                clock->advance(qint64(SyncPolicy().backoffDelay(send) * 1000));
            runTask(account.syncNow());
        }
        ASSERT_TRUE(waitUntil([&] { return account.pending() == 1 && account.syncedAt().has_value(); }));
        EXPECT_TRUE(account.flagged().empty());
        EXPECT_EQ(footer.glyphLabel(), QStringLiteral("1 change waiting to send"));
        EXPECT_NE(footer.glyphSymbol(), QStringLiteral("checkmark.circle.fill"));

        clock->advance(c.wait);
        runTask(account.syncNow());
        ASSERT_TRUE(waitUntil([&] { return account.pending() == 0; }));
        EXPECT_EQ(footer.glyphLabel(), QStringLiteral("Synced"));
    }
}

} // namespace
} // namespace vorlenk::test
