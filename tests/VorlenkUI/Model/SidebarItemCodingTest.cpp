/*
 * Pins the JSON form of a sidebar item: an object with one case name as key, holding an object
 * whose "_0" member is the list's name or the record's id. Decoding goes from text through
 * CanonicalJson::parse to the codec, and refusals arrive as JsonError. Encoding is checked by
 * reading its result back and by one literal comparison.
 */
#include "Platform/Json/CanonicalJson.h"
#include "VorlenkUI/Model/SidebarItem.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// Parses first, then decodes, so an exception from either step reaches the caller.
SidebarItem decode(const char* text) {
    return JsonCodec<SidebarItem>::decode(CanonicalJson::parse(QByteArrayView(text)), QString());
}

struct DecodeCase {
    const char* json;
    std::optional<SidebarItem> item; // none: refused
    // When left empty, the case only has to be refused and the message is not compared.
    const char* detail = "";
};

TEST(SidebarItemCoding, Decodes) {
    // Unknown keys such as "note" don't count towards the one expected key, but two known ones are
    // refused. The someday list is stored as "someday_maybe", so its enumerator's name is not
    // accepted.
    const std::vector<DecodeCase> cases{
        {R"({"list":{"_0":"inbox"}})", SidebarItem::list(GtdList::inbox)},
        {R"({"list":{"_0":"someday_maybe"}})", SidebarItem::list(GtdList::someday)},
        {R"({"plan":{"_0":"pl-9"}})", SidebarItem::plan(ID<Plan>("pl-9"))},
        {R"({"list":{"_0":"inbox"},"note":1})", SidebarItem::list(GtdList::inbox)},
        {R"({})", std::nullopt, "Invalid number of keys found, expected one."},
        {R"({"list":{"_0":"inbox"},"tag":{"_0":"t"}})", std::nullopt,
         "Invalid number of keys found, expected one."},
        {R"({"list":{"_0":"someday"}})", std::nullopt},
        {R"({"project":"x"})", std::nullopt},
        {R"({"project":{}})", std::nullopt},
        {R"({"project":{"_0":3}})", std::nullopt},
        {R"([])", std::nullopt},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.json);
        if (c.item) {
            EXPECT_EQ(decode(c.json), *c.item);
            continue;
        }
        // Reaching ADD_FAILURE means decode returned instead of throwing. It records the failure
        // without ending the loop, so later cases still run.
        try {
            decode(c.json);
            ADD_FAILURE() << "decoded";
        } catch (const JsonError& error) {
            if (*c.detail) {
                EXPECT_EQ(error.detail(), QString::fromUtf8(c.detail));
            }
        }
    }
}

TEST(SidebarItemCoding, EveryItemRoundTrips) {
    std::vector<SidebarItem> items{SidebarItem::project(ID<Project>("p")), SidebarItem::area(ID<Area>("a")),
                                   SidebarItem::tag(ID<Tag>("t")),
                                   SidebarItem::collection(ID<TaskCollection>("c")),
                                   SidebarItem::plan(ID<Plan>("pl"))};
    // Taken from allGtdLists, so a list added there is covered without a change here.
    for (GtdList list : allGtdLists)
        items.push_back(SidebarItem::list(list));
    for (const SidebarItem& item : items) {
        const JsonValue json = JsonCodec<SidebarItem>::encode(item);
        EXPECT_EQ(JsonCodec<SidebarItem>::decode(json, QString()), item) << item.description().toStdString();
    }
    // A round trip would also pass if both directions changed together; this literal keeps stored
    // data readable.
    EXPECT_EQ(JsonCodec<SidebarItem>::encode(SidebarItem::list(GtdList::inbox)),
              JsonValue(JsonObject{{QStringLiteral("list"), JsonObject{{QStringLiteral("_0"), "inbox"}}}}));
}

// Equality takes in the kind of item as well as its text. Equal items must also hash alike, or
// lookups in a QSet or QHash would miss them.
TEST(SidebarItemCoding, CasesWithTheSameTextStayApart) {
    EXPECT_NE(SidebarItem::tag(ID<Tag>("x")), SidebarItem::collection(ID<TaskCollection>("x")));
    EXPECT_NE(SidebarItem::list(GtdList::inbox), SidebarItem::project(ID<Project>("inbox")));
    EXPECT_EQ(SidebarItem::project(ID<Project>("x")), SidebarItem::project(ID<Project>("x")));
    EXPECT_EQ(qHash(SidebarItem::project(ID<Project>("x"))), qHash(SidebarItem::project(ID<Project>("x"))));
}

} // namespace
} // namespace vorlenk
