/*
 * Covers the JSON forms of collections, plans and tag mirrors, the first two in both directions.
 * Decoding is tested with tables of accepted text and of refused text with its exact message.
 * Payloads are compared with complete output strings, so key order, omitted keys and number format
 * are all fixed. Free-form members such as filter rules and plan options are carried as AnyJSON
 * values, which the json helper builds for the expected side.
 */
#include "VorlenkCore/Wire/Records/CollectionWire.h"
#include "VorlenkCore/Wire/Records/CollectionWritePayload.h"
#include "VorlenkCore/Wire/Records/PlanWire.h"
#include "VorlenkCore/Wire/Records/PlanWritePayload.h"
#include "VorlenkCore/Wire/Records/TagMirrorWire.h"
#include "WireText.h"
#include "WireTimes.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using wiretest::t0;

namespace {

// The parse result is dereferenced without a check, so pass just literals that are valid JSON.
AnyJSON json(const char* text) {
    return *AnyJSON::fromJsonString(QString::fromUtf8(text));
}

} // namespace

TEST(CollectionWireTest, DecodesRulesAsAValueAndRefusesBadMembers) {
    // Filter rules are carried as a tree without being interpreted, and the match logic keeps its
    // upper-case spelling. Rules that arrive as a string holding JSON stay a string: the last row
    // expects the text itself, not the object it describes. Null rules are the same as none.
    const struct {
        const char* text;
        CollectionWire expected;
    } cases[] = {
        {R"({"id":"c1","name":"Due","icon":"star","filterRules":{"rules":[{"field":"due","value":3}]},
            "matchLogic":"ANY","sortOrder":3,"createdAt":"2024-05-01T10:20:30.123Z","updatedAt":"2024-05-01T10:20:31.123Z"})",
         {"c1", QStringLiteral("Due"), QStringLiteral("star"),
          json(R"({"rules":[{"field":"due","value":3}]})"), QStringLiteral("ANY"), 3, t0(), t0(1)}},
        {R"({"id":"c1"})", CollectionWire{"c1"}},
        {R"({"id":"c1","filterRules":null})", CollectionWire{"c1"}},
        {R"({"id":"c1","filterRules":"{\"rules\":[]}"})",
         CollectionWire{"c1", std::nullopt, std::nullopt, AnyJSON(QStringLiteral(R"({"rules":[]})"))}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiretest::decode<CollectionWire>(c.text), c.expected) << c.text;
    }
    // The sort order must be a whole JSON number; neither "3" nor 1.5 is converted.
    const struct {
        const char* text;
        const char* error;
    } failures[] = {
        {R"({"id":"c","sortOrder":"3"})", "sortOrder: expected an integer"},
        {R"({"id":"c","sortOrder":1.5})", "sortOrder: expected an integer"},
        {R"({"id":"c","matchLogic":1})", "matchLogic: expected a string"},
        {R"({"icon":"x"})", "id: required key is missing or null"},
    };
    for (const auto& c : failures) {
        EXPECT_EQ(wiretest::failure<CollectionWire>(c.text), QString::fromUtf8(c.error)) << c.text;
    }
}

TEST(CollectionWireTest, PayloadNestsSortedRulesWithWholeNumbers) {
    // Sorting reaches into the nested rule, whose keys are given as value, operator, field and
    // come out as field, operator, value. The 3.0 is written as 3, so equal rules give equal text.
    // An absent icon is left out, but a sort order of 0 is still written.
    EXPECT_EQ(
        wiretest::encode(
            CollectionWritePayload{QStringLiteral("C"), std::nullopt,
                                   json(R"({"rules":[{"value":3.0,"operator":"equals","field":"due"}]})"),
                                   QStringLiteral("all"), 0}),
        QStringLiteral(
            R"({"filterRules":{"rules":[{"field":"due","operator":"equals","value":3}]},"matchLogic":"all","name":"C","sortOrder":0})"));
    // An empty rules object is written as {} and not dropped, unlike an absent icon.
    EXPECT_EQ(
        wiretest::encode(CollectionWritePayload{QStringLiteral("C"), QStringLiteral("star"), json("{}"),
                                                QStringLiteral("any"), 4}),
        QStringLiteral(R"({"filterRules":{},"icon":"star","matchLogic":"any","name":"C","sortOrder":4})"));
}

TEST(PlanWireTest, DecodesListsAndDeletionNotices) {
    // List order is data: t2 stays before t1. An empty projectIds is present but empty, whereas a
    // missing or null list leaves the member unset, so the two can be told apart. A deleted plan
    // is an ordinary record that also carries deletedAt.
    const struct {
        const char* text;
        PlanWire expected;
    } cases[] = {
        {R"({"id":"p1","name":"Week","glyph":"*","options":{"includeDue":true},"sortOrder":2,"isActive":true,
            "taskIds":["t2","t1"],"projectIds":[],"deletedAt":"2024-05-01T10:20:30.123Z",
            "createdAt":"2024-05-01T10:20:31.123Z","updatedAt":"2024-05-01T10:20:32.123Z"})",
         {"p1", QStringLiteral("Week"), QStringLiteral("*"), json(R"({"includeDue":true})"), 2, true,
          std::vector<QString>{QStringLiteral("t2"), QStringLiteral("t1")}, std::vector<QString>{}, t0(),
          t0(1), t0(2)}},
        {R"({"id":"p1"})", PlanWire{"p1"}},
        {R"({"id":"p1","taskIds":null,"options":null})", PlanWire{"p1"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiretest::decode<PlanWire>(c.text), c.expected) << c.text;
    }
    // Element errors give the position counted from zero, so the null after "t1" is reported at
    // taskIds[1]. A null inside a list is refused, although null in place of the whole list is
    // accepted. The number 1 does not pass for true.
    const struct {
        const char* text;
        const char* error;
    } failures[] = {
        {R"({"id":"p","taskIds":["t1",null]})", "taskIds[1]: expected a string"},
        {R"({"id":"p","taskIds":[3]})", "taskIds[0]: expected a string"},
        {R"({"id":"p","isActive":1})", "isActive: expected a boolean"},
        {R"({"id":"p","sortOrder":"1"})", "sortOrder: expected an integer"},
    };
    for (const auto& c : failures) {
        EXPECT_EQ(wiretest::failure<PlanWire>(c.text), QString::fromUtf8(c.error)) << c.text;
    }
}

TEST(PlanWireTest, PayloadKeepsListOrderAndWritesEmptyLists) {
    // Keys are sorted but list elements are not, so taskIds keeps t2 before t1. Empty lists and
    // empty options are written out, while the absent glyph is left out.
    EXPECT_EQ(
        wiretest::encode(PlanWritePayload{QStringLiteral("P"),
                                          std::nullopt,
                                          json("{}"),
                                          2,
                                          true,
                                          {QStringLiteral("t2"), QStringLiteral("t1")},
                                          {}}),
        QStringLiteral(
            R"({"isActive":true,"name":"P","options":{},"projectIds":[],"sortOrder":2,"taskIds":["t2","t1"]})"));
    // Swaps which list is filled and turns the flag off, showing that false and 0 are written like
    // other values.
    EXPECT_EQ(
        wiretest::encode(PlanWritePayload{QStringLiteral("P"),
                                          QStringLiteral("*"),
                                          json(R"({"includeDue":false})"),
                                          0,
                                          false,
                                          {},
                                          {QStringLiteral("p1")}}),
        QStringLiteral(
            R"({"glyph":"*","isActive":false,"name":"P","options":{"includeDue":false},"projectIds":["p1"],"sortOrder":0,"taskIds":[]})"));
}

// A mirror needs its own id, the tag and the parent, while its three times are optional.
TEST(TagMirrorWireTest, RequiresItsTagAndParent) {
    EXPECT_EQ(wiretest::decode<TagMirrorWire>(R"({"id":"m","tagId":"t","parentId":"p","x":1})"),
              (TagMirrorWire{"m", "t", "p"}));
    // A null update time stays empty even with the times on either side of it set, so a shift
    // between neighbouring members would be caught.
    EXPECT_EQ(wiretest::decode<TagMirrorWire>(
                  R"({"id":"m","tagId":"t","parentId":"p","createdAt":"2024-05-01T10:20:30.123Z",
        "updatedAt":null,"deletedAt":"2024-05-01T10:20:31.123Z"})"),
              (TagMirrorWire{"m", "t", "p", t0(), std::nullopt, t0(1)}));
    // Missing and null are refused alike for the required references. The optional deletion time
    // may be absent, but text that is no timestamp is an error.
    const struct {
        const char* text;
        const char* error;
    } failures[] = {
        {R"({"id":"m","tagId":"t"})", "parentId: required key is missing or null"},
        {R"({"id":"m","tagId":null,"parentId":"p"})", "tagId: required key is missing or null"},
        {R"({"id":"m","tagId":"t","parentId":"p","deletedAt":"now"})",
         "deletedAt: Unrecognised timestamp now"},
    };
    for (const auto& c : failures) {
        EXPECT_EQ(wiretest::failure<TagMirrorWire>(c.text), QString::fromUtf8(c.error)) << c.text;
    }
    // These two differ just in the update time. The check proves that comparison looks at it;
    // otherwise the equality checks above could pass with a wrong value there.
    EXPECT_NE((TagMirrorWire{"m", "t", "p", t0(), t0(1)}), (TagMirrorWire{"m", "t", "p", t0(), t0(2)}));
}
