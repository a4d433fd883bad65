#include "VorlenkCore/API/Requests/APIClient.h"

#include "Platform/Concurrency/CancellationError.h"
#include "support/LogCapture.h"
#include "support/RunTask.h"
#include "support/TestServer.h"

#include <QNetworkReply>
#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>

namespace vorlenk {

// A reply type with one required member, to see decoding failures name it.
struct Probe {
    QString name;
    bool operator==(const Probe&) const = default;
};
template <> struct JsonCodec<Probe> {
    static JsonValue encode(const Probe& probe) { return JsonObject{{"name", probe.name}}; }
    static Probe decode(const JsonValue& json, const QString& path) {
        const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
        return Probe{jsonRequired<QString>(object, "name", path)};
    }
};

namespace {

using test::TestServer;

// Hands out fixed tokens and counts how often it was asked.
class FixedTokens : public BearerTokenProviding {
public:
    std::optional<QString> token = QStringLiteral("token-1");
    std::optional<QString> refreshed = QStringLiteral("token-2");
    int asked = 0;
    int refreshes = 0;

    QCoro::Task<std::optional<QString>> bearerToken(std::stop_token) override {
        ++asked;
        co_return token;
    }
    QCoro::Task<std::optional<QString>> refreshedBearerToken(QString, std::stop_token) override {
        ++refreshes;
        co_return refreshed;
    }
};

class APIClientTest : public ::testing::Test {
protected:
    APIClientTest()
        : clock(std::make_shared<ManualClock>(QDateTime(QDate(2024, 5, 1), QTime(22, 30), QTimeZone::utc()))),
          client(server.baseUrl(), clock,
                 ClientIdentity::make("linux", "1.4.2", "debian", "12.0.0", "x86_64"),
                 std::chrono::milliseconds(1500)) {
        client.setTokenProvider(&tokens);
        server.route("GET", "users/me", [](const TestServer::Request&) {
            return TestServer::Reply::json(200, JsonObject{{"name", "ok"}});
        });
        server.route("PUT", "tasks/.*", [](const TestServer::Request& request) {
            return TestServer::Reply{200, {{"Content-Type", "application/json"}}, request.body};
        });
        server.route("GET", "sync/full",
                     [](const TestServer::Request&) { return TestServer::Reply::empty(204); });
    }

    APIError errorOf(QCoro::Task<APIClient::Reply> task) {
        try {
            test::runTask(std::move(task));
        } catch (const APIError& error) {
            return error;
        }
        ADD_FAILURE() << "no APIError";
        return APIError(APIError::Decoding{"none"});
    }

    TestServer server;
    std::shared_ptr<ManualClock> clock;
    FixedTokens tokens;
    APIClient client;
    std::stop_source stop;
};

TEST_F(APIClientTest, DotIdentifiersNeverReachTheServerUnderAnotherRoute) {
    for (const QString& id : {QStringLiteral("."), QStringLiteral("..")}) {
        SCOPED_TRACE(id.toStdString());
        try {
            test::runTask(
                client.sendIgnoringBody(Endpoint::deleteRecord(EntityKind::tasks, id), stop.get_token()));
            ADD_FAILURE() << "sent";
        } catch (const APIError& error) {
            EXPECT_EQ(error.status(), 400);
        }
    }
    EXPECT_TRUE(server.requests().empty());
    // Dots inside an identifier are plain text.
    test::runTask(
        client.sendIgnoringBody(Endpoint::deleteRecord(EntityKind::tasks, "..."), stop.get_token()));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].rawPath, "tasks/...");
}

TEST_F(APIClientTest, RequestsCarryTheClientHeadersTheLocalDateTheTokenAndSortedJson) {
    const JsonObject body{{"title", "Buy milk"}, {"area", JsonValue()}, {"done", false}};
    const auto reply = test::runTask(
        client.send<JsonObject>(Endpoint::upsert(EntityKind::tasks, "t 1"), body, stop.get_token()));
    EXPECT_EQ(reply, body);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests[0];
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.rawPath, "tasks/t%201");
    EXPECT_EQ(request.body, R"({"area":null,"done":false,"title":"Buy milk"})");
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("Authorization"), "Bearer token-1");
    EXPECT_EQ(request.header("X-Vorlenk-Client"), "linux/1.4.2");
    EXPECT_EQ(request.header("User-Agent"), "Vorlenk/1.4.2 (debian 12.0.0; x86_64)");
    // 22:30 UTC is already the next day in Berlin.
    EXPECT_EQ(request.header("X-Vorlenk-Local-Date"), "2024-05-02");
    EXPECT_EQ(request.header("Cookie"), std::nullopt);
}

TEST_F(APIClientTest, ContentTypeFollowsTheBodyAndTheRoute) {
    server.route("PATCH", "task-option-templates/o1",
                 [](const TestServer::Request&) { return TestServer::Reply::empty(204); });
    test::runTask(
        client.sendIgnoringBody(Endpoint::updateFollowUpTemplate("o1"), JsonObject{}, stop.get_token()));
    test::runTask(client.sendIgnoringBody(Endpoint::syncFull(), stop.get_token()));
    test::runTask(
        client.send<JsonObject>(Endpoint::upsert(EntityKind::tasks, "t"), JsonObject{}, stop.get_token()));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].header("Content-Type"), "application/merge-patch+json");
    EXPECT_EQ(requests[1].header("Content-Type"), std::nullopt);
    EXPECT_EQ(requests[2].header("Content-Type"), "application/json");
}

TEST_F(APIClientTest, AMultipartUploadCarriesItsBoundary) {
    server.route("POST", "attachments", [](const TestServer::Request&) {
        return TestServer::Reply::json(201, JsonObject{{"name", "up"}});
    });
    const auto body = MultipartBody::attachmentUpload(AttachmentOwner::task(ID<TaskItem>("t1")), "a.txt",
                                                      "text/plain", "hello", "BOUNDARY");
    EXPECT_EQ(
        test::runTask(client.sendMultipart<Probe>(Endpoint::uploadAttachment(), body, stop.get_token())),
        Probe{"up"});
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.header("Content-Type"), "multipart/form-data; boundary=BOUNDARY");
    EXPECT_EQ(request.body, body.data);
}

TEST_F(APIClientTest, AClientWithoutAVersionSendsNoClientHeader) {
    APIClient bare(server.baseUrl(), clock,
                   ClientIdentity::make("linux", std::nullopt, "debian", "12", "x86_64"));
    EXPECT_EQ(errorOf(bare.perform(Endpoint::login(), "{}", std::nullopt, stop.get_token())).status(), 401);
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.header("X-Vorlenk-Client"), std::nullopt);
    EXPECT_EQ(request.header("User-Agent"), "Vorlenk/0 (debian 12; x86_64)");
    EXPECT_EQ(request.header("Authorization"), std::nullopt);
}

TEST_F(APIClientTest, FailedRepliesMapToErrors) {
    using H = QList<QPair<QByteArray, QByteArray>>;
    struct Case {
        int status;
        H headers;
        QByteArray body;
        APIError expected;
    };
    const Case cases[] = {
        {503, {{"Retry-After", "120"}}, "", APIError::Http{503, std::nullopt, std::nullopt, 120.0}},
        {429, {}, "", APIError::RateLimited{std::nullopt}},
        {429, {{"retry-after", "2.5"}}, R"({"code":"slow"})", APIError::RateLimited{2.5}},
        {426, {{"X-Vorlenk-Min-Version", "1.9.0"}}, "", APIError::ClientOutdated{"1.9.0"}},
        {426,
         {{"X-Vorlenk-Min-Version", "1.9.0"}},
         R"({"minimumVersion":"2.0.0"})",
         APIError::ClientOutdated{"2.0.0"}},
        {426, {}, "", APIError::ClientOutdated{std::nullopt}},
        {400, {}, R"({"error":"E"})", APIError::Http{400, "E", std::nullopt, std::nullopt}},
        {400, {}, R"({"error":"E","code":"C"})", APIError::Http{400, "C", "E", std::nullopt}},
        {400, {}, R"({"code":"C","message":"M","error":"E"})", APIError::Http{400, "C", "M", std::nullopt}},
        {400, {}, R"({"message":"M"})", APIError::Http{400, std::nullopt, "M", std::nullopt}},
        {400,
         {},
         R"({"code":5,"message":"M"})",
         APIError::Http{400, std::nullopt, std::nullopt, std::nullopt}},
        {500, {}, "<html>oops</html>", APIError::Http{500, std::nullopt, std::nullopt, std::nullopt}},
        {404,
         {{"Retry-After", "Wed, 01 May 2024 22:31:00 GMT"}},
         "",
         APIError::Http{404, std::nullopt, std::nullopt, 60.0}},
    };
    for (const Case& c : cases) {
        server.addFault("GET", "users/me", TestServer::Fault::status(c.status, c.headers, c.body));
        EXPECT_EQ(errorOf(client.perform(Endpoint::of(Endpoint::Route::me), std::nullopt, std::nullopt,
                                         stop.get_token())),
                  c.expected)
            << c.status << " " << c.body.toStdString();
        server.clearFaults();
    }
}

TEST_F(APIClientTest, ASignInAnswered401IsAnOrdinaryErrorAndAsksNoToken) {
    const auto error = errorOf(client.perform(
        Endpoint::login(), APIClient::encode(JsonObject{{"email", "x"}}), std::nullopt, stop.get_token()));
    EXPECT_EQ(error.status(), 401);
    EXPECT_NE(error.as<APIError::Http>(), nullptr);
    EXPECT_EQ(error.as<APIError::Http>()->code, "NotAuthorizedException");
    EXPECT_EQ(tokens.asked + tokens.refreshes, 0);
}

TEST_F(APIClientTest, A401IsRetriedOnceWithARefreshedToken) {
    server.addFault("GET", "users/me", TestServer::Fault::status(401));
    server.route("GET", "users/me", [](const TestServer::Request& request) {
        return request.header("Authorization") == "Bearer token-2"
                   ? TestServer::Reply::json(200, JsonObject{{"name", "me"}})
                   : TestServer::Reply::empty(401);
    });
    EXPECT_EQ(test::runTask(client.send<Probe>(Endpoint::me(), stop.get_token())), Probe{"me"});
    EXPECT_EQ(tokens.refreshes, 1);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer token-1");
    EXPECT_EQ(requests[1].header("Authorization"), "Bearer token-2");
}

TEST_F(APIClientTest, ASecond401GivesUnauthenticated) {
    server.addFault("GET", "users/me", TestServer::Fault::status(401, {}, R"({"code":"x"})"));
    server.addFault("GET", "users/me", TestServer::Fault::status(401, {}, R"({"code":"y"})"));
    EXPECT_EQ(errorOf(client.perform(Endpoint::me(), std::nullopt, std::nullopt, stop.get_token())),
              APIError(APIError::Unauthenticated{}));
    EXPECT_EQ(tokens.refreshes, 1);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(APIClientTest, NoTokenMeansUnauthenticatedAndNothingSent) {
    tokens.token.reset();
    EXPECT_EQ(errorOf(client.perform(Endpoint::me(), std::nullopt, std::nullopt, stop.get_token())),
              APIError(APIError::Unauthenticated{}));
    tokens.token = "token-1";
    tokens.refreshed.reset();
    server.addFault("GET", "users/me", TestServer::Fault::status(401));
    EXPECT_EQ(errorOf(client.perform(Endpoint::me(), std::nullopt, std::nullopt, stop.get_token())),
              APIError(APIError::Unauthenticated{}));
    client.setTokenProvider(nullptr);
    EXPECT_EQ(errorOf(client.perform(Endpoint::me(), std::nullopt, std::nullopt, stop.get_token())),
              APIError(APIError::Unauthenticated{}));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(APIClientTest, AnEmptySuccessSuitsTheCallsThatReadNoJson) {
    EXPECT_EQ(test::runTask(client.sendIgnoringBody(Endpoint::syncFull(), stop.get_token())).status, 204);
    EXPECT_EQ(test::runTask(client.bytes(Endpoint::syncFull(), stop.get_token())), QByteArray());
    EXPECT_TRUE(
        test::runTask(client.headers(Endpoint::syncFull(), stop.get_token())).contains("content-length"));
    try {
        test::runTask(client.send<JsonObject>(Endpoint::syncFull(), stop.get_token()));
        ADD_FAILURE();
    } catch (const APIError& error) {
        EXPECT_NE(error.as<APIError::Decoding>(), nullptr);
    }
}

TEST_F(APIClientTest, HeadersAreKeyedInLowerCase) {
    server.route("GET", "sync/status", [](const TestServer::Request&) {
        return TestServer::Reply{200, {{"X-Vorlenk-Data-Generation", "7"}}, {}};
    });
    const auto headers = test::runTask(client.headers(Endpoint::syncStatus(false), stop.get_token()));
    EXPECT_EQ(headers.value("x-vorlenk-data-generation"), "7");
}

TEST_F(APIClientTest, RepliesThatDoNotDecodeSayWhatAndWhere) {
    struct Case {
        QByteArray body;
        QString text;
    };
    const Case cases[] = {
        {R"({"other":1})", "Unexpected response: missing name at <root>"},
        {R"({"name":3})", "Unexpected response: type mismatch (expected a string) at name"},
        {R"([1])", "Unexpected response: type mismatch (expected an object) at <root>"},
    };
    for (const Case& c : cases) {
        server.addFault("GET", "users/me", TestServer::Fault::status(200, {}, c.body));
        try {
            test::runTask(client.send<Probe>(Endpoint::of(Endpoint::Route::me), stop.get_token()));
            ADD_FAILURE();
        } catch (const APIError& error) {
            EXPECT_EQ(error.errorDescription(), c.text);
        }
    }
}

TEST_F(APIClientTest, TransportFaultsGiveNetworkOrDecodingErrors) {
    struct Case {
        TestServer::Fault fault;
        bool network;
    };
    // The network stack sends a request once more when the connection closes before any answer.
    TestServer::Fault dropAlways = TestServer::Fault::drop();
    dropAlways.times = -1;
    const Case cases[] = {
        {dropAlways, true},
        {TestServer::Fault::delayed(std::chrono::milliseconds(4000)), true},
        {TestServer::Fault::truncated(), true},
        {TestServer::Fault::malformed(), false},
    };
    test::LogCapture log;
    for (const Case& c : cases) {
        server.addFault("GET", "users/me", c.fault);
        try {
            test::runTask(client.send<Probe>(Endpoint::of(Endpoint::Route::me), stop.get_token()));
            ADD_FAILURE() << static_cast<int>(c.fault.kind);
        } catch (const APIError& error) {
            if (c.network) {
                EXPECT_NE(error.as<APIError::Network>(), nullptr) << error.what();
            } else {
                EXPECT_NE(error.as<APIError::Decoding>(), nullptr) << error.what();
            }
        }
        server.clearFaults();
    }
    EXPECT_EQ(log.containing("GET users/me failed:").size(), 3);
}

// The client's timeout here is 1.5 s; the answer's 13 bytes come one every 300 ms, so the connection is
// never silent for long but the whole answer would take about 4 s.
TEST_F(APIClientTest, AnAnswerThatKeepsTricklingStillEndsAtTheTimeout) {
    server.addFault("GET", "users/me", TestServer::Fault::trickled(std::chrono::milliseconds(300)));
    test::LogCapture log;
    try {
        test::runTask(client.send<JsonObject>(Endpoint::of(Endpoint::Route::me), stop.get_token()));
        ADD_FAILURE() << "the whole answer arrived";
    } catch (const APIError& error) {
        ASSERT_NE(error.as<APIError::Network>(), nullptr) << error.what();
        EXPECT_EQ(error.as<APIError::Network>()->code, QNetworkReply::TimeoutError);
    }
    EXPECT_EQ(log.containing("GET users/me failed: timed out").size(), 1);
}

// A server that is not there: the log line says why the request failed, not the network stack's number.
TEST_F(APIClientTest, AFailedConnectionIsLoggedByItsCause) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    APIClient absent(QUrl(QStringLiteral("http://127.0.0.1:%1/api").arg(port)), clock,
                     ClientIdentity::make("linux", "1.4.2", "debian", "12.0.0", "x86_64"),
                     std::chrono::milliseconds(5000));
    absent.setTokenProvider(&tokens);
    test::LogCapture log;
    try {
        test::runTask(absent.headers(Endpoint::syncStatus(true), stop.get_token()));
        ADD_FAILURE() << "nothing listens there";
    } catch (const APIError& error) {
        ASSERT_NE(error.as<APIError::Network>(), nullptr) << error.what();
    }
    EXPECT_EQ(log.containing("HEAD sync/status failed: connection refused").size(), 1)
        << log.captured().join(u'\n').toStdString();
    EXPECT_EQ(APIError::networkCause(QNetworkReply::HostNotFoundError), QStringLiteral("host not found"));
    EXPECT_EQ(APIError::networkCause(-7), QStringLiteral("network error -7"));
}

TEST_F(APIClientTest, StoppingAbortsTheRequestInFlight) {
    server.addFault("GET", "users/me", TestServer::Fault::delayed(std::chrono::milliseconds(1000)));
    QTimer::singleShot(100, [this] { stop.request_stop(); });
    EXPECT_THROW(test::runTask(client.send<Probe>(Endpoint::of(Endpoint::Route::me), stop.get_token())),
                 CancellationError);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(APIClientTest, EveryReplyIsLoggedWithoutTheTokenOrTheBody) {
    test::LogCapture log;
    test::runTask(client.send<JsonObject>(Endpoint::upsert(EntityKind::tasks, "t1"),
                                          JsonObject{{"password", "hunter2"}}, stop.get_token()));
    EXPECT_EQ(log.containing("PUT tasks/t1 → 200").size(), 1);
    for (const QString& line : log.captured()) {
        EXPECT_FALSE(line.contains("token-1")) << line.toStdString();
        EXPECT_FALSE(line.contains("hunter2")) << line.toStdString();
    }
}

TEST_F(APIClientTest, ABodyThatCannotBeEncodedSendsNothing) {
    EXPECT_THROW(test::runTask(client.sendIgnoringBody(Endpoint::login(), JsonObject{{"x", std::nan("")}},
                                                       stop.get_token())),
                 JsonError);
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace vorlenk
