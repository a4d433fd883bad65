#include "VorlenkCore/API/Auth/AuthService.h"

#include "Platform/Concurrency/CancellationError.h"
#include "Platform/Keychain/InMemorySecretStore.h"
#include "Platform/Keychain/SecretStoreError.h"
#include "VorlenkCore/API/Auth/InMemoryCredentialStore.h"
#include "VorlenkCore/API/Auth/KeychainCredentialStore.h"
#include "VorlenkCore/API/Auth/KeychainError.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/RunTask.h"
#include "support/TestServer.h"
#include "support/UnansweringKeyring.h"

#include <QNetworkReply>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>

namespace vorlenk {
namespace {

using test::runTask;
using test::TestServer;

// A keyring whose writes or deletes can be made to fail.
class FlakySecrets : public SecretStore {
public:
    bool failWrites = false;
    bool failRemoves = false;
    // Writes take this long before they land.
    std::chrono::milliseconds writeDelay{0};
    int writesStarted = 0;
    QCoro::Task<std::optional<QByteArray>> read(QString service, QString key) override {
        co_return co_await inner.read(service, key);
    }
    QCoro::Task<> write(QString service, QString key, QByteArray data) override {
        ++writesStarted;
        if (failWrites) {
            throw SecretStoreError(9, "The keyring is locked");
        }
        if (writeDelay.count() > 0) {
            co_await QCoro::sleepFor(writeDelay);
        }
        co_await inner.write(service, key, data);
    }
    QCoro::Task<> remove(QString service, QString key) override {
        if (failRemoves) {
            throw SecretStoreError(9, "The keyring is locked");
        }
        co_await inner.remove(service, key);
    }
    InMemorySecretStore inner;
};

class AuthServiceTest : public ::testing::Test {
protected:
    AuthServiceTest()
        : clock(std::make_shared<ManualClock>(QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()))),
          secrets(std::make_shared<FlakySecrets>()),
          store(std::make_shared<KeychainCredentialStore>(secrets, "org.vorlenk.test")),
          client(std::make_shared<APIClient>(server.baseUrl(), clock,
                                             ClientIdentity::make("linux", "1.0.0", "debian", "12", "x86_64"),
                                             std::chrono::milliseconds(1500))) {
        server.addAccount("alice@example.test", "correct horse");
        server.addAccount("bob@example.test", "battery staple");
        service = runTask(AuthService::make(client, store, APIEnvironment::dev, clock));
        client->setTokenProvider(service.get());
    }

    AuthSession signIn(const QString& email = "alice@example.test",
                       const QString& password = "correct horse") {
        return runTask(service->signIn(email, password));
    }
    std::optional<AuthSession> stored() { return runTask(store->load(APIEnvironment::dev)); }
    QStringList pending() { return runTask(store->loadPendingRevokes(APIEnvironment::dev)); }
    template <class Task> AuthError authErrorOf(Task task) {
        try {
            runTask(std::move(task));
        } catch (const AuthError& error) {
            return error;
        }
        ADD_FAILURE() << "no AuthError";
        return AuthError(AuthError::Server{-1, std::nullopt});
    }

    TestServer server;
    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<FlakySecrets> secrets;
    std::shared_ptr<KeychainCredentialStore> store;
    std::shared_ptr<APIClient> client;
    std::shared_ptr<AuthService> service;
};

TEST_F(AuthServiceTest, SignInSendsTheTrimmedAddressStoresThenPublishesTheSession) {
    SessionStream updates = service->sessionUpdates();
    EXPECT_EQ(runTask(updates.next({})), std::nullopt);

    const AuthSession session = signIn("  Alice@Example.TEST\t", "correct horse");
    const auto requests = server.requests("POST", "auth/cognito/login");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, R"({"email":"Alice@Example.TEST","password":"correct horse"})");
    EXPECT_EQ(requests[0].header("Authorization"), std::nullopt);

    EXPECT_EQ(session.email, "alice@example.test"); // as the server answered
    EXPECT_EQ(session.userId, "user-1");
    EXPECT_TRUE(session.refreshToken.has_value());
    EXPECT_EQ(session.expiresAt, clock->now().addSecs(3600));
    EXPECT_EQ(service->session(), session);
    EXPECT_EQ(stored(), session);
    EXPECT_EQ(runTask(updates.next({})), session);
}

TEST_F(AuthServiceTest, RefusedSignInsAndAccountFlowsGiveTheirAccountErrorsAndChangeNothing) {
    server.addAccount("new@example.test", "whatever1", false);
    struct Case {
        std::function<QCoro::Task<>()> call;
        AuthError expected;
    };
    auto signInTask = [this](QString email, QString password) -> std::function<QCoro::Task<>()> {
        return [=, this]() -> QCoro::Task<> { co_await service->signIn(email, password); };
    };
    const Case cases[] = {
        {signInTask("alice@example.test", "wrong"), AuthError::InvalidCredentials{}},
        {signInTask("nobody@example.test", "x"), AuthError::InvalidCredentials{}},
        {signInTask("new@example.test", "whatever1"), AuthError::UnverifiedEmail{}},
        {[this] { return service->registerAccount("alice@example.test", "long enough"); },
         AuthError::EmailExists{}},
        {[this] { return service->registerAccount("carol@example.test", "short"); },
         AuthError::InvalidPassword{"Password must have at least 8 characters"}},
        {[this] { return service->verifyEmail("new@example.test", "000000"); }, AuthError::InvalidCode{}},
        {[this] { return service->verifyEmail("nobody@example.test", "123456"); },
         AuthError::UnknownAccount{}},
        {[this] { return service->resetPassword("alice@example.test", "000000", "new password"); },
         AuthError::InvalidCode{}},
        {[this] { return service->forgotPassword("nobody@example.test"); }, AuthError::UnknownAccount{}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(authErrorOf(c.call()), c.expected) << c.expected.what();
    }
    EXPECT_EQ(service->session(), std::nullopt);
    EXPECT_EQ(stored(), std::nullopt);
}

TEST_F(AuthServiceTest, AccountFlowsSendTheirBodiesAndNeverSignIn) {
    runTask(service->registerAccount(" carol@example.test ", "long enough"));
    runTask(service->verifyEmail("carol@example.test ", "123456"));
    runTask(service->resendVerification("carol@example.test"));
    runTask(service->forgotPassword("carol@example.test"));
    runTask(service->resetPassword("carol@example.test", "654321", "another one"));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].body, R"({"email":"carol@example.test","password":"long enough"})");
    EXPECT_EQ(requests[1].body, R"({"code":"123456","email":"carol@example.test "})");
    EXPECT_EQ(requests[2].path, "auth/cognito/resend-verification");
    EXPECT_EQ(requests[2].body, R"({"email":"carol@example.test"})");
    EXPECT_EQ(requests[3].path, "auth/cognito/forgot-password");
    EXPECT_EQ(requests[4].body,
              R"({"code":"654321","email":"carol@example.test","new_password":"another one"})");
    EXPECT_EQ(service->session(), std::nullopt);
    EXPECT_EQ(server.account("carol@example.test")->password, "another one");
}

TEST_F(AuthServiceTest, AFailedSaveKeepsThePreviousSignInAndReportsIt) {
    const AuthSession alice = signIn();
    SessionStream updates = service->sessionUpdates();
    EXPECT_EQ(runTask(updates.next({})), alice);
    secrets->failWrites = true;
    EXPECT_THROW(signIn("bob@example.test", "battery staple"), KeychainError);
    EXPECT_EQ(service->session(), alice);
    EXPECT_EQ(stored(), alice);
    ASSERT_TRUE(test::postedEventsRun());
    EXPECT_FALSE(updates.hasValue());
    // The previous session still refreshes: its token was not revoked for a sign-in that failed. The
    // session the server opened for bob is closed again, since nothing holds it.
    EXPECT_FALSE(server.revokedRefreshTokens().contains(*alice.refreshToken));
    EXPECT_EQ(server.revokedRefreshTokens().size(), 1);
    EXPECT_EQ(server.requests("POST", "auth/logout").size(), 1u);
    secrets->failWrites = false;
    EXPECT_EQ(runTask(service->refresh({})).email, alice.email);
}

// A keyring whose unlock prompt is cancelled keeps nothing: the session the server opened is not
// handed out and is closed on the server, and signing in again as the same account later revokes only
// that new session, never one the service still holds.
TEST_F(AuthServiceTest, ASessionTheKeyringCannotKeepIsClosedOnTheServer) {
    secrets->inner.setFailure(SecretStoreError(SecretStoreError::locked, "Object does not exist at path"));
    SessionStream updates = service->sessionUpdates();
    EXPECT_EQ(runTask(updates.next({})), std::nullopt);
    try {
        signIn();
        ADD_FAILURE() << "signed in";
    } catch (const KeychainError& error) {
        EXPECT_EQ(error.code(), SecretStoreError::locked);
    }
    EXPECT_EQ(service->session(), std::nullopt);
    ASSERT_TRUE(test::postedEventsRun());
    EXPECT_FALSE(updates.hasValue()) << "nothing was announced";
    ASSERT_EQ(server.revokedRefreshTokens().size(), 1);
    EXPECT_EQ(server.requests("POST", "auth/logout").size(), 1u);
    EXPECT_EQ(runTask(service->bearerToken({})), std::nullopt);

    // The same account signed in with the keyring open, then again with it locked by a reply that
    // brings no refresh token of its own: the session it holds is not revoked.
    secrets->inner.setFailure(std::nullopt);
    const AuthSession alice = signIn();
    TestServer::Fault withoutRefreshToken;
    withoutRefreshToken.reply =
        TestServer::Reply::json(200, JsonObject{{"id_token", "id-token-bare"},
                                                {"expires_in", 3600},
                                                {"user", JsonObject{{"email", "alice@example.test"}}}});
    server.addFault("POST", "auth/cognito/login", withoutRefreshToken);
    secrets->inner.setFailure(SecretStoreError(SecretStoreError::locked, "Prompt dismissed"));
    EXPECT_THROW(signIn(), KeychainError);
    EXPECT_FALSE(server.revokedRefreshTokens().contains(*alice.refreshToken));
    EXPECT_EQ(service->session(), alice);
}

// A keyring that refuses the first thing asked of it, as a locked one whose unlock prompt was
// cancelled, and after that answers nothing, as a prompt nobody sees: whatever asks it again waits.
class RefusingOnceSecrets : public SecretStore {
public:
    QCoro::Task<std::optional<QByteArray>> read(QString, QString) override {
        co_await refuseThenWait();
        co_return std::nullopt;
    }
    QCoro::Task<> write(QString, QString, QByteArray) override { co_await refuseThenWait(); }
    QCoro::Task<> remove(QString, QString) override { co_await refuseThenWait(); }
    int asked = 0;

private:
    QCoro::Task<> refuseThenWait() {
        if (++asked == 1)
            throw SecretStoreError(SecretStoreError::locked, "Cannot create an item in a locked collection");
        co_await QCoro::sleepFor(std::chrono::hours(1));
    }
};

// The server takes the revocation of the session the keyring would not keep, but its answer is lost on
// the way: the sign-in still ends at once with the keyring's error, and the keyring is not asked again.
TEST_F(AuthServiceTest, ASignInTheKeyringCannotKeepEndsWithoutAskingItAgain) {
    auto refusing = std::make_shared<RefusingOnceSecrets>();
    auto keyring = std::make_shared<KeychainCredentialStore>(refusing, "org.vorlenk.test");
    const auto auth = runTask(AuthService::make(client, keyring, APIEnvironment::dev, clock));
    refusing->asked = 0;
    TestServer::Fault lost;
    lost.kind = TestServer::Fault::Kind::storedThenDropped;
    server.addFault("POST", "auth/logout", lost);
    try {
        runTask(auth->signIn("alice@example.test", "correct horse"), 10000);
        ADD_FAILURE() << "signed in";
    } catch (const KeychainError& error) {
        EXPECT_EQ(error.code(), SecretStoreError::locked);
    }
    EXPECT_EQ(refusing->asked, 1);
    EXPECT_EQ(auth->session(), std::nullopt);
    EXPECT_EQ(server.revokedRefreshTokens().size(), 1);
}

// The server opens a session and the keyring never answers the save: the sign-in still ends, within
// the keyring's answer limit, with the error of a locked keyring, after closing the server's session
// again; nothing is signed in, and a sign-out that follows ends too.
TEST_F(AuthServiceTest, ASignInTheKeyringNeverAnswersEndsAsALockedKeyring) {
    auto unanswering = std::make_shared<test::UnansweringKeyring>();
    auto keyring = std::make_shared<KeychainCredentialStore>(unanswering, "org.vorlenk.test");
    const auto auth = runTask(AuthService::make(client, keyring, APIEnvironment::dev, clock));
    std::optional<KeychainError> failure;
    try {
        runTask(auth->signIn("alice@example.test", "correct horse"), 60000);
        ADD_FAILURE() << "signed in";
    } catch (const KeychainError& error) {
        failure = error;
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->kind(), KeychainError::Kind::status);
    EXPECT_EQ(failure->code(), SecretStoreError::locked);
    EXPECT_EQ(unanswering->asked, 1) << "the keyring is asked once";
    EXPECT_EQ(auth->session(), std::nullopt);
    EXPECT_EQ(server.requests("POST", "auth/cognito/login").size(), 1u);
    EXPECT_EQ(server.revokedRefreshTokens().size(), 1) << "the server's session is closed";

    EXPECT_THROW(runTask(auth->signOut(), 60000), KeychainError);
}

TEST_F(AuthServiceTest, ASignOutDuringASlowKeyringSaveStands) {
    signIn();
    secrets->writeDelay = std::chrono::milliseconds(300);
    secrets->writesStarted = 0;
    for (const char* flow : {"refresh", "sign-in"}) {
        SCOPED_TRACE(flow);
        if (!service->session()) {
            secrets->writeDelay = std::chrono::milliseconds(0);
            signIn();
            secrets->writeDelay = std::chrono::milliseconds(300);
        }
        const int before = secrets->writesStarted;
        auto saving = std::string(flow) == "refresh" ? service->refresh({})
                                                     : service->signIn("bob@example.test", "battery staple");
        ASSERT_TRUE(test::waitUntil([&] { return secrets->writesStarted > before; }));
        runTask(service->signOut());
        EXPECT_ANY_THROW(runTask(std::move(saving)));
        EXPECT_EVENTUALLY_EQ(service->session(), std::nullopt);
        EXPECT_EVENTUALLY_EQ(stored(), std::nullopt);
    }
}

TEST_F(AuthServiceTest, SigningInAsAnotherAccountRevokesThePreviousToken) {
    const AuthSession alice = signIn();
    const AuthSession bob = signIn("bob@example.test", "battery staple");
    EXPECT_TRUE(server.revokedRefreshTokens().contains(*alice.refreshToken));
    EXPECT_EQ(stored(), bob);
    const auto logout = server.requests("POST", "auth/logout");
    ASSERT_EQ(logout.size(), 1u);
    EXPECT_EQ(logout[0].body, "{\"refresh_token\":\"" + alice.refreshToken->toUtf8() + "\"}");
    // Signing in again as the same account revokes nothing.
    signIn("BOB@example.test", "battery staple");
    EXPECT_EQ(server.requests("POST", "auth/logout").size(), 1u);
}

TEST_F(AuthServiceTest, BearerTokenWhenSignedOutIsNoneAndSendsNothing) {
    EXPECT_EQ(runTask(service->bearerToken({})), std::nullopt);
    EXPECT_EQ(runTask(service->refreshIfNeeded({})), std::nullopt);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(AuthServiceTest, ManyCallersShareOneRefresh) {
    server.setTokenLifetime(3600);
    const AuthSession first = signIn();
    clock->advance(3300'500); // 299.5 s left
    server.addFault("POST", "auth/cognito/refresh",
                    TestServer::Fault::delayed(std::chrono::milliseconds(200)));
    std::vector<QCoro::Task<std::optional<AuthSession>>> callers;
    for (int i = 0; i < 3; ++i) {
        callers.push_back(service->refreshIfNeeded({}));
    }
    std::vector<std::optional<AuthSession>> results;
    for (auto& caller : callers) {
        results.push_back(runTask(std::move(caller)));
    }
    EXPECT_EQ(server.requests("POST", "auth/cognito/refresh").size(), 1u);
    ASSERT_TRUE(results[0].has_value());
    EXPECT_NE(results[0]->idToken, first.idToken);
    EXPECT_EQ(results[0]->refreshToken, first.refreshToken); // the reply carried none
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[1], results[2]);
    EXPECT_EQ(stored(), results[0]);
    const auto body = server.requests("POST", "auth/cognito/refresh")[0].json();
    EXPECT_EQ(body.value("email").toString(), "alice@example.test");
    EXPECT_EQ(body.value("refresh_token").toString(), *first.refreshToken);
}

TEST_F(AuthServiceTest, ARefusedTokenIsRefreshedOnceAndTheRequestRetried) {
    const AuthSession first = signIn();
    server.expireIdTokens();
    const JsonObject me = runTask(client->send<JsonObject>(Endpoint::me(), {}));
    EXPECT_EQ(me.value("email").toString(), "alice@example.test");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u); // login, me, refresh, me
    EXPECT_EQ(requests[1].header("Authorization"), "Bearer " + first.idToken);
    EXPECT_EQ(requests[2].path, "auth/cognito/refresh");
    EXPECT_EQ(requests[3].header("Authorization"), "Bearer " + service->session()->idToken);
}

TEST_F(AuthServiceTest, ConcurrentRequestsRefusedTogetherShareOneRefresh) {
    signIn();
    server.expireIdTokens();
    server.addFault("POST", "auth/cognito/refresh",
                    TestServer::Fault::delayed(std::chrono::milliseconds(200)));
    std::vector<QCoro::Task<JsonObject>> requests;
    for (int i = 0; i < 3; ++i) {
        requests.push_back(client->send<JsonObject>(Endpoint::me(), {}));
    }
    for (auto& request : requests) {
        EXPECT_EQ(runTask(std::move(request)).value("email").toString(), "alice@example.test");
    }
    EXPECT_EQ(server.requests("POST", "auth/cognito/refresh").size(), 1u);
    EXPECT_EQ(server.requests("GET", "users/me").size(), 6u);
}

TEST_F(AuthServiceTest, ARefusalArrivingAfterTheSharedRefreshEndedUsesItsToken) {
    signIn();
    server.expireIdTokens();
    // The profile's refusal comes late: the refresh the other request started has ended by then.
    server.addFault("GET", "users/me", TestServer::Fault::delayed(std::chrono::milliseconds(600)));
    auto late = client->send<JsonObject>(Endpoint::me(), {});
    auto early = client->send<JsonObject>(Endpoint::fetchOne(EntityKind::tasks, "t1"), {});
    EXPECT_ANY_THROW(runTask(std::move(early))); // 404 once the refreshed token is taken
    EXPECT_EQ(server.requests("POST", "auth/cognito/refresh").size(), 1u);
    EXPECT_EQ(runTask(std::move(late)).value("email").toString(), "alice@example.test");
    EXPECT_EQ(server.requests("POST", "auth/cognito/refresh").size(), 1u) << "one refresh per token";
}

TEST_F(AuthServiceTest, ARefreshAnswered401SignsOutAndSaysSo) {
    const AuthSession first = signIn();
    SessionStream updates = service->sessionUpdates();
    runTask(updates.next({}));
    test::LogCapture log;
    server.expireIdTokens();
    server.revokeRefreshToken(*first.refreshToken);
    try {
        runTask(client->send<JsonObject>(Endpoint::me(), {}));
        ADD_FAILURE();
    } catch (const APIError& error) {
        EXPECT_EQ(error, APIError(APIError::Unauthenticated{}));
    }
    EXPECT_EQ(service->session(), std::nullopt);
    EXPECT_EQ(stored(), std::nullopt);
    EXPECT_EQ(runTask(updates.next({})), std::nullopt);
    EXPECT_EQ(log.containing("Session invalidated: refresh refused (401 invalid_refresh_token)").size(), 1);
    EXPECT_EQ(authErrorOf(service->refresh({})), AuthError(AuthError::SessionExpired{}));
}

TEST_F(AuthServiceTest, RefreshFailuresThatAreNotRefusalsKeepTheSession) {
    const AuthSession first = signIn();
    struct Case {
        TestServer::Fault fault;
        AuthError expected;
    };
    TestServer::Fault dropAlways = TestServer::Fault::drop();
    dropAlways.times = -1;
    const Case cases[] = {
        {TestServer::Fault::status(500), AuthError::Server{500, std::nullopt}},
        {TestServer::Fault::status(400, {}, R"({"code":"other","message":"no"})"),
         AuthError::InvalidRequest{"no"}},
        {dropAlways, AuthError::Network{QNetworkReply::RemoteHostClosedError}},
        {TestServer::Fault::malformed(), AuthError::Server{0, "corrupt data at <root>: "}},
    };
    for (const Case& c : cases) {
        server.addFault("POST", "auth/cognito/refresh", c.fault);
        const AuthError error = authErrorOf(service->refresh({}));
        if (c.expected.is<AuthError::Server>() && c.expected.as<AuthError::Server>()->status == 0) {
            EXPECT_TRUE(error.is<AuthError::Server>());
        } else {
            EXPECT_EQ(error, c.expected) << error.what();
        }
        EXPECT_EQ(service->session(), first);
        EXPECT_EQ(stored(), first);
        server.clearFaults();
    }
    // The next call tries again and succeeds.
    EXPECT_NE(runTask(service->refresh({})).idToken, first.idToken);
}

TEST_F(AuthServiceTest, TheCookieBranchRetriesOnceThenGivesUp) {
    const AuthSession first = signIn();
    test::LogCapture log;
    const QByteArray csrf = R"({"code":"csrf_header_required"})";
    server.addFault("POST", "auth/cognito/refresh", TestServer::Fault::status(400, {}, csrf));
    server.addFault("POST", "auth/cognito/refresh", TestServer::Fault::status(400, {}, csrf));
    EXPECT_EQ(authErrorOf(service->refresh({})), AuthError(AuthError::InvalidRequest{std::nullopt}));
    EXPECT_EQ(server.requests("POST", "auth/cognito/refresh").size(), 2u);
    EXPECT_EQ(log.containing("cookie branch").size(), 1);
    EXPECT_EQ(service->session(), first);
    // Once, then the ordinary refresh.
    server.addFault("POST", "auth/cognito/refresh", TestServer::Fault::status(400, {}, csrf));
    EXPECT_NE(runTask(service->refresh({})).idToken, first.idToken);
}

TEST_F(AuthServiceTest, SignOutRevokesForgetsAndDeletesTheStoredSession) {
    const AuthSession session = signIn();
    SessionStream updates = service->sessionUpdates();
    runTask(updates.next({}));
    runTask(service->signOut());
    EXPECT_TRUE(server.revokedRefreshTokens().contains(*session.refreshToken));
    EXPECT_EQ(service->session(), std::nullopt);
    EXPECT_EQ(stored(), std::nullopt);
    EXPECT_EQ(runTask(updates.next({})), std::nullopt);
    EXPECT_EQ(pending(), QStringList());
}

TEST_F(AuthServiceTest, ASignOutThatCannotReachTheServerQueuesTheTokenForTheNextStart) {
    const AuthSession session = signIn();
    TestServer::Fault dropAlways = TestServer::Fault::drop();
    dropAlways.times = -1;
    server.addFault("POST", "auth/logout", dropAlways);
    runTask(service->signOut());
    EXPECT_EQ(service->session(), std::nullopt);
    EXPECT_EQ(pending(), QStringList{*session.refreshToken});
    server.clearFaults();
    runTask(service->retryPendingRevoke());
    EXPECT_EQ(pending(), QStringList());
    EXPECT_TRUE(server.revokedRefreshTokens().contains(*session.refreshToken));
}

TEST_F(AuthServiceTest, ARevocationTheServerRefusesIsNotQueued) {
    struct Case {
        int status;
        bool queued;
    };
    for (const Case c :
         {Case{401, false}, Case{404, false}, Case{408, true}, Case{429, true}, Case{503, true}}) {
        runTask(store->savePendingRevokes({}, APIEnvironment::dev));
        server.addFault("POST", "auth/logout", TestServer::Fault::status(c.status));
        runTask(service->revoke(QStringLiteral("token-x")));
        EXPECT_EQ(pending().size(), c.queued ? 1 : 0) << c.status;
        server.clearFaults();
    }
}

TEST_F(AuthServiceTest, ThePendingQueueKeepsTheFiveNewestWithoutDuplicates) {
    TestServer::Fault dropAlways = TestServer::Fault::drop();
    dropAlways.times = -1;
    server.addFault("POST", "auth/logout", dropAlways);
    for (const char* token : {"t1", "t2", "t3", "t4", "t5", "t6", "t3"}) {
        runTask(service->revoke(token));
    }
    EXPECT_EQ(pending(), QStringList({"t2", "t4", "t5", "t6", "t3"}));
}

TEST_F(AuthServiceTest, APassStopsAtTheFirstTokenThatCannotBeSentAndSkipsTheCurrentOne) {
    const AuthSession session = signIn();
    runTask(store->savePendingRevokes({*session.refreshToken, "old-1", "old-2"}, APIEnvironment::dev));
    server.addFault("POST", "auth/logout", TestServer::Fault::status(503));
    runTask(service->retryPendingRevoke());
    // The current session's token is settled without a request; old-1 failed, so old-2 was not tried.
    const auto sent = server.requests("POST", "auth/logout");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json().value("refresh_token").toString(), "old-1");
    EXPECT_EQ(pending(), QStringList({"old-1", "old-2"}));

    runTask(service->retryPendingRevoke());
    EXPECT_EQ(pending(), QStringList());
}

TEST_F(AuthServiceTest, APassWhoseFirstTokenFailsWritesNothing) {
    runTask(store->savePendingRevokes({"a", "b"}, APIEnvironment::dev));
    server.addFault("POST", "auth/logout", TestServer::Fault::status(500));
    secrets->failWrites = true; // a write would throw and be logged
    test::LogCapture log;
    runTask(service->retryPendingRevoke());
    EXPECT_TRUE(log.containing("Could not update").isEmpty());
    EXPECT_EQ(server.requests("POST", "auth/logout").size(), 1u);
}

TEST_F(AuthServiceTest, SigningOutWhileARefreshIsOutDropsItsReply) {
    signIn();
    server.addFault("POST", "auth/cognito/refresh",
                    TestServer::Fault::delayed(std::chrono::milliseconds(300)));
    auto waiting = service->refresh({});
    runTask(service->signOut());
    EXPECT_THROW(runTask(std::move(waiting)), CancellationError);
    EXPECT_EQ(service->session(), std::nullopt);
    EXPECT_EQ(stored(), std::nullopt);
}

TEST_F(AuthServiceTest, AFailingDeleteAtSignOutIsReportedAfterTheSessionIsGone) {
    signIn();
    secrets->failRemoves = true;
    EXPECT_THROW(runTask(service->signOut()), KeychainError);
    EXPECT_EQ(service->session(), std::nullopt);
}

TEST_F(AuthServiceTest, AnUnreadableStoredSessionStartsSignedOut) {
    runTask(secrets->write("org.vorlenk.test.dev", "session", "{broken"));
    test::LogCapture log;
    auto fresh = runTask(AuthService::make(client, store, APIEnvironment::dev, clock));
    EXPECT_EQ(fresh->session(), std::nullopt);
    EXPECT_EQ(log.containing("Stored session unreadable:").size(), 1);
    EXPECT_TRUE(runTask(secrets->read("org.vorlenk.test.dev", "session")).has_value());
}

TEST_F(AuthServiceTest, AStoredSessionIsLoadedAtTheStartInEphemeralModeToo) {
    const AuthSession alice{"alice@example.test", "user-1", "id", "refresh", clock->now().addSecs(3600)};
    auto memory = std::make_shared<InMemoryCredentialStore>(
        QHash<APIEnvironment, AuthSession>{{APIEnvironment::dev, alice}});
    auto ephemeral = runTask(AuthService::make(client, memory, APIEnvironment::dev, clock));
    EXPECT_EQ(ephemeral->session(), alice);
    EXPECT_EQ(runTask(ephemeral->bearerToken({})), "id");
}

TEST_F(AuthServiceTest, NoTokenOrPasswordReachesTheLogOrAnErrorText) {
    test::LogCapture log;
    QStringList errors;
    const AuthSession alice = signIn();
    server.expireIdTokens();
    runTask(client->send<JsonObject>(Endpoint::me(), {}));
    try {
        signIn("alice@example.test", "wrong secret");
    } catch (const std::exception& error) {
        errors.append(QString::fromUtf8(error.what()));
    }
    TestServer::Fault dropAlways = TestServer::Fault::drop();
    dropAlways.times = -1;
    server.addFault("POST", "auth/logout", dropAlways);
    runTask(service->signOut());
    secrets->failWrites = true;
    runTask(service->revoke(QStringLiteral("refresh-token-secret")));
    EXPECT_FALSE(log.captured().isEmpty());
    QStringList secretsSeen = {"correct horse", "wrong secret", "refresh-token-secret", *alice.refreshToken,
                               alice.idToken,   "id-token-",    "refresh-token-"};
    for (const QString& line : log.captured() + errors) {
        for (const QString& secret : secretsSeen) {
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        }
    }
}

} // namespace
} // namespace vorlenk
