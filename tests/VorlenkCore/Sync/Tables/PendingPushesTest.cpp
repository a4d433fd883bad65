/*
 * Saves rows in chosen sync states and checks which of them pendingPushes offers for sending, and
 * what each push carries. A row's own state, failure count and last attempt decide first whether
 * it is due. Then come the holds that depend on other rows: a reminder waits on its task, and an
 * occurrence or its subtasks wait on a series the server does not have yet. The fixture's now is
 * handed in as the clock, so waiting times are set up by dating an attempt back.
 */
#include "SyncWriterFixture.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Sync/Tables/SeriesCreateHold.h"

namespace vorlenk::test {

namespace {

class PendingPushesTest : public SyncWriterFixture {
protected:
    std::vector<PendingPush> pending(EntityKind kind, const SyncPolicy& policy = {}) {
        return read([&](Connection& db) { return table(kind).pendingPushes(db, now, policy); });
    }
    // Sorted by id, so tests that use this list say which rows are due and nothing about the order
    // they are sent in.
    std::vector<QString> pendingIds(EntityKind kind, const SyncPolicy& policy = {}) {
        std::vector<QString> ids;
        for (const auto& push : pending(kind, policy))
            ids.push_back(push.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

struct BackoffCase {
    const char* name;
    SyncState state;
    qint64 failures;
    // Counted back from now and stored as inflightSince; without a value the row is saved with no
    // attempt time set here.
    std::optional<int> startedSecondsAgo;
    int maxFailures;
    bool pending;
};

} // namespace

TEST_F(PendingPushesTest, StateFailureLimitAndRetryWaitDecideWhetherARowIsDue) {
    // The waits in these cases fit two to the power of the failures, in seconds: one failure waits
    // 2 s, three wait 8 s. Twelve would make 4096 s, but the cap holds the wait at 300 s. A wait
    // that has just run out counts as over, so exactly 2 s after one failure the row is due.
    const std::vector<BackoffCase> cases{
        {"synced", SyncState::synced, 0, std::nullopt, 5, false},
        {"inflight", SyncState::inflight, 0, std::nullopt, 5, false},
        {"new", SyncState::created, 0, std::nullopt, 5, true},
        {"updated", SyncState::updated, 0, std::nullopt, 5, true},
        {"deleted", SyncState::deleted, 0, std::nullopt, 5, true},
        {"no failures, attempt just now", SyncState::updated, 0, 0, 5, true},
        {"three failures, waited 10 of 8 s", SyncState::updated, 3, 10, 5, true},
        {"three failures, waited 5 of 8 s", SyncState::updated, 3, 5, 5, false},
        {"one failure, waited exactly 2 s", SyncState::updated, 1, 2, 5, true},
        {"failures but no attempt time", SyncState::updated, 2, std::nullopt, 5, true},
        {"at the limit", SyncState::updated, 5, std::nullopt, 5, false},
        {"above the limit", SyncState::deleted, 9, std::nullopt, 5, false},
        {"twelve failures wait the cap, 299 s", SyncState::updated, 12, 299, 20, false},
        {"twelve failures wait the cap, 300 s", SyncState::updated, 12, 300, 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case saves its row under the same id, so the table is emptied first and the count
        // below speaks for this case alone.
        write([](Connection& db) { db.execute(QStringLiteral(R"(DELETE FROM "area")")); });
        auto row = area(QStringLiteral("a"), c.state);
        row.sync.failureCount = c.failures;
        // This asks whether a time was given, not whether it is nonzero: "attempt just now" has 0
        // seconds and still sets inflightSince.
        if (c.startedSecondsAgo)
            row.sync.inflightSince = now.addSecs(-*c.startedSecondsAgo);
        save(row);
        SyncPolicy policy;
        // A row whose failures reach the limit is no longer offered. The two cases with twelve
        // failures raise the limit to 20, so that the wait decides there and not the limit.
        policy.maxFailures = c.maxFailures;
        EXPECT_EQ(pending(EntityKind::areas, policy).size(), c.pending ? 1u : 0u);
    }
}

TEST_F(PendingPushesTest, EachKindFillsParentRankAndPayloadItsOwnWay) {
    auto parentTag = tag(QStringLiteral("t1"), SyncState::created);
    auto childTag = tag(QStringLiteral("t2"), SyncState::created);
    childTag.model.parentId = ID<Tag>("t1");
    save(parentTag);
    save(childTag);
    auto ranked = area(QStringLiteral("a1"), SyncState::updated);
    ranked.model.order = LexoRank::fromRaw(QStringLiteral("0|i"));
    save(ranked);
    auto owned = project(QStringLiteral("p1"), SyncState::created);
    // The project is given an area on purpose, so that the empty parent expected below shows the
    // area is left out of the push.
    owned.model.areaId = ID<Area>("a1");
    save(owned);
    save(task(QStringLiteral("task1")));
    save(reminder(QStringLiteral("r1"), QStringLiteral("task1"), SyncState::created));
    save(plan(QStringLiteral("plan1"), SyncState::deleted));

    const auto tags = pending(EntityKind::tags);
    ASSERT_EQ(tags.size(), 2u);
    // Looked up by id, as the order of the two pushes is not part of the rule.
    for (const auto& push : tags)
        EXPECT_EQ(push.parentId,
                  push.id == u"t2" ? std::optional<QString>(QStringLiteral("t1")) : std::nullopt);
    const auto areas = pending(EntityKind::areas);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].rank, ranked.model.order);
    ASSERT_TRUE(areas[0].payload);
    EXPECT_EQ(areas[0].payload->kind(), EntityKind::areas);
    const auto projects = pending(EntityKind::projects);
    ASSERT_EQ(projects.size(), 1u);
    EXPECT_EQ(projects[0].parentId, std::nullopt) << "a project's area is no parent";
    const auto reminders = pending(EntityKind::reminders);
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].parentId, QStringLiteral("task1"));
    EXPECT_EQ(reminders[0].payload->kind(), EntityKind::reminders);
    const auto plans = pending(EntityKind::plans);
    ASSERT_EQ(plans.size(), 1u);
    // A delete is marked as such and carries no payload, so code that handles a push must look
    // before reading one.
    EXPECT_TRUE(plans[0].isDelete);
    EXPECT_FALSE(plans[0].payload);
}

TEST_F(PendingPushesTest, ATaskPayloadIsACreateOnlyForANewRow) {
    auto fresh = task(QStringLiteral("n"), SyncState::created);
    fresh.model.rare.set(&TaskRareFields::templateId, ID<TaskItem>("tpl"));
    fresh.model.rare.set(&TaskRareFields::occurrenceDate, DayDate{2025, 3, 1});
    // The copy keeps the template and the occurrence date, so only the id and the sync state
    // differ, and the state alone explains a payload without a templateId.
    auto changed = fresh;
    changed.model.id = ID<TaskItem>("u");
    changed.sync.syncState = SyncState::updated;
    save(fresh);
    save(changed);
    for (const auto& push : pending(EntityKind::tasks)) {
        SCOPED_TRACE(push.id.toStdString());
        const auto& payload = std::get<TaskWritePayload>(push.payload->value);
        EXPECT_EQ(payload.templateId.has_value(), push.id == u"n");
    }
}

TEST_F(PendingPushesTest, ANewSeriesTemplateGoesByItsRuleWhileChangedTemplatesGoAsTasks) {
    auto fresh = task(QStringLiteral("tpl-new"), SyncState::created);
    fresh.model.isTemplate = true;
    auto changed = task(QStringLiteral("tpl-upd"), SyncState::updated);
    changed.model.isTemplate = true;
    auto gone = task(QStringLiteral("tpl-del"), SyncState::deleted);
    gone.model.isTemplate = true;
    save(fresh);
    save(changed);
    save(gone);
    // The new template is absent because a created template is not pushed as a task; once it is
    // merely updated or deleted, it is.
    EXPECT_EQ(pendingIds(EntityKind::tasks), (std::vector<QString>{"tpl-del", "tpl-upd"}));
}

TEST_F(PendingPushesTest, AReminderWaitsWhileItsTaskIsMissingOrWaitsForItsDelete) {
    save(task(QStringLiteral("live"), SyncState::updated));
    save(task(QStringLiteral("dying"), SyncState::deleted));
    save(reminder(QStringLiteral("r-live"), QStringLiteral("live"), SyncState::created));
    save(reminder(QStringLiteral("r-live-del"), QStringLiteral("live"), SyncState::deleted));
    // A deleted reminder is held back too when its task is waiting for its own delete, while
    // r-live-del goes because its task stays.
    save(reminder(QStringLiteral("r-dying"), QStringLiteral("dying"), SyncState::deleted));
    EXPECT_EQ(pendingIds(EntityKind::reminders), (std::vector<QString>{"r-live", "r-live-del"}));
}

TEST_F(PendingPushesTest, OccurrencesOfASeriesNotYetCreatedWaitForItsRepresentative) {
    auto tpl = task(QStringLiteral("tpl"), SyncState::created);
    tpl.model.isTemplate = true;
    tpl.model.ruleCreatePending = true;
    save(tpl);
    auto occurrence = [&](const QString& id, int day) {
        auto row = task(id, SyncState::created);
        row.model.rare.set(&TaskRareFields::templateId, ID<TaskItem>("tpl"));
        row.model.rare.set(&TaskRareFields::occurrenceDate, DayDate{2025, 3, day});
        save(row);
    };
    // The occurrence with the earlier date represents the series and is let through; the later one
    // waits until the rule is created.
    occurrence(QStringLiteral("first"), 1);
    occurrence(QStringLiteral("second"), 2);
    // A chain of subtasks under the second occurrence.
    QString parent = QStringLiteral("second");
    // The hold looks at a row and up to three parents above it. From sub3 that is sub3, sub2, sub1
    // and second, which is held, so sub3 waits. From sub4 it ends at sub1 and never reaches
    // second, so sub4 goes.
    for (int depth = 1; depth <= 4; ++depth) {
        auto child = task(QStringLiteral("sub%1").arg(depth), SyncState::created);
        child.model.parentId = ID<TaskItem>(parent);
        save(child);
        parent = child.model.id.rawValue;
    }
    EXPECT_EQ(pendingIds(EntityKind::tasks), (std::vector<QString>{"first", "sub4"}))
        << "three levels below a held occurrence wait; the fourth is beyond the chain";

    // With the flag cleared the hold is gone: two occurrences and four subtasks make six, and the
    // template itself still does not go as a task.
    tpl.model.ruleCreatePending = false;
    save(tpl);
    EXPECT_EQ(pendingIds(EntityKind::tasks).size(), 6u) << "the template is new, the rest go";
}

TEST_F(PendingPushesTest, TheSeriesHoldLooksNoFurtherThanFourRows) {
    auto tpl = task(QStringLiteral("tpl"), SyncState::created);
    tpl.model.isTemplate = true;
    tpl.model.ruleCreatePending = true;
    save(tpl);
    for (const char* id : {"a", "b"}) {
        auto row = task(QString::fromLatin1(id), SyncState::created);
        row.model.rare.set(&TaskRareFields::templateId, ID<TaskItem>("tpl"));
        row.model.rare.set(&TaskRareFields::occurrenceDate, DayDate{2025, 3, id[0] == 'a' ? 1 : 2});
        save(row);
    }
    const auto held = read([](Connection& db) {
        std::vector<bool> result;
        for (const char* id : {"a", "b", "missing-parent"}) {
            // The third item is built in memory only, with a parent id that no row has: a chain
            // that breaks off holds nothing back.
            TaskItem item;
            item.id = ID<TaskItem>(id);
            // The view compares characters; == on two const char pointers would compare addresses.
            if (QByteArrayView(id) == "missing-parent")
                item.parentId = ID<TaskItem>("nowhere");
            else
                item = *TaskQueries::fetchOne(db, ID<TaskItem>(id));
            result.push_back(SeriesCreateHold::awaitsSeriesCreate(item, db));
        }
        return result;
    });
    EXPECT_EQ(held, (std::vector<bool>{false, true, false}));
}

} // namespace vorlenk::test
