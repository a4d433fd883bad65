/*
 * Checks how a failed sync is classified and what follows from it: whether it may be retried, what
 * message it shows and how it changes a row's failure columns. An HTTP status is first sorted into
 * a failure case; recordedOn then turns the row's old columns into new ones, and isFlagged
 * compares the count with a limit the caller passes in. The last test covers the small status
 * values around this, such as the engine status and flagged rows.
 */
#include "VorlenkCore/Wire/Sync/SyncFailure.h"

#include "VorlenkCore/Wire/Sync/FlaggedRow.h"
#include "VorlenkCore/Wire/Sync/PushComplete.h"
#include "VorlenkCore/Wire/Sync/SyncStatus.h"
#include "VorlenkCore/Wire/Sync/SyncStop.h"

#include <gtest/gtest.h>

using namespace vorlenk;

// The 5xx rows, 408 and 429 may be retried. A 409 may be retried just with the code
// "conflict_retry"; without a code, or with "conflict", it is final like the remaining 4xx rows.
TEST(SyncFailureTest, HttpStatusesSortIntoRetryableAndNot) {
    const struct {
        int status;
        std::optional<QString> code;
        bool retryable;
    } cases[] = {
        {500, std::nullopt, true},
        {502, std::nullopt, true},
        {503, QStringLiteral("x"), true},
        {408, std::nullopt, true},
        {409, QStringLiteral("conflict_retry"), true},
        {409, std::nullopt, false},
        {409, QStringLiteral("conflict"), false},
        {400, std::nullopt, false},
        {404, std::nullopt, false},
        {422, std::nullopt, false},
        {429, std::nullopt, true},
    };
    for (const auto& c : cases) {
        // The delay of 30.0 is passed for each row but survives only in the retryable case, since
        // NonRetryable holds just the message.
        const SyncFailure failure =
            SyncFailure::forHttpStatus(c.status, c.code, QStringLiteral("boom"), 30.0);
        if (c.retryable) {
            EXPECT_EQ(failure, (SyncFailure{SyncFailure::Retryable{30.0, QStringLiteral("boom")}}))
                << c.status;
        } else {
            EXPECT_EQ(failure, (SyncFailure{SyncFailure::NonRetryable{QStringLiteral("boom")}})) << c.status;
        }
    }
    // A cancelled send counts as retryable and carries no delay.
    EXPECT_EQ(SyncFailure::cancelled(),
              (SyncFailure{SyncFailure::Retryable{std::nullopt, QStringLiteral("Cancelled")}}));
}

// Retryable and NonRetryable show the text they were given, while the others have fixed wording.
// ClientOutdated adds the minimum version in brackets when it knows one.
TEST(SyncFailureTest, MessagesOfEveryCase) {
    const struct {
        SyncFailure failure;
        const char* message;
    } cases[] = {
        {{SyncFailure::Retryable{1.0, QStringLiteral("later")}}, "later"},
        {{SyncFailure::NonRetryable{QStringLiteral("never")}}, "never"},
        {{SyncFailure::Unauthenticated{}}, "Not signed in"},
        {{SyncFailure::ClientOutdated{QStringLiteral("2.1")}}, "Client outdated (minimum 2.1)"},
        {{SyncFailure::ClientOutdated{}}, "Client outdated"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.failure.message(), QString::fromUtf8(c.message));
    }
}

// A retryable failure adds one to the count, also beyond the limit, as 9 to 10 shows. A
// non-retryable one jumps at least to the limit: 0 becomes 5, but 7 becomes 8, so the count does
// not fall back. Unauthenticated and ClientOutdated leave both columns as they were, including an
// old message.
TEST(SyncFailureTest, RecordingOnARowsFailureColumns) {
    using Row = SyncFailure::RowFailures;
    const struct {
        SyncFailure failure;
        Row before;
        Row after;
    } cases[] = {
        {{SyncFailure::Retryable{std::nullopt, QStringLiteral("e")}},
         {2, QStringLiteral("old")},
         {3, QStringLiteral("e")}},
        // The failure that reaches the limit flags the row.
        {{SyncFailure::Retryable{std::nullopt, QStringLiteral("e")}},
         {4, QStringLiteral("old")},
         {5, QStringLiteral("e")}},
        {{SyncFailure::Retryable{std::nullopt, QStringLiteral("e")}},
         {9, QStringLiteral("old")},
         {10, QStringLiteral("e")}},
        // A send that found no server at all is not counted.
        {{SyncFailure::Retryable{std::nullopt, QStringLiteral("e"), false}},
         {4, QStringLiteral("old")},
         {4, QStringLiteral("e")}},
        {{SyncFailure::NonRetryable{QStringLiteral("e")}}, {0, std::nullopt}, {5, QStringLiteral("e")}},
        {{SyncFailure::NonRetryable{QStringLiteral("e")}}, {7, std::nullopt}, {8, QStringLiteral("e")}},
        {{SyncFailure::Unauthenticated{}}, {2, QStringLiteral("old")}, {2, QStringLiteral("old")}},
        {{SyncFailure::ClientOutdated{}}, {1, std::nullopt}, {1, std::nullopt}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.failure.recordedOn(c.before, 5), c.after) << c.failure.message().toStdString();
    }
    // The limit itself is already flagged, so the comparison is "at least" and not "more than".
    EXPECT_FALSE(SyncFailure::isFlagged(4, 5));
    EXPECT_TRUE(SyncFailure::isFlagged(5, 5));
}

// The server's words are trimmed before they follow the colon; without any, the sentence stands
// alone with no colon.
TEST(SyncFailureTest, TheRefusalReasonWithoutWordsOfTheServer) {
    EXPECT_EQ(SyncFailure::refusedReason(std::nullopt), QStringLiteral("The server refused this change"));
    EXPECT_EQ(SyncFailure::refusedReason(QStringLiteral(" Title too long ")),
              QStringLiteral("The server refused this change: Title too long"));
}

// Of these states just the two that need the user, signing in or updating, stop the engine.
// Offline and Error do not, so syncing can go on after them.
TEST(SyncFailureTest, StatusFlagsAndSmallValues) {
    const struct {
        SyncStatus status;
        bool stops;
        bool syncing;
    } cases[] = {
        {{SyncStatus::Idle{}}, false, false},
        {{SyncStatus::Syncing{}}, false, true},
        {{SyncStatus::Synced{QDateTime::fromSecsSinceEpoch(0)}}, false, false},
        {{SyncStatus::Offline{}}, false, false},
        {{SyncStatus::Error{QStringLiteral("x")}}, false, false},
        {{SyncStatus::AccountNeedsSignIn{}}, true, false},
        {{SyncStatus::ClientOutdated{}}, true, false},
        {{SyncStatus::ClientOutdated{QStringLiteral("2")}}, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.status.stopsEngine(), c.stops);
        EXPECT_EQ(c.status.isSyncing(), c.syncing);
    }
    // A default status is Idle, and two errors with different texts are different statuses.
    EXPECT_EQ(SyncStatus(), SyncStatus{SyncStatus::Idle{}});
    EXPECT_NE((SyncStatus{SyncStatus::Error{QStringLiteral("a")}}),
              (SyncStatus{SyncStatus::Error{QStringLiteral("b")}}));

    const FlaggedRow reminder{EntityKind::reminders, QStringLiteral("r1"), QStringLiteral("Call"),
                              QStringLiteral("e"), false};
    // The id is the kind's raw text, a slash and the row's own id, so equal row ids of different
    // kinds do not clash. The reason plays no part in it.
    EXPECT_EQ(reminder.id(), QStringLiteral("reminders/r1"));
    FlaggedRow otherReason = reminder;
    otherReason.reason = QStringLiteral("f");
    // Equality does look at the reason, so a row with the same id but a new reason counts as
    // changed.
    EXPECT_NE(otherReason, reminder);
    EXPECT_EQ((FlaggedRow{EntityKind::tasks, QStringLiteral("abc")}).id(), QStringLiteral("tasks/abc"));

    EXPECT_EQ(PushComplete::empty(), (PushComplete{0, 0}));
    // These raw texts are pinned literally, so renaming an enumerator must not alter them
    // unnoticed.
    EXPECT_EQ(toRaw(SyncStop::pageBudget), QStringLiteral("pageBudget"));
    EXPECT_EQ(toRaw(SyncStop::deadline), QStringLiteral("deadline"));
    EXPECT_EQ(toRaw(SyncStop::cancelled), QStringLiteral("cancelled"));
}
