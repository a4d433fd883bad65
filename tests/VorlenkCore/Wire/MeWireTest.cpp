/*
 * Checks how a profile is read and how a change of its tag shortcut leader is written. Reading
 * needs id and email and lets the other members be absent or null; writing keeps its single key
 * even when there is no value.
 */
#include "VorlenkCore/Wire/Profile/MeWire.h"

#include "VorlenkCore/Wire/Profile/MeLeaderPatch.h"
#include "WireText.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

// An absent member and a null one decode to the same empty optional, and the extra "plan" key in
// the first row has no effect.
TEST(MeWireTest, DecodesFullMinimalAndNullProfiles) {
    const QDateTime terms(QDate(2024, 5, 1), QTime(10, 20, 30), QTimeZone::utc());
    const struct {
        const char* text;
        MeWire expected;
    } cases[] = {
        {R"({"id":"u1","email":"a@b.c","termsAcceptedAt":"2024-05-01T10:20:30Z","registrationSource":"web",
            "tagShortcutLeader":"g","plan":"pro"})",
         {"u1", "a@b.c", terms, QStringLiteral("web"), QStringLiteral("g")}},
        {R"({"id":"u1","email":"a@b.c"})", {"u1", "a@b.c", std::nullopt, std::nullopt, std::nullopt}},
        {R"({"id":"u1","email":"a@b.c","termsAcceptedAt":null,"tagShortcutLeader":null})",
         {"u1", "a@b.c", std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiretest::decode<MeWire>(c.text), c.expected) << c.text;
    }
}

// Being optional excuses a missing or null value but not a wrong one: a numeric leader or a date
// without a time refuses the whole profile. The message starts with the key at fault.
TEST(MeWireTest, RefusesMissingAndMistypedMembers) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"id":"u1","tagShortcutLeader":"g"})", "email: required key is missing or null"},
        {R"({"email":"a@b.c"})", "id: required key is missing or null"},
        {R"({"id":"u1","email":"a@b.c","termsAcceptedAt":"2024-05-01"})",
         "termsAcceptedAt: Unrecognised timestamp 2024-05-01"},
        {R"({"id":"u1","email":"a@b.c","tagShortcutLeader":1})", "tagShortcutLeader: expected a string"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiretest::failure<MeWire>(c.text), QString::fromUtf8(c.error)) << c.text;
    }
}

// An empty patch must still say null, since dropping the key would leave an empty object that no
// longer mentions the leader.
TEST(MeWireTest, LeaderPatchAlwaysSendsItsKey) {
    EXPECT_EQ(wiretest::encode(MeLeaderPatch{QStringLiteral("g")}),
              QStringLiteral(R"({"tagShortcutLeader":"g"})"));
    EXPECT_EQ(wiretest::encode(MeLeaderPatch{}), QStringLiteral(R"({"tagShortcutLeader":null})"));
}
