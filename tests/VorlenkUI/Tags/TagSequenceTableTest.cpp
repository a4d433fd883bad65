/*
 * Checks the rules for key sequences that lead to a tag, from single characters up to timed
 * typing. TagShortcutRules judges keys and finds clashes, TagSequenceTable turns the keyed tags,
 * the leader and the built-in keys into lookup sets, and TagSequenceMatcher walks that table one
 * key press at a time. The common rule is that no sequence may equal or begin another, since the
 * shorter would fire before the longer could be typed. With a leader, the full sequence is the
 * leader followed by the tag's key, and the leader typed twice is kept for the picker.
 */
#include "VorlenkUI/Tags/TagSequenceTable.h"

#include "VorlenkUI/Tags/TagSequenceMatcher.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

using Keyed = TagShortcutRules::Keyed;
using Clash = TagShortcutClash;

// A missing key stays nullopt, which is a different case from an empty string; both occur below.
Keyed keyed(const char* id, const char* name, std::optional<const char*> key) {
    return Keyed{ID<Tag>(id), QString::fromUtf8(name),
                 key ? std::optional(QString::fromUtf8(*key)) : std::nullopt};
}

std::optional<QString> text(const char* raw) {
    return raw ? std::optional(QString::fromUtf8(raw)) : std::nullopt;
}

TEST(TagShortcutRulesTest, KeysAndLeadersAreJudgedCharacterByCharacter) {
    // A key has one or two characters, a leader exactly one, and some punctuation passes as a
    // leader but not as a key. Length in UTF-16 units is not enough: e with a combining accent and
    // the emoji are both two units long, yet neither is a key.
    const struct {
        const char* text;
        bool key;
        bool leader;
    } cases[] = {
        {"a", true, true},         {"7", true, true},
        {"ab", true, false},       {"a1", true, false},
        {"A", false, false},       {"ab1", false, false},
        {"", false, false},        {"a b", false, false},
        {" a", false, false},      {";", false, true},
        {"'", false, true},        {".", false, true},
        {"/", false, false},       {"\u00e9", false, false},
        {"e\u0301", false, false}, {"\U0001F600", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TagShortcutRules::isValidKey(QString::fromUtf8(c.text)), c.key);
        EXPECT_EQ(TagShortcutRules::isValidLeader(QString::fromUtf8(c.text)), c.leader);
    }
}

TEST(TagShortcutRulesTest, TheFirstClashFoundIsReported) {
    // Two sequences clash when one begins the other, in either direction: g is the start of gg,
    // and jx starts with j. The clash carries the other side's full sequence, so key x under the
    // leader ; reports ;x.
    const std::vector<BuiltInKey> builtIns{{"gg", "Go to top"}, {"j", "Down"}};
    const std::vector<Keyed> tags{keyed("t1", "Errands", "x"), keyed("t2", "Home", "ab"),
                                  keyed("t3", "Plain", std::nullopt)};
    const struct {
        const char* name;
        const char* key;
        const char* leader;
        std::optional<Clash> clash;
    } cases[] = {
        {"built-in starts with the key", "g", nullptr, Clash{Clash::BuiltIn{"gg", "Go to top"}}},
        {"key starts with the built-in", "jx", nullptr, Clash{Clash::BuiltIn{"j", "Down"}}},
        {"built-in before another tag", "j", nullptr, Clash{Clash::BuiltIn{"j", "Down"}}},
        {"another tag's key", "x", nullptr, Clash{Clash::OtherTag{"x", ID<Tag>("t1"), "Errands"}}},
        {"another tag's longer key", "a", nullptr, Clash{Clash::OtherTag{"ab", ID<Tag>("t2"), "Home"}}},
        {"a leader makes built-ins unreachable", "g", ";", std::nullopt},
        {"the picker under a leader", ";", ";", Clash{Clash::Picker{";;"}}},
        {"another tag under a leader", "x", ";", Clash{Clash::OtherTag{";x", ID<Tag>("t1"), "Errands"}}},
        {"free", "q", nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The id "edited" belongs to no tag in the list, so none is skipped as the tag's own
        // entry.
        EXPECT_EQ(TagShortcutRules::tagKeyClash(QString::fromUtf8(c.key), ID<Tag>("edited"), tags,
                                                text(c.leader), builtIns),
                  c.clash);
    }
    // The tag being edited never clashes with itself.
    EXPECT_EQ(TagShortcutRules::tagKeyClash("x", ID<Tag>("t1"), tags, std::nullopt, builtIns), std::nullopt);
}

TEST(TagShortcutRulesTest, LeaderRulesNameTheTagsInTheWay) {
    const std::vector<BuiltInKey> builtIns{{"gg", "Go to top"}, {"q", "Quit"}, {"pq", "Something"}};
    const std::vector<Keyed> tags{keyed("t1", "Go", "g"), keyed("t2", "Gx", "gx"), keyed("t3", "Bad", "G"),
                                  keyed("t4", "Other", "x")};
    std::vector<ID<Tag>> blocking;
    // The keys g and gx start with the wanted leader g; G does not, since case counts.
    for (const Keyed& tag : TagShortcutRules::tagsBlockingLeader(tags, "g"))
        blocking.push_back(tag.id);
    EXPECT_EQ(blocking, (std::vector<ID<Tag>>{ID<Tag>("t1"), ID<Tag>("t2")}));
    blocking.clear();
    // Without a leader the bare keys meet the built-ins again. Here g begins gg and blocks, while
    // gx and gg part at the second character, so gx does not.
    for (const Keyed& tag : TagShortcutRules::tagsBlockingLeaderClear(tags, builtIns))
        blocking.push_back(tag.id);
    EXPECT_EQ(blocking, (std::vector<ID<Tag>>{ID<Tag>("t1")}));

    const struct {
        const char* name;
        std::vector<BuiltInKey> builtIns;
        // An upper bound: 0 gives an empty list and 100 the whole candidate list. A candidate is
        // dropped when a built-in begins with it, so pq removes p but leaves q.
        qsizetype limit;
        QStringList expected;
    } suggestions[] = {
        {"none taken", {}, 3, {"q", "p", "b"}},
        {"q taken", {{"q", "Quit"}}, 3, {"p", "b", "f"}},
        {"p begins a built-in", {{"pq", "Something"}}, 3, {"q", "b", "f"}},
        {"no room", {}, 0, {}},
        {"all of them", {}, 100, TagShortcutRules::leaderCandidates()},
    };
    for (const auto& c : suggestions) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TagShortcutRules::suggestedLeaders(c.limit, c.builtIns), c.expected);
    }
}

TEST(TagSequenceTableTest, ActiveSequencesPrefixesInactiveTagsAndThePicker) {
    const std::vector<BuiltInKey> builtIns{{"gg", "Go to top"}, {"j", "Down"}};
    const struct {
        const char* name;
        std::vector<Keyed> tags;
        const char* leader;
        // Full sequences with the leader in front; a tag in a clash is missing here and listed in
        // inactive instead.
        QHash<QString, ID<Tag>> sequences;
        // Proper beginnings of active sequences and of the picker: ;bc gives both ; and ;b. A
        // leader without tags still gives itself, because the picker starts with it.
        QSet<QString> prefixes;
        // When two tags clash both go out, each naming the other, so neither wins by its place in
        // the list. With leader m, key mx becomes mmx, which the picker mm would cut short.
        // Invalid or missing keys are not listed here.
        QHash<ID<Tag>, Clash> inactive;
        std::optional<QString> picker;
    } cases[] = {
        {"leader with two tags",
         {keyed("a", "A", "a"), keyed("bc", "BC", "bc")},
         ";",
         {{";a", ID<Tag>("a")}, {";bc", ID<Tag>("bc")}},
         {";", ";b"},
         {},
         ";;"},
        {"a key and its extension are both out",
         {keyed("a", "A", "a"), keyed("ab", "AB", "ab")},
         nullptr,
         {},
         {},
         {{ID<Tag>("a"), Clash{Clash::OtherTag{"ab", ID<Tag>("ab"), "AB"}}},
          {ID<Tag>("ab"), Clash{Clash::OtherTag{"a", ID<Tag>("a"), "A"}}}},
         std::nullopt},
        {"the same key twice",
         {keyed("x1", "X1", "x"), keyed("x2", "X2", "x")},
         nullptr,
         {},
         {},
         {{ID<Tag>("x1"), Clash{Clash::OtherTag{"x", ID<Tag>("x2"), "X2"}}},
          {ID<Tag>("x2"), Clash{Clash::OtherTag{"x", ID<Tag>("x1"), "X1"}}}},
         std::nullopt},
        {"keys under the leader's own letter meet the picker",
         {keyed("m", "M", "m"), keyed("mx", "MX", "mx"), keyed("k", "K", "k")},
         "m",
         {{"mk", ID<Tag>("k")}},
         {"m"},
         {{ID<Tag>("m"), Clash{Clash::Picker{"mm"}}}, {ID<Tag>("mx"), Clash{Clash::Picker{"mm"}}}},
         "mm"},
        {"built-ins without a leader",
         {keyed("g", "G", "g"), keyed("jx", "JX", "jx"), keyed("k", "K", "km")},
         nullptr,
         {{"km", ID<Tag>("k")}},
         {"k"},
         {{ID<Tag>("g"), Clash{Clash::BuiltIn{"gg", "Go to top"}}},
          {ID<Tag>("jx"), Clash{Clash::BuiltIn{"j", "Down"}}}},
         std::nullopt},
        {"invalid and missing keys are left out",
         {keyed("u", "U", "A"), keyed("l", "L", "ab1"), keyed("e", "E", ""), keyed("s", "S", "a b"),
          keyed("n", "N", std::nullopt), keyed("d", "D", "5")},
         nullptr,
         {{"5", ID<Tag>("d")}},
         {},
         {},
         std::nullopt},
        {"a leader and no keyed tags", {}, ".", {}, {"."}, {}, ".."},
        {"nothing at all", {}, nullptr, {}, {}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TagSequenceTable table(c.tags, text(c.leader), builtIns);
        EXPECT_EQ(table.sequences, c.sequences);
        EXPECT_EQ(table.prefixes, c.prefixes);
        EXPECT_EQ(table.inactive, c.inactive);
        EXPECT_EQ(table.picker, c.picker);
        // Inactive tags do not count: with a and ab both out and no leader the table is empty,
        // while a leader alone is enough to fill it.
        EXPECT_EQ(table.isEmpty(), c.sequences.isEmpty() && !c.picker);
    }
}

TEST(TagSequenceMatcherTest, KeysWithinTheWindowMakeOneSequence) {
    const TagSequenceTable table({keyed("a", "A", "a"), keyed("bc", "BC", "bc")}, QStringLiteral(";"), {});
    const QDateTime start(QDate(2024, 6, 1), QTime(10, 0), QTimeZone::utc());
    using M = TagSequenceMatcher;
    struct Press {
        char key;
        // Measured from start, not from the previous press.
        qint64 atMs;
        M::Step step;
    };
    // The window runs between neighbouring presses: c at 600 still matches because b came at 300.
    // A gap of 400 ms is in time and 500 ms is too late, after which the key is read on its own. A
    // clock set back gives a negative gap, which counts as in time.
    const struct {
        const char* name;
        std::vector<Press> presses;
    } cases[] = {
        {"leader waits", {{';', 0, M::Pending{}}}},
        {"leader twice opens the picker", {{';', 0, M::Pending{}}, {';', 400, M::OpenPicker{}}}},
        {"leader and key", {{';', 0, M::Pending{}}, {'a', 300, M::Match{ID<Tag>("a")}}}},
        {"too late: the key alone", {{';', 0, M::Pending{}}, {'a', 500, M::None{}}}},
        {"a clock set back still counts", {{';', 0, M::Pending{}}, {'a', -1000, M::Match{ID<Tag>("a")}}}},
        {"three keys",
         {{';', 0, M::Pending{}}, {'b', 300, M::Pending{}}, {'c', 600, M::Match{ID<Tag>("bc")}}}},
        {"a wrong key ends it and is not tried alone",
         {{';', 0, M::Pending{}}, {'z', 100, M::None{}}, {'a', 200, M::None{}}}},
        {"after a match it starts afresh",
         {{';', 0, M::Pending{}},
          {'a', 100, M::Match{ID<Tag>("a")}},
          {';', 200, M::Pending{}},
          {';', 300, M::OpenPicker{}}}},
        {"a bare key means nothing", {{'a', 0, M::None{}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        M matcher;
        for (const Press& press : c.presses) {
            SCOPED_TRACE(press.key);
            EXPECT_EQ(matcher.feed(QChar(press.key), table, start.addMSecs(press.atMs)), press.step);
            // Pending must hold exactly after a Pending step, so a match, the picker and a miss
            // leave nothing half typed.
            EXPECT_EQ(matcher.isPending(), std::holds_alternative<M::Pending>(press.step));
        }
        // The first case ends while still pending, so reset() has to drop that state for the
        // comparison to hold.
        matcher.reset();
        EXPECT_EQ(matcher, M{});
    }
}

} // namespace
} // namespace vorlenk::test
