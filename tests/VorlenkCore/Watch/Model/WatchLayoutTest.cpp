#include "VorlenkCore/Watch/Model/WatchLayout.h"

#include "Platform/Json/CanonicalJson.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

using Slot = WatchViewSlot;

Slot list(GtdList l) {
    return Slot::ofList(l);
}
Slot plan(const char* id) {
    return Slot::ofPlan(ID<Plan>(id));
}
const Slot tags = Slot::of(Slot::Kind::tags);
const Slot review = Slot::of(Slot::Kind::review);

WatchLayout decode(const char* json) {
    return JsonCodec<WatchLayout>::decode(CanonicalJson::parse(QByteArrayView(json)), {});
}

std::vector<Slot> fixedFrom(size_t first) {
    const auto& fixed = Slot::fixed();
    return {fixed.begin() + qsizetype(first), fixed.end()};
}

} // namespace

TEST(WatchLayoutTest, DefaultLayoutEncodesAsTheSlotIds) {
    const QByteArray json =
        CanonicalJson::write(JsonCodec<WatchLayout>::encode(WatchLayout::defaultLayout()));
    EXPECT_EQ(json, QByteArray(R"({"primary":["list-today","list-inbox","list-scheduled"],)"
                               R"("secondary":["areas","tags","list-anytime","list-someday_maybe",)"
                               R"("list-waiting_for","list-delegated","forecast","review","logbook"],)"
                               R"("unused":[]})"));
    EXPECT_EQ(decode(json.constData()), WatchLayout::defaultLayout());
}

TEST(WatchLayoutTest, DecodingIsLenientAboutIdsAndStrictAboutShape) {
    EXPECT_EQ(decode("{}"), WatchLayout{});
    EXPECT_EQ(decode(R"({"primary":null,"secondary":["bogus","tags","list-upcoming","plan-x"]})"),
              (WatchLayout{{}, {tags, plan("x")}, {}}));
    for (const char* bad : {"[]", R"({"primary":"list-today"})", R"({"unused":[1]})"})
        EXPECT_THROW(decode(bad), JsonError) << bad;
    try {
        JsonCodec<Slot>::decode(JsonValue(QStringLiteral("list-upcoming")), {});
        FAIL();
    } catch (const JsonError& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf("Unknown watch view list-upcoming"), -1) << e.what();
    }
}

TEST(WatchLayoutTest, SlotIdsReadBack) {
    const std::vector<std::pair<const char*, std::optional<Slot>>> cases = {
        {"list-scheduled", list(GtdList::upcoming)},
        {"list-waiting_for", list(GtdList::waitingFor)},
        {"areas", Slot::of(Slot::Kind::areasAndProjects)},
        {"logbook", Slot::of(Slot::Kind::logbook)},
        {"plan-x y", plan("x y")},
        {"plan-", std::nullopt},
        {"list-", std::nullopt},
        {"list-upcoming", std::nullopt},
        {"Areas", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [id, slot] : cases)
        EXPECT_EQ(Slot::fromId(QString::fromUtf8(id)), slot) << id;
    for (const Slot& slot : Slot::fixed())
        EXPECT_EQ(Slot::fromId(slot.id()), slot);
}

TEST(WatchLayoutTest, ResolvingAgainstThePlans) {
    struct Case {
        const char* name;
        WatchLayout layout;
        std::vector<ID<Plan>> plans;
        WatchLayout resolved;
    };
    std::vector<Slot> allFixed = fixedFrom(0);
    const std::vector<Case> cases = {
        {"empty, no plans", {}, {}, {{list(GtdList::today)}, fixedFrom(1), {}}},
        {"empty, one plan", {}, {"n"}, {{plan("n")}, allFixed, {}}},
        {"deleted plan promotes the new plan",
         {{plan("gone")}, {tags}, {}},
         {"n"},
         {{plan("n")},
          [&] {
              std::vector<Slot> s{tags};
              for (const Slot& f : allFixed)
                  if (f != tags)
                      s.push_back(f);
              return s;
          }(),
          {}}},
        {"deleted plan promotes the first survivor",
         {{plan("gone")}, {tags}, {}},
         {},
         {{tags},
          [&] {
              std::vector<Slot> s;
              for (const Slot& f : allFixed)
                  if (f != tags)
                      s.push_back(f);
              return s;
          }(),
          {}}},
        {"first occurrence wins",
         {{review, list(GtdList::today)}, {review}, {list(GtdList::today), plan("k")}},
         {"k"},
         {{review, list(GtdList::today)},
          [&] {
              std::vector<Slot> s;
              for (const Slot& f : allFixed)
                  if (f != review && f != list(GtdList::today))
                      s.push_back(f);
              return s;
          }(),
          {plan("k")}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.layout.resolved(c.plans), c.resolved) << c.name;
}

TEST(WatchLayoutTest, MovesRefuseAnEmptyPrimaryGroup) {
    const Slot a = list(GtdList::today), b = list(GtdList::inbox), c = tags, d = review;
    const WatchLayout layout{{a, b}, {c, d}, {}};
    // Rows: 0 header primary, 1 a, 2 b, 3 header secondary, 4 c, 5 d, 6 header unused.
    struct Case {
        QSet<qsizetype> offsets;
        qsizetype destination;
        std::optional<WatchLayout> result;
    };
    const std::vector<Case> cases = {
        {{1}, 3, WatchLayout{{b, a}, {c, d}, {}}},
        {{4, 5}, 0, WatchLayout{{c, d, a, b}, {}, {}}},
        {{4}, 99, WatchLayout{{a, b}, {d}, {c}}},
        {{1, 2}, 6, std::nullopt},
        {{0}, 5, std::nullopt},
        {{4, 6}, 1, std::nullopt},
        {{}, 1, std::nullopt},
        {{7}, 1, std::nullopt},
        {{-1}, 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout.moving(c.offsets, c.destination), c.result) << c.destination;

    EXPECT_EQ(layout.moving(a, WatchLayoutGroup::unused), (WatchLayout{{b}, {c, d}, {a}}));
    EXPECT_EQ(layout.moving(c, WatchLayoutGroup::secondary), (WatchLayout{{a, b}, {d, c}, {}}));
    EXPECT_FALSE((WatchLayout{{a}, {}, {}}).moving(a, WatchLayoutGroup::secondary).has_value());
    EXPECT_EQ(layout.group(d), WatchLayoutGroup::secondary);
    EXPECT_FALSE(layout.group(plan("x")).has_value());
    EXPECT_EQ(WatchLayout::fromRows(layout.rows()), layout);
    EXPECT_EQ(layout.rows().front(), WatchLayoutRow::header(WatchLayoutGroup::primary));
    EXPECT_EQ(layout.rows()[3].id(), QStringLiteral("header-secondary"));
    // Slot rows before any header belong to primary; a repeated header collects again.
    EXPECT_EQ(
        WatchLayout::fromRows({WatchLayoutRow::slot(c), WatchLayoutRow::header(WatchLayoutGroup::unused),
                               WatchLayoutRow::slot(a), WatchLayoutRow::header(WatchLayoutGroup::primary),
                               WatchLayoutRow::slot(d), WatchLayoutRow::header(WatchLayoutGroup::unused),
                               WatchLayoutRow::slot(b)}),
        (WatchLayout{{c, d}, {}, {a, b}}));
    for (const WatchLayoutGroup g : allWatchLayoutGroups)
        EXPECT_EQ(watchLayoutGroupFromRaw(toRaw(g)), g);
    EXPECT_FALSE(watchLayoutGroupFromRaw(QStringLiteral("Primary")).has_value());
}
