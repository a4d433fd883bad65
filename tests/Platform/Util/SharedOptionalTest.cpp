/*
 * Compares SharedOptional with std::optional in equality, order, access and conversion, and checks
 * when its copies share one value. Copying a holder shares the value, const access keeps it
 * shared, and non-const access or assignment gives the written holder a value of its own. A holder
 * that shares with nobody is written in place. Because of this, the tests choose between const and
 * non-const access deliberately, often with std::as_const, so that a check does not itself end the
 * sharing it is about to test.
 */
#include "Platform/Util/SharedOptional.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace vorlenk;

namespace {

using Days = std::vector<int>;
using Shared = SharedOptional<Days>;

} // namespace

TEST(SharedOptionalTest, ComparesByValueWhateverItShares) {
    const Shared shared(Days{1, 2});
    const Shared copy = shared;
    struct Case {
        const char* name;
        Shared a;
        Shared b;
        // Whether a and b are equal. An empty Days is still a value, so it differs from no value
        // even though neither has any elements.
        bool equal;
    };
    const std::vector<Case> cases = {
        {"both empty", Shared(), Shared(std::nullopt), true},
        {"empty and a value", Shared(), Shared(Days{}), false},
        {"a value and empty", Shared(Days{}), Shared(), false},
        {"equal values held apart", Shared(Days{1, 2}), Shared(Days{1, 2}), true},
        {"different values", Shared(Days{1, 2}), Shared(Days{2, 1}), false},
        {"one shared value", shared, copy, true},
        {"an empty value and none", Shared(Days{}), Shared(std::optional<Days>()), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.b == c.a, c.equal) << c.name;
        EXPECT_EQ(c.a != c.b, !c.equal) << c.name;
        // The same answers against the plain optional and the bare value, and the plain optional's order.
        const std::optional<Days> plain = c.b;
        const std::optional<Days> plainA = c.a;
        // The plain optionals give the expected order: no value comes before any value, even an
        // empty Days, and two values compare element by element, so {1, 2} < {2, 1}.
        EXPECT_EQ(c.a < c.b, plainA < plain) << c.name;
        EXPECT_EQ(c.b < c.a, plain < plainA) << c.name;
        EXPECT_EQ(c.a == plain, c.equal) << c.name;
        EXPECT_EQ(plain == c.a, c.equal) << c.name;
        // The bare value can only be taken from b when b has one; otherwise a is compared with
        // std::nullopt, and c.equal then says whether a is empty as well.
        if (plain) {
            EXPECT_EQ(c.a == *plain, c.equal) << c.name;
            EXPECT_EQ(*plain == c.a, c.equal) << c.name;
        } else {
            EXPECT_EQ(c.a == std::nullopt, c.equal) << c.name;
            EXPECT_EQ(std::nullopt == c.a, c.equal) << c.name;
        }
    }
}

TEST(SharedOptionalTest, WritingToACopyLeavesTheOthersAsTheyWere) {
    using Write = void (*)(Shared&);
    struct Case {
        const char* name;
        Write write;
        // std::nullopt means the write must leave no value, whereas Days{} means a value that is
        // present with no elements, as after clear().
        std::optional<Days> expected;
    };
    const std::vector<Case> cases = {
        {"through the arrow", [](Shared& s) { s->push_back(3); }, Days{1, 2, 3}},
        {"through the star", [](Shared& s) { (*s)[0] = 9; }, Days{9, 2}},
        {"through value()", [](Shared& s) { s.value().clear(); }, Days{}},
        {"by assigning a value", [](Shared& s) { s = Days{7}; }, Days{7}},
        {"by assigning a plain optional", [](Shared& s) { s = std::optional<Days>(Days{8}); }, Days{8}},
        {"by assigning no value", [](Shared& s) { s = std::nullopt; }, std::nullopt},
        {"by resetting", [](Shared& s) { s.reset(); }, std::nullopt},
        {"by emplacing", [](Shared& s) { s.emplace(2, 5); }, Days{5, 5}},
    };
    for (const Case& c : cases) {
        const Shared original(Days{1, 2});
        Shared first = original;
        // A third holder that is never written. It shows that a write by one holder parts only
        // that holder and leaves the remaining two sharing.
        Shared second = original;
        ASSERT_TRUE(first.sharesValueWith(original)) << c.name;
        c.write(second);
        // In the emplace row, the arguments 2 and 5 reach the vector's count-and-value
        // constructor, giving {5, 5} and not {2, 5}.
        EXPECT_EQ(second, c.expected) << c.name;
        EXPECT_EQ(*original, (Days{1, 2})) << c.name;
        // The const view is needed: a non-const dereference would give first its own copy, and the
        // sharing check that follows would fail.
        EXPECT_EQ(*std::as_const(first), (Days{1, 2})) << c.name;
        EXPECT_TRUE(first.sharesValueWith(original)) << c.name;
        EXPECT_FALSE(second.sharesValueWith(original)) << c.name;
    }
}

TEST(SharedOptionalTest, OnlyAccessThatMayWriteTakesACopy) {
    const Shared original(Days{6});
    Shared copy = original;
    EXPECT_EQ(std::as_const(copy)->front(), 6);
    EXPECT_TRUE(copy.sharesValueWith(original)) << "a const read shares on";
    // Only reads, but copy is not const, so the non-const operator is chosen. The holder can't
    // know whether the reference it returns will be written through, so it parts beforehand.
    EXPECT_EQ(copy->front(), 6);
    EXPECT_FALSE(copy.sharesValueWith(original)) << "a non-const access may write, so it takes its own copy";
    EXPECT_EQ(copy, original);
}

TEST(SharedOptionalTest, ReadingNeverCopiesAndASoleHolderWritesInPlace) {
    Shared sole(Days{4});
    // The address is compared after the write to tell writing in place from replacing the value.
    const Days* before = &*std::as_const(sole);
    sole->push_back(5);
    EXPECT_EQ(&*std::as_const(sole), before) << "a value nobody else holds is written where it is";
    EXPECT_EQ(*sole, (Days{4, 5}));

    // Declared const so that the arrow, value() and value_or() below all go through const access.
    // From here on sole is not dereferenced either, as that would end the sharing.
    const Shared copy = sole;
    EXPECT_EQ(copy->size(), 2u);
    EXPECT_EQ(copy.value().front(), 4);
    EXPECT_EQ(copy.value_or(Days{}), (Days{4, 5}));
    EXPECT_TRUE(copy.sharesValueWith(sole)) << "reads through a const holder share on";
    // The copy reads the very object sole held from the start, so neither the write nor the
    // copying made another.
    EXPECT_EQ(&*copy, before);
}

TEST(SharedOptionalTest, ReadsLikeAPlainOptional) {
    const Shared empty;
    EXPECT_FALSE(empty.has_value());
    EXPECT_FALSE(empty);
    EXPECT_THROW((void)empty.value(), std::bad_optional_access);
    Shared writable;
    // The const and non-const forms of value() are separate paths, so each is checked to throw
    // when empty.
    EXPECT_THROW(writable.value(), std::bad_optional_access);
    EXPECT_EQ(empty.value_or(Days{3}), (Days{3}));
    EXPECT_EQ(std::optional<Days>(empty), std::nullopt);
    // Two empty holders are equal, yet sharing is a statement about a held value and so is false
    // here.
    EXPECT_FALSE(empty.sharesValueWith(Shared())) << "no value is shared between empty holders";

    const SharedOptional<std::string> text(std::string("due"));
    EXPECT_TRUE(text.has_value());
    EXPECT_EQ(text->size(), 3u);
    const std::optional<std::string> plain = text;
    EXPECT_EQ(plain, std::optional<std::string>("due"));
    // Going through a std::optional copies the string itself, which is why back equals text
    // without sharing with it.
    const SharedOptional<std::string> back = plain;
    EXPECT_EQ(back, text);
    EXPECT_FALSE(back.sharesValueWith(text)) << "made from a plain optional, it holds its own copy";
    // Made, and written, from whatever the value is made from, as a plain optional is.
    SharedOptional<std::string> made = "soon";
    EXPECT_EQ(made, std::optional<std::string>("soon"));
    made = "later";
    EXPECT_EQ(*made, "later");
    // Compared with anything the value compares with, a literal for a text, as a plain optional is.
    EXPECT_TRUE(made == "later");
    EXPECT_TRUE("later" == made);
    EXPECT_FALSE(made == "soon");
    // An empty holder is unequal to any bare value, and the comparison must answer false without
    // reading a value that isn't there.
    EXPECT_FALSE(SharedOptional<std::string>() == "later");
    EXPECT_EQ(made, "later");
    // One pointer wide, so there is no separate flag: the pointer alone has to say whether a value
    // is present.
    EXPECT_EQ(sizeof(Shared), sizeof(void*));
}
