/*
 * Checks that a sync cycle carrying an identity can write only while the workspace still belongs
 * to that account, and that errors turn into the right user-facing status. The fixture stores
 * account u1 in a temporary workspace and then takes the cycle's identity from that same database.
 * Tests change the workspace behind the cycle's back, write through the cycle and read the outcome
 * straight from the database, so a refused write shows up as missing data. The status test needs
 * no fixture: it throws an error and hands the caught exception to SyncCycle::status.
 */
#include "VorlenkCore/Sync/SyncCycle.h"

#include "VorlenkCore/API/Auth/AuthError.h"
#include "VorlenkCore/API/Errors/APIError.h"
#include "VorlenkCore/Database/Rows/AreaRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/Sync/SyncCycleError.h"
#include "support/TempDir.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {

namespace {

class SyncCycleTest : public ::testing::Test {
protected:
    // The account has to be stored before WorkspaceIdentity::of reads the workspace. In the other
    // order the identity would describe the workspace before u1 was set, and ordinary writes would
    // be compared with the wrong account.
    SyncCycleTest() {
        database->updateWorkspace([](WorkspaceRecord& record) {
            record.mode = WorkspaceMode::account;
            record.accountUserId = QStringLiteral("u1");
            record.accountEmail = QStringLiteral("a@example.com");
        });
        cycle.database = database;
        cycle.clock =
            std::make_shared<ManualClock>(QDateTime(QDate(2025, 3, 1), QTime(12, 0), QTimeZone::utc()));
        cycle.identity = WorkspaceIdentity::of(database->workspace());
    }
    // Writes through the given cycle, so its identity check applies. The cycle is a parameter
    // because one test passes an altered copy.
    void insertArea(const SyncCycle& on, const char* id) {
        on.write([&](Connection& db) {
            Area area;
            area.id = ID<Area>(id);
            area.name = QString::fromLatin1(id);
            area.createdAt = on.now();
            area.updatedAt = on.now();
            TableRows::save(db, Synced<Area>{area, SyncMeta::fresh(on.now())});
        });
    }
    // Reads through the database and not the cycle, so rows can still be counted after the cycle
    // has been refused.
    qint64 areas() {
        return database->reader().read(
            [](Connection& db) { return qint64(TableRows::fetchAll<Synced<Area>>(db).size()); });
    }

    // Members are built in this order and destroyed in reverse: the directory must exist before
    // the database path is made from it, and must outlive the database.
    test::TempDir dir;
    std::shared_ptr<AppDatabase> database =
        AppDatabase::atPath(dir.file(QStringLiteral("workspace.sqlite")), APIEnvironment::qa);
    SyncCycle cycle;
};

} // namespace

TEST_F(SyncCycleTest, WritesGoThroughWhileTheWorkspaceStillBelongsToTheCyclesAccount) {
    insertArea(cycle, "a1");
    cycle.updateWorkspace([](WorkspaceRecord& record) { record.trashRetentionDays = 14; });
    EXPECT_EQ(areas(), 1);
    EXPECT_EQ(database->workspace().trashRetentionDays, 14);
}

TEST_F(SyncCycleTest, AfterADetachEveryWriteIsRefusedAndLeavesNothing) {
    // Only the stored record changes here. The cycle keeps the identity taken in the constructor,
    // so the two no longer match.
    database->updateWorkspace([](WorkspaceRecord& record) {
        record.mode = WorkspaceMode::local;
        record.accountUserId.reset();
        record.accountEmail.reset();
    });
    EXPECT_THROW(insertArea(cycle, "a1"), SyncCycleError);
    EXPECT_THROW(cycle.updateWorkspace([](WorkspaceRecord& record) { record.trashRetentionDays = 14; }),
                 SyncCycleError);
    EXPECT_EQ(areas(), 0);
    EXPECT_EQ(database->workspace().trashRetentionDays, std::nullopt);
}

TEST_F(SyncCycleTest, ACycleWithoutAnIdentityWritesWithoutACheck) {
    database->updateWorkspace([](WorkspaceRecord& record) { record.mode = WorkspaceMode::local; });
    // The copy uses the same database, so its row is visible to areas(); the fixture's own cycle
    // keeps its identity.
    SyncCycle unchecked = cycle;
    unchecked.identity.reset();
    insertArea(unchecked, "a1");
    EXPECT_EQ(areas(), 1);
}

TEST_F(SyncCycleTest, ABodyThatThrowsRollsBackItsWrites) {
    EXPECT_THROW(cycle.write([&](Connection& db) {
        Area area;
        area.id = ID<Area>("a1");
        area.createdAt = cycle.now();
        area.updatedAt = cycle.now();
        TableRows::save(db, Synced<Area>{area, SyncMeta::fresh(cycle.now())});
        // Thrown after the save, so a count of zero proves that the row was rolled back and not
        // merely never written.
        throw std::runtime_error("late failure");
    }),
                 std::runtime_error);
    EXPECT_EQ(areas(), 0);
}

TEST(SyncCycleStatusTest, ErrorsMapToTheStatusTheUserIsShown) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        SyncStatus expected;
    };
    // Carries no message, so the status falls back to a fixed sentence; the 422 case below has
    // one, and its text is shown after the prefix.
    const APIError serverError(APIError::Http{500, std::nullopt, std::nullopt, std::nullopt});
    const std::vector<Case> cases{
        {"outdated",
         [] { throw APIError(APIError::ClientOutdated{QStringLiteral("4.0")}); },
         {SyncStatus::ClientOutdated{QStringLiteral("4.0")}}},
        {"expired session",
         [] { throw AuthError(AuthError::SessionExpired{}); },
         {SyncStatus::AccountNeedsSignIn{}}},
        {"client network", [] { throw APIError(APIError::Network{2}); }, {SyncStatus::Offline{}}},
        {"auth network", [] { throw AuthError(AuthError::Network{2}); }, {SyncStatus::Offline{}}},
        {"server error",
         [&] { throw serverError; },
         {SyncStatus::Error{QStringLiteral("The server was unavailable; it will be sent when it answers")}}},
        {"refusal",
         [] {
             throw APIError(
                 APIError::Http{422, QStringLiteral("invalid"), QStringLiteral("Title too long"), {}});
         },
         {SyncStatus::Error{QStringLiteral("The server refused this change: Title too long")}}},
        {"other",
         [] { throw std::runtime_error("disk full"); },
         {SyncStatus::Error{QStringLiteral("disk full")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.raise();
        } catch (const std::exception& error) {
            EXPECT_EQ(SyncCycle::status(error), c.expected);
        }
    }
}

} // namespace vorlenk
