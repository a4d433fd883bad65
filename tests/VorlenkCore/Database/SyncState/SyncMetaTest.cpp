/*
 * Pins the sync metadata kept beside a row: what a fresh row holds, how a local edit or a delete
 * moves its state, which stored texts read back as states, and when two values count as equal. The
 * tests need no database and share two fixed UTC instants, five days apart.
 */
#include "VorlenkCore/Database/SyncState/SyncMeta.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const QDateTime earlier(QDate(2024, 5, 1), QTime(8, 0), QTimeZone::utc());
const QDateTime now(QDate(2024, 5, 6), QTime(8, 0), QTimeZone::utc());

} // namespace

TEST(SyncMetaTest, FreshRowsAreNewAndVisible) {
    const SyncMeta meta = SyncMeta::fresh(now);
    EXPECT_EQ(meta, (SyncMeta{SyncState::created, std::nullopt, now, std::nullopt, 0, std::nullopt}));
    EXPECT_TRUE(meta.isVisible());
    // The stored text differs from the enumerator's name, which is why "created" is refused as a
    // raw text further down.
    EXPECT_EQ(toRaw(meta.syncState), QStringLiteral("new"));
}

TEST(SyncMetaTest, LocalChangesKeepNewRowsNewAndMarkOthersUpdated) {
    struct Case {
        SyncState before;
        SyncState after;
    };
    const std::vector<Case> cases = {
        {SyncState::created, SyncState::created},  {SyncState::synced, SyncState::updated},
        {SyncState::updated, SyncState::updated},  {SyncState::deleted, SyncState::updated},
        {SyncState::inflight, SyncState::updated},
    };
    for (const Case& c : cases) {
        // Both times start at the earlier instant and the failure count at 2, so the checks can
        // tell what an edit moves from what it must leave alone.
        SyncMeta meta{c.before, earlier, earlier, std::nullopt, 2, QStringLiteral("e")};
        meta.markLocallyModified(now);
        EXPECT_EQ(meta.syncState, c.after) << toRaw(c.before).toStdString();
        EXPECT_EQ(meta.locallyModifiedAt, now);
        EXPECT_EQ(meta.lastSyncedAt, earlier);
        EXPECT_EQ(meta.failureCount, 2);
    }
    SyncMeta deleted = SyncMeta::fresh(earlier);
    deleted.markDeleted(now);
    EXPECT_EQ(deleted.syncState, SyncState::deleted);
    EXPECT_EQ(deleted.locallyModifiedAt, now);
    EXPECT_FALSE(deleted.isVisible());
}

TEST(SyncMetaTest, StatesReadOnlyTheirExactTexts) {
    for (const SyncState state : allSyncStates) {
        EXPECT_EQ(syncStateFromRaw(toRaw(state)), state);
    }
    EXPECT_FALSE(syncStateFromRaw(u"created"));
    EXPECT_FALSE(syncStateFromRaw(u"Synced"));
    EXPECT_FALSE(syncStateFromRaw(u""));
}

TEST(SyncMetaTest, EqualityAndHashTellNoErrorFromAnEmptyOne) {
    const SyncMeta none{SyncState::synced, earlier, earlier, std::nullopt, 0, std::nullopt};
    SyncMeta empty = none;
    // The optional now holds a null QString, which has no text but is still a present error.
    empty.lastError = QString();
    EXPECT_NE(none, empty);
    EXPECT_NE(qHash(none), qHash(empty));
    SyncMeta inflightNull = none;
    // The epoch has a millisecond count of 0, so an absent time must not be compared or hashed as
    // if it were 0.
    inflightNull.inflightSince = QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc());
    EXPECT_NE(none, inflightNull);
    EXPECT_NE(qHash(none), qHash(inflightNull));
    EXPECT_EQ(qHash(none), qHash(SyncMeta(none)));
}
