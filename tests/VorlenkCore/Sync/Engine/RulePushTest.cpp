/*
 * Follows a template task's recurrence rule from the stored row to the server and back. The first
 * tests look at single decisions: which plan a row leads to, and which errors count as refusals.
 * The later ones run whole sync cycles against the test server and read the row again afterwards.
 * The row tests turn on two numbers, ruleRev and ruleAckedRev: while the first is ahead a push is
 * owed, and an accepted answer closes the gap. Rows are written straight to the database, so a
 * test chooses revisions, sync state and failure count itself.
 */
#include "VorlenkCore/Sync/Rules/RulePush.h"

#include "AccountSyncFixture.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Sync/Rules/RuleRejection.h"
#include "VorlenkCore/Sync/Rules/RuleWriters.h"

namespace vorlenk {

namespace {

using test::runTask;
using test::TestServer;

class RulePushTest : public test::AccountSyncFixture {
protected:
    // materialisedThrough lies a week after dtstart and is purely local progress. Later tests look
    // for 2025-03-10 again to show that an answer from the server did not overwrite it.
    static RecurrenceRule weekly() {
        RecurrenceRule rule;
        rule.rruleString = QStringLiteral("FREQ=WEEKLY");
        rule.dtstart = DayDate{2025, 3, 3};
        rule.materialisedThrough = DayDate{2025, 3, 10};
        return rule;
    }
    // A series template the server already has, with its rule one revision ahead. The workspace has
    // had its first full download already, so later pulls are deltas that leave the row alone.
    QString addTemplate(const Device& on, SyncState state = SyncState::synced) {
        // This has to come before the save. The template is written only to the local database,
        // and a full snapshot removes synced rows that the server does not list.
        if (!cursor(on).lastFullFetch)
            syncNow(on);
        const QString id = newId();
        TaskItem task;
        task.id = ID<TaskItem>(id);
        task.title = QStringLiteral("Water the plants");
        task.isTemplate = true;
        task.rare.set(&TaskRareFields::recurrence, weekly());
        // Revision 1 against acknowledged 0 is the gap that makes the rule due. With both at 1 the
        // plan is empty.
        task.rare.set(&TaskRareFields::ruleRev, 1);
        task.rare.set(&TaskRareFields::ruleAckedRev, 0);
        task.createdAt = clock->now();
        task.updatedAt = clock->now();
        SyncMeta meta;
        meta.syncState = state;
        meta.lastSyncedAt = clock->now();
        on.database->writer().write([&](Connection& db) { TaskWriter::save(db, {task, meta}); });
        return id;
    }
    // Reads, edits and saves in one write transaction. The callback gets the model together with
    // its sync data, so it can change a failure count as well as the rule.
    void change(const Device& on, const QString& id, const std::function<void(Synced<TaskItem>&)>& edit) {
        on.database->writer().write([&](Connection& db) {
            auto row = TaskQueries::fetchSynced(db, ID<TaskItem>(id));
            // ASSERT_TRUE returns from the lambda only: a missing row records a failure and skips
            // the save, while the calling test carries on.
            ASSERT_TRUE(row);
            edit(*row);
            TaskWriter::save(db, *row);
        });
    }
    // Plans inside a read, so asking changes nothing in the database. The result is empty for a
    // missing row as well as for a row with nothing to push, so the row has to exist for an empty
    // plan to mean anything.
    std::optional<RulePush> plan(const Device& on, const QString& id) {
        return on.database->reader().read([&](Connection& db) -> std::optional<RulePush> {
            auto row = TaskQueries::fetchSynced(db, ID<TaskItem>(id));
            return row ? RulePush::plan(*row, SyncPolicy(), db) : std::nullopt;
        });
    }
};

} // namespace

// Each case edits the same stored template, asks for its plan and puts the row back. Without an
// edit the template is due with mode 1, so a different result comes from the case's own change.
TEST_F(RulePushTest, ThePlanFollowsTheTemplateRow) {
    const QString id = addTemplate(a);
    struct Case {
        const char* name;
        std::function<void(Synced<TaskItem>&)> edit;
        std::optional<size_t> mode; // index into RulePush::Mode's alternatives
    };
    // The numbers are positions in the variant: 1 edits, 2 stops, 3 stops and drops, 4 drops here.
    // Reordering the alternatives would change their meaning without a compile error.
    const std::vector<Case> cases{
        {"a changed rule is an edit", [](Synced<TaskItem>&) {}, 1},
        {"acknowledged: nothing", [](Synced<TaskItem>& row) { row.model.rare.edit().ruleAckedRev = 1; },
         std::nullopt},
        {"a checklist row: nothing", [&](Synced<TaskItem>& row) { row.model.parentId = ID<TaskItem>("p"); },
         std::nullopt},
        {"waiting for its own delete: nothing",
         [](Synced<TaskItem>& row) { row.sync.syncState = SyncState::deleted; }, std::nullopt},
        {"no rule: nothing",
         [](Synced<TaskItem>& row) { row.model.rare.set(&TaskRareFields::recurrence, std::nullopt); },
         std::nullopt},
        {"stopped: stop",
         [&](Synced<TaskItem>& row) { row.model.rare.edit().recurrence->stoppedAt = clock->now(); }, 2},
        {"trashed and stopped: stop and drop",
         [&](Synced<TaskItem>& row) {
             // Trashing turns the plain stop of the case above, mode 2, into mode 3.
             row.model.isTrashed = true;
             row.model.rare.edit().recurrence->stoppedAt = clock->now();
         },
         3},
        {"trashed, stopped, never created: drop here",
         [&](Synced<TaskItem>& row) {
             row.model.isTrashed = true;
             // A pending create outranks the other two flags: trashed and stopped alone give 3,
             // but a series the server was never given needs no request to end it, hence 4.
             row.model.ruleCreatePending = true;
             row.model.rare.edit().recurrence->stoppedAt = clock->now();
         },
         4},
        {"never created, no occurrence: drop here",
         [](Synced<TaskItem>& row) { row.model.ruleCreatePending = true; }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = task(a, id);
        change(a, id, c.edit);
        const std::optional<RulePush> push = plan(a, id);
        // Has to stop the test on a mismatch, because the checks below dereference c.mode whenever
        // a plan exists.
        ASSERT_EQ(push.has_value(), c.mode.has_value());
        if (push) {
            EXPECT_EQ(push->mode.value.index(), *c.mode);
            EXPECT_EQ(push->rev, 1);
            // Modes up to 1 carry the rule as a body. The stop and drop modes, 2 to 4, have none.
            EXPECT_EQ(push->body.has_value(), *c.mode <= 1);
        }
        // Restores model and sync data together, so that a case's trashed flag, deleted state or
        // acknowledged revision does not leak into the next one.
        a.database->writer().write([&](Connection& db) { TaskWriter::save(db, *before); });
    }
}

// A rejection is an answer that sending again would not change. An empty result leaves the push to
// the ordinary retries, as the status 500 test further down shows.
TEST_F(RulePushTest, RejectionsAreTheDefiniteRefusalsOnly) {
    auto of = [](APIError error) { return ruleRejectionOf(std::make_exception_ptr(error)); };
    auto http = [](int status, std::optional<QString> code = {}) {
        return APIError(APIError::Http{status, std::move(code), std::nullopt, std::nullopt});
    };
    EXPECT_EQ(of(http(400)), RuleRejection::invalid);
    EXPECT_EQ(of(http(422)), RuleRejection::invalid);
    EXPECT_EQ(of(http(404)), RuleRejection::notFound);
    EXPECT_EQ(of(http(409)), RuleRejection::conflict);
    EXPECT_EQ(of(http(409, QStringLiteral("other"))), RuleRejection::conflict);
    // The status is the same as in the two lines above; the code alone turns a settled conflict
    // into one worth sending again.
    EXPECT_EQ(of(http(409, QStringLiteral("conflict_retry"))), std::nullopt);
    EXPECT_EQ(of(http(500)), std::nullopt);
    EXPECT_EQ(of(APIError(APIError::Network{1})), std::nullopt);
    EXPECT_EQ(ruleRejectionOf(std::make_exception_ptr(std::runtime_error("x"))), std::nullopt);
}

TEST_F(RulePushTest, AnEditedRuleIsSentUnderTheTemplateAndAcknowledged) {
    const QString id = addTemplate(a);
    // addTemplate has already used up the first full download, so this cycle pushes the rule and
    // then pulls only a delta.
    syncNow(a);
    ASSERT_TRUE(server.recurrence(id));
    EXPECT_EQ(server.recurrence(id)->value(QStringLiteral("rruleString")).toString(),
              QStringLiteral("FREQ=WEEKLY"));
    const auto row = task(a, id);
    EXPECT_EQ(row->model.rare->ruleAckedRev, 1);
    EXPECT_EQ(row->model.rare->recurrence->materialisedThrough, (DayDate{2025, 3, 10}))
        << "local progress is kept";
    EXPECT_EQ(row->sync.failureCount, 0);

    // Stopping it sends the stop and acknowledges the next revision.
    change(a, id, [&](Synced<TaskItem>& r) {
        r.model.rare.edit().recurrence->stoppedAt = clock->now();
        // The first push left the acknowledged revision at 1. Without raising ruleRev to 2 the
        // stop would look already sent and nothing would go out.
        r.model.rare.set(&TaskRareFields::ruleRev, 2);
    });
    syncNow(a);
    EXPECT_FALSE(server.recurrence(id));
    EXPECT_EQ(task(a, id)->model.rare->ruleAckedRev, 2);
}

// After the 422 the engine asks the server once for its template. The server has none to take
// over, so the local rule is stopped instead, and the push counts as settled: one done, none
// failed.
TEST_F(RulePushTest, AnEditTheServerRefusesWithoutATemplateStopsTheLocalRule) {
    const QString id = addTemplate(a);
    server.addFault("PUT", "tasks/[^/]+/recurrence", TestServer::Fault::status(422));

    EXPECT_EQ(syncNow(a), (PushComplete{1, 0})) << "a settled refusal is no failure";
    const auto row = task(a, id);
    ASSERT_TRUE(row->model.rare->recurrence);
    EXPECT_EQ(row->model.rare->recurrence->stoppedAt, clock->now());
    EXPECT_EQ(row->model.rare->ruleAckedRev, 0) << "still pending: the stop goes next";
    EXPECT_EQ(server.requests("GET", QStringLiteral("tasks/%1/recurrence/template").arg(id)).size(), 1u);
}

TEST_F(RulePushTest, AFailedRulePushBacksOffAndIsFlaggedAtTheLimit) {
    const QString id = addTemplate(a);
    server.addFault("PUT", "tasks/[^/]+/recurrence", TestServer::Fault::status(500));

    EXPECT_EQ(syncNow(a), (PushComplete{0, 1}));
    const auto row = task(a, id);
    EXPECT_EQ(row->sync.failureCount, 1);
    EXPECT_EQ(row->sync.syncState, SyncState::synced) << "a rule push never puts the template in flight";
    // The time of the attempt is recorded although the row's state stays synced, so inflightSince
    // alone does not mean that the row is in flight.
    EXPECT_EQ(row->sync.inflightSince, clock->now());

    EXPECT_EQ(syncNow(a), (PushComplete{0, 0})) << "waiting out its retry delay";
    // Sets the count directly instead of failing repeatedly; five failures are enough for the row
    // to be listed as flagged.
    change(a, id, [](Synced<TaskItem>& r) { r.sync.failureCount = 5; });
    const auto flagged = a.engine->flaggedRows();
    ASSERT_FALSE(flagged.empty());
    // The kind tells a failed rule from a failed task. The id is the template's own in both cases,
    // so the id alone would not separate them.
    EXPECT_EQ(flagged.back().kind, EntityKind::recurrences);
    EXPECT_EQ(flagged.back().rowId, id);

    clock->advance(1000);
    // The fault was used up by the first cycle, so this attempt gets through.
    EXPECT_EQ(runTask(a.engine->retryFlagged()), (PushComplete{1, 0}));
    EXPECT_EQ(task(a, id)->model.rare->ruleAckedRev, 1);
}

TEST_F(RulePushTest, DiscardingAFlaggedRuleTakesTheServersRuleOrDropsAVanishedSeries) {
    const QString id = addTemplate(a);
    // Gives the server its own version of the series with a different rule, so that taking the
    // server's rule can be told from keeping the local weekly one.
    server.putRow(
        QStringLiteral("tasks"),
        JsonObject{{"id", id},
                   {"title", "Water the plants"},
                   {"isTemplate", true},
                   {"recurrence", JsonObject{{"repeatMode", "schedule"}, {"rruleString", "FREQ=DAILY"}}}});
    change(a, id, [](Synced<TaskItem>& r) { r.sync.failureCount = 5; });
    runTask(a.engine->discard({FlaggedRow{EntityKind::recurrences, id, {}, {}, false}}));
    auto row = task(a, id);
    EXPECT_EQ(row->model.rare->recurrence->rruleString, QStringLiteral("FREQ=DAILY"));
    EXPECT_EQ(row->model.rare->recurrence->materialisedThrough, (DayDate{2025, 3, 10}));
    // Equal to ruleRev again, so the discarded edit is no longer due and will not be pushed by the
    // next cycle.
    EXPECT_EQ(row->model.rare->ruleAckedRev, 1);
    EXPECT_EQ(row->sync.failureCount, 0);

    // This template is never put on the server. With no series there to fall back to, discarding
    // removes the template row itself.
    const QString vanished = addTemplate(a);
    runTask(a.engine->discard({FlaggedRow{EntityKind::recurrences, vanished, {}, {}, false}}));
    EXPECT_FALSE(task(a, vanished));
}

TEST_F(RulePushTest, ANewSeriesIsCreatedFromItsRepresentativeOccurrenceOnceThatIsOnTheServer) {
    const QString id = addTemplate(a, SyncState::created);
    change(a, id, [](Synced<TaskItem>& row) { row.model.ruleCreatePending = true; });
    EXPECT_EQ(plan(a, id)->mode.value.index(), 4u) << "no occurrence yet: dropped here";

    const QString occurrence = newId();
    TaskItem instance;
    instance.id = ID<TaskItem>(occurrence);
    instance.title = QStringLiteral("Water the plants");
    instance.rare.set(&TaskRareFields::templateId, ID<TaskItem>(id));
    // The same day as the rule's dtstart, which makes this the first occurrence of the series.
    instance.rare.set(&TaskRareFields::occurrenceDate, DayDate{2025, 3, 3});
    instance.createdAt = clock->now();
    instance.updatedAt = clock->now();
    SyncMeta unsent;
    unsent.syncState = SyncState::created;
    a.database->writer().write([&](Connection& db) { TaskWriter::save(db, {instance, unsent}); });
    // Mode 5 replaces mode 4 as soon as an occurrence exists, even an unsent one: the series is
    // now held back rather than dropped.
    EXPECT_EQ(plan(a, id)->mode.value.index(), 5u) << "waits for its occurrence";

    // The server answers with the template it made under the template's id.
    server.route("PUT", "tasks/[^/]+/recurrence", [id](const TestServer::Request& request) {
        JsonObject rule = request.json();
        // The request carries templateId among the rule's fields, while the answer names it beside
        // the rule.
        rule.remove(QStringLiteral("templateId"));
        return TestServer::Reply::json(
            200, JsonObject{{"templateId", id},
                            {"rule", rule},
                            {"template",
                             JsonObject{{"id", id}, {"title", "Water the plants"}, {"isTemplate", true}}}});
    });
    // One cycle is enough: it sends the occurrence first, which ends the wait, and then the rule.
    syncNow(a);

    EXPECT_EQ(server.requests("PUT", QStringLiteral("tasks/%1/recurrence").arg(occurrence)).size(), 1u)
        << "sent under the occurrence's id";
    const auto row = task(a, id);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->model.ruleCreatePending);
    EXPECT_EQ(row->model.rare->ruleAckedRev, 1);
    EXPECT_TRUE(row->model.isTemplate);
    ASSERT_TRUE(row->model.rare->recurrence);
    EXPECT_EQ(row->model.rare->recurrence->rruleString, QStringLiteral("FREQ=WEEKLY"));
}

TEST_F(RulePushTest, ChecklistRowsTheCreateAnswerDoesNotListArePushedAndSurviveAFullSnapshot) {
    const QString id = addTemplate(a, SyncState::created);
    change(a, id, [](Synced<TaskItem>& row) { row.model.ruleCreatePending = true; });
    const QString occurrence = newId();
    const QString checklistRow = newId();
    a.database->writer().write([&](Connection& db) {
        TaskItem instance;
        instance.id = ID<TaskItem>(occurrence);
        instance.title = QStringLiteral("Water the plants");
        instance.rare.set(&TaskRareFields::templateId, ID<TaskItem>(id));
        instance.rare.set(&TaskRareFields::occurrenceDate, DayDate{2025, 3, 3});
        instance.createdAt = clock->now();
        instance.updatedAt = clock->now();
        TaskWriter::save(db, {instance, SyncMeta::fresh(clock->now())});
        TaskItem step;
        step.id = ID<TaskItem>(checklistRow);
        step.title = QStringLiteral("Fill the can");
        step.isTemplate = true;
        // The parent is the template and not the occurrence, so this is a checklist row of the
        // series itself.
        step.parentId = ID<TaskItem>(id);
        step.createdAt = clock->now();
        step.updatedAt = clock->now();
        TaskWriter::save(db, {step, SyncMeta::fresh(clock->now())});
    });
    // The server made the series and lists no checklist.
    server.route("PUT", "tasks/[^/]+/recurrence", [this, id](const TestServer::Request& request) {
        JsonObject rule = request.json();
        rule.remove(QStringLiteral("templateId"));
        JsonObject made{{"id", id}, {"title", "Water the plants"}, {"isTemplate", true}};
        // Stores the template on the server as well as answering with it. Otherwise the full
        // snapshot at the end would lack the template.
        server.putRow(QStringLiteral("tasks"), made);
        return TestServer::Reply::json(200,
                                       JsonObject{{"templateId", id}, {"rule", rule}, {"template", made}});
    });
    syncNow(a);
    ASSERT_FALSE(task(a, id)->model.ruleCreatePending);
    const auto unsent = task(a, checklistRow);
    ASSERT_TRUE(unsent) << "a row the server never saw is not taken as acknowledged";
    EXPECT_EQ(unsent->sync.syncState, SyncState::created);

    // The series now exists on the server, so its checklist row can go out as an ordinary push.
    syncNow(a);
    EXPECT_EQ(task(a, checklistRow)->sync.syncState, SyncState::synced);
    EXPECT_TRUE(server.row(QStringLiteral("tasks"), checklistRow));
    // Passing true asks for a full snapshot, which removes synced rows the server lacks. Surviving
    // it shows that the row really arrived.
    syncNow(a, true);
    EXPECT_TRUE(task(a, checklistRow)) << "the full snapshot holds it";
}

} // namespace vorlenk
