#include "AccountSyncFixture.h"
#include "VorlenkCore/Sync/Transition/WorkspaceTransition.h"

namespace vorlenk {

namespace {

class MergeSeriesTest : public test::AccountSyncFixture {};

} // namespace

// A repeating task the account already has, kept through a sign-out with a local copy and a sign-in
// with Merge: its rule is the account's and is not sent again, which the server would refuse as a
// second create; nothing is left waiting to send.
TEST_F(MergeSeriesTest, AfterAMergeARepeatRuleTheAccountHasIsNotSentAgain) {
    RecurrenceRule weekly;
    weekly.rruleString = QStringLiteral("FREQ=WEEKLY");
    weekly.dtstart = DayDate{2025, 3, 3};
    const QString series = newId();
    const QString occurrence = newId();
    server.putRow(QStringLiteral("tasks"), JsonObject{{"id", series},
                                                      {"title", "Water the plants"},
                                                      {"isTemplate", true},
                                                      {"recurrence", weekly.toJson()}});
    server.putRow(QStringLiteral("tasks"), JsonObject{{"id", occurrence},
                                                      {"title", "Water the plants"},
                                                      {"isInInbox", true},
                                                      {"templateId", series},
                                                      {"instanceNumber", 1},
                                                      {"occurrenceDate", "2025-03-03"}});
    ASSERT_TRUE(syncNow(a));
    ASSERT_TRUE(task(a, series));
    ASSERT_TRUE(task(a, series)->model.rare->recurrence);
    ASSERT_TRUE(task(a, occurrence));

    test::runTask(a.engine->stopAndWait());
    clock->advance(60'000);
    WorkspaceTransition::detach(*a.database, WorkspaceTransition::DetachStrategy::keepLocalCopy, {});
    clock->advance(60'000);
    WorkspaceTransition::attach(*a.database, *auth->session(), WorkspaceTransition::AttachStrategy::merge,
                                clock->now(), {});

    // As the account's server answers a create of a series it already has.
    server.route("PUT", "tasks/[^/]+/recurrence", [](const test::TestServer::Request&) {
        return test::TestServer::Reply::error(409, QStringLiteral("conflict"),
                                              QStringLiteral("The series exists"));
    });
    server.clearRequests();
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        clock->advance(60'000);
        ASSERT_TRUE(syncNow(a));
    }
    size_t ruleCreates = 0;
    for (const auto& request : server.requests())
        if (request.method == QStringLiteral("PUT") && request.path.endsWith(QStringLiteral("/recurrence")))
            ++ruleCreates;
    EXPECT_EQ(ruleCreates, 0u);
    const auto kept = task(a, series);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->model.ruleCreatePending);
    EXPECT_EQ(kept->model.rare->ruleAckedRev, kept->model.rare->ruleRev);
    EXPECT_EQ(kept->model.rare->recurrence->rruleString, QStringLiteral("FREQ=WEEKLY"));
    EXPECT_EQ(WorkspaceTransition::dirtyRowCount(*a.database), 0);
    EXPECT_EQ(task(a, occurrence)->sync.syncState, SyncState::synced);
}

} // namespace vorlenk
