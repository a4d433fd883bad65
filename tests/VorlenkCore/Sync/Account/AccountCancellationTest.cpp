/*
 * Checks both directions of an account cancellation, what is sent and what is read back. The
 * deletion timings are mapped to raw text and back, a request is built and compared byte for byte
 * with its canonical JSON, and replies are parsed and then decoded into an
 * AccountCancellationWire. A reply or timing the decoder refuses shows up as a JsonError.
 */
#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonError.h"
#include "VorlenkCore/Sync/Account/AccountCancellationRequest.h"
#include "VorlenkCore/Sync/Account/AccountCancellationWire.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

TEST(AccountCancellationTest, TimingsReadOnlyTheirExactWireText) {
    // Listed in the order of allDataDeletionTimings, since the loop pairs the two by index; a
    // timing added to one needs the same place in the other.
    const QStringList raws{QStringLiteral("billing_period_end_plus_7d"),
                           QStringLiteral("billing_period_end_plus_1m"), QStringLiteral("billing_period_end"),
                           QStringLiteral("immediate")};
    // Ends the test on unequal sizes, because the loop counts by one list and indexes the other.
    ASSERT_EQ(raws.size(), qsizetype(allDataDeletionTimings.size()));
    for (size_t i = 0; i < allDataDeletionTimings.size(); ++i) {
        EXPECT_EQ(toRaw(allDataDeletionTimings[i]), raws[qsizetype(i)]);
        EXPECT_EQ(dataDeletionTimingFromRaw(raws[qsizetype(i)]), allDataDeletionTimings[i]);
    }
    EXPECT_EQ(defaultDataDeletionTiming, DataDeletionTiming::billingPeriodEndPlus7Days);
    // A capital, a leading blank and a missing last letter each spoil the match.
    for (const QString& bad :
         {QStringLiteral("Immediate"), QStringLiteral(" immediate"), QStringLiteral("immediat")})
        EXPECT_EQ(dataDeletionTimingFromRaw(bad), std::nullopt);
    EXPECT_THROW(JsonCodec<DataDeletionTiming>::decode(QStringLiteral("later"), QStringLiteral("t")),
                 JsonError);
}

TEST(AccountCancellationTest, RequestBodyTrimsFeedbackAndLeavesOutAnEmptyOne) {
    // Blank feedback gives the same body as none, while a line break inside the text survives as a
    // JSON escape.
    const struct {
        std::optional<QString> feedback;
        const char* body;
    } cases[]{
        {std::nullopt, R"({"dataDeletionTiming":"immediate","retainOnMailingList":false})"},
        {QStringLiteral(" \t\n "), R"({"dataDeletionTiming":"immediate","retainOnMailingList":false})"},
        {QStringLiteral("  bye \n"),
         R"({"dataDeletionTiming":"immediate","feedback":"bye","retainOnMailingList":false})"},
        {QStringLiteral("two\nlines"),
         R"({"dataDeletionTiming":"immediate","feedback":"two\nlines","retainOnMailingList":false})"},
    };
    for (const auto& c : cases) {
        const auto request =
            AccountCancellationRequest::make(DataDeletionTiming::immediate, false, c.feedback);
        EXPECT_EQ(CanonicalJson::write(request.toJson()), QByteArray(c.body));
    }
}

TEST(AccountCancellationTest, ReplyReadsOptionalMembersAndRefusesWrongTypes) {
    const QDateTime date(QDate(2027, 1, 31), QTime(0, 0), QTimeZone::utc());
    const struct {
        const char* json;
        // Empty when the reply must be refused. An unknown timing such as "someday" is kept as
        // plain text here.
        std::optional<AccountCancellationWire> wire;
    } cases[]{
        {"{}", AccountCancellationWire{}},
        {R"({"status":"scheduled","other":1})",
         AccountCancellationWire{QStringLiteral("scheduled"), {}, {}, {}}},
        {R"({"status":null,"deletionDate":"2027-01-31T00:00:00Z","timing":"someday","message":"Bye"})",
         AccountCancellationWire{{}, date, QStringLiteral("someday"), QStringLiteral("Bye")}},
        {R"({"deletionDate":"soon"})", std::nullopt},
        {R"({"deletionDate":5})", std::nullopt},
        {R"({"message":true})", std::nullopt},
        {R"([])", std::nullopt},
    };
    for (const auto& c : cases) {
        // Parsed outside the EXPECT_THROW, so that the error has to come from fromJson; [] is
        // valid JSON and still refused.
        const JsonValue json = CanonicalJson::parse(QByteArrayView(c.json));
        if (c.wire)
            EXPECT_EQ(AccountCancellationWire::fromJson(json), *c.wire) << c.json;
        else
            EXPECT_THROW(AccountCancellationWire::fromJson(json), JsonError) << c.json;
    }
}
