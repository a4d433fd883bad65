#include "VorlenkCore/API/Auth/AuthSession.h"

#include "Platform/Json/CanonicalJson.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

const QDateTime t0(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc());

AuthSession session(std::optional<QString> refresh = "r1") {
    return AuthSession{"a@example.test", "u1", "id1", std::move(refresh), t0.addMSecs(1500)};
}

TEST(AuthSessionTest, NeedsRefreshWithinTheLeeway) {
    AuthSession s = session();
    s.expiresAt = t0.addSecs(300);
    EXPECT_FALSE(s.needsRefresh(t0));
    EXPECT_TRUE(s.needsRefresh(t0.addMSecs(100)));
    s.expiresAt = t0.addSecs(-10);
    EXPECT_TRUE(s.needsRefresh(t0));
}

TEST(AuthSessionTest, SameAccountTrimsSpacesAndTabsButNotLineBreaks) {
    EXPECT_TRUE(AuthSession::sameAccount(" A@Example.TEST", "a@example.test\t"));
    EXPECT_FALSE(AuthSession::sameAccount("a@example.test\n", "a@example.test"));
    AuthSession upper = session();
    upper.email = "A@example.test";
    EXPECT_NE(upper, session());
}

TEST(AuthSessionTest, StoredFormRoundTripsAndLeavesAbsentMembersOut) {
    for (const AuthSession& s : {session(), session(std::nullopt)}) {
        const QByteArray text = CanonicalJson::write(JsonCodec<AuthSession>::encode(s));
        EXPECT_EQ(JsonCodec<AuthSession>::decode(CanonicalJson::parse(QByteArrayView(text)), {}), s);
        EXPECT_EQ(text.contains("refreshToken"), s.refreshToken.has_value());
    }
    const auto read = [](const char* text) {
        return JsonCodec<AuthSession>::decode(CanonicalJson::parse(QByteArrayView(text)), {});
    };
    const AuthSession fromZero =
        read(R"({"email":"e","idToken":"i","expiresAt":86400.5,"refreshToken":null})");
    EXPECT_EQ(fromZero.expiresAt, QDateTime(QDate(2001, 1, 2), QTime(0, 0, 0, 500), QTimeZone::utc()));
    EXPECT_EQ(fromZero.refreshToken, std::nullopt);
    EXPECT_THROW(read(R"({"email":"e","idToken":"i","expiresAt":"2024-05-01T00:00:00Z"})"), JsonError);
    EXPECT_THROW(read(R"({"email":"e","expiresAt":0})"), JsonError);
    EXPECT_THROW(read(R"({"email":"e","idToken":"i","expiresAt":1e300})"), JsonError);
}

} // namespace
} // namespace vorlenk
