/*
 * Pins the stored text of each list, the status it stands for and its JSON form, then checks that
 * near misses are refused. The table drives all conversions in both directions, so one row
 * describes a list completely.
 */
#include "VorlenkCore/Values/GtdList.h"

#include <gtest/gtest.h>

using namespace vorlenk;

TEST(GtdListTest, RawTextsAndStatuses) {
    struct Case {
        GtdList list;
        const char* raw;
        std::optional<GtdStatus> status;
    };
    // Rows must follow the order of allGtdLists, since the loop compares by index. upcoming is the
    // odd one: its text is "scheduled" and it has no status.
    const std::vector<Case> cases = {
        {GtdList::inbox, "inbox", GtdStatus::inbox},
        {GtdList::today, "today", GtdStatus::today},
        {GtdList::upcoming, "scheduled", std::nullopt},
        {GtdList::anytime, "anytime", GtdStatus::anytime},
        {GtdList::someday, "someday_maybe", GtdStatus::somedayMaybe},
        {GtdList::waitingFor, "waiting_for", GtdStatus::waitingFor},
        {GtdList::delegated, "delegated", GtdStatus::delegated},
    };
    // Stops the test on a length mismatch, before the loop could index past the end of
    // allGtdLists.
    ASSERT_EQ(cases.size(), allGtdLists.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(allGtdLists[i], c.list);
        EXPECT_EQ(toRaw(c.list), QString::fromLatin1(c.raw));
        EXPECT_EQ(gtdListFromRaw(QString::fromLatin1(c.raw)), c.list);
        EXPECT_EQ(statusOf(c.list), c.status) << c.raw;
        EXPECT_EQ(JsonCodec<GtdList>::decode(JsonCodec<GtdList>::encode(c.list), {}), c.list);
    }
}

TEST(GtdListTest, OtherTextsNameNoList) {
    // Matching is exact: enumerator names, another case and a leading blank all fail. "upcoming"
    // is refused although a list has that name in code.
    for (const char* text : {"upcoming", "Inbox", "someday", "waitingFor", "", " today"}) {
        EXPECT_FALSE(gtdListFromRaw(QString::fromLatin1(text))) << text;
    }
    EXPECT_THROW(JsonCodec<GtdList>::decode(JsonValue(QStringLiteral("upcoming")), QStringLiteral("list")),
                 JsonError);
    EXPECT_THROW(JsonCodec<GtdList>::decode(JsonValue(3), QStringLiteral("list")), JsonError);
}
