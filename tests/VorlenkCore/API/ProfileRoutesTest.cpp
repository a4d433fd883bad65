#include "VorlenkCore/API/Auth/AuthService.h"
#include "VorlenkCore/API/Auth/InMemoryCredentialStore.h"
#include "VorlenkCore/API/Profile/ClientProfileAPI.h"
#include "VorlenkCore/API/Profile/UnavailableProfileAPI.h"
#include "VorlenkCore/API/Requests/APIClient.h"
#include "support/RunTask.h"
#include "support/TestServer.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {

namespace {

using test::runTask;
using test::TestServer;

class ProfileRoutesTest : public ::testing::Test {
protected:
    ProfileRoutesTest() {
        server.addAccount(QStringLiteral("alice@example.test"), QStringLiteral("correct horse"));
        auth = runTask(AuthService::make(client, std::make_shared<InMemoryCredentialStore>(),
                                         APIEnvironment::dev, clock));
        client->setTokenProvider(auth.get());
        runTask(auth->signIn(QStringLiteral("alice@example.test"), QStringLiteral("correct horse")));
    }
    ~ProfileRoutesTest() override { client->setTokenProvider(nullptr); }

    TestServer server;
    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(QDateTime(QDate(2025, 3, 1), QTime(12, 0), QTimeZone::utc()));
    std::shared_ptr<APIClient> client = std::make_shared<APIClient>(
        server.baseUrl(), clock, ClientIdentity::make("linux", "1.0.0", "debian", "12", "x86_64"),
        std::chrono::milliseconds(3000));
    std::shared_ptr<AuthService> auth;
    ClientProfileAPI profile{client};
};

} // namespace

TEST_F(ProfileRoutesTest, TheLeaderIsSetClearedAndReadBackAsTheServerKeepsIt) {
    EXPECT_EQ(runTask(profile.tagShortcutLeader({})), std::nullopt);
    EXPECT_EQ(runTask(profile.setTagShortcutLeader(QStringLiteral("g"), {})), QStringLiteral("g"));
    EXPECT_EQ(runTask(profile.tagShortcutLeader({})), QStringLiteral("g"));
    EXPECT_EQ(runTask(profile.setTagShortcutLeader(std::nullopt, {})), std::nullopt);
    const auto patches = server.requests("PATCH", "users/me");
    ASSERT_EQ(patches.size(), 2u);
    EXPECT_EQ(patches[1].body, QByteArray(R"({"tagShortcutLeader":null})"));
}

TEST(UnavailableProfileTest, EveryOperationFailsAsNotSignedIn) {
    UnavailableProfileAPI profile;
    const std::vector<std::pair<const char*, std::function<void()>>> calls{
        {"leader", [&] { runTask(profile.tagShortcutLeader({})); }},
        {"set leader", [&] { runTask(profile.setTagShortcutLeader(std::nullopt, {})); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const APIError& error) {
            EXPECT_EQ(error, APIError(APIError::Unauthenticated{}));
        }
    }
}

} // namespace vorlenk
