/*
 * Holds CompactOptional to the behaviour of std::optional by running both side by side. The first
 * test builds pairs of the two in the same way and compares their state, their values and the
 * results of comparing every pair with every other. The second applies one write at a time to a
 * copy and checks both the outcome and that the source of the copy is untouched. The rows with
 * null and empty texts matter most, since a present value with a null text must not pass for no
 * value.
 */
#include "Platform/Util/CompactOptional.h"

#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace vorlenk;

namespace {

struct Name {
    QString rawValue;

    Name() = default;
    explicit Name(QString raw) : rawValue(std::move(raw)) {}
    Name(const char* raw) : rawValue(QString::fromUtf8(raw)) {} // NOLINT(google-explicit-constructor)

    // Follows QString equality, under which a null and an empty text are equal: Name() ==
    // Name(QStringLiteral("")) is true. These checks therefore tell a value from no value, but not
    // a null text from an empty one.
    bool operator==(const Name& other) const = default;
    bool operator<(const Name& other) const { return rawValue < other.rawValue; }
};

using Compact = CompactOptional<Name>;
using Plain = std::optional<Name>;

// Both kinds of optional made the same way.
struct Made {
    const char* name;
    Compact compact;
    Plain plain;
};

// Each row must describe the same state on both sides, because the plain optional serves as the
// expected answer for the compact one.
std::vector<Made> made() {
    return {
        {"none", Compact(), Plain()},
        {"none given", Compact(std::nullopt), Plain(std::nullopt)},
        {"none as a plain optional", Compact(Plain()), Plain()},
        {"a text", Compact(Name("a")), Plain(Name("a"))},
        {"a literal", Compact("b"), Plain("b")},
        {"a plain optional", Compact(Plain(Name("c"))), Plain(Name("c"))},
        {"a value whose text is null", Compact(Name()), Plain(Name())},
        {"a null text in a plain optional", Compact(Plain(Name())), Plain(Name())},
        {"an empty text", Compact(Name(QStringLiteral(""))), Plain(Name(QStringLiteral("")))},
    };
}

} // namespace

TEST(CompactOptionalTest, HoldsAndComparesWhatAPlainOptionalHolds) {
    // With the size of a bare QString there is no room for a separate flag, so "no value" has to
    // be told from the text's own bytes. That is why a null text is tried as a value of its own.
    static_assert(sizeof(Compact) == sizeof(QString));
    const std::vector<Made> all = made();
    for (const Made& a : all) {
        EXPECT_EQ(a.compact.has_value(), a.plain.has_value()) << a.name;
        EXPECT_EQ(bool(a.compact), bool(a.plain)) << a.name;
        EXPECT_EQ(Plain(a.compact), a.plain) << a.name;
        EXPECT_EQ(a.compact == std::nullopt, !a.plain) << a.name;
        if (a.plain) {
            EXPECT_EQ(*a.compact, *a.plain) << a.name;
            EXPECT_EQ(a.compact.value(), *a.plain) << a.name;
            EXPECT_EQ(a.compact, *a.plain) << a.name;
        } else {
            // The cast to void discards the result, as only the exception matters here.
            EXPECT_THROW((void)a.compact.value(), std::bad_optional_access) << a.name;
        }
        EXPECT_EQ(a.compact.value_or(Name("z")), a.plain.value_or(Name("z"))) << a.name;
        // Each row also meets itself, so the nine rows give 81 ordered pairs and both directions
        // of every comparison are covered.
        for (const Made& b : all) {
            EXPECT_EQ(a.compact == b.compact, a.plain == b.plain) << a.name << " and " << b.name;
            EXPECT_EQ(a.compact != b.compact, a.plain != b.plain) << a.name << " and " << b.name;
            EXPECT_EQ(a.compact == b.plain, a.plain == b.plain) << a.name << " and " << b.name;
            EXPECT_EQ(b.plain == a.compact, a.plain == b.plain) << a.name << " and " << b.name;
            // A plain optional without a value sorts before one with a value: none < "a" holds,
            // "a" < none does not, and none < none does not either.
            EXPECT_EQ(a.compact < b.compact, a.plain < b.plain) << a.name << " and " << b.name;
        }
    }
}

TEST(CompactOptionalTest, WritesAsAPlainOptionalWrites) {
    using Write = void (*)(Compact&);
    struct Case {
        const char* name;
        Write write;
        // std::nullopt expects no value at all, while Name() expects a value that is present with
        // a null text.
        Plain expected;
    };
    const std::vector<Case> cases = {
        {"through the arrow", [](Compact& c) { c->rawValue += QStringLiteral("2"); }, Name("a2")},
        {"through the star", [](Compact& c) { (*c).rawValue = QStringLiteral("b"); }, Name("b")},
        {"through value()", [](Compact& c) { c.value().rawValue = QStringLiteral(""); },
         Name(QStringLiteral(""))},
        {"by assigning a value", [](Compact& c) { c = Name("d"); }, Name("d")},
        {"by assigning a value with a null text", [](Compact& c) { c = Name(); }, Name()},
        {"by assigning a plain optional", [](Compact& c) { c = Plain(Name("e")); }, Name("e")},
        {"by assigning an empty plain optional", [](Compact& c) { c = Plain(); }, std::nullopt},
        {"by assigning no value", [](Compact& c) { c = std::nullopt; }, std::nullopt},
        {"by resetting", [](Compact& c) { c.reset(); }, std::nullopt},
        {"by emplacing", [](Compact& c) { c.emplace("f"); }, Name("f")},
        {"by emplacing a null text", [](Compact& c) { c.emplace(); }, Name()},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so every write starts from "a" and no case depends on the one
        // before it.
        const Compact original(Name("a"));
        Compact copy = original;
        c.write(copy);
        EXPECT_EQ(copy, c.expected) << c.name;
        EXPECT_EQ(copy.has_value(), c.expected.has_value()) << c.name;
        EXPECT_EQ(original, Name("a")) << c.name << ": the original keeps its value";
    }
}
