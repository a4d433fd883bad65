/*
 * Runs the queries and writers for tags, areas, projects, collections, plans, reminders and tag
 * mirrors against a real SQLite file made afresh for each test. Rows are planted in a chosen sync
 * state, changed through a writer where the test is about writing, and read back through the
 * queries. Two rules recur: a row marked deleted stays in its table but is hidden from the visible
 * lists, and each list has a fixed order with a tie-breaker. Two instants ten days apart show
 * which timestamps a write has touched.
 */
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Queries/AreaQueries.h"
#include "VorlenkCore/Database/Queries/AttachmentQueries.h"
#include "VorlenkCore/Database/Queries/CollectionQueries.h"
#include "VorlenkCore/Database/Queries/PlanQueries.h"
#include "VorlenkCore/Database/Queries/ProjectQueries.h"
#include "VorlenkCore/Database/Queries/ReminderQueries.h"
#include "VorlenkCore/Database/Queries/TagMirrorQueries.h"
#include "VorlenkCore/Database/Queries/TagQueries.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TagMirrorRow.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/Writers/AreaWriter.h"
#include "VorlenkCore/Database/Writers/ProjectWriter.h"
#include "VorlenkCore/Database/Writers/TagWriter.h"
#include "support/TempDir.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

const QDateTime created(QDate(2024, 3, 1), QTime(9, 0), QTimeZone::utc());
// Planted rows carry created and writers are handed now, so a field equal to now was stamped by
// the write under test.
const QDateTime now = created.addDays(10);

class EntityQueriesTest : public ::testing::Test {
protected:
    // Must stay above database, whose initializer uses it. Members are destroyed in reverse order,
    // so the fixture also lets go of the database before the directory goes away.
    test::TempDir dir;
    std::shared_ptr<AppDatabase> database =
        AppDatabase::atPath(dir.file(QStringLiteral("w.sqlite")), APIEnvironment::prod);

    // Saves through TableRows instead of the entity writers, so a row can be planted in any sync
    // state, deleted included. The 2 is the failure count that the deletion test reads back.
    template <class Model> void put(const Model& model, SyncState state = SyncState::synced) {
        database->writer().write([&](Connection& db) {
            TableRows::save(
                db, Synced<Model>{model, SyncMeta{state, created, created, {}, 2, QStringLiteral("e")}});
        });
    }
    // The auto return type drops references, so a body hands back a value that does not point into
    // the connection. It also allows bodies that return nothing.
    template <class F> auto read(F&& body) { return database->reader().read(std::forward<F>(body)); }
    template <class F> auto write(F&& body) { return database->writer().write(std::forward<F>(body)); }

    static Tag tag(const char* id, const char* name) {
        Tag t;
        t.id = ID<Tag>(id);
        t.name = QString::fromUtf8(name);
        t.createdAt = created;
        t.updatedAt = created;
        return t;
    }
    // Keeps the order of the records, because the callers compare sorted lists.
    template <class Record> static std::vector<QString> names(const std::vector<Record>& records) {
        std::vector<QString> result;
        for (const Record& record : records)
            result.push_back(record.name);
        return result;
    }
};

TEST_F(EntityQueriesTest, TagsByLocalizedNameAndAsciiCaseLookup) {
    put(tag("1", "cherry"));
    put(tag("2", "Banana"));
    put(tag("3", "apple"));
    put(tag("4", "Work"));
    put(tag("5", "Ärger"));
    put(tag("6", "hidden"), SyncState::deleted);
    // Plain code point order would give Banana, Work, apple, cherry, Ärger. The expected list
    // ignores case and files Ä next to a.
    EXPECT_EQ(
        names(read([](Connection& db) { return TagQueries::fetchVisible(db); })),
        (std::vector<QString>{QStringLiteral("apple"), QStringLiteral("Ärger"), QStringLiteral("Banana"),
                              QStringLiteral("cherry"), QStringLiteral("Work")}));
    read([](Connection& db) {
        // Lookup by name folds ASCII letters only: WORK finds Work, but the lower-case ä on the
        // next line does not find Ärger.
        EXPECT_EQ(TagQueries::fetchOne(db, QStringLiteral("WORK"))->model.id, ID<Tag>("4"));
        EXPECT_FALSE(TagQueries::fetchOne(db, QString::fromUtf8("ärger")));
        EXPECT_FALSE(TagQueries::fetchOne(db, QStringLiteral("hidden")));
        // A deleted tag is out of reach by name yet can still be fetched by its id.
        EXPECT_TRUE(TagQueries::fetchSynced(db, ID<Tag>("6")));
    });
}

TEST_F(EntityQueriesTest, TagFieldWritersStampOnlyRealChanges) {
    // Starts with both free-form colours set, so that choosing a style class can be seen to clear
    // them.
    Tag coloured = tag("c", "Colour");
    coloured.customColor = QStringLiteral("#fff");
    coloured.textColor = QStringLiteral("#000");
    put(coloured);
    put(tag("n", "Fresh"), SyncState::created);
    put(tag("i", "Flying"), SyncState::inflight);
    put(tag("d", "Gone"), SyncState::deleted);

    write([&](Connection& db) {
        // An empty result means nothing was written. It covers an unchanged name, a deleted row
        // and an unknown id alike.
        EXPECT_FALSE(TagWriter::rename(db, ID<Tag>("c"), QStringLiteral("Colour"), now));
        EXPECT_FALSE(TagWriter::rename(db, ID<Tag>("d"), QStringLiteral("Back"), now));
        EXPECT_FALSE(TagWriter::rename(db, ID<Tag>("missing"), QStringLiteral("X"), now));
        // A writer returns the row before and after as a pair. A row in state created stays
        // created after a rename, so its first upload is still pending.
        EXPECT_EQ(TagWriter::rename(db, ID<Tag>("n"), QStringLiteral("F2"), now)->second.row->sync.syncState,
                  SyncState::created);
        // An inflight row moves to updated, so a rename made during a send leaves the row marked
        // as changed.
        EXPECT_EQ(TagWriter::rename(db, ID<Tag>("i"), QStringLiteral("F3"), now)->second.row->sync.syncState,
                  SyncState::updated);

        const auto change =
            TagWriter::setColor(db, ID<Tag>("c"), TagColorChoice::styleClassNamed("blue"), now);
        // A fatal assertion leaves only this lambda, not the whole test, and it compiles because
        // the lambda returns void.
        ASSERT_TRUE(change);
        EXPECT_EQ(change->first.row->model.customColor, QStringLiteral("#fff"));
        const Tag& after = change->second.row->model;
        EXPECT_EQ(after.colorStyleClass, QStringLiteral("blue"));
        EXPECT_EQ(after.customColor, std::nullopt);
        EXPECT_EQ(after.textColor, std::nullopt);
        EXPECT_EQ(after.updatedAt, now);
        EXPECT_EQ(change->second.row->sync.locallyModifiedAt, now);
    });
    // Reads in a separate call after the write, to show that the change reached the database and
    // not just the returned pair.
    const auto stored = read([](Connection& db) { return TagQueries::fetchSynced(db, ID<Tag>("c")); });
    EXPECT_EQ(stored->model.colorStyleClass, QStringLiteral("blue"));
}

TEST_F(EntityQueriesTest, DeletionRemovesUnsentRowsAndTombstonesOthers) {
    struct Case {
        const char* name;
        SyncState state;
        bool rowLeft;
    };
    // Only a row still in state created is dropped outright. The others stay as tombstones,
    // including one that was already deleted.
    const std::vector<Case> cases{{"new", SyncState::created, false},
                                  {"synced", SyncState::synced, true},
                                  {"inflight", SyncState::inflight, true},
                                  {"deleted", SyncState::deleted, true}};
    for (const Case& c : cases) {
        Area area;
        // The case name doubles as the id, which keeps the four areas apart in the one database.
        area.id = ID<Area>(c.name);
        area.name = QStringLiteral("A");
        area.createdAt = created;
        area.updatedAt = created;
        put(area, c.state);
        const AreaSnapshot snapshot =
            write([&](Connection& db) { return AreaWriter::remove(db, area.id, now); });
        const auto stored = read([&](Connection& db) { return AreaQueries::fetchSynced(db, area.id); });
        EXPECT_EQ(stored.has_value(), c.rowLeft) << c.name;
        // The snapshot handed back must equal what the table holds afterwards: empty for the
        // dropped row, the tombstone for the rest.
        EXPECT_EQ(snapshot.row, stored) << c.name;
        if (stored) {
            EXPECT_EQ(stored->sync.syncState, SyncState::deleted) << c.name;
            // Deletion stamps the sync record only. The failure count stays at 2 and the model's
            // own updatedAt stays at created.
            EXPECT_EQ(stored->sync.locallyModifiedAt, now) << c.name;
            EXPECT_EQ(stored->sync.failureCount, 2) << c.name;
            EXPECT_EQ(stored->model.updatedAt, created) << c.name;
        }
    }
    const AreaSnapshot missing =
        write([](Connection& db) { return AreaWriter::remove(db, ID<Area>("nope"), now); });
    // Removing an unknown id does not throw; it yields an empty snapshot.
    EXPECT_EQ(missing.row, std::nullopt);
}

TEST_F(EntityQueriesTest, DeletingAProjectRemovesItsAttachmentsInAnyState) {
    Project project;
    project.id = ID<Project>("p");
    project.name = QStringLiteral("P");
    project.createdAt = created;
    project.updatedAt = created;
    put(project);
    // One attachment is live and one is already a tombstone, so removal has to cover both.
    for (const auto& [id, state] :
         {std::pair{"a1", SyncState::synced}, std::pair{"a2", SyncState::deleted}}) {
        Attachment attachment;
        attachment.id = ID<Attachment>(id);
        attachment.projectId = project.id;
        attachment.filename = QStringLiteral("f");
        attachment.createdAt = created;
        attachment.updatedAt = created;
        put(attachment, state);
    }
    write([&](Connection& db) { ProjectWriter::remove(db, project.id, now); });
    read([&](Connection& db) {
        // This query would also return tombstones, so an empty result means the attachment rows
        // are really gone. The project, planted as synced, remains as a hidden row that fetchOne
        // still finds.
        EXPECT_TRUE(AttachmentQueries::fetchAllStates(db, AttachmentOwner::project(project.id)).empty());
        EXPECT_TRUE(ProjectQueries::fetchVisible(db).empty());
        EXPECT_EQ(ProjectQueries::fetchOne(db, project.id)->id, project.id);
    });
}

TEST_F(EntityQueriesTest, CollectionsPlansRemindersAndMirrorsComeInTheirOrders) {
    const auto collection = [](const char* id, const char* name, std::optional<qint64> sortOrder) {
        TaskCollection c;
        c.id = ID<TaskCollection>(id);
        c.name = QString::fromUtf8(name);
        c.sortOrder = sortOrder;
        c.createdAt = created;
        c.updatedAt = created;
        return c;
    };
    // Collections sort by sortOrder, then by name, with unset orders last. Alpha and beta tie at 1
    // and are saved in the opposite order to the expected one. SQLite puts NULL first in an
    // ascending sort, so the last place of "none" does not come by default.
    put(collection("1", "two", 2));
    put(collection("2", "none", std::nullopt));
    put(collection("3", "beta", 1));
    put(collection("4", "Alpha", 1));
    EXPECT_EQ(names(read([](Connection& db) { return CollectionQueries::fetchVisible(db); })),
              (std::vector<QString>{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("two"),
                                    QStringLiteral("none")}));

    const auto plan = [](const char* id, const char* name, qint64 sortOrder) {
        Plan p;
        p.id = ID<Plan>(id);
        p.name = QString::fromUtf8(name);
        p.sortOrder = sortOrder;
        p.createdAt = created;
        p.updatedAt = created;
        return p;
    };
    // The name zeta would come last alphabetically but leads because its order is 0; the tie at 1
    // falls back to the name.
    put(plan("1", "zeta", 0));
    put(plan("2", "beta", 1));
    put(plan("3", "Alpha", 1));
    EXPECT_EQ(
        names(read([](Connection& db) { return PlanQueries::fetchVisible(db); })),
        (std::vector<QString>{QStringLiteral("zeta"), QStringLiteral("Alpha"), QStringLiteral("beta")}));

    TaskItem task;
    task.id = ID<TaskItem>("t");
    task.createdAt = created;
    task.updatedAt = created;
    put(task);
    for (const char* id : {"r2", "r1", "r0"}) {
        Reminder reminder;
        reminder.id = ID<Reminder>(id);
        reminder.taskId = task.id;
        // The reminder r0 is due ten days after the others, so it comes last despite the lowest
        // id. The two due together, r2 and r1, are saved in reverse and must come back by id.
        reminder.scheduledAt = QString::fromUtf8(id) == u"r0" ? now : created;
        reminder.createdAt = created;
        reminder.updatedAt = created;
        put(reminder);
    }
    std::vector<QString> reminderIds;
    for (const Reminder& r : read([](Connection& db) { return ReminderQueries::fetchVisible(db); }))
        reminderIds.push_back(r.id.rawValue);
    EXPECT_EQ(reminderIds,
              (std::vector<QString>{QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r0")}));

    write([](Connection& db) {
        // Same pattern for mirrors: m0 is five seconds later and goes last, while m1 and m2 share
        // an instant and are ordered by id.
        for (const auto& [id, offset] : {std::pair{"m2", 0}, std::pair{"m1", 0}, std::pair{"m0", 5}})
            TableRows::insert(db, TagMirror{ID<TagMirror>(id), ID<Tag>("t"), ID<Tag>("p"),
                                            created.addSecs(offset), created});
    });
    std::vector<QString> mirrorIds;
    for (const TagMirror& m : read([](Connection& db) { return TagMirrorQueries::fetchAll(db); }))
        mirrorIds.push_back(m.id.rawValue);
    EXPECT_EQ(mirrorIds,
              (std::vector<QString>{QStringLiteral("m1"), QStringLiteral("m2"), QStringLiteral("m0")}));
}

} // namespace
} // namespace vorlenk
