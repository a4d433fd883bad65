/*
 * Applies pages from the server to a local database and checks which stored rows are replaced,
 * removed or left alone. A page is written as JSON, parsed, and handed to each entity table in
 * turn, either as a delta, which leaves areas it does not name alone, or as a full snapshot, where
 * being left out means something too. What becomes of a row depends on its sync state and on
 * whether the page names it; reminders and attachments follow lists nested in their tasks. The
 * last test compares the dump of a database after a page with one built by saving whole rows.
 */
#include "SyncWriterFixture.h"
#include "support/DatabaseDump.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

namespace vorlenk::test {

namespace {

class PulledPagesTest : public SyncWriterFixture {
protected:
    // Each table gets the whole page and picks out its own part, since rows of one kind can arrive
    // inside another: reminders come nested in tasks. The flag full tells the tables whether rows
    // the page leaves out may be dropped.
    void apply(const SyncPageWire& page, bool full) {
        write([&](Connection& db) {
            for (const EntityTable& t : EntityTable::all())
                t.applyPage(db, page, full, now);
        });
    }
    // One member of a JSON object, without braces, to be placed after a page's lists. The time
    // matters to attachments: one uploaded at 11:59:30 is later than this page and cannot be
    // expected in it.
    static QString serverTime() { return QStringLiteral(R"("serverTime": "2025-03-01T11:59:00Z")"); }
    // Each pulled row written whole over the stored one, as long as the stored one has no local change.
    template <class Model> void wholeSaves(Connection& db, const SyncPageWire& page) {
        for (const auto& wire : SyncedKind<Model>::wires(page)) {
            // Read inside the loop, so that a row the page names twice meets its first copy
            // already stored and the later one wins.
            const auto existing = SyncWriter::fetch<Model>(db, wire.id);
            // This comes before the tombstone check below, so a plan with a local edit outlives
            // the server's delete.
            if (existing && existing->sync.syncState != SyncState::synced)
                continue;
            // A plan with deletedAt is a tombstone: a stored plan goes, and one never stored is
            // not created. The check sits here because replaceWithServer would store the plan.
            // Being constexpr, it is compiled for Plan alone, so other wires need no deletedAt.
            if constexpr (std::is_same_v<Model, Plan>) {
                if (wire.deletedAt) {
                    if (existing)
                        SyncedKind<Model>::remove(db, wire.id);
                    continue;
                }
            }
            SyncWriter::replaceWithServer<Model>(db, EntityWire{wire}, now);
        }
    }
    std::vector<QString> ids(const QString& table) {
        return read([&](Connection& db) {
            std::vector<QString> found;
            // A table name cannot be bound as an SQL parameter, so it is put into the text. The
            // order by id lets tests compare with a list written in sorted order.
            db.forEach(QStringLiteral(R"(SELECT "id" FROM "%1" ORDER BY "id")").arg(table), {},
                       [&](const Row& row) { found.push_back(row.get<QString>(0)); });
            return found;
        });
    }
};

} // namespace

TEST_F(PulledPagesTest, PulledRowsReplaceOnlySyncedOrMissingRows) {
    // The rounds share one database. Row a is saved anew in each state, while fresh is missing in
    // the first round and a synced row in the later ones, so its check covers both the insert and
    // the replacement.
    for (SyncState state : {SyncState::synced, SyncState::created, SyncState::updated, SyncState::deleted,
                            SyncState::inflight}) {
        SCOPED_TRACE(toRaw(state).toStdString());
        auto row = area(QStringLiteral("a"), state);
        row.model.name = QStringLiteral("local");
        // fromServer is given only the time, so a replaced row cannot carry this count over, while
        // a kept row must still have it.
        row.sync.failureCount = 2;
        save(row);
        apply(page(QStringLiteral(
                       R"({"areas": [{"id": "a", "name": "server"}, {"id": "fresh", "name": "f"}], %1})")
                       .arg(serverTime())),
              false);
        const auto after = load<Area>(QStringLiteral("a"));
        if (state == SyncState::synced) {
            EXPECT_EQ(after->model.name, QStringLiteral("server"));
            EXPECT_EQ(after->sync, SyncWriter::fromServer(now));
        } else {
            // The whole row is compared, sync fields included: a page that loses to a local change
            // must not touch the failure count or the state either.
            EXPECT_EQ(*after, row) << "unacknowledged local changes win";
        }
        EXPECT_EQ(load<Area>(QStringLiteral("fresh"))->sync, SyncWriter::fromServer(now));
    }
}

// A pulled title or notes longer than the program takes are stored as the server sent them: rows are
// bounded where they are drawn, not where they arrive.
TEST_F(PulledPagesTest, APulledTitlePastTheBoundIsStoredAsItCame) {
    // One emoji with 100000 combining accents: a single character to a reader, but 100002 UTF-16
    // units, so a bound counted either way would show up in the comparison.
    const QString title = QString::fromUtf8("\xF0\x9F\x98\x80") + QString(100000, QChar(0x0301));
    const QString notes(30000, u'n');
    // Built as a JSON object, so that the serializer does the quoting of the long texts.
    QJsonObject wire{{QStringLiteral("id"), QStringLiteral("long")},
                     {QStringLiteral("title"), title},
                     {QStringLiteral("notes"), notes}};
    // Both places are filled in one call, so a percent sign within the task's JSON could not be
    // taken for the second place.
    apply(page(QStringLiteral(R"({"tasks": [%1], %2})")
                   .arg(QString::fromUtf8(QJsonDocument(wire).toJson(QJsonDocument::Compact)), serverTime())),
          false);
    const auto stored = load<TaskItem>(QStringLiteral("long"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->model.title, title);
    EXPECT_EQ(stored->model.notes, notes);
}

TEST_F(PulledPagesTest, PlanTombstonesDeleteOnlySyncedPlans) {
    save(plan(QStringLiteral("synced")));
    save(plan(QStringLiteral("edited"), SyncState::updated));
    apply(page(QStringLiteral(R"({"plans": [
        {"id": "synced", "deletedAt": "2025-03-01T11:00:00Z"},
        {"id": "edited", "deletedAt": "2025-03-01T11:00:00Z"},
        {"id": "unknown", "deletedAt": "2025-03-01T11:00:00Z"}], %1})")
                   .arg(serverTime())),
          false);
    // Of the three tombstones one removes its plan, one gives way to a local edit, and one names a
    // plan that was never here and leaves no trace.
    EXPECT_EQ(ids(QStringLiteral("plan")), std::vector<QString>{QStringLiteral("edited")});
}

TEST_F(PulledPagesTest, ADeltaPageLeavesRowsItDoesNotName) {
    save(area(QStringLiteral("quiet")));
    save(area(QStringLiteral("tomb"), SyncState::deleted));
    // In a delta an empty list means no news, not that no areas are left. Even the row waiting for
    // its delete stays, as that delete still has to be pushed.
    apply(page(QStringLiteral(R"({"areas": [], %1})").arg(serverTime())), false);
    EXPECT_EQ(ids(QStringLiteral("area")), (std::vector<QString>{"quiet", "tomb"}));
}

TEST_F(PulledPagesTest, AFullSnapshotReconcilesRowsItDoesNotName) {
    // An edit of a row this computer had synced, which the server deleted for good meanwhile, and one of
    // a row it never had from the server: both are created again by the next push.
    auto deletedElsewhere = area(QStringLiteral("deleted-elsewhere"), SyncState::updated);
    // This row and the next differ in the second field alone, set for a row that was synced once
    // and empty for one that never was. The snapshot must treat both alike.
    deletedElsewhere.sync = SyncMeta{SyncState::updated, created, now, std::nullopt, 2, QStringLiteral("e")};
    auto lost = area(QStringLiteral("lost-edit"), SyncState::updated);
    lost.sync = SyncMeta{SyncState::updated, std::nullopt, now, std::nullopt, 2, QStringLiteral("e")};
    // Left out of a snapshot, the synced row and the one waiting for its delete are dropped, since
    // the server has neither. The new row and the one in flight stay, as the server may not have
    // known of them yet. The named row keeps its edit as an update.
    for (const auto& row : {area(QStringLiteral("synced")), area(QStringLiteral("tomb"), SyncState::deleted),
                            deletedElsewhere, lost, area(QStringLiteral("new"), SyncState::created),
                            area(QStringLiteral("flying"), SyncState::inflight),
                            area(QStringLiteral("named-edit"), SyncState::updated)})
        save(row);
    apply(page(QStringLiteral(R"({"areas": [{"id": "named-edit", "name": "x"}], %1})").arg(serverTime())),
          true);
    EXPECT_EQ(ids(QStringLiteral("area")),
              (std::vector<QString>{"deleted-elsewhere", "flying", "lost-edit", "named-edit", "new"}));
    // Only the state and the second field are reset; the attempt time, the count of 2 and the
    // error text carry over into the create.
    for (const QString& id : {QStringLiteral("deleted-elsewhere"), QStringLiteral("lost-edit")})
        EXPECT_EQ(load<Area>(id)->sync,
                  (SyncMeta{SyncState::created, std::nullopt, now, std::nullopt, 2, QStringLiteral("e")}));
    EXPECT_EQ(load<Area>(QStringLiteral("named-edit"))->sync.syncState, SyncState::updated);
}

TEST_F(PulledPagesTest, ASnapshotThatDropsATaskTakesItsLinksRemindersAndAttachmentRows) {
    save(tag(QStringLiteral("t1")));
    auto doomed = task(QStringLiteral("doomed"));
    doomed.model.tagIds = {ID<Tag>("t1")};
    save(doomed);
    // The reminder has a local change and still goes, since without its task there is nothing it
    // could belong to.
    save(reminder(QStringLiteral("r"), QStringLiteral("doomed"), SyncState::updated));
    saveAttachment(attachment(QStringLiteral("att"), AttachmentOwner::task(ID<TaskItem>("doomed")), "srv"));
    // The page has no tasks list at all, and in a full snapshot that counts the same as an empty
    // one. The tag is named so that it stays, and the link row can only vanish on account of the
    // task.
    apply(page(QStringLiteral(R"({"tags": [{"id": "t1", "name": "t1"}], %1})").arg(serverTime())), true);
    EXPECT_TRUE(ids(QStringLiteral("task")).empty());
    EXPECT_EQ(read([](Connection& db) {
                  return *db.fetchValue(QStringLiteral(R"(SELECT COUNT(*) FROM "task_tags")")).integer();
              }),
              0);
    EXPECT_TRUE(ids(QStringLiteral("reminder")).empty());
    EXPECT_TRUE(attachments().empty()) << "no attachment row is left without its task";
}

TEST_F(PulledPagesTest, RemindersArriveInsideTheirTasksAndMissingSyncedOnesArePruned) {
    save(task(QStringLiteral("k")));
    save(task(QStringLiteral("quiet")));
    save(reminder(QStringLiteral("dropped"), QStringLiteral("k")));
    save(reminder(QStringLiteral("pending"), QStringLiteral("k"), SyncState::created));
    save(reminder(QStringLiteral("flying"), QStringLiteral("k"), SyncState::inflight));
    save(reminder(QStringLiteral("untouched"), QStringLiteral("quiet")));
    // The list under k is complete for k: the synced reminder it omits is removed, while the
    // created one and the one in flight stay. The task quiet has no list, so its own reminder is
    // untouched, even though the page names the task. A nested reminder belongs to the task around
    // it unless it gives a taskId, as r-other does.
    apply(page(QStringLiteral(R"({"tasks": [
        {"id": "k", "title": "k", "reminders": [
            {"id": "r-own", "scheduledAt": "2025-03-02T09:00:00Z"},
            {"id": "r-other", "taskId": "quiet", "scheduledAt": "2025-03-02T09:00:00Z"}]},
        {"id": "quiet", "title": "quiet"}], %1})")
                   .arg(serverTime())),
          false);
    EXPECT_EQ(ids(QStringLiteral("reminder")),
              (std::vector<QString>{"flying", "pending", "r-other", "r-own", "untouched"}));
    EXPECT_EQ(load<Reminder>(QStringLiteral("r-own"))->model.taskId.rawValue, QStringLiteral("k"));
    EXPECT_EQ(load<Reminder>(QStringLiteral("r-other"))->model.taskId.rawValue, QStringLiteral("quiet"));
}

TEST_F(PulledPagesTest, AttachmentListsBringTheOwnersRowsInLineWithTheServer) {
    const auto owner = AttachmentOwner::task(ID<TaskItem>("k"));
    // The task has a local edit, so its row is not replaced, yet the attachment list that comes
    // with it must still be applied.
    auto edited = task(QStringLiteral("k"), SyncState::updated);
    save(edited);
    // The local id and the server's id differ, and rows are matched by the server's. The pin and
    // the access time are not in the page's entry, so they have to survive the update.
    auto pinned = attachment(QStringLiteral("kept"), owner, "srv-kept", SyncState::updated);
    pinned.model.isPinned = true;
    pinned.model.lastAccessedAt = at(9);
    pinned.sync.failureCount = 1;
    saveAttachment(pinned);
    saveAttachment(attachment(QStringLiteral("dropped"), owner, "srv-dropped"));
    // The server still lists this file because the delete has not reached it. Being listed must
    // not bring the row back.
    saveAttachment(attachment(QStringLiteral("tomb"), owner, "srv-tomb", SyncState::deleted));
    saveAttachment(attachment(QStringLiteral("pending-upload"), owner, std::nullopt, SyncState::created));
    auto inFlight = attachment(QStringLiteral("uploading"), owner, std::nullopt, SyncState::inflight);
    saveAttachment(inFlight);
    // Its upload was answered after the page below was built.
    auto late = attachment(QStringLiteral("late"), owner, "srv-late");
    // Thirty seconds after the page's serverTime, so its absence from the list proves nothing and
    // the row must stay.
    late.sync.lastSyncedAt = at(11, 59, 30);
    late.model.uploadedAt = at(11, 59, 30);
    saveAttachment(late);
    // srv-new is listed twice and must end up as one row.
    apply(page(QStringLiteral(R"({"tasks": [{"id": "k", "attachments": [
        {"id": "srv-kept", "filename": "renamed.pdf"},
        {"id": "srv-tomb"},
        {"id": "srv-new", "filename": "new.pdf"},
        {"id": "srv-new", "filename": "new.pdf"}]}], %1})")
                   .arg(serverTime())),
          false);
    EXPECT_EQ(*load<TaskItem>(QStringLiteral("k")), edited) << "the task row itself keeps its edit";
    std::vector<QString> remote;
    // Rows without a server id appear as a dash and their local id, so that one sorted list
    // accounts for every attachment.
    for (const auto& row : attachments())
        remote.push_back(row.model.remoteId.value_or(QStringLiteral("-") + row.model.id.rawValue.toString()));
    std::sort(remote.begin(), remote.end());
    EXPECT_EQ(remote, (std::vector<QString>{"-pending-upload", "-uploading", "srv-kept", "srv-late",
                                            "srv-new", "srv-tomb"}));
    const auto kept =
        read([](Connection& db) { return AttachmentQueries::fetchOne(db, ID<Attachment>("kept")); });
    EXPECT_EQ(kept->model.filename, QStringLiteral("renamed.pdf"));
    EXPECT_TRUE(kept->model.isPinned);
    EXPECT_EQ(kept->model.lastAccessedAt, at(9));
    EXPECT_EQ(kept->sync.syncState, SyncState::synced);
    // The row becomes synced, but its failure count is not reset, unlike that of a row replaced by
    // a page.
    EXPECT_EQ(kept->sync.failureCount, 1);
    EXPECT_EQ(read([](Connection& db) {
                  return AttachmentQueries::fetchOne(db, ID<Attachment>("tomb"));
              })->sync.syncState,
              SyncState::deleted);

    // An absent list touches nothing; an empty one drops what the server no longer has.
    apply(page(QStringLiteral(R"({"tasks": [{"id": "k"}], %1})").arg(serverTime())), false);
    EXPECT_EQ(attachments().size(), 6u);
    apply(page(QStringLiteral(R"({"tasks": [{"id": "k", "attachments": []}], %1})").arg(serverTime())),
          false);
    // Six rows less srv-kept and srv-new, the two synced ones that the page is late enough to
    // speak for, leave four.
    EXPECT_EQ(attachments().size(), 4u) << "pending, in flight, late upload and tombstone stay";
}

TEST_F(PulledPagesTest, AListedCopyOfAnUploadNotYetAnsweredIsAdoptedNotAdded) {
    const auto owner = AttachmentOwner::task(ID<TaskItem>("k"));
    save(task(QStringLiteral("k")));
    // Its upload went out at 11:00; the answer has not been written (or was lost).
    auto sent = attachment(QStringLiteral("sent"), owner, std::nullopt, SyncState::created);
    sent.model.size = 5;
    // This time is the only sign that the upload went out, since the state is still created.
    // Together with the same name and size it lets a listed file be taken for this one.
    sent.sync.inflightSince = at(11);
    saveAttachment(sent);
    // Never sent: a listed file of the same name and size is another device's.
    auto queued = attachment(QStringLiteral("queued"), owner, std::nullopt, SyncState::created);
    queued.model.size = 7;
    saveAttachment(queued);
    // Both entries match a local file by name and size, so only the attempt time tells the two
    // cases apart.
    apply(page(QStringLiteral(R"({"tasks": [{"id": "k", "attachments": [
        {"id": "srv-1", "filename": "sent.pdf", "size": 5},
        {"id": "srv-2", "filename": "queued.pdf", "size": 7}]}], %1})")
                   .arg(serverTime())),
          false);
    const auto rows = attachments();
    // The two local rows and one new row for srv-2; srv-1 adds none, because sent took its id.
    // Were it not adopted, the same file would stand there twice.
    ASSERT_EQ(rows.size(), 3u);
    const auto adopted =
        read([](Connection& db) { return AttachmentQueries::fetchOne(db, ID<Attachment>("sent")); });
    EXPECT_EQ(adopted->model.remoteId, QStringLiteral("srv-1"));
    EXPECT_EQ(adopted->sync.syncState, SyncState::synced);
    // The attempt time is cleared along with the adoption, so the row no longer looks like an
    // upload waiting for its answer.
    EXPECT_EQ(adopted->sync.inflightSince, std::nullopt);
    const auto waiting =
        read([](Connection& db) { return AttachmentQueries::fetchOne(db, ID<Attachment>("queued")); });
    EXPECT_EQ(waiting->model.remoteId, std::nullopt);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const auto& row) { return row.model.remoteId == QStringLiteral("srv-2"); }),
              1);
}

TEST_F(PulledPagesTest, ReplacingWithTheServersCopyOverwritesAnyState) {
    auto flagged = task(QStringLiteral("k"), SyncState::updated);
    flagged.sync.failureCount = 5;
    flagged.sync.lastError = QStringLiteral("no");
    save(flagged);
    save(reminder(QStringLiteral("r"), QStringLiteral("k")));
    save(plan(QStringLiteral("p"), SyncState::deleted));
    // On a page the empty reminders list would remove the synced reminder saved above. Here it
    // must have no effect.
    const auto taskWire = TaskWire::fromJson(CanonicalJson::parseObject(
        QStringLiteral(R"({"id": "k", "title": "server", "reminders": [], "attachments": []})")));
    // Although deletedAt is set, the plan is stored and becomes synced: reading a tombstone as a
    // delete is the work of applying a page, not of this call.
    const auto planWire = PlanWire::fromJson(CanonicalJson::parseObject(
        QStringLiteral(R"({"id": "p", "name": "back", "deletedAt": "2025-01-01T00:00:00Z"})")));
    write([&](Connection& db) {
        // No look at the stored state comes first, so the task's edit with its five failures and
        // the plan's waiting delete are both overwritten. A caller must already have decided that
        // the local change may go.
        table(EntityKind::tasks).replaceWithServer(db, EntityWire{taskWire}, now);
        table(EntityKind::plans).replaceWithServer(db, EntityWire{planWire}, now);
        table(EntityKind::areas).replaceWithServer(db, EntityWire{taskWire}, now);
    });
    const auto after = load<TaskItem>(QStringLiteral("k"));
    EXPECT_EQ(after->model.title, QStringLiteral("server"));
    EXPECT_EQ(after->sync, SyncWriter::fromServer(now));
    EXPECT_TRUE(load<Reminder>(QStringLiteral("r"))) << "a replacement applies no reminder list";
    EXPECT_EQ(load<Plan>(QStringLiteral("p"))->sync.syncState, SyncState::synced);
    EXPECT_FALSE(load<Area>(QStringLiteral("k"))) << "a wire of another kind changes nothing";
}

// Applying a page writes only what changed and reads the page's rows together, yet must leave the file
// exactly as writing each pulled row whole over its stored one, then the page's follow-ups (reminder
// pruning, attachment lists), would.
TEST_F(PulledPagesTest, APageEndsExactlyAsWholeSavesOfItsRowsWould) {
    struct Case {
        const char* what;
        // Run anew for each database, so both sides of the comparison start from the same rows.
        std::function<void()> seed;
        QString page;
    };
    // Writes to whichever database the fixture holds at the time of the call, so it has to run
    // after that has been switched.
    const auto seedTasks = [this] {
        save(tag(QStringLiteral("t1")));
        save(tag(QStringLiteral("t2")));
        auto tagged = task(QStringLiteral("tagged"));
        tagged.model.tagIds = {ID<Tag>("t1"), ID<Tag>("t2")};
        tagged.model.notes = QStringLiteral("notes");
        // An older stamp than the page will bring, so even when the task's fields are equal its
        // sync fields must change. The next task has the stamp already, so there may be nothing to
        // write for it.
        tagged.sync.lastSyncedAt = at(10);
        save(tagged);
        auto same = task(QStringLiteral("same"));
        same.sync.lastSyncedAt = now;
        save(same);
        save(task(QStringLiteral("edited"), SyncState::updated, QStringLiteral("local title")));
        save(task(QStringLiteral("k")));
        // The reminders case lists kept but not stale, so one is rewritten and the other pruned.
        save(reminder(QStringLiteral("stale"), QStringLiteral("k")));
        save(reminder(QStringLiteral("kept"), QStringLiteral("k")));
    };
    // The cases aim at the places where writing only the changes could differ from writing whole
    // rows: tags reordered, repeated or emptied, notes cleared, and a task named twice, where the
    // second copy has to win with its own title and tags.
    const std::vector<Case> cases = {
        {"rows as stored, only their sync stamp older", seedTasks,
         R"({"tasks": [{"id": "tagged", "title": "tagged", "notes": "notes",
             "tags": [{"id": "t1"}, {"id": "t2"}], "createdAt": "2025-03-01T08:00:00Z",
             "updatedAt": "2025-03-01T08:00:00Z"},
            {"id": "same", "title": "same", "createdAt": "2025-03-01T08:00:00Z",
             "updatedAt": "2025-03-01T08:00:00Z"}]})"},
        {"titles, notes cleared and tags reordered", seedTasks,
         R"({"tasks": [{"id": "tagged", "title": "renamed", "tags": [{"id": "t2"}, {"id": "t1"}]},
            {"id": "same", "title": "same", "dueDate": "2025-03-09", "isInToday": true}]})"},
        {"many fields of one task at once", seedTasks,
         R"({"tasks": [{"id": "tagged", "title": "tagged", "notes": "other notes", "startDate": "2025-03-02",
             "dueDate": "2025-03-10", "isFlagged": true, "isCompleted": true,
             "completedAt": "2025-03-01T10:00:00Z", "tags": [{"id": "t1"}, {"id": "t2"}],
             "updatedAt": "2025-03-01T10:00:00Z"}]})"},
        {"a tag listed twice and tags emptied", seedTasks,
         R"({"tasks": [{"id": "tagged", "title": "tagged", "tags": [{"id": "t1"}, {"id": "t1"}]},
            {"id": "same", "title": "same", "tags": []}]})"},
        {"a local edit kept beside new rows", seedTasks,
         R"({"tasks": [{"id": "edited", "title": "server title"},
            {"id": "new-1", "title": "new", "tags": [{"id": "t1"}]}, {"id": "new-2", "title": "n2", "tags": [{"id": "t2"}, {"id": "t2"}, {"id": "t1"}]}]})"},
        {"one task twice in the page", seedTasks,
         R"({"tasks": [{"id": "tagged", "title": "first", "tags": [{"id": "t1"}]},
            {"id": "fresh", "title": "fresh"},
            {"id": "tagged", "title": "second", "tags": [{"id": "t2"}, {"id": "t1"}]},
            {"id": "fresh", "title": "fresh again"}]})"},
        {"reminders replaced and pruned", seedTasks,
         R"({"tasks": [{"id": "k", "title": "k", "reminders": [
            {"id": "kept", "scheduledAt": "2025-03-01T18:00:00Z", "message": "ring kept"},
            {"id": "new", "scheduledAt": "2025-03-02T09:00:00Z"}]}]})"},
        {"other kinds and a plan tombstone",
         [this] {
             save(area(QStringLiteral("a")));
             save(project(QStringLiteral("p")));
             save(tag(QStringLiteral("t")));
             save(plan(QStringLiteral("gone")));
             save(plan(QStringLiteral("stays")));
         },
         R"({"areas": [{"id": "a", "name": "a"}, {"id": "a2", "name": "second"}],
            "projects": [{"id": "p", "name": "renamed", "areaId": "a"}],
            "tags": [{"id": "t", "name": "t"}],
            "plans": [{"id": "gone", "deletedAt": "2025-03-01T11:00:00Z"}, {"id": "stays", "name": "plan"}]})"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Full or not matters for the rows a page leaves out, so each page is tried both ways.
        for (const bool full : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (full ? ", full snapshot" : ", delta page"));
            // The closing brace is cut off, the server time added and the brace put back, so a
            // case's JSON must end in exactly that brace, with no space or line break after it.
            const SyncPageWire pulled =
                page(c.page.left(c.page.size() - 1) + QStringLiteral(", ") + serverTime() + u'}');
            // Makes a new file and puts it in the fixture's database member, which the seeding and
            // the writes then use. Counting n up gives each its own name; eight cases, two kinds
            // of page and two sides make 32 files.
            const auto fresh = [&] {
                database = AppDatabase::atPath(dir.file(QStringLiteral("workspace-%1.sqlite").arg(++n)),
                                               APIEnvironment::qa);
                c.seed();
                return database;
            };
            // The page has to be applied before the next call to fresh, which turns the fixture to
            // another file. The pointer kept here still reaches the first one for the dump.
            const auto applied = fresh();
            apply(pulled, full);
            const auto whole = fresh();
            // Kinds are saved so that a row comes after those it refers to: areas before projects,
            // tags before tasks, tasks before their reminders.
            write([&](Connection& db) {
                wholeSaves<Area>(db, pulled);
                wholeSaves<Project>(db, pulled);
                wholeSaves<Tag>(db, pulled);
                wholeSaves<TaskCollection>(db, pulled);
                wholeSaves<TaskItem>(db, pulled);
                wholeSaves<Reminder>(db, pulled);
                wholeSaves<Plan>(db, pulled);
            });
            // Every row now stands as the server sent it, so applying the page writes no row of its own:
            // what is left is the page's follow-ups.
            apply(pulled, full);
            // Reads from the database it is given and not from the fixture's, which by now is the
            // second one.
            const auto dump = [](AppDatabase& on) {
                return on.reader().read([](Connection& db) { return dumpDatabase(db); });
            };
            EXPECT_TRUE(sameDump(dump(*applied), dump(*whole)));
        }
    }
}

} // namespace vorlenk::test
