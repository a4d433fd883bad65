/*
 * Checks how a page of tag mirrors is applied to stored rows, once as a delta and once as a full
 * snapshot. The fixture stores m1, m2 and m3, all joining t1 to p1, and apply runs the page
 * through the writer and reads the whole table back. A delta touches just the ids it names, while
 * a full page also removes the rows it leaves out.
 */
#include "VorlenkCore/Sync/Writers/TagMirrorWriter.h"

#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Queries/TagMirrorQueries.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TagMirrorRow.h"
#include "VorlenkCore/Wire/Sync/SyncPageWire.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const QDateTime earlier(QDate(2025, 1, 1), QTime(8, 0), QTimeZone::utc());
const QDateTime now(QDate(2025, 3, 1), QTime(12, 0), QTimeZone::utc());

// With the default parent this is exactly the row SetUp stores, so tests can use it to say that a
// mirror stayed unchanged.
TagMirror mirror(const char* id, const char* parent = "p1") {
    return {ID<TagMirror>(id), ID<Tag>("t1"), ID<Tag>(parent), earlier, earlier};
}

// Leaves both creation and update time absent; the delta test relies on this to see them filled in
// with now. A deletedAt value turns the entry into a deletion.
TagMirrorWire wire(const char* id, const char* parent, std::optional<QDateTime> deletedAt = std::nullopt) {
    return {QString::fromUtf8(id), QStringLiteral("t1"), QString::fromUtf8(parent),
            std::nullopt,          std::nullopt,         deletedAt};
}

class TagMirrorWriterTest : public ::testing::Test {
protected:
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory(APIEnvironment::qa);

    void SetUp() override {
        // The three tags go in before the mirrors, whose rows refer to them by id; p2 is there as
        // the target of a changed parent.
        database->writer().write([](Connection& db) {
            db.execute(QStringLiteral("INSERT INTO tag (id, name, createdAt, updatedAt) VALUES "
                                      "('t1','a','2025-01-01 00:00:00.000','2025-01-01 00:00:00.000'),"
                                      "('p1','b','2025-01-01 00:00:00.000','2025-01-01 00:00:00.000'),"
                                      "('p2','c','2025-01-01 00:00:00.000','2025-01-01 00:00:00.000')"));
            for (const char* id : {"m1", "m2", "m3"})
                TableRows::save(db, mirror(id));
        });
    }
    std::vector<TagMirror> apply(std::vector<TagMirrorWire> mirrors, bool full) {
        SyncPageWire page;
        page.tagMirrors = std::move(mirrors);
        // The page's server time and the time passed to the writer are the same instant, so a
        // stamp expected as now fits either source.
        page.serverTime = now;
        database->writer().write([&](Connection& db) { TagMirrorWriter::applyPage(page, full, now, db); });
        return database->reader().read([](Connection& db) { return TagMirrorQueries::fetchAll(db); });
    }
};

} // namespace

TEST_F(TagMirrorWriterTest, ADeltaPageSavesAndDeletesOnlyWhatItNames) {
    // m1 moves to p2, m2 is deleted, m9 is new, and gone deletes an id that was never stored,
    // which must pass without effect.
    const auto after =
        apply({wire("m1", "p2"), wire("m2", "p1", now), wire("m9", "p2"), wire("gone", "p1", now)}, false);
    // The comparison includes order: m3 keeps its earlier stamps and comes first. m1 had a
    // creation time of earlier, yet shows now, because the page gave none.
    const std::vector<TagMirror> expected{
        mirror("m3"),
        {ID<TagMirror>("m1"), ID<Tag>("t1"), ID<Tag>("p2"), now, now},
        {ID<TagMirror>("m9"), ID<Tag>("t1"), ID<Tag>("p2"), now, now},
    };
    EXPECT_EQ(after, expected);
}

TEST_F(TagMirrorWriterTest, AFullSnapshotDropsEveryMirrorItDoesNotName) {
    TagMirrorWire kept = wire("m2", "p1");
    // Explicit times must be stored as given; without them the row would be stamped now and differ
    // from mirror("m2").
    kept.createdAt = earlier;
    kept.updatedAt = earlier;
    // m3 goes because it is not named, m1 because it is named with a deletion time.
    EXPECT_EQ(apply({kept, wire("m1", "p1", now)}, true), std::vector<TagMirror>{mirror("m2")});
    // An empty full page is still a snapshot, so it removes m2, the one row left by the call
    // before.
    EXPECT_TRUE(apply({}, true).empty());
}
