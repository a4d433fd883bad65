/*
 * Checks that SharedList behaves like a vector while copies share their values until one is
 * written. Each write runs on a fresh copy of a list, after which the original must be unchanged
 * and the copy must hold the listed result without sharing. Equality is then checked to depend on
 * the values alone, not on whether they are shared or were ever held.
 */
#include "Platform/Util/SharedList.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace vorlenk;

namespace {

using IntVector = std::vector<int>;
using Ints = SharedList<int>;

} // namespace

// Every write reaches only the list written to: a copy that shared its values keeps them, and the written
// one holds what a plain vector given the same write holds.
TEST(SharedListTest, AWriteLeavesTheCopiesThatSharedTheValuesAsTheyWere) {
    struct Case {
        const char* name;
        IntVector start;
        std::function<void(Ints&)> write;
        IntVector written;
    };
    const std::vector<Case> cases = {
        {"push_back", {1, 2}, [](Ints& list) { list.push_back(3); }, {1, 2, 3}},
        {"push_back on none", {}, [](Ints& list) { list.push_back(3); }, {3}},
        {"emplace_back", {1}, [](Ints& list) { list.emplace_back(4); }, {1, 4}},
        {"erase from the shared begin", {1, 2, 3}, [](Ints& list) { list.erase(list.begin() + 1); }, {1, 3}},
        {"erase a range",
         {1, 2, 3, 4},
         [](Ints& list) { list.erase(list.begin(), list.begin() + 2); },
         {3, 4}},
        {"insert", {1, 3}, [](Ints& list) { list.insert(list.begin() + 1, 2); }, {1, 2, 3}},
        {"clear", {1, 2}, [](Ints& list) { list.clear(); }, {}},
        {"edit", {2, 1}, [](Ints& list) { std::erase(list.edit(), 2); }, {1}},
        {"assign",
         {1},
         [](Ints& list) {
             list = {7, 8};
         },
         {7, 8}},
    };
    for (const Case& c : cases) {
        const Ints original(c.start);
        Ints written = original;
        // The erase and insert rows call begin() on a list that still shares its values when the
        // write starts, so the position must survive the parting: erasing begin() + 1 from {1, 2,
        // 3} has to give {1, 3}.
        c.write(written);
        EXPECT_EQ(original.values(), c.start) << c.name;
        EXPECT_EQ(written.values(), c.written) << c.name;
        EXPECT_EQ(written.size(), c.written.size()) << c.name;
        EXPECT_EQ(written.empty(), c.written.empty()) << c.name;
        // Holds for clear too: the emptied copy must let go of the values that the original keeps.
        EXPECT_FALSE(written.sharesValuesWith(original)) << c.name;
    }
}

TEST(SharedListTest, ComparesByValueWhetherHeldOrNot) {
    const Ints held{1, 2};
    const Ints copy = held;
    EXPECT_TRUE(copy.sharesValuesWith(held));
    EXPECT_EQ(copy, held);
    EXPECT_EQ(Ints({1, 2}), held);
    EXPECT_NE(Ints({2, 1}), held);
    // An emptied list equals one that never held any.
    Ints emptied{1};
    emptied.erase(emptied.begin());
    EXPECT_EQ(emptied, Ints());
    EXPECT_EQ(Ints(), IntVector{});
    // The two iterators come from separate lists, so this needs every empty list to yield the same
    // position, not just begin() and end() of one list to match.
    EXPECT_TRUE(Ints().begin() == Ints().end());
}
