/*
 * Checks the pure functions that turn a sync status into what is displayed: symbol, text and tint,
 * an optional detail line, and the notice about rows deleted elsewhere. Each test is mostly a
 * table of inputs and exact expected results, and needs no store, database or event loop. The
 * current time is passed in as an argument, so ages are exact and do not depend on when the tests
 * run.
 */
#include "VorlenkUI/Account/SyncStatusPresentation.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

using Tint = SyncStatusPresentation::Tint;

// The "now" of every detail check. Ages are written as offsets from it, such as noon.addSecs(-59).
const QDateTime noon(QDate(2025, 3, 1), QTime(12, 0), QTimeZone::utc());

// Failed rows replace the look of synced and idle only. Syncing with 2 failed rows, offline with 5
// and outdated with 4 all keep their own symbol, text and tint.
TEST(SyncStatusPresentationTest, EveryStatusHasItsLookAndFlaggedRowsTakeOverOnlyACalmOne) {
    const SyncStatus synced{SyncStatus::Synced{noon}};
    const SyncStatus idle{SyncStatus::Idle{}};
    const SyncStatus syncing{SyncStatus::Syncing{}};
    const SyncStatus offline{SyncStatus::Offline{}};
    const SyncStatus error{SyncStatus::Error{QStringLiteral("Disk full")}};
    const SyncStatus outdated{SyncStatus::ClientOutdated{QStringLiteral("9.0")}};
    const SyncStatus signIn{SyncStatus::AccountNeedsSignIn{}};
    // The symbol shared by all cases in which failed rows take over. The text then counts them: 1
    // gives "1 change not synced", 3 gives "3 changes not synced".
    const QString failed = QStringLiteral("exclamationmark.arrow.triangle.2.circlepath");
    const struct {
        const char* what;
        SyncStatus status;
        qint64 failedRows;
        SyncStatusPresentation expected;
    } cases[] = {
        {"synced", synced, 0, {"checkmark.circle.fill", "Synced", Tint::green, false}},
        {"synced, one failed", synced, 1, {failed, "1 change not synced", Tint::orange, false}},
        {"synced, three failed", synced, 3, {failed, "3 changes not synced", Tint::orange, false}},
        {"idle", idle, 0, {"circle.dotted", "Not synced yet", Tint::secondary, false}},
        {"idle, three failed", idle, 3, {failed, "3 changes not synced", Tint::orange, false}},
        {"syncing", syncing, 0, {"arrow.triangle.2.circlepath", "Syncing\u2026", Tint::accent, true}},
        {"syncing, failed rows",
         syncing,
         2,
         {"arrow.triangle.2.circlepath", "Syncing\u2026", Tint::accent, true}},
        {"offline, five failed", offline, 5, {"wifi.slash", "Offline", Tint::secondary, false}},
        {"error", error, 0, {"exclamationmark.triangle.fill", "Sync error", Tint::orange, false}},
        {"outdated", outdated, 4, {"arrow.down.app.fill", "Update required", Tint::orange, false}},
        {"needs sign-in",
         signIn,
         0,
         {"person.crop.circle.badge.exclamationmark", "Sign in to sync", Tint::orange, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SyncStatusPresentation::of(c.status, c.failedRows), c.expected);
    }
    EXPECT_EQ(syncStatusText(error), QStringLiteral("Sync error"));
}

TEST(SyncStatusPresentationTest, TheDetailSaysWhenOrWhatOrNothing) {
    // Under a minute counts as "just now", and so does a sync time ahead of now, as when the clock
    // was set back. Idle, syncing and offline have no detail at all, which is nullopt and not an
    // empty string.
    const struct {
        const char* what;
        SyncStatus status;
        std::optional<QString> detail;
    } cases[] = {
        {"59 s ago", {SyncStatus::Synced{noon.addSecs(-59)}}, QStringLiteral("Last synced just now")},
        {"ahead of now", {SyncStatus::Synced{noon.addSecs(5)}}, QStringLiteral("Last synced just now")},
        {"error", {SyncStatus::Error{QStringLiteral("Disk full")}}, QStringLiteral("Disk full")},
        {"needs sign-in", {SyncStatus::AccountNeedsSignIn{}}, QStringLiteral("Your session has expired.")},
        {"idle", {SyncStatus::Idle{}}, std::nullopt},
        {"syncing", {SyncStatus::Syncing{}}, std::nullopt},
        {"offline", {SyncStatus::Offline{}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(syncStatusDetail(c.status, noon), c.detail);
    }
    // Sixty seconds is the first age that leaves "just now". Only the start of the sentence is
    // fixed here, so the wording of the relative time may vary.
    const std::optional<QString> aMinute = syncStatusDetail({SyncStatus::Synced{noon.addSecs(-60)}}, noon);
    ASSERT_TRUE(aMinute.has_value());
    EXPECT_TRUE(aMinute->startsWith(QStringLiteral("Last synced ")));
    EXPECT_NE(*aMinute, QStringLiteral("Last synced just now"));
    EXPECT_TRUE(syncStatusDetail({SyncStatus::ClientOutdated{}}, noon)
                    ->contains(QStringLiteral("no longer supported")));
}

} // namespace
} // namespace vorlenk::test

namespace vorlenk {

// Zero rows give an empty string, so there is nothing to show. One row is told without a number,
// and from two on the number leads the sentence.
TEST(SyncStatusPresentationTest, RowsDeletedOnAnotherComputerAreToldInWords) {
    EXPECT_EQ(deletedElsewhereNotice(0), QString());
    EXPECT_EQ(deletedElsewhereNotice(1),
              QStringLiteral("An item was deleted on another computer and removed here"));
    EXPECT_EQ(deletedElsewhereNotice(3),
              QStringLiteral("3 items were deleted on another computer and removed here"));
}

} // namespace vorlenk
