/*
 * Covers the single status and the set of six flags that can hold several at once. The first test
 * ties each status to its text and JSON, the second turns a status into flags through only, and
 * the third fixes the JSON object of the flags and its errors. The expected tables are written out
 * by hand, so a changed text or flag shows up here.
 */
#include "VorlenkCore/Values/GtdStatusFlags.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace vorlenk;

TEST(GtdStatusTest, RawTextsAreSnakeCaseAndExact) {
    // Listed in the order of allGtdStatuses, because the loop compares the two by index.
    const std::vector<std::pair<GtdStatus, const char*>> cases = {
        {GtdStatus::inbox, "inbox"},
        {GtdStatus::today, "today"},
        {GtdStatus::anytime, "anytime"},
        {GtdStatus::somedayMaybe, "someday_maybe"},
        {GtdStatus::waitingFor, "waiting_for"},
        {GtdStatus::delegated, "delegated"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& [status, raw] = cases[i];
        EXPECT_EQ(allGtdStatuses[i], status);
        EXPECT_EQ(toRaw(status), QString::fromLatin1(raw));
        EXPECT_EQ(gtdStatusFromRaw(QString::fromLatin1(raw)), status);
        EXPECT_EQ(JsonCodec<GtdStatus>::decode(JsonCodec<GtdStatus>::encode(status), {}), status);
    }
    // Enumerator spellings, a capital letter, blank text and a trailing space must all be refused,
    // not corrected.
    for (const char* text : {"somedayMaybe", "waitingFor", "Inbox", "", "today "})
        EXPECT_FALSE(gtdStatusFromRaw(QString::fromLatin1(text))) << text;
}

TEST(GtdStatusTest, FlagsOfAStatusSetOnlyItsOwnFlag) {
    struct Case {
        GtdStatus status;
        GtdStatusFlags flags;
        bool nonInbox;
    };
    // Each initialiser names one flag and leaves the others at their default of false, so
    // comparing whole structs also proves that no second flag was set. inbox is the one status for
    // which hasNonInboxStatus is false.
    const std::vector<Case> cases = {
        {GtdStatus::inbox, {.isInInbox = true}, false},
        {GtdStatus::today, {.isInToday = true}, true},
        {GtdStatus::anytime, {.isAnytime = true}, true},
        {GtdStatus::somedayMaybe, {.isInSomedayMaybe = true}, true},
        {GtdStatus::waitingFor, {.isWaitingFor = true}, true},
        {GtdStatus::delegated, {.isDelegated = true}, true},
    };
    // Six entries at the end show that no two statuses yield equal flags; a duplicate would be
    // swallowed by the set.
    QSet<GtdStatusFlags> distinct;
    for (const Case& c : cases) {
        const GtdStatusFlags flags = GtdStatusFlags::only(c.status);
        EXPECT_EQ(flags, c.flags) << toRaw(c.status).toStdString();
        EXPECT_EQ(flags.hasNonInboxStatus(), c.nonInbox);
        EXPECT_TRUE(flags.hasAnyStatusFlag());
        distinct.insert(flags);
    }
    EXPECT_EQ(distinct.size(), 6);
    const GtdStatusFlags none;
    EXPECT_FALSE(none.hasAnyStatusFlag());
    EXPECT_FALSE(none.hasNonInboxStatus());
}

TEST(GtdStatusTest, FlagsJsonNeedsAllSixKeys) {
    // Two flags at once, a combination that only never yields, so the codec is tested beyond
    // single statuses.
    const GtdStatusFlags flags{.isInInbox = true, .isWaitingFor = true};
    const JsonValue json = JsonCodec<GtdStatusFlags>::encode(flags);
    // The text is compared literally: keys in alphabetical order, no spaces, and false flags
    // written out too.
    EXPECT_EQ(
        CanonicalJson::writeText(json),
        QStringLiteral(R"({"isAnytime":false,"isDelegated":false,"isInInbox":true,"isInSomedayMaybe":false,)"
                       R"("isInToday":false,"isWaitingFor":true})"));
    EXPECT_EQ(JsonCodec<GtdStatusFlags>::decode(json, {}), flags);

    // Works on a copy of the object and takes out a single key. A missing flag must be an error
    // and not be read as false.
    JsonObject missing = json.toObject();
    missing.remove(QStringLiteral("isDelegated"));
    try {
        JsonCodec<GtdStatusFlags>::decode(missing, QStringLiteral("flags"));
        FAIL() << "decoded without isDelegated";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.kind(), JsonError::Kind::missingKey);
        // The caller's path and the missing key are joined with a dot, so the error points at the
        // exact field.
        EXPECT_EQ(error.path(), QStringLiteral("flags.isDelegated"));
    }
    EXPECT_THROW(JsonCodec<GtdStatusFlags>::decode(JsonValue(true), {}), JsonError);
}
