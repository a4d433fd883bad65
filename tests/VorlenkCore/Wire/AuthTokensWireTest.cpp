/*
 * Checks how a sign-in reply is decoded from JSON with snake_case keys. One table compares
 * accepted replies with whole records, the other compares refused replies with exact messages. The
 * id token and the lifetime are required, while the other tokens and the user may be missing or
 * null.
 */
#include "VorlenkCore/Wire/Auth/AuthTokensWire.h"

#include "WireText.h"

#include <gtest/gtest.h>

using namespace vorlenk;

TEST(AuthTokensWireTest, DecodesFullMinimalAndNullReplies) {
    // An empty user object gives a present User with empty members, which differs from the null
    // user in the row above it. Unknown keys are ignored both at the top level and inside the
    // user.
    const struct {
        const char* text;
        AuthTokensWire expected;
    } cases[] = {
        {R"({"id_token":"I","access_token":"A","refresh_token":"R","expires_in":3600,
            "user":{"id":"u1","email":"a@b.c","extra":1},"unknown":[1]})",
         {"I", "A", "R", 3600.0, AuthTokensWire::User{"u1", "a@b.c"}}},
        {R"({"id_token":"I","expires_in":3600.0})", {"I", std::nullopt, std::nullopt, 3600.0, std::nullopt}},
        {R"({"id_token":"I","expires_in":1.5,"access_token":null,"refresh_token":null,"user":null})",
         {"I", std::nullopt, std::nullopt, 1.5, std::nullopt}},
        {R"({"id_token":"I","expires_in":60,"user":{}})",
         {"I", std::nullopt, std::nullopt, 60.0, AuthTokensWire::User{}}},
        // A lifetime beyond any session's, or below none, is kept within bounds as it is read.
        {R"({"id_token":"I","expires_in":1e12})",
         {"I", std::nullopt, std::nullopt, 31536000.0, std::nullopt}},
        {R"({"id_token":"I","expires_in":1e300})",
         {"I", std::nullopt, std::nullopt, 31536000.0, std::nullopt}},
        {R"({"id_token":"I","expires_in":31536000})",
         {"I", std::nullopt, std::nullopt, 31536000.0, std::nullopt}},
        {R"({"id_token":"I","expires_in":-5})", {"I", std::nullopt, std::nullopt, 0.0, std::nullopt}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiretest::decode<AuthTokensWire>(c.text), c.expected) << c.text;
    }
}

TEST(AuthTokensWireTest, RefusesMissingAndMistypedMembers) {
    // A lifetime given as text is refused even when it holds digits. Camel-case keys count as
    // unknown, so the reply using them fails on the missing id_token. Errors inside the user carry
    // the full path, as in user.email, while a reply that is not an object has no key to name and
    // gives the bare message.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"id_token":"I","refresh_token":"R"})", "expires_in: required key is missing or null"},
        {R"({"id_token":"I","expires_in":"3600"})", "expires_in: expected a number"},
        {R"({"idToken":"I","expiresIn":3600})", "id_token: required key is missing or null"},
        {R"({"id_token":null,"expires_in":3600})", "id_token: required key is missing or null"},
        {R"({"id_token":7,"expires_in":3600})", "id_token: expected a string"},
        {R"({"id_token":"I","expires_in":3600,"user":"u1"})", "user: expected an object"},
        {R"({"id_token":"I","expires_in":3600,"user":{"email":false}})", "user.email: expected a string"},
        {R"(["id_token"])", "expected an object"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiretest::failure<AuthTokensWire>(c.text), QString::fromUtf8(c.error)) << c.text;
    }
}
