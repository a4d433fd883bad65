/*
 * Exercises SharedDefault, a holder that can stand for a default value without storing one and
 * that shares a stored value between copies. The tests cover equality by content, which writes
 * cause a value to be stored, and how a write to one copy parts it from the others. RareSample
 * supplies the fields, and storedRare() produces holders that have been through edit().
 */
#include "Platform/Util/SharedDefault.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace vorlenk;

namespace {

struct RareSample {
    std::optional<std::string> name{};
    std::vector<int> days{};
    long rev = 0;

    // Compares all three fields, so the checks below notice a write that disturbs a field other
    // than its target.
    bool operator==(const RareSample& other) const = default;
};

using RareHolder = SharedDefault<RareSample>;

// Writes through edit() rather than set(), because setting a field to its default on an empty
// holder stores nothing. With edit(), even storedRare({}) gives the stored default that the
// equality cases need.
RareHolder storedRare(const RareSample& fields) {
    RareHolder shared;
    shared.edit() = fields;
    return shared;
}

} // namespace

TEST(SharedDefaultTest, ComparesByValueWhetherStoredOrNot) {
    const RareHolder stored = storedRare({.name = "a"});
    struct Case {
        const char* name;
        RareHolder a;
        RareHolder b;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"neither stored", RareHolder(), RareHolder(), true},
        {"the default stored and none", storedRare({}), RareHolder(), true},
        {"a value and none", storedRare({.rev = 1}), RareHolder(), false},
        {"equal values stored apart", storedRare({.days = {1, 2}}), storedRare({.days = {1, 2}}), true},
        {"different values", storedRare({.days = {1, 2}}), storedRare({.days = {2, 1}}), false},
        {"one shared value", stored, stored, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.b == c.a, c.equal) << c.name;
    }
}

TEST(SharedDefaultTest, SettingADefaultStoresNothing) {
    struct Case {
        const char* name;
        void (*write)(RareHolder&);
        // What isStored() must return after the write. Checked apart from the value, since a
        // holder that stores nothing still reads as a default RareSample.
        bool stored;
        RareSample expected;
    };
    const std::vector<Case> cases = {
        {"no name", [](RareHolder& s) { s.set(&RareSample::name, std::nullopt); }, false, {}},
        {"no days", [](RareHolder& s) { s.set(&RareSample::days, std::vector<int>{}); }, false, {}},
        {"revision zero", [](RareHolder& s) { s.set(&RareSample::rev, 0); }, false, {}},
        {"a name", [](RareHolder& s) { s.set(&RareSample::name, std::string("n")); }, true, {.name = "n"}},
        {"a revision", [](RareHolder& s) { s.set(&RareSample::rev, 4); }, true, {.rev = 4}},
        {"edited", [](RareHolder& s) { s.edit().days.push_back(3); }, true, {.days = {3}}},
    };
    for (const Case& c : cases) {
        RareHolder shared;
        c.write(shared);
        EXPECT_EQ(shared.isStored(), c.stored) << c.name;
        EXPECT_EQ(*shared, c.expected) << c.name;
    }
    // Once stored, a default written is written.
    RareHolder named = storedRare({.name = "n", .rev = 2});
    // The holder already has a value, so the zero must replace the 2; skipping it as a default
    // would leave the old revision readable.
    named.set(&RareSample::rev, 0);
    EXPECT_EQ(*named, (RareSample{.name = "n"}));
    named.reset();
    EXPECT_FALSE(named.isStored());
    EXPECT_EQ(*named, RareSample{});
}

TEST(SharedDefaultTest, WritingToACopyLeavesTheOthersAsTheyWere) {
    const RareHolder original = storedRare({.days = {1, 2}});
    RareHolder first = original;
    RareHolder second = original;
    ASSERT_TRUE(first.sharesValueWith(original));
    // Reads through a const view, since the next check is that such a read leaves the value
    // shared.
    EXPECT_EQ(std::as_const(first)->days.size(), 2u);
    EXPECT_TRUE(first.sharesValueWith(original)) << "a read shares on";
    second.set(&RareSample::rev, 5);
    second.edit().days.push_back(3);
    // Both writes must add up in the same copy: {1, 2} with rev 0 becomes rev 5, then gains a 3.
    EXPECT_EQ(*second, (RareSample{.days = {1, 2, 3}, .rev = 5}));
    EXPECT_EQ(*original, (RareSample{.days = {1, 2}}));
    EXPECT_EQ(*first, (RareSample{.days = {1, 2}}));
    EXPECT_FALSE(second.sharesValueWith(original));

    // A sole holder writes where its value is.
    const RareSample* before = &*second;
    second.edit().rev = 6;
    // The same address shows that no new value was made: second had already parted from original
    // with its earlier writes.
    EXPECT_EQ(&*second, before);
}
