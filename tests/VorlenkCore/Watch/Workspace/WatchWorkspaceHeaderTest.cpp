/*
 * Checks how a watch workspace header survives its JSON codec, and how its series and count
 * lookups choose an entry. Headers come from WatchWorkspaceSamples with no tasks, each test adds
 * what it needs, and roundTrip sends the result through JSON text and back for comparison with the
 * original. Other checks edit the encoded object directly, to reach inputs the encoder would not
 * produce. The tests share no state, so they can run in any order.
 */
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceHeader.h"

#include "Platform/Json/CanonicalJson.h"
#include "WatchWorkspaceSamples.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using vorlenk::test::WatchWorkspaceSamples;

namespace {

// Goes through written text rather than handing the encoded value straight to decode, so a loss in
// the writer or the parser also shows up as an inequality.
WatchWorkspaceHeader roundTrip(const WatchWorkspaceHeader& header) {
    const QByteArray text = CanonicalJson::write(JsonCodec<WatchWorkspaceHeader>::encode(header));
    return JsonCodec<WatchWorkspaceHeader>::decode(CanonicalJson::parse(QByteArrayView(text)), {});
}

RecurrenceRule rule(const char* rrule) {
    RecurrenceRule r;
    r.rruleString = QString::fromUtf8(rrule);
    return r;
}

} // namespace

TEST(WatchWorkspaceHeaderTest, SeriesAbsentEmptyOrFirstMatch) {
    WatchWorkspaceHeader header = WatchWorkspaceSamples::workspace(0, 0).header;
    JsonObject json = JsonCodec<WatchWorkspaceHeader>::encode(header).toObject();
    EXPECT_FALSE(json.contains("series"));
    EXPECT_FALSE(header.ruleOfSeries("tpl").has_value());
    // An explicit null must read like a missing key. The encoder leaves the key out, so the null
    // has to be inserted by hand.
    json.insert("series", JsonValue::Null);
    EXPECT_FALSE(JsonCodec<WatchWorkspaceHeader>::decode(json, {}).series.has_value());

    // An empty list is a different state from no list: if the codec dropped it, the decoded
    // optional would be empty and unequal to the vector.
    header.series = std::vector<WatchSeries>{};
    EXPECT_EQ(roundTrip(header).series, std::vector<WatchSeries>{});

    // The same template appears twice on purpose. The codec must keep both entries in order, while
    // ruleOfSeries answers with the earlier one, here FREQ=DAILY.
    header.series = std::vector<WatchSeries>{{"tpl", rule("FREQ=DAILY")}, {"tpl", rule("FREQ=WEEKLY")}};
    EXPECT_EQ(roundTrip(header), header);
    EXPECT_EQ(header.ruleOfSeries("tpl")->rruleString, QStringLiteral("FREQ=DAILY"));
    EXPECT_FALSE(header.ruleOfSeries("other").has_value());
}

TEST(WatchWorkspaceHeaderTest, RecordsKeepTheirFieldsWithInstantsAsNumbers) {
    WatchWorkspaceHeader header = WatchWorkspaceSamples::workspace(0, 0).header;
    Project project;
    project.id = "p";
    project.name = "Garden";
    // The 5 ms matter: an instant cut to whole seconds on the way would fail the equality check
    // below.
    project.lastReviewedAt = WatchWorkspaceSamples::at(2025, 3, 1, 10, 0, 5);
    project.createdAt = WatchWorkspaceSamples::at(2024, 1, 1);
    project.updatedAt = WatchWorkspaceSamples::at(2024, 2, 1);
    header.projects = {{project, {5, 2, 1}}};
    Area area;
    area.id = "a";
    area.name = "Home";
    area.createdAt = area.updatedAt = WatchWorkspaceSamples::at(2024, 1, 2);
    header.areas = {area};
    Tag tag;
    tag.id = "g";
    tag.name = "errand";
    tag.createdAt = tag.updatedAt = WatchWorkspaceSamples::at(2024, 1, 3);
    header.tags = {tag};
    Plan plan;
    plan.id = "pl";
    plan.name = "Week";
    plan.taskIds = {"t1"};
    plan.createdAt = plan.updatedAt = WatchWorkspaceSamples::at(2024, 1, 4);
    header.plans = {plan};
    EXPECT_EQ(roundTrip(header), header);
    // Equality after a round trip cannot show how an instant was written, so the encoded form is
    // inspected as well, both inside a nested project and in a top-level area.
    const JsonObject json = JsonCodec<WatchWorkspaceHeader>::encode(header).toObject();
    const JsonObject written = json.value("projects").toArray().at(0).toObject().value("project").toObject();
    EXPECT_TRUE(written.value("lastReviewedAt").isNumber());
    EXPECT_TRUE(json.value("areas").toArray().at(0).toObject().value("createdAt").isNumber());
}

TEST(WatchWorkspaceHeaderTest, EveryKeyButSeriesIsRequired) {
    const JsonObject json =
        JsonCodec<WatchWorkspaceHeader>::encode(WatchWorkspaceSamples::workspace(0, 0).header).toObject();
    // The keys come from the encoding itself, so a newly added key that is written for this header
    // is covered without touching the test. The sample has no series, hence that key is not among
    // them.
    for (const QString& key : json.keys()) {
        // A fresh copy for each pass keeps exactly one key missing at a time.
        JsonObject missing = json;
        missing.remove(key);
        EXPECT_THROW(JsonCodec<WatchWorkspaceHeader>::decode(missing, {}), JsonError) << key.toStdString();
    }
    JsonObject badDay = json;
    // Month 13 has the right shape but is no calendar day, so matching the pattern of digits is
    // not enough to pass.
    badDay.insert("today", "2025-13-01");
    EXPECT_THROW(JsonCodec<WatchWorkspaceHeader>::decode(badDay, {}), JsonError);
}

TEST(WatchPickerCountsTest, LookupsTakeTheFirstEntryAndDefaultToZero) {
    WatchPickerCounts counts;
    // The second inbox entry must be ignored, which is why its numbers differ from the first.
    counts.lists = {{"inbox", 4, 1}, {"scheduled", 2, 0}, {"inbox", 9, 9}};
    counts.plans = {{"p1", 3, 0}};
    counts.tags = {{"t1", 5, 0}, {"t1", 7, 0}};
    counts.tagRollups = {{"t1", 8, 0}, {"t2", 2, 0}};
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(counts.list(GtdList::inbox), (OutstandingCount{4, 1}));
    // The upcoming list is looked up under the stored name "scheduled", not under its enumerator's
    // name.
    EXPECT_EQ(counts.list(GtdList::upcoming), (OutstandingCount{2, 0}));
    EXPECT_EQ(counts.list(GtdList::someday), (OutstandingCount{0, 0}));
    EXPECT_EQ(counts.plan("p1"), 3);
    EXPECT_EQ(counts.plan("p2"), 0);
    // A tag's answer joins two lists: 5 is the first t1 entry in tags, 8 comes from tagRollups. A
    // missing own count becomes 0, as for t2, but a missing rollup stays empty, as for t3.
    EXPECT_EQ(counts.tag("t1"), (TagCount{5, 8}));
    EXPECT_EQ(counts.tag("t2"), (TagCount{0, 2}));
    EXPECT_EQ(counts.tag("t3"), (TagCount{0, std::nullopt}));
    EXPECT_EQ(JsonCodec<WatchPickerCounts>::decode(JsonCodec<WatchPickerCounts>::encode(counts), {}), counts);
}
