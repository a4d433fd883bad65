#include "WatchModelFixture.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using namespace vorlenk::watchtest;

namespace {

std::vector<QString> entryIds(const std::vector<WatchPickerEntry>& entries) {
    std::vector<QString> ids;
    for (const auto& e : entries)
        ids.push_back(e.id());
    return ids;
}

Plan plan(const char* id, const char* name, std::optional<QString> glyph = std::nullopt) {
    Plan p;
    p.id = ID<Plan>(id);
    p.name = QString::fromUtf8(name);
    p.glyph = std::move(glyph);
    return p;
}

} // namespace

TEST(WatchPickerTest, DefaultPickerListsPlansThenTheFixedPagesWithHeaderCounts) {
    WatchWorkspaceHeader header;
    EXPECT_EQ(entryIds(WatchBrowse::picker(header)),
              (std::vector<QString>{"areas", "tags", "list-anytime", "list-someday_maybe", "list-waiting_for",
                                    "list-delegated", "forecast", "review", "logbook"}));

    header.plans = {plan("pl1", "Errands", "cart"), plan("pl2", "Reading")};
    header.counts.plans = {{"pl1", 4, 0}};
    header.counts.lists = {{"anytime", 7, 2}};
    header.counts.reviewDue = 5;
    const std::vector<WatchPickerEntry> entries = WatchBrowse::picker(header);
    ASSERT_EQ(entries.size(), 11u);
    EXPECT_EQ(entries[0], WatchPickerEntry::ofPlan(header.plans[0], 4));
    EXPECT_EQ(entries[0].glyph, QStringLiteral("cart"));
    // A plan without a count entry shows 0; a list without one shows nothing open.
    EXPECT_EQ(entries[1].count, 0);
    EXPECT_EQ(entries[4], WatchPickerEntry::ofList(GtdList::anytime, {7, 2}));
    EXPECT_EQ(entries[5], WatchPickerEntry::ofList(GtdList::someday, {0, 0}));
    EXPECT_EQ(entries[9], WatchPickerEntry::ofReview(5));
    EXPECT_EQ(WatchBrowse(fixture({}), today, Calendar::utc()).picker(),
              WatchBrowse::picker(fixture({}).header));
}

TEST(WatchPickerTest, LayoutPickerFollowsTheSlotsAndSkipsPlansThatAreGone) {
    WatchWorkspaceHeader header;
    header.plans = {plan("pl1", "Errands"), plan("pl1", "Shadowed")};
    header.counts.plans = {{"pl1", 3, 0}};
    header.counts.lists = {{"today", 3, 1}, {"inbox", 2, 0}};
    header.counts.reviewDue = 1;
    const std::vector<WatchViewSlot> viewSlots{
        WatchViewSlot::ofList(GtdList::today),  WatchViewSlot::ofPlan(ID<Plan>("gone")),
        WatchViewSlot::ofList(GtdList::inbox),  WatchViewSlot::of(WatchViewSlot::Kind::review),
        WatchViewSlot::ofPlan(ID<Plan>("pl1")), WatchViewSlot::ofList(GtdList::today)};
    const std::vector<WatchPickerEntry> entries = WatchBrowse::picker(header, viewSlots);
    EXPECT_EQ(entryIds(entries),
              (std::vector<QString>{"list-today", "list-inbox", "review", "plan-pl1", "list-today"}));
    EXPECT_EQ(entries[0].listCount, (OutstandingCount{3, 1}));
    EXPECT_EQ(entries[1].listCount, (OutstandingCount{2, 0}));
    EXPECT_EQ(entries[2].count, 1);
    EXPECT_EQ(entries[3].name, QStringLiteral("Errands"));
    EXPECT_EQ(entries[3].count, 3);
    EXPECT_TRUE(WatchBrowse::picker(header, {}).empty());
}

TEST(WatchPickerTest, EntryIdsUseStoredListNames) {
    const std::vector<std::pair<WatchPickerEntry, QString>> cases = {
        {WatchPickerEntry::ofList(GtdList::upcoming, {}), "list-scheduled"},
        {WatchPickerEntry::ofList(GtdList::waitingFor, {}), "list-waiting_for"},
        {WatchPickerEntry::ofPlan(plan("x", "X"), 0), "plan-x"},
        {WatchPickerEntry::of(WatchPickerEntry::Kind::areasAndProjects), "areas"},
        {WatchPickerEntry::ofReview(0), "review"},
    };
    for (const auto& [entry, id] : cases)
        EXPECT_EQ(entry.id(), id);
    // Same plan, different counts: one identity, two values.
    EXPECT_NE(WatchPickerEntry::ofPlan(plan("x", "X"), 1), WatchPickerEntry::ofPlan(plan("x", "X"), 2));
}
