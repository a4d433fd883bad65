/*
 * Fixes the JSON form of the reasons attached to recommended tasks and of the logbook date
 * filters. A reason is written as an object with one member named after its case, whose value is
 * an object holding that case's data; a filter is written as plain text. Both are encoded and
 * decoded again, and malformed input has to raise JsonError, not fall back to some default.
 */
#include "VorlenkCore/Lists/NextUpReason.h"

#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Lists/Logbook/LogbookDateFilter.h"

#include <gtest/gtest.h>

using namespace vorlenk;

TEST(NextUpReasonTest, EachCaseIsOneMemberAndReadsBack) {
    // `json` is compared byte for byte with the canonical writer's output, so the text here must
    // have no spaces. Cases without data still hold an empty object.
    const struct {
        NextUpReason reason;
        const char* json;
    } cases[]{
        {{NextUpReason::Overdue{3}}, R"({"overdue":{"days":3}})"},
        {{NextUpReason::DueToday{}}, R"({"dueToday":{}})"},
        {{NextUpReason::DueSoon{2}}, R"({"dueSoon":{"days":2}})"},
        {{NextUpReason::Flagged{}}, R"({"flagged":{}})"},
        {{NextUpReason::InToday{}}, R"({"inToday":{}})"},
        {{NextUpReason::StartsToday{}}, R"({"startsToday":{}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CanonicalJson::write(JsonCodec<NextUpReason>::encode(c.reason)), QByteArray(c.json));
        EXPECT_EQ(JsonCodec<NextUpReason>::decode(CanonicalJson::parse(QByteArrayView(c.json)), {}),
                  c.reason);
    }
    // Both reasons carry the number 3, so the hashes can differ only if the case itself goes into
    // them.
    EXPECT_NE(qHash(NextUpReason{NextUpReason::Overdue{3}}), qHash(NextUpReason{NextUpReason::DueSoon{3}}));
}

TEST(NextUpReasonTest, ReadingNeedsExactlyOneCaseMemberHoldingAnObject) {
    // Members with unknown names are skipped, but exactly one known case must remain: none and two
    // both fail. Where a case needs `days`, leaving it out or giving it as text fails too.
    const struct {
        const char* json;
        std::optional<NextUpReason> reason;
    } cases[]{
        {R"({"flagged":{"ignored":1},"note":"x"})", NextUpReason{NextUpReason::Flagged{}}},
        {R"({})", std::nullopt},
        {R"({"note":{}})", std::nullopt},
        {R"({"flagged":{},"inToday":{}})", std::nullopt},
        {R"({"flagged":true})", std::nullopt},
        {R"({"overdue":{}})", std::nullopt},
        {R"({"dueSoon":{"days":"2"}})", std::nullopt},
        {R"(["flagged"])", std::nullopt},
    };
    for (const auto& c : cases) {
        const JsonValue json = CanonicalJson::parse(QByteArrayView(c.json));
        if (c.reason)
            EXPECT_EQ(JsonCodec<NextUpReason>::decode(json, {}), *c.reason) << c.json;
        else
            EXPECT_THROW(JsonCodec<NextUpReason>::decode(json, {}), JsonError) << c.json;
    }
}

TEST(LogbookDateFilterCodingTest, FiltersTravelAsTheirRawText) {
    for (LogbookDateFilter filter : allLogbookDateFilters)
        EXPECT_EQ(JsonCodec<LogbookDateFilter>::decode(JsonCodec<LogbookDateFilter>::encode(filter), {}),
                  filter);
    EXPECT_EQ(JsonCodec<LogbookDateFilter>::encode(LogbookDateFilter::lastMonth),
              JsonValue(QStringLiteral("lastMonth")));
    // Text that differs only in case is rejected, and so is a value that is not text.
    EXPECT_THROW(JsonCodec<LogbookDateFilter>::decode(QStringLiteral("LastMonth"), {}), JsonError);
    EXPECT_THROW(JsonCodec<LogbookDateFilter>::decode(JsonValue(3), {}), JsonError);
}
