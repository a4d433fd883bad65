/*
 * Follows rows through a push against a database: marking them in flight, undoing a mark, applying
 * a success or failure, removing confirmed deletions and freeing rows left in flight. Tests save
 * rows in a chosen state, run a step inside write, then load the rows and compare their content
 * and sync metadata. A mark remembers the state and attempt time it replaced, which is what allows
 * it to be undone. Much depends on whether a row was edited while its push was out, because local
 * edits must then survive the server's reply. The last tests cover rows flagged after repeated
 * failures and the totals over all kinds.
 */
#include "SyncWriterFixture.h"
#include "VorlenkCore/Database/Rows/TaskTagRow.h"

namespace vorlenk::test {

namespace {

class InflightAndPushResultsTest : public SyncWriterFixture {
protected:
    // One fixed push time, so a test can place an edit exactly at the mark or one millisecond
    // after it.
    const QDateTime marked = at(11);
    const EntityTable areas = table(EntityKind::areas);
    const EntityTable tasks = table(EntityKind::tasks);

    // Returns, for the ids that were really marked, the state and attempt time the mark replaced.
    // restoreInflight takes these values back.
    SyncWriter::Marks mark(const EntityTable& kindTable, const std::vector<QString>& ids) {
        return write([&](Connection& db) { return kindTable.markInflightBatch(db, ids, marked); });
    }
    // The fixed stamps let a test see whether the server's times were taken even where the local
    // name was kept.
    EntityWire areaWire(const QString& id, const QString& name, const std::optional<QString>& order = {}) {
        AreaWire wire;
        wire.id = id;
        wire.name = name;
        wire.order = order;
        wire.createdAt = at(1);
        wire.updatedAt = at(2);
        return {wire};
    }
    // Reads the link table directly and sorted, so the result shows the stored links and does not
    // depend on row order.
    std::vector<QString> tagLinks(const QString& taskId) {
        return read([&](Connection& db) {
            std::vector<QString> ids;
            db.forEach(
                QStringLiteral(R"(SELECT "tagId" FROM "task_tags" WHERE "taskId" = ? ORDER BY "tagId")"),
                {taskId}, [&](const Row& row) { ids.push_back(row.get<QString>(0)); });
            return ids;
        });
    }
};

} // namespace

TEST_F(InflightAndPushResultsTest, MarkingKeepsWhatItReplacedAndSkipsRowsThatAreNotDirty) {
    const QDateTime earlierAttempt = at(10);
    auto fresh = area(QStringLiteral("new"), SyncState::created);
    auto changed = area(QStringLiteral("upd"), SyncState::updated);
    // An older attempt with failures behind it shows both sides of marking: the old time moves
    // into the returned mark, while the failure count and error stay on the row.
    changed.sync.inflightSince = earlierAttempt;
    changed.sync.failureCount = 2;
    changed.sync.lastError = QStringLiteral("boom");
    for (const auto& row : {fresh, changed, area(QStringLiteral("del"), SyncState::deleted),
                            area(QStringLiteral("syn")), area(QStringLiteral("out"), SyncState::inflight)})
        save(row);

    // Of these ids, syn is synced, out is already in flight, missing has no row and new appears
    // twice. Three marks remain.
    const auto marks = mark(areas, {QStringLiteral("new"), QStringLiteral("upd"), QStringLiteral("del"),
                                    QStringLiteral("syn"), QStringLiteral("out"), QStringLiteral("missing"),
                                    QStringLiteral("new")});
    const SyncWriter::Marks expected{
        {QStringLiteral("new"), {SyncState::created, std::nullopt}},
        {QStringLiteral("upd"), {SyncState::updated, earlierAttempt}},
        {QStringLiteral("del"), {SyncState::deleted, std::nullopt}},
    };
    EXPECT_EQ(marks, expected) << "a repeated id is marked once: the second pass finds it in flight";

    struct After {
        const char* id;
        SyncState state;
        std::optional<QDateTime> inflightSince;
    };
    // A deletion keeps its deleted state while its push is out, and only the attempt time shows
    // that it was sent. The row that was already in flight is not stamped again, so its empty time
    // stays empty.
    for (const After& after :
         {After{"new", SyncState::inflight, marked}, After{"upd", SyncState::inflight, marked},
          After{"del", SyncState::deleted, marked}, After{"syn", SyncState::synced, {}},
          After{"out", SyncState::inflight, {}}}) {
        SCOPED_TRACE(after.id);
        const auto row = load<Area>(QString::fromLatin1(after.id));
        EXPECT_EQ(row->sync.syncState, after.state);
        EXPECT_EQ(row->sync.inflightSince, after.inflightSince);
    }
    const auto kept = load<Area>(QStringLiteral("upd"));
    EXPECT_EQ(kept->sync.failureCount, 2);
    EXPECT_EQ(kept->sync.lastError, QStringLiteral("boom"));
    // The single-row form reports a row that it did not mark with an empty result.
    EXPECT_EQ(write([&](Connection& db) { return areas.markInflight(db, QStringLiteral("syn"), marked); }),
              std::nullopt);
}

TEST_F(InflightAndPushResultsTest, RestoringAMarkUndoesItOnlyWhileTheRowStandsAsMarked) {
    const QDateTime earlierAttempt = at(10);
    auto changed = area(QStringLiteral("upd"), SyncState::updated);
    changed.sync.inflightSince = earlierAttempt;
    save(changed);
    save(area(QStringLiteral("del"), SyncState::deleted));
    save(area(QStringLiteral("edited"), SyncState::created));
    const auto marks = mark(areas, {QStringLiteral("upd"), QStringLiteral("del"), QStringLiteral("edited")});
    // A local edit while the push is out.
    auto edited = *load<Area>(QStringLiteral("edited"));
    // The edit moves the state away from inflight but leaves the attempt time in place. The
    // changed state is what tells this row apart from one that still stands as marked.
    edited.sync.syncState = SyncState::updated;
    save(edited);

    // The last call borrows another row's mark for an id without a row; it must change nothing.
    write([&](Connection& db) {
        for (auto it = marks.cbegin(); it != marks.cend(); ++it)
            areas.restoreInflight(db, it.key(), it.value());
        areas.restoreInflight(db, QStringLiteral("missing"), marks.value(QStringLiteral("upd")));
    });
    // Both replaced values return: the updated state and the earlier attempt time, not an empty
    // one.
    EXPECT_EQ(load<Area>(QStringLiteral("upd"))->sync, meta(SyncState::updated, 0, earlierAttempt));
    EXPECT_EQ(load<Area>(QStringLiteral("del"))->sync, meta(SyncState::deleted));
    // Restoring would have put this row back to created, the state held in its mark, and so lost
    // track of the newer edit.
    EXPECT_EQ(load<Area>(QStringLiteral("edited"))->sync.syncState, SyncState::updated);
    EXPECT_EQ(load<Area>(QStringLiteral("edited"))->sync.inflightSince, marked);
}

TEST_F(InflightAndPushResultsTest, ASuccessAdoptsTheServerOnlyForAnUneditedRowInFlight) {
    // Without a reply the push succeeded but brought no server copy to adopt.
    struct Case {
        const char* name;
        SyncState state;
        std::optional<QDateTime> modifiedAt;
        std::optional<QDateTime> inflightSince;
        bool withReply;
        QString expectedName;
        SyncState expectedState;
    };
    const QString local = QStringLiteral("local");
    const QString server = QStringLiteral("server");
    // A row counts as edited when it has left the inflight state or its edit time is strictly
    // later than the mark. An edit exactly at the mark loses to the server; one millisecond later
    // the local name stays and the row becomes updated, so it is still waiting to be pushed. With
    // no attempt time there is nothing to compare with, and the server wins. With no reply the
    // local name stays, yet the row is synced.
    const std::vector<Case> cases{
        {"in flight, never edited", SyncState::inflight, std::nullopt, marked, true, server,
         SyncState::synced},
        {"edited exactly when marked", SyncState::inflight, marked, marked, true, server, SyncState::synced},
        {"edited after the mark", SyncState::inflight, marked.addMSecs(1), marked, true, local,
         SyncState::updated},
        {"edited, no attempt time", SyncState::inflight, marked, std::nullopt, true, server,
         SyncState::synced},
        {"edited into updated", SyncState::updated, marked, marked, true, local, SyncState::updated},
        {"no reply", SyncState::inflight, std::nullopt, marked, false, local, SyncState::synced},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = area(QStringLiteral("a"), c.state);
        row.model.name = local;
        // The fields are state, last sync, last edit, attempt start, failure count and last error.
        // Starting with 3 failures and an error makes it visible that a success clears both.
        row.sync = SyncMeta{c.state, std::nullopt, c.modifiedAt, c.inflightSince, 3, QStringLiteral("x")};
        save(row);
        const std::optional<EntityWire> reply =
            c.withReply ? std::optional<EntityWire>(areaWire(QStringLiteral("a"), server)) : std::nullopt;
        write([&](Connection& db) {
            areas.applyPushSuccess(db, QStringLiteral("a"), reply, std::nullopt, now);
        });
        const auto after = load<Area>(QStringLiteral("a"));
        EXPECT_EQ(after->model.name, c.expectedName);
        // Whichever side wins, a success stamps the last sync and clears the attempt, the failures
        // and the error. The edit time is left alone.
        EXPECT_EQ(after->sync, (SyncMeta{c.expectedState, now, c.modifiedAt, std::nullopt, 0, std::nullopt}));
        if (c.withReply) {
            EXPECT_EQ(after->model.createdAt, at(1)) << "server stamps are taken either way";
            EXPECT_EQ(after->model.updatedAt, at(2));
        }
    }
}

TEST_F(InflightAndPushResultsTest, AKeptEditTakesTheServersOrderOnlyWhenTheRowWasNotReordered) {
    struct Case {
        const char* name;
        std::optional<QString> localOrder;
        std::optional<QString> pushedRank;
        std::optional<QString> serverOrder;
        std::optional<QString> expected;
    };
    // The local order is compared with the rank that was pushed. If both are 0|i the user did not
    // move the row, so the server's 0|k is taken; a local 0|j means a move during the push and
    // stays. Two empty orders count as equal too. A reply without an order never erases the local
    // one.
    const std::vector<Case> cases{
        {"still the pushed rank", "0|i", "0|i", "0|k", "0|k"},
        {"reordered during the push", "0|j", "0|i", "0|k", "0|j"},
        {"no order, pushed without", std::nullopt, std::nullopt, "0|k", "0|k"},
        {"server sends none", "0|i", "0|i", std::nullopt, "0|i"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The updated state makes this a kept edit; for a row still in flight the server's copy
        // would be adopted instead.
        auto row = area(QStringLiteral("a"), SyncState::updated);
        row.model.order = LexoRank::fromRaw(c.localOrder);
        save(row);
        write([&](Connection& db) {
            areas.applyPushSuccess(db, QStringLiteral("a"), areaWire(QStringLiteral("a"), "s", c.serverOrder),
                                   LexoRank::fromRaw(c.pushedRank), now);
        });
        EXPECT_EQ(load<Area>(QStringLiteral("a"))->model.order, LexoRank::fromRaw(c.expected));
    }
}

TEST_F(InflightAndPushResultsTest, KeptEditsTakeTheServerOwnedFieldsOfTheirKind) {
    auto someday = project(QStringLiteral("p"), SyncState::updated);
    // This copy source is expected to be gone after the push, although the row's other local edits
    // are kept.
    someday.model.copyAttachmentsFrom = AttachmentCopySource::task(ID<TaskItem>("x"));
    save(someday);
    auto colored = tag(QStringLiteral("t"), SyncState::updated);
    colored.model.textColor = QStringLiteral("#fff");
    save(colored);
    // The name and the flag both differ from the local row, so the result shows which field
    // belongs to which side: the local name stays and the server's flag is taken.
    ProjectWire projectWire;
    projectWire.id = QStringLiteral("p");
    projectWire.name = QStringLiteral("server name");
    projectWire.isSomedayMaybe = true;
    TagWire tagWire;
    // No text color is set here, and the local one must still go. For this field an absent value
    // means none, whereas an absent order leaves the local order in place.
    tagWire.id = QStringLiteral("t");
    write([&](Connection& db) {
        table(EntityKind::projects)
            .applyPushSuccess(db, QStringLiteral("p"), EntityWire{projectWire}, std::nullopt, now);
        table(EntityKind::tags)
            .applyPushSuccess(db, QStringLiteral("t"), EntityWire{tagWire}, std::nullopt, now);
    });
    const auto keptProject = load<Project>(QStringLiteral("p"));
    EXPECT_EQ(keptProject->model.name, QStringLiteral("p"));
    EXPECT_TRUE(keptProject->model.isSomedayMaybe);
    EXPECT_EQ(keptProject->model.copyAttachmentsFrom, std::nullopt);
    EXPECT_EQ(load<Tag>(QStringLiteral("t"))->model.textColor, std::nullopt)
        << "the server's, even when none";
}

TEST_F(InflightAndPushResultsTest, ARowDeletedDuringItsPushStaysADeletion) {
    auto gone = project(QStringLiteral("p"), SyncState::deleted);
    gone.model.copyAttachmentsFrom = AttachmentCopySource::task(ID<TaskItem>("x"));
    // A deleted state together with an attempt time stands for a row deleted while an earlier push
    // was still out.
    gone.sync.inflightSince = marked;
    gone.sync.failureCount = 2;
    save(gone);
    ProjectWire wire;
    wire.id = QStringLiteral("p");
    wire.name = QStringLiteral("server");
    write([&](Connection& db) {
        table(EntityKind::projects)
            .applyPushSuccess(db, QStringLiteral("p"), EntityWire{wire}, std::nullopt, now);
        table(EntityKind::projects)
            .applyPushSuccess(db, QStringLiteral("missing"), EntityWire{wire}, std::nullopt, now);
    });
    const auto after = load<Project>(QStringLiteral("p"));
    // Nothing from the reply reaches the row, and even the copy source stays, which a kept edit
    // would have lost.
    EXPECT_EQ(after->model, gone.model);
    // The success is still recorded: last sync is set and the failures return to 0. Unlike for
    // other rows, the attempt time is kept.
    EXPECT_EQ(after->sync, (SyncMeta{SyncState::deleted, now, std::nullopt, marked, 0, std::nullopt}));
    // A reply for a row that no longer exists must not bring it back, although the wire holds
    // enough to build one.
    EXPECT_FALSE(load<Project>(QStringLiteral("missing")));
}

TEST_F(InflightAndPushResultsTest, AFailureRestoresTheMarkedStateAndCountsByItsKind) {
    struct Case {
        const char* name;
        SyncState state;
        SyncFailure failure;
        qint64 failuresBefore;
        SyncState expectedState;
        qint64 expectedFailures;
        std::optional<QString> expectedError;
    };
    const auto retry = SyncFailure{SyncFailure::Retryable{std::nullopt, QStringLiteral("busy")}};
    const auto reject = SyncFailure{SyncFailure::NonRetryable{QStringLiteral("bad")}};
    // A retryable failure adds one. A non-retryable one adds one too but lifts the count to at
    // least the limit of 5, so 0 becomes 5 while 7 becomes 8. Being signed out or outdated is not
    // the row's fault: count and error stay as they were, but the state still goes back.
    const std::vector<Case> cases{
        {"retryable in flight", SyncState::inflight, retry, 0, SyncState::created, 1, QStringLiteral("busy")},
        {"non-retryable flags at once", SyncState::inflight, reject, 0, SyncState::created, 5,
         QStringLiteral("bad")},
        {"non-retryable above the limit", SyncState::inflight, reject, 7, SyncState::created, 8,
         QStringLiteral("bad")},
        {"signed out", SyncState::inflight, SyncFailure{SyncFailure::Unauthenticated{}}, 2,
         SyncState::created, 2, QStringLiteral("old")},
        {"outdated", SyncState::inflight, SyncFailure{SyncFailure::ClientOutdated{QStringLiteral("2.0")}}, 2,
         SyncState::created, 2, QStringLiteral("old")},
        {"edited during the push", SyncState::updated, retry, 0, SyncState::updated, 1,
         QStringLiteral("busy")},
        {"a failed delete", SyncState::deleted, retry, 1, SyncState::deleted, 2, QStringLiteral("busy")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = area(QStringLiteral("a"), c.state);
        row.sync.failureCount = c.failuresBefore;
        row.sync.lastError = QStringLiteral("old");
        row.sync.inflightSince = marked;
        save(row);
        write([&](Connection& db) {
            // The state passed in is the one from before the mark and is used only if the row is
            // still in flight. A row that is now updated or deleted keeps its own state, since
            // that is newer.
            areas.applyPushFailure(db, QStringLiteral("a"), c.failure, SyncState::created, SyncPolicy{});
            areas.applyPushFailure(db, QStringLiteral("missing"), c.failure, SyncState::created,
                                   SyncPolicy{});
        });
        const auto after = load<Area>(QStringLiteral("a"));
        // The attempt time survives a failure, whereas a success on a row that is not deleted
        // clears it.
        EXPECT_EQ(after->sync, (SyncMeta{c.expectedState, std::nullopt, std::nullopt, marked,
                                         c.expectedFailures, c.expectedError}));
        EXPECT_EQ(after->model, row.model);
    }
}

TEST_F(InflightAndPushResultsTest, WritingBackATaskRewritesItsTagLinks) {
    for (const char* id : {"t1", "t2"})
        save(tag(QString::fromLatin1(id)));
    auto tagged = task(QStringLiteral("k"), SyncState::inflight);
    tagged.model.tagIds = {ID<Tag>("t1")};
    tagged.sync.inflightSince = marked;
    save(tagged);
    TaskWire wire;
    wire.id = QStringLiteral("k");
    // The reply names t2 alone while the row holds t1, so a result with both tags would mean that
    // links were added and not replaced.
    wire.tags = std::vector<TagEmbedWire>{TagEmbedWire{QStringLiteral("t2")}};
    write([&](Connection& db) {
        tasks.applyPushSuccess(db, QStringLiteral("k"), EntityWire{wire}, std::nullopt, now);
    });
    EXPECT_EQ(tagLinks(QStringLiteral("k")), std::vector<QString>{QStringLiteral("t2")});
}

TEST_F(InflightAndPushResultsTest, AConfirmedDeleteTakesATasksAndAProjectsAttachmentRows) {
    save(project(QStringLiteral("p"), SyncState::deleted));
    save(task(QStringLiteral("k"), SyncState::deleted));
    // Never deleted directly by this test; it has to go along with its task k.
    save(reminder(QStringLiteral("r"), QStringLiteral("k")));
    saveAttachment(attachment(QStringLiteral("att-p"), AttachmentOwner::project(ID<Project>("p")), "srv-p"));
    saveAttachment(attachment(QStringLiteral("att-k"), AttachmentOwner::task(ID<TaskItem>("k")), "srv-k"));
    // Belongs to another task and must survive, which shows that attachments are removed by owner.
    saveAttachment(
        attachment(QStringLiteral("att-other"), AttachmentOwner::task(ID<TaskItem>("other")), "srv-o"));
    write([&](Connection& db) {
        table(EntityKind::projects).hardDelete(db, QStringLiteral("p"));
        tasks.hardDelete(db, QStringLiteral("k"));
        // An id without a row must pass without an error, so a delete confirmed twice does no
        // harm.
        tasks.hardDelete(db, QStringLiteral("never-there"));
    });
    EXPECT_FALSE(load<Project>(QStringLiteral("p")));
    EXPECT_FALSE(load<TaskItem>(QStringLiteral("k")));
    EXPECT_FALSE(load<Reminder>(QStringLiteral("r")));
    const auto left = attachments();
    // ASSERT stops the test here, because reading left[0] from an empty list would be undefined.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].model.id.rawValue, QStringLiteral("att-other"));
}

TEST_F(InflightAndPushResultsTest, StuckRowsReturnToAPushableStateAfterTheTimeout) {
    struct Case {
        const char* name;
        SyncState state;
        std::optional<QDateTime> inflightSince;
        std::optional<QDateTime> lastSyncedAt;
        SyncState expected;
        bool counted;
    };
    // The limit is strict: 20 seconds is still in flight, 20,001 ms is stuck, and a missing start
    // counts as stuck. The last sync decides where the row goes: one that has been synced returns
    // to updated, one that never was returns to created. A deletion is left alone however old its
    // attempt is.
    const std::vector<Case> cases{
        {"exactly at the timeout", SyncState::inflight, now.addSecs(-20), std::nullopt, SyncState::inflight,
         false},
        {"a moment past it, never synced", SyncState::inflight, now.addMSecs(-20001), std::nullopt,
         SyncState::created, true},
        {"past it, synced before", SyncState::inflight, now.addSecs(-60), created, SyncState::updated, true},
        {"no start at all", SyncState::inflight, std::nullopt, std::nullopt, SyncState::created, true},
        {"a delete in flight is never stuck", SyncState::deleted, now.addSecs(-60), created,
         SyncState::deleted, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = area(QStringLiteral("a"), c.state);
        // Starts at 4 failures, so a single recovery brings the row to 5, the number at which it
        // is flagged.
        row.sync = SyncMeta{c.state, c.lastSyncedAt, std::nullopt, c.inflightSince, 4, QStringLiteral("old")};
        save(row);
        const qint64 count = write([&](Connection& db) { return areas.recoverStuck(db, now, 20); });
        EXPECT_EQ(count, c.counted ? 1 : 0);
        const auto after = load<Area>(QStringLiteral("a"));
        EXPECT_EQ(after->sync.syncState, c.expected);
        // Recovery changes the state but not the attempt time, even when that time is missing.
        EXPECT_EQ(after->sync.inflightSince, c.inflightSince);
        EXPECT_EQ(after->sync.failureCount, c.counted ? 5 : 4);
        EXPECT_EQ(after->sync.lastError, c.counted ? QStringLiteral("Interrupted") : QStringLiteral("old"));
        if (c.counted) {
            const auto flagged = read([&](Connection& db) { return areas.flaggedRows(db, SyncPolicy{}); });
            ASSERT_EQ(flagged.size(), 1u) << "the fifth failure flags the row";
            EXPECT_EQ(flagged[0].reason, QStringLiteral("Interrupted"));
        }
    }
}

TEST_F(InflightAndPushResultsTest, FlaggedRowsAreListedAndResetByStateAndLimit) {
    // Hides the database's own Row type inside this test.
    struct Row {
        const char* id;
        SyncState state;
        qint64 failures;
    };
    // A row is flagged when it has at least 5 failures and is still waiting to be pushed. That
    // leaves out below with 4, and also flying and calm, which have 9 but are in flight or synced.
    const std::vector<Row> rows{
        {"at-limit", SyncState::updated, 5}, {"below", SyncState::created, 4},
        {"above", SyncState::created, 9},    {"gone", SyncState::deleted, 5},
        {"flying", SyncState::inflight, 9},  {"calm", SyncState::synced, 9},
    };
    for (const Row& r : rows) {
        auto row = reminder(QString::fromLatin1(r.id), QStringLiteral("k"), r.state);
        row.sync.failureCount = r.failures;
        row.sync.lastError = QStringLiteral("why");
        row.sync.inflightSince = marked;
        // A missing message and an empty one are different cases: the first is listed under the
        // fallback title Reminder, the second keeps its empty title.
        if (QByteArrayView(r.id) == "above")
            row.model.message.reset();
        if (QByteArrayView(r.id) == "gone")
            row.model.message = QString();
        save(task(QStringLiteral("k")));
        save(row);
    }
    const EntityTable reminders = table(EntityKind::reminders);
    auto flagged = read([&](Connection& db) { return reminders.flaggedRows(db, SyncPolicy{}); });
    // Sorted here because the test does not rely on the order in which flagged rows are returned.
    std::sort(flagged.begin(), flagged.end(), [](const auto& a, const auto& b) { return a.rowId < b.rowId; });
    // The last field is true for the deleted row alone, so a list can tell a failed deletion from
    // a failed edit.
    const std::vector<FlaggedRow> expected{
        {EntityKind::reminders, "above", "Reminder", QStringLiteral("why"), false},
        {EntityKind::reminders, "at-limit", "ring at-limit", QStringLiteral("why"), false},
        {EntityKind::reminders, "gone", "", QStringLiteral("why"), true},
    };
    EXPECT_EQ(flagged, expected);
    EXPECT_EQ(write([&](Connection& db) { return reminders.resetFlagged(db, SyncPolicy{}); }), 3);
    // A reset also clears the attempt time, so no backoff from the old failures is left on the
    // row.
    for (const char* id : {"above", "at-limit", "gone"}) {
        SCOPED_TRACE(id);
        const auto after = load<Reminder>(QString::fromLatin1(id));
        EXPECT_EQ(after->sync.failureCount, 0);
        EXPECT_EQ(after->sync.lastError, std::nullopt);
        EXPECT_EQ(after->sync.inflightSince, std::nullopt);
    }
    // Resetting clears the failures but not the intent: the deletion is still waiting to be
    // pushed.
    EXPECT_EQ(load<Reminder>(QStringLiteral("gone"))->sync.syncState, SyncState::deleted);
    // One failure short of the limit, so neither its error nor its attempt time may be touched.
    const auto below = load<Reminder>(QStringLiteral("below"));
    EXPECT_EQ(below->sync.lastError, QStringLiteral("why"));
    EXPECT_EQ(below->sync.inflightSince, marked);
}

TEST_F(InflightAndPushResultsTest, CountsAndTheRegistryCoverEveryKindInOrder) {
    std::vector<EntityKind> kinds;
    std::vector<QString> names;
    for (const EntityTable& t : EntityTable::all()) {
        kinds.push_back(t.kind);
        names.push_back(t.tableName);
    }
    // The registry must list the kinds in the same order as allEntityKinds; a new kind has to be
    // added to both, and its table name to the list below.
    EXPECT_EQ(kinds, std::vector<EntityKind>(allEntityKinds.begin(), allEntityKinds.end()));
    EXPECT_EQ(names, (std::vector<QString>{"area", "project", "tag", "collection", "task", "reminder",
                                           "recurrence_request", "plan"}));
    // One area is created, one in flight and one synced, so of 3 rows a single one is dirty.
    for (const auto& row : {area(QStringLiteral("a"), SyncState::created),
                            area(QStringLiteral("b"), SyncState::inflight), area(QStringLiteral("c"))})
        save(row);
    save(task(QStringLiteral("k"), SyncState::deleted));
    save(plan(QStringLiteral("p"), SyncState::updated));
    EXPECT_EQ(read([&](Connection& db) { return areas.dirtyCount(db); }), 1)
        << "rows in flight are not dirty";
    EXPECT_EQ(read([&](Connection& db) { return areas.rowCount(db); }), 3);
    // The dirty rows are area a, the deleted task and the updated plan, which makes 3. The row
    // total also counts the other two areas, which makes 5, so a row waiting for deletion is
    // included in both.
    EXPECT_EQ(read([](Connection& db) { return EntityTable::totalDirtyCount(db); }), 3);
    EXPECT_EQ(read([](Connection& db) { return EntityTable::totalRowCount(db); }), 5);
}

} // namespace vorlenk::test
