/*
 * Checks `AnyJSON` as a value type: parsing from text, writing back, equality with hashing, and
 * decoding into C++ types. Parsing reports bad text by an empty optional, while a failed decode
 * throws `JsonError` with the path to the offending element.
 */
#include "Platform/Json/AnyJSON.h"

#include <gtest/gtest.h>
#include <limits>

using namespace vorlenk;

TEST(AnyJSONTest, WritesSortedKeysUnescapedSlashesAndIntegralNumbers) {
    const auto value = AnyJSON::fromJsonString(QStringLiteral(R"({"b":"a/b","a":1.0})"));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->jsonString(), QStringLiteral(R"({"a":1,"b":"a/b"})"));
    struct Case {
        double number;
        QString text;
    };
    // Whole doubles lose their fraction and negative zero its sign; 999999999999999 is still
    // written in full, without an exponent.
    const std::vector<Case> cases = {
        {1.5, "1.5"}, {-0.0, "0"}, {3.0, "3"}, {-12.0, "-12"}, {999999999999999.0, "999999999999999"}};
    for (const Case& c : cases) {
        EXPECT_EQ(AnyJSON(c.number).jsonString(), c.text);
    }
}

TEST(AnyJSONTest, NonFiniteNumbersWriteAsNull) {
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        // The bad number sits two levels down, yet the whole document becomes `null`, not just
        // that element.
        const AnyJSON nested(AnyJSON::Object{{"x", AnyJSON::Array{AnyJSON(bad)}}});
        EXPECT_EQ(nested.jsonString(), QStringLiteral("null"));
    }
}

TEST(AnyJSONTest, ParsesEveryKindAndRefusesBadText) {
    EXPECT_EQ(AnyJSON::fromJsonString(QStringLiteral("true")), AnyJSON(true));
    EXPECT_EQ(AnyJSON::fromJsonString(QStringLiteral("1")), AnyJSON(1.0));
    // A boolean and a number stay distinct kinds, although C++ would convert `true` to 1.
    EXPECT_NE(AnyJSON(true), AnyJSON(1.0));
    EXPECT_EQ(AnyJSON::fromJsonString(QStringLiteral("null")), AnyJSON());
    EXPECT_EQ(AnyJSON::fromJsonString(QStringLiteral(R"(["x",[null]])")),
              AnyJSON(AnyJSON::Array{"x", AnyJSON::Array{AnyJSON()}}));
    // Empty text is a parse failure, unlike the text `null` above, which parses to a null value.
    EXPECT_FALSE(AnyJSON::fromJsonString(QString()));
    EXPECT_FALSE(AnyJSON::fromJsonString(QStringLiteral(R"({"a":1,)")));
}

TEST(AnyJSONTest, EqualityAndHashingFollowValues) {
    const auto one = AnyJSON::fromJsonString(QStringLiteral(R"({"a":1,"b":[true,"x"]})"));
    const auto other = AnyJSON::fromJsonString(QStringLiteral(R"({"b":[true,"x"],"a":1})"));
    EXPECT_EQ(one, other);
    EXPECT_EQ(qHash(*one), qHash(*other));
    EXPECT_EQ(AnyJSON(0.0), AnyJSON(-0.0));
    // Values that compare equal must hash equally, or lookups in a QHash would miss them. Zero
    // needs this care because its two signs differ in their bits.
    EXPECT_EQ(qHash(AnyJSON(0.0)), qHash(AnyJSON(-0.0)));
    const AnyJSON nan(std::numeric_limits<double>::quiet_NaN());
    // NaN follows the floating-point rule and is unequal even to itself.
    EXPECT_NE(nan, nan);
    // "é" precomposed and decomposed are the same text.
    const AnyJSON composed(QString::fromUtf8("\u00e9"));
    const AnyJSON decomposed(QString::fromUtf8("e\u0301"));
    EXPECT_EQ(composed, decomposed);
    EXPECT_EQ(qHash(composed), qHash(decomposed));
    EXPECT_NE(AnyJSON(AnyJSON::Array{1, 2}), AnyJSON(AnyJSON::Array{2, 1}));
}

TEST(AnyJSONTest, DecodesAsATypeThroughItsCodec) {
    const auto value = AnyJSON::fromJsonString(QStringLiteral(R"({"n":3,"list":["a","b"]})"));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->decode<JsonObject>().value(QStringLiteral("n")), JsonValue(3));
    EXPECT_EQ(AnyJSON(2.0).decode<qint64>(), 2);
    // The expected vector needs its own parentheses, since the preprocessor would split the macro
    // argument at the comma inside the braces.
    EXPECT_EQ((AnyJSON(AnyJSON::Array{"a", "b"}).decode<std::vector<QString>>()),
              (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b")}));
    try {
        AnyJSON(AnyJSON::Array{"a", 1.5}).decode<std::vector<QString>>(QStringLiteral("ids"));
        // Reached only if the decode did not throw.
        FAIL();
    } catch (const JsonError& error) {
        // The caller's label starts the path and indexes count from zero, so 1.5 is reported at
        // `ids[1]`.
        EXPECT_EQ(error.message(), QStringLiteral("ids[1]: expected a string"));
    }
}
