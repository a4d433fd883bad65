/*
 * Runs awkward texts through CanonicalJson and AnyJSON and pins what is read, which type a number
 * gets and which bytes are written back. The tests walk tables: a text is parsed, compared with
 * the expected value or written form, and in several tests written and parsed again, so that
 * reader and writer check each other. The two readers report failure differently:
 * CanonicalJson::parse throws JsonError, while AnyJSON::fromJsonString returns an empty optional.
 */
#include "Platform/Json/AnyJSON.h"
#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonError.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace vorlenk;

// Texts that once lost or changed data on their way through the reader and the writer.

namespace {

QByteArray rewritten(const QByteArray& text) {
    return CanonicalJson::write(CanonicalJson::parse(QByteArrayView(text)));
}

} // namespace

// The written texts also fix the order of keys: by code point, which is the order of their UTF-8
// bytes. U+FF61 comes before U+1F600, although in UTF-16 the latter starts with 0xD83D and would
// sort first. The two orders disagree only for keys in U+E000-U+FFFF beside keys above U+FFFF,
// hence the first rows.
TEST(JsonFaultsTest, EveryMemberKeepsItsValueWhateverItsKey) {
    struct Case {
        const char* name;
        QByteArray text;
        QByteArray written;
    };
    // Literals with \xBF before an a or b are split in two, because a hex escape takes in every
    // hex digit that follows it.
    const std::vector<Case> cases = {
        {"key in U+E000-U+FFFF beside an escaped key above U+FFFF", R"({"｡":1,"\ud83d\ude00":2})",
         "{\"｡\":1,\"\xF0\x9F\x98\x80\":2}"},
        {"escaped key in U+E000-U+FFFF beside a raw key above U+FFFF",
         "{\"\\uff61\":1,\"\xF0\x9F\x98\x80\":2}", "{\"｡\":1,\"\xF0\x9F\x98\x80\":2}"},
        {"private-use key beside a supplementary key", "{\"\xEE\x80\x80\":true,\"\xF0\x90\x80\x80\":false}",
         "{\"\xEE\x80\x80\":true,\"\xF0\x90\x80\x80\":false}"},
        {"key starting with a raw U+FEFF",
         "{\"\xEF\xBB\xBF"
         "a\":1,\"b\":2}",
         "{\"b\":2,\"\xEF\xBB\xBF"
         "a\":1}"},
        {"nested, under both kinds of key", R"({"x":{"｡":[1],"\ud83d\ude00":{"k":"v"}}})",
         "{\"x\":{\"｡\":[1],\"\xF0\x9F\x98\x80\":{\"k\":\"v\"}}}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rewritten(c.text), c.written) << c.name;
        const auto any = AnyJSON::fromJsonString(QString::fromUtf8(c.text));
        // Must stop here on failure, since the next line dereferences the optional.
        ASSERT_TRUE(any) << c.name;
        EXPECT_EQ(any->jsonString(), QString::fromUtf8(c.written)) << c.name;
    }
}

// At the start of a text these three bytes may be a mark to drop, but inside quotes they are data.
// Decoding each string with a decoder that skips a leading mark would lose them, and in the last
// row would make the two keys one.
TEST(JsonFaultsTest, ByteOrderMarksInsideStringsAreKept) {
    const QString bom(QChar(0xFEFF));
    struct Case {
        const char* name;
        QByteArray text;
        JsonValue value;
    };
    const std::vector<Case> cases = {
        {"raw at the start of a string",
         "[\"\xEF\xBB\xBF"
         "a\"]",
         JsonArray{bom + "a"}},
        {"escaped at the start of a string", R"(["\ufeffa"])", JsonArray{bom + "a"}},
        {"raw alone", "\"\xEF\xBB\xBF\"", bom},
        {"raw in the middle",
         "\"a\xEF\xBB\xBF"
         "b\"",
         QString("a" + bom + "b")},
        {"key differing from another only by a leading mark",
         "{\"\xEF\xBB\xBF"
         "a\":1,\"a\":2}",
         JsonObject{{bom + "a", 1}, {"a", 2}}},
    };
    for (const Case& c : cases) {
        const JsonValue read = CanonicalJson::parse(QByteArrayView(c.text));
        EXPECT_EQ(read, c.value) << c.name;
        // Written raw, read again: still there.
        EXPECT_EQ(CanonicalJson::parse(QByteArrayView(CanonicalJson::write(read))), c.value) << c.name;
    }
}

TEST(JsonFaultsTest, TextThatIsNotJsonIsRefusedByEveryReader) {
    // In the raw literals the backslash reaches the reader, so "\x41" tests an escape JSON does
    // not have. In the plain literals the compiler resolves it, so "\xFF" puts the invalid byte
    // itself into the text.
    const std::vector<QByteArray> texts = {
        "1.",
        ".5",
        R"("\x41")",
        "-",
        "01",
        "+1",
        "1.e5",
        "0x10",
        "NaN",
        "Infinity",
        "[1,]",
        R"({"a":1,})",
        "'a'",
        R"("\ud800")",
        R"("\udc00x")",
        "\"a\tb\"",
        "\"a\nb\"",
        "\"\xFF\"",
        "\"\xC0\xAF\"",
        "[1] [2]",
        "tru",
        R"({"a" 1})",
        R"({a:1})",
        // One rule for repeated keys: refused, at any depth.
        R"({"a":1,"a":2})",
        R"([{"k":true,"j":0,"k":true}])",
    };
    for (const QByteArray& text : texts) {
        // The failure is recorded only if parse returns, and the loop then goes on to the next
        // text. An exception of another type is not caught here and fails the test.
        try {
            CanonicalJson::parse(QByteArrayView(text));
            ADD_FAILURE() << "read: " << text.constData();
        } catch (const JsonError& error) {
            EXPECT_EQ(error.kind(), JsonError::Kind::malformed) << text.constData();
        }
        // Text given as a QString is valid UTF-8 by construction; the other texts must fail there too.
        if (QString::fromUtf8(text).toUtf8() == text) {
            EXPECT_FALSE(AnyJSON::fromJsonString(QString::fromUtf8(text))) << text.constData();
        }
    }
}

TEST(JsonFaultsTest, WholeNumbersFromOneQuadrillionUpTakeFloatingPointForm) {
    struct Case {
        double number;
        const char* written;
    };
    // The digits are as few as identify the double: 2^63 is 9223372036854775808 but is written
    // with 16 digits, and reading those gives exactly 2^63 again.
    const std::vector<Case> cases = {
        {999999999999999.0, "999999999999999"},
        {-999999999999999.0, "-999999999999999"},
        {1e15, "1e+15"},
        {-1e15, "-1e+15"},
        {1000000000000001.0, "1.000000000000001e+15"},
        {1234567890123456.0, "1.234567890123456e+15"},
        {9007199254740992.0, "9.007199254740992e+15"},
        {9223372036854775808.0, "9.223372036854776e+18"},
        {-9223372036854775808.0, "-9.223372036854776e+18"},
        {1e20, "1e+20"},
        {1e300, "1e+300"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CanonicalJson::write(JsonValue(c.number)), QByteArray(c.written)) << c.written;
        EXPECT_EQ(AnyJSON(c.number).jsonString(), QString::fromLatin1(c.written));
        const JsonValue read = CanonicalJson::parse(QByteArrayView(c.written));
        // The written form decides the type that comes back. 999999999999999 has neither point nor
        // exponent and so returns as an Integer, though it was written from a double; 1e+15
        // returns as a Double.
        EXPECT_EQ(read.type(),
                  std::fabs(c.number) < 1e15 ? JsonValue::Type::Integer : JsonValue::Type::Double)
            << c.written;
        EXPECT_EQ(read.toDouble(), c.number);
    }
    // Integer text stays integer text, even where a double would lose digits.
    for (const char* text : {"1000000000000000", "9007199254740993", "-9223372036854775808",
                             "9223372036854775807", "18446744073709551615"}) {
        // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992. The last
        // text is 2^64 - 1, which only an unsigned 64-bit integer holds.
        const JsonValue read = CanonicalJson::parse(QByteArrayView(text));
        EXPECT_TRUE(read.isInteger()) << text;
        EXPECT_EQ(CanonicalJson::write(read), QByteArray(text));
    }
    // The free-form value holds doubles only: integer text of 1e15 comes back in floating-point form.
    EXPECT_EQ(AnyJSON::fromJsonString(QStringLiteral("1000000000000000"))->jsonString(),
              QStringLiteral("1e+15"));
    EXPECT_EQ(AnyJSON::fromJsonString(QStringLiteral("999999999999999"))->jsonString(),
              QStringLiteral("999999999999999"));
}

// Floating-point text of 2^63 and above stays floating point through any number of reads and writes.
TEST(JsonFaultsTest, HugeFloatingPointNumbersKeepTheirForm) {
    // The first number is whole and would fit an unsigned 64-bit integer. It is the point or
    // exponent in the text, not the size of the value, that must make it a Double.
    for (const char* text :
         {"9223372036854775808.0", "9.223372036854776e+18", "9.3e18", "1e19", "-9.3e18",
          "18446744073709551616.0", "1.8446744073709552e+19", "1e300", "[9.3e18]", R"({"n":1.0e19})"}) {
        SCOPED_TRACE(text);
        JsonValue value = CanonicalJson::parse(QByteArrayView(text));
        // The type is checked before each rewrite, so the first round sees the row's own text and
        // the later two see what the writer made of it.
        for (int round = 0; round < 3; ++round) {
            const JsonValue number = value.isArray()    ? value.toArray().at(0)
                                     : value.isObject() ? value.toObject().value(QStringLiteral("n"))
                                                        : value;
            EXPECT_EQ(number.type(), JsonValue::Type::Double) << CanonicalJson::write(value).constData();
            value = CanonicalJson::parse(QByteArrayView(CanonicalJson::write(value)));
        }
        const std::optional<AnyJSON> free = AnyJSON::fromJsonString(QString::fromUtf8(text));
        ASSERT_TRUE(free.has_value());
        // No row has the letter e outside an exponent, so finding one proves the exponent form.
        // 9223372036854775808.0 can only have gained it from the writer.
        EXPECT_TRUE(free->jsonString().contains(u'e')) << free->jsonString().toStdString();
    }
}

TEST(JsonFaultsTest, IntegersBeyondSixtyFourBitsReadAsTheNearestDouble) {
    struct Case {
        QByteArray text;
        JsonValue value;
    };
    // The first row is 2^64, one past the unsigned range; the second is -2^63 - 1, one below the
    // signed range, and rounds to -2^63. Digits inside quotes stay a string, however many there
    // are.
    const std::vector<Case> cases = {
        {"18446744073709551616", 18446744073709551616.0},
        {"-9223372036854775809", -9223372036854775809.0},
        {"100000000000000000000", 1e20},
        {R"({"n":[123456789012345678901234567890],"s":"99999999999999999999"})",
         JsonObject{{"n", JsonArray{123456789012345678901234567890.0}}, {"s", "99999999999999999999"}}},
    };
    for (const Case& c : cases) {
        const JsonValue read = CanonicalJson::parse(QByteArrayView(c.text));
        EXPECT_EQ(read, c.value) << c.text.constData();
    }
    EXPECT_EQ(CanonicalJson::parse(QByteArrayView("18446744073709551616")).type(), JsonValue::Type::Double);
    // Out of range for any double: still refused.
    EXPECT_THROW(CanonicalJson::parse(QByteArrayView("1e400")), JsonError);
    // One number out of range refuses the whole text, even beside one that can be rounded.
    EXPECT_THROW(CanonicalJson::parse(QByteArrayView("[1e400,18446744073709551616]")), JsonError);
}
