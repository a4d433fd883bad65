/*
 * Pins the text form of a container key in both directions: description() writes it, parse() reads
 * it back or yields nothing, and the JSON codec turns a refused text into a JsonError. Two tables
 * of cases drive the first tests, and the parse checks stream the text so a failure points at its
 * row. The remaining tests cover the parent of a subtask group, equality of keys inside a set, and
 * the texts of the status groups.
 */
#include "VorlenkCore/Gtd/ContainerKey.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace vorlenk;

TEST(ContainerKeyTest, TextFormsReadBack) {
    struct Case {
        ContainerKey key;
        const char* text;
    };
    // The double hyphen in date-group--2 is the separator followed by the minus sign of -2, and
    // area-a-1 shows that an identifier may itself hold a hyphen.
    const std::vector<Case> cases = {
        {ContainerKey::project("p1"), "project-p1"},
        {ContainerKey::area("a-1"), "area-a-1"},
        {ContainerKey::subtasks("t9"), "subtasks-t9"},
        {ContainerKey::uncategorized(), "uncategorized"},
        {ContainerKey::todayDue(), "today-due"},
        {ContainerKey::dateGroup(-2), "date-group--2"},
        {ContainerKey::dateGroup(0), "date-group-0"},
        {ContainerKey::statusGroup(StatusGroupID::active), "status-active"},
        {ContainerKey::statusGroup(StatusGroupID::upcoming), "status-upcoming"},
        {ContainerKey::statusGroup(StatusGroupID::someday), "status-someday"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(c.key.description(), text);
        EXPECT_EQ(ContainerKey::parse(text), c.key) << c.text;
        EXPECT_EQ(JsonCodec<ContainerKey>::decode(JsonCodec<ContainerKey>::encode(c.key), {}), c.key);
    }
}

TEST(ContainerKeyTest, ParsingTakesTheFirstMatchingPrefixAndRefusesMalformedText) {
    struct Case {
        const char* text;
        std::optional<ContainerKey> expected;
    };
    // What follows the prefix is taken whole, so project-area-x is the project area-x, not an
    // area. An empty identifier is refused. A day offset must be a complete integer: +3 and 007
    // read as 3 and 7, a space or a fraction fails, and 9223372036854775807 passes while the next
    // number no longer fits in 64 bits.
    const std::vector<Case> cases = {
        {"project-", std::nullopt},
        {"project-area-x", ContainerKey::project("area-x")},
        {"area-", std::nullopt},
        {"subtasks-", std::nullopt},
        {"status-", std::nullopt},
        {"status-Active", std::nullopt},
        {"status-someday", ContainerKey::statusGroup(StatusGroupID::someday)},
        {"date-group-+3", ContainerKey::dateGroup(3)},
        {"date-group-007", ContainerKey::dateGroup(7)},
        {"date-group-3.5", std::nullopt},
        {"date-group-x", std::nullopt},
        {"date-group-", std::nullopt},
        {"date-group--", std::nullopt},
        {"date-group- 3", std::nullopt},
        {"date-group-9223372036854775807", ContainerKey::dateGroup(9223372036854775807LL)},
        {"date-group-9223372036854775808", std::nullopt},
        {"uncategorized ", std::nullopt},
        {"Uncategorized", std::nullopt},
        {"today-due", ContainerKey::todayDue()},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContainerKey::parse(QString::fromLatin1(c.text)), c.expected) << c.text;
    }
    // Reading is looser than writing: 007 is accepted but written back as 7, so two different
    // texts can stand for one key.
    EXPECT_EQ(ContainerKey::parse(u"date-group-007")->description(), QStringLiteral("date-group-7"));
}

TEST(ContainerKeyTest, JsonOfAnUnknownKeyFailsNamingTheText) {
    try {
        // The second argument of decode says where the value sits, and the error must hand it back
        // as its path.
        JsonCodec<ContainerKey>::decode(JsonValue(QStringLiteral("area-")), QStringLiteral("section"));
        FAIL() << "decoded";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.kind(), JsonError::Kind::invalidValue);
        EXPECT_EQ(error.detail(), QStringLiteral("Unknown container key area-"));
        EXPECT_EQ(error.path(), QStringLiteral("section"));
    }
    EXPECT_THROW(JsonCodec<ContainerKey>::decode(JsonValue(1), {}), JsonError);
}

TEST(ContainerKeyTest, SubtaskGroupsNameTheirParent) {
    EXPECT_TRUE(ContainerKey::subtasks("t").isSubtaskGroup());
    EXPECT_EQ(ContainerKey::subtasks("t").parentTaskId(), ID<TaskItem>("t"));
    EXPECT_FALSE(ContainerKey::project("t").isSubtaskGroup());
    EXPECT_EQ(ContainerKey::project("t").parentTaskId(), std::nullopt);
    // Keys of different kinds with the same identifier stay apart.
    const QSet<ContainerKey> keys{ContainerKey::project("x"), ContainerKey::area("x"),
                                  ContainerKey::subtasks("x"), ContainerKey::dateGroup(1),
                                  ContainerKey::dateGroup(1)};
    // Five insertions leave four elements: the two dateGroup(1) keys are equal and collapse, while
    // the three keys holding x differ by kind.
    EXPECT_EQ(keys.size(), 4);
}

TEST(ContainerKeyTest, StatusGroupsReadOnlyTheirExactTexts) {
    for (const StatusGroupID group : allStatusGroupIDs)
        EXPECT_EQ(statusGroupIDFromRaw(toRaw(group)), group);
    EXPECT_FALSE(statusGroupIDFromRaw(u"Someday"));
    EXPECT_FALSE(statusGroupIDFromRaw(u""));
    EXPECT_THROW(JsonCodec<StatusGroupID>::decode(JsonValue(QStringLiteral("later")), {}), JsonError);
}
