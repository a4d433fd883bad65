/*
 * Checks that `CanonicalJson` writes a value in one fixed form and parses it back, and that the
 * `jsonRequired` and `jsonOptional` readers report bad fields precisely. Writing sorts keys, fixes
 * the spelling of numbers and strings, and throws on numbers JSON cannot hold. Failures arrive as
 * `JsonError`, whose kind says what went wrong and whose path, where a test checks it, says at
 * which key or index.
 */
#include "Platform/Json/CanonicalJson.h"

#include "Platform/Json/JsonCodec.h"
#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonValue.h"

#include <gtest/gtest.h>
#include <limits>

using namespace vorlenk;

namespace {

// Runs the body and returns the kind of the `JsonError` it throws. The value returned when nothing
// is thrown is only a filler: the recorded failure already fails the test, even where `malformed`
// is expected. Other exception types pass through.
JsonError::Kind errorKindOf(const auto& body) {
    try {
        body();
    } catch (const JsonError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no JsonError thrown";
    return JsonError::Kind::malformed;
}

} // namespace

TEST(CanonicalJsonTest, SortsKeysByUtf8BytesAtEveryLevel) {
    // Order is by byte, not alphabetical regardless of case: "Alpha" starts with 0x41 and comes
    // before "alpha" with 0x61.
    JsonObject inner{{"zeta", 1}, {"Alpha", 2}, {"alpha", 3}};
    JsonObject outer{{"b", inner}, {"a", JsonArray{JsonObject{{"y", true}, {"x", false}}}}};
    // U+FF21 (3 UTF-8 bytes starting 0xEF) sorts before U+1F600 (4 bytes starting 0xF0), though
    // UTF-16 order puts the surrogate pair first.
    outer.insert(QString::fromUtf8("\xF0\x9F\x98\x80"), 1);
    outer.insert(QString::fromUtf8("\xEF\xBC\xA1"), 2);
    EXPECT_EQ(CanonicalJson::write(outer),
              QByteArray(R"({"a":[{"x":false,"y":true}],"b":{"Alpha":2,"alpha":3,"zeta":1},)"
                         "\"\xEF\xBC\xA1\":2,\"\xF0\x9F\x98\x80\":1}"));
}

TEST(CanonicalJsonTest, WritesNumbersExactly) {
    struct Case {
        JsonValue value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {JsonValue(qint64(9007199254740993)), "9007199254740993"},
        {JsonValue(3.0), "3"},
        {JsonValue(-12.0), "-12"},
        {JsonValue(-0.0), "0"},
        {JsonValue(1.5), "1.5"},
        {JsonValue(0.1), "0.1"},
        {JsonValue(999999999999999.0), "999999999999999"},
        // Integers stay integers; whole doubles from 1e15 up take float form.
        {JsonValue(qint64(1000000000000000)), "1000000000000000"},
        {JsonValue(1e15), "1e+15"},
        {JsonValue(1e20), "1e+20"},
        {JsonValue(1e-7), "1e-07"},
    };
    for (const Case& c : cases) {
        const QByteArray written = CanonicalJson::write(c.value);
        EXPECT_EQ(written, QByteArray(c.text));
        // Both sides are compared as doubles, since a whole double such as 3.0 is written as "3"
        // and may come back as an integer. Exactness of the large integer therefore rests on the
        // text comparison above.
        EXPECT_EQ(CanonicalJson::parse(QByteArrayView(written)).toDouble(), c.value.toDouble()) << c.text;
    }
}

TEST(CanonicalJsonTest, RefusesNonFiniteNumbersAnywhere) {
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        // The number is hidden inside an object inside an array, so the expected path `list[1].n`
        // must be built up through each level; the 1 before it takes index 0.
        const JsonObject object{{"list", JsonArray{1, JsonObject{{"n", bad}}}}};
        try {
            // Throws where `AnyJSON::jsonString()` would write `null`.
            CanonicalJson::write(object);
            ADD_FAILURE() << "non-finite number written";
        } catch (const JsonError& error) {
            EXPECT_EQ(error.kind(), JsonError::Kind::nonFiniteNumber);
            EXPECT_EQ(error.path(), QStringLiteral("list[1].n"));
        }
    }
}

TEST(CanonicalJsonTest, EscapesControlCharactersButNotSlashes) {
    const QString text = QStringLiteral("a/b \"q\" \\ \n\t") + QChar(0x01) + QString::fromUtf8("é");
    EXPECT_EQ(CanonicalJson::write(text), QByteArray("\"a/b \\\"q\\\" \\\\ \\n\\t\\u0001\xC3\xA9\""));
    // The view points into a temporary byte array, which lives until the end of the full
    // expression and so outlasts the parse.
    EXPECT_EQ(CanonicalJson::parse(QByteArrayView(CanonicalJson::write(text))).toString(), text);
}

TEST(CanonicalJsonTest, ParsesScalarsAtTopLevelAndRefusesBadText) {
    EXPECT_EQ(CanonicalJson::parse(QStringLiteral(" 7 ")).toInteger(), 7);
    EXPECT_TRUE(CanonicalJson::parse(QStringLiteral("null")).isNull());
    EXPECT_EQ(CanonicalJson::parse(QStringLiteral("\"x\"")).toString(), QStringLiteral("x"));
    // These cover empty text, leftovers after a complete value, input cut short and a number out
    // of range: 1e400 exceeds the largest double, about 1.8e308, and is refused rather than read
    // as infinity.
    for (const char* bad : {"", "1,2", "{\"a\":", "[1]]", "nul", "1e400"}) {
        EXPECT_EQ(errorKindOf([&] { CanonicalJson::parse(QString::fromUtf8(bad)); }),
                  JsonError::Kind::malformed)
            << bad;
    }
    // The text is valid JSON but not an object, so the kind is `wrongType`, not `malformed`.
    EXPECT_EQ(errorKindOf([] { CanonicalJson::parseObject(QStringLiteral("[1]")); }),
              JsonError::Kind::wrongType);
}

TEST(JsonCodecTest, RequiredOptionalAndTypeErrorsNameTheKey) {
    const JsonObject object = CanonicalJson::parseObject(
        QStringLiteral(R"({"n":7,"f":7.5,"s":"x","b":true,"nul":null,"list":["a",3]})"));
    EXPECT_EQ(jsonRequired<qint64>(object, QStringLiteral("n")), 7);
    EXPECT_EQ(jsonRequired<double>(object, QStringLiteral("f")), 7.5);
    EXPECT_EQ(jsonOptional<QString>(object, QStringLiteral("s")), QStringLiteral("x"));
    // For an optional read, a null value and an absent key both mean no value.
    EXPECT_EQ(jsonOptional<QString>(object, QStringLiteral("nul")), std::nullopt);
    EXPECT_EQ(jsonOptional<QString>(object, QStringLiteral("gone")), std::nullopt);

    struct Case {
        std::function<void()> read;
        JsonError::Kind kind;
        QString path;
    };
    // A required read treats null like an absent key. A wrong type is an error even for an
    // optional read, and 7.5 is refused as an integer rather than truncated. The third argument is
    // a prefix: "task" and "nul" give `task.nul`.
    const std::vector<Case> cases = {
        {[&] { jsonRequired<QString>(object, QStringLiteral("gone")); }, JsonError::Kind::missingKey, "gone"},
        {[&] { jsonRequired<QString>(object, QStringLiteral("nul"), "task"); }, JsonError::Kind::missingKey,
         "task.nul"},
        {[&] { jsonRequired<qint64>(object, QStringLiteral("f")); }, JsonError::Kind::wrongType, "f"},
        {[&] { jsonRequired<bool>(object, QStringLiteral("n")); }, JsonError::Kind::wrongType, "n"},
        {[&] { jsonOptional<qint64>(object, QStringLiteral("s")); }, JsonError::Kind::wrongType, "s"},
        {[&] { jsonRequired<std::vector<QString>>(object, QStringLiteral("list")); },
         JsonError::Kind::wrongType, "list[1]"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << "read succeeded for " << c.path.toStdString();
        } catch (const JsonError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.path.toStdString();
            EXPECT_EQ(error.path(), c.path);
            // The message has to open with the path and a colon, so it names the field even where
            // only `what()` is logged.
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(c.path + QStringLiteral(": ")));
        }
    }
}
