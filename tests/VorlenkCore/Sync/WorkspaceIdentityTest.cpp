/*
 * Checks that a sync identity, made of mode, user id and email, is compared field by field with
 * the stored workspace row, and that verify throws inside a write when the two differ. Most
 * comparisons pair the shared signedIn identity with rows built by accountRow. The last test uses
 * an in-memory database and its steps build on each other: the row saved first is changed later
 * and finally deleted.
 */
#include "VorlenkCore/Sync/WorkspaceIdentity.h"

#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/Sync/SyncCycleError.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// Everything but mode, user id and email keeps the qa defaults, so a failed match can only come
// from those three fields.
WorkspaceRecord accountRow(std::optional<QString> userId, std::optional<QString> email) {
    WorkspaceRecord record = WorkspaceRecord::defaultFor(APIEnvironment::qa);
    record.mode = WorkspaceMode::account;
    record.accountUserId = std::move(userId);
    record.accountEmail = std::move(email);
    return record;
}

// Kept at namespace scope so that the captureless lambdas handed to the writer can use it.
const WorkspaceIdentity signedIn{WorkspaceMode::account, QStringLiteral("u1"),
                                 QStringLiteral("a@example.com")};

} // namespace

TEST(WorkspaceIdentityTest, MatchesComparesModeUserAndEmail) {
    // One field differs at a time from the first matching row. Two absent user ids count as equal,
    // but a user id that is present and blank does not match an absent one, which the last case
    // shows.
    const struct {
        WorkspaceIdentity identity;
        WorkspaceRecord record;
        bool matches;
    } cases[]{
        {signedIn, accountRow(QStringLiteral("u1"), QStringLiteral("a@example.com")), true},
        {signedIn, accountRow(QStringLiteral("u1"), QStringLiteral("b@example.com")), false},
        {signedIn, accountRow(QStringLiteral("u2"), QStringLiteral("a@example.com")), false},
        {signedIn, accountRow(std::nullopt, QStringLiteral("a@example.com")), false},
        {signedIn, WorkspaceRecord::defaultFor(APIEnvironment::qa), false},
        {{WorkspaceMode::account, std::nullopt, QStringLiteral("a@example.com")},
         accountRow(std::nullopt, QStringLiteral("a@example.com")),
         true},
        {{WorkspaceMode::account, QString(), std::nullopt}, accountRow(std::nullopt, std::nullopt), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.identity.matches(c.record), c.matches);
}

TEST(WorkspaceIdentityTest, EqualIdentitiesHashAlikeAndAbsentDiffersFromEmpty) {
    EXPECT_EQ(qHash(signedIn), qHash(WorkspaceIdentity(signedIn)));
    const WorkspaceIdentity absent{WorkspaceMode::account, std::nullopt, std::nullopt};
    // QString() sits in an engaged optional here, so it is a value and not the same as nullopt,
    // for equality as well as for the hash.
    const WorkspaceIdentity empty{WorkspaceMode::account, QString(), std::nullopt};
    EXPECT_NE(absent, empty);
    EXPECT_NE(qHash(absent), qHash(empty));
}

TEST(WorkspaceIdentityTest, VerifyRefusesAWorkspaceThatChangedHandsAndItsTransactionLeavesNothing) {
    auto database = AppDatabase::inMemory(APIEnvironment::qa);
    database->writer().write([](Connection& db) {
        TableRows::save(db, accountRow(QStringLiteral("u1"), QStringLiteral("a@example.com")));
    });
    EXPECT_NO_THROW(
        database->writer().write([](Connection& db) { signedIn.verify(db, APIEnvironment::qa); }));

    // Only the email changes; mode and user id still agree with signedIn, so this one field must
    // be enough to make verify throw.
    database->updateWorkspace([](WorkspaceRecord& r) { r.accountEmail = QStringLiteral("new@example.com"); });
    EXPECT_THROW(database->writer().write([](Connection& db) {
        // The update runs before verify in the same write, so the exception has to roll it back.
        // The read below then finds nullopt and not 9.
        db.execute(QStringLiteral("UPDATE workspace SET trashRetentionDays = 9"));
        signedIn.verify(db, APIEnvironment::qa);
    }),
                 SyncCycleError);
    EXPECT_EQ(database->workspace().trashRetentionDays, std::nullopt);

    // Without a row the default local workspace is compared.
    database->writer().write([](Connection& db) { db.execute(QStringLiteral("DELETE FROM workspace")); });
    EXPECT_THROW(database->writer().write([](Connection& db) { signedIn.verify(db, APIEnvironment::qa); }),
                 SyncCycleError);
    // A default-constructed identity equals the default local workspace, so a missing row is no
    // error by itself.
    EXPECT_NO_THROW(
        database->writer().write([](Connection& db) { WorkspaceIdentity{}.verify(db, APIEnvironment::qa); }));
}
