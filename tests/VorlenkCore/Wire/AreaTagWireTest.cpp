/*
 * Pins down the JSON form of areas and tags in both directions. Tables of JSON text are decoded
 * and compared with whole records, and malformed text is compared with the exact error message, so
 * rewording a message breaks these tests. Write payloads are compared with complete output
 * strings, which fixes key order as well as the choice between leaving a key out and writing null.
 * That choice differs between the two records.
 */
#include "VorlenkCore/Wire/Records/AreaWire.h"
#include "VorlenkCore/Wire/Records/AreaWritePayload.h"
#include "VorlenkCore/Wire/Records/TagWire.h"
#include "VorlenkCore/Wire/Records/TagWritePayload.h"
#include "WireText.h"
#include "WireTimes.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using wiretest::t0;

TEST(AreaWireTest, DecodesFullMinimalAndNullObjects) {
    // Members left out of an expected record keep their defaults, so a row such as AreaWire{"a1"}
    // also demands that nothing else was filled in. In the first row an unknown area type is kept
    // as text, the unknown icon key is ignored, and an empty cue colour stays present but empty.
    // An empty id is accepted, and null for an optional member reads as absent.
    const struct {
        const char* text;
        AreaWire expected;
    } cases[] = {
        {R"({"id":"a1","name":"Home","notes":"n","order":"0|i","areaType":"Weird","createdAt":"2024-05-01T10:20:30.123Z",
            "updatedAt":"2024-05-01T10:20:31.123Z","cueColor":"","icon":7})",
         {"a1", QStringLiteral("Home"), QStringLiteral("n"), QStringLiteral("0|i"), QStringLiteral("Weird"),
          t0(), t0(1), QString()}},
        {R"({"id":""})", AreaWire{""}},
        {R"({"id":"a1","cueColor":null,"name":null})", AreaWire{"a1"}},
    };
    for (const auto& c : cases) {
        // Streaming the input text names the row that failed, since the rows share one assertion.
        EXPECT_EQ(wiretest::decode<AreaWire>(c.text), c.expected) << c.text;
    }
    // Each message starts with the key at fault. Optional members may be missing or null, but a
    // value of the wrong type is still refused.
    const struct {
        const char* text;
        const char* error;
    } failures[] = {
        {R"({"name":"x"})", "id: required key is missing or null"},
        {R"({"id":"a","name":3})", "name: expected a string"},
        {R"({"id":"a","createdAt":"yesterday"})", "createdAt: Unrecognised timestamp yesterday"},
    };
    for (const auto& c : failures) {
        EXPECT_EQ(wiretest::failure<AreaWire>(c.text), QString::fromUtf8(c.error)) << c.text;
    }
}

// Two empty optionals are treated differently: without a rank the order key is left out, while an
// absent cue colour is written as null. Empty notes are written as an empty string. Keys come out
// in alphabetical order, not in the order of the payload's members.
TEST(AreaWireTest, PayloadOmitsTheRankAndNullsTheCue) {
    EXPECT_EQ(wiretest::encode(AreaWritePayload{QStringLiteral("A"), QString(), std::nullopt,
                                                QStringLiteral("normal"), std::nullopt}),
              QStringLiteral(R"({"areaType":"normal","cueColor":null,"name":"A","notes":""})"));
    EXPECT_EQ(
        wiretest::encode(AreaWritePayload{QStringLiteral("A"), QStringLiteral("n"), QStringLiteral("0|i"),
                                          QStringLiteral("trash"), QStringLiteral("#ff0000")}),
        QStringLiteral(R"({"areaType":"trash","cueColor":"#ff0000","name":"A","notes":"n","order":"0|i"})"));
}

TEST(TagWireTest, DecodesFullMinimalAndNullObjects) {
    const struct {
        const char* text;
        // The unknown count key in the first row must not disturb decoding. The second and third
        // rows show that a missing parent and a null parent give the same record.
        TagWire expected;
    } cases[] = {
        {R"({"id":"t1","name":"Work","colorStyleClass":"blue","customColor":"#010203","textColor":"#fff",
            "parentId":"t0","createdAt":"2024-05-01T10:20:30.123Z","updatedAt":"2024-05-01T10:20:31.123Z",
            "shortcutKey":"w","count":4})",
         {"t1", QStringLiteral("Work"), QStringLiteral("blue"), QStringLiteral("#010203"),
          QStringLiteral("#fff"), QStringLiteral("t0"), t0(), t0(1), QStringLiteral("w")}},
        {R"({"id":"t1"})", TagWire{"t1"}},
        {R"({"id":"t1","parentId":null,"shortcutKey":null})", TagWire{"t1"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiretest::decode<TagWire>(c.text), c.expected) << c.text;
    }
    // A null id is reported just like a missing one. A bare date is refused as a timestamp,
    // because no time of day is assumed for it.
    const struct {
        const char* text;
        const char* error;
    } failures[] = {
        {R"({"id":null})", "id: required key is missing or null"},
        {R"({"id":"t","parentId":1})", "parentId: expected a string"},
        {R"({"id":"t","updatedAt":"2024-05-01"})", "updatedAt: Unrecognised timestamp 2024-05-01"},
    };
    for (const auto& c : failures) {
        EXPECT_EQ(wiretest::failure<TagWire>(c.text), QString::fromUtf8(c.error)) << c.text;
    }
}

TEST(TagWireTest, PayloadSendsAllFiveKeys) {
    // With just the name set, the other four members are still written, as null. Leaving them out,
    // as the area payload does with its rank, would fail this comparison.
    EXPECT_EQ(
        wiretest::encode(TagWritePayload{.name = QStringLiteral("T")}),
        QStringLiteral(
            R"({"colorStyleClass":null,"customColor":null,"name":"T","parentId":null,"shortcutKey":null})"));
    // A mix of set and empty members shows that each null is decided for its own member, whatever
    // its neighbours hold.
    EXPECT_EQ(
        wiretest::encode(TagWritePayload{QStringLiteral("T"), QStringLiteral("blue"), std::nullopt,
                                         QStringLiteral("p"), std::nullopt}),
        QStringLiteral(
            R"({"colorStyleClass":"blue","customColor":null,"name":"T","parentId":"p","shortcutKey":null})"));
}
