/*
 * Runs the sync client against an in-process test server and checks both directions: which
 * requests leave the client and what its typed replies or errors hold. The fixture owns the
 * server, a token and two clients that differ only in timeout, and a test drives the client's
 * coroutines to their end through run or errorOf. Most tests first shape the server with rows,
 * routes or faults, then call the client, then read the server's request record. The header table
 * stands apart from this, since it calls the static header reader without any network.
 */
#include "VorlenkCore/Sync/Remote/ClientSyncAPI.h"

#include "Platform/Clock/Clock.h"
#include "VorlenkCore/API/Requests/APIClient.h"
#include "support/FixedBearerToken.h"
#include "support/RunTask.h"
#include "support/TestServer.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {

namespace {

using test::TestServer;

// GoogleTest builds a new fixture for each TEST_F, so rows, routes, faults and recorded requests
// never carry over from one test to the next, and indexes such as requests[0] count from the
// test's own first call.
class ClientSyncAPITest : public ::testing::Test {
protected:
    // The body runs after the member initialisers below, so both clients already exist here. They
    // are handed the address of token, not an object of their own.
    ClientSyncAPITest() {
        client->setTokenProvider(&token);
        impatientClient->setTokenProvider(&token);
    }

    // Called from the default member initialisers, so it may use only members declared above the
    // clients; it needs server for the base URL. Each client gets its own manual clock standing at
    // noon UTC on 1 May 2024.
    std::shared_ptr<APIClient> makeClient(std::chrono::milliseconds timeout) {
        return std::make_shared<APIClient>(
            server.baseUrl(),
            std::make_shared<ManualClock>(QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc())),
            ClientIdentity::make("linux", "1.4.2", "debian", "12", "x86_64"), timeout);
    }

    template <class T> T run(QCoro::Task<T> task) { return test::runTask(std::move(task)); }
    // Turns an expected failure into a value the test can inspect. Only APIError is caught; an
    // exception of another type leaves this helper and fails the test by itself.
    template <class T> APIError errorOf(QCoro::Task<T> task) {
        try {
            test::runTask(std::move(task));
        } catch (const APIError& error) {
            return error;
        }
        // ADD_FAILURE records the failure without returning, so a value is still needed. The
        // Decoding error below is a filler: a caller expecting Decoding would match it, but the
        // test has already failed by then.
        ADD_FAILURE() << "no APIError";
        return APIError(APIError::Decoding{"none"});
    }

    // The order of these members matters. The server must exist before makeClient asks for its
    // URL, and because members are destroyed in reverse, the clients go before the token they
    // point to and the server they talk to.
    TestServer server;
    test::FixedBearerToken token{QStringLiteral("token-1"), QStringLiteral("token-1")};
    // A busy machine can leave an answer silent for seconds: only the timeout case waits briefly.
    std::shared_ptr<APIClient> client = makeClient(std::chrono::seconds(60));
    ClientSyncAPI api{client};
    // 1500 ms lies well under the 4000 ms delay used in the fault table, so that answer cannot
    // arrive in time.
    std::shared_ptr<APIClient> impatientClient = makeClient(std::chrono::milliseconds(1500));
    ClientSyncAPI impatient{impatientClient};
    // Supplies the stop token each call takes. No test here requests a stop, so the calls end by
    // answer or error, not by cancellation.
    std::stop_source stop;
};

struct StatusCase {
    const char* name;
    QHash<QString, QString> headers;
    SyncStatusWire expected;
};

} // namespace

TEST(ClientSyncAPIStatusTest, StatusHeadersAreReadByTheirOwnRules) {
    // The arguments are positional, in the order token, retention, epoch, grammar, generation. An
    // empty pair of braces means the field is absent, which differs from a present zero or a
    // present empty string.
    auto status = [](std::optional<QString> token, std::optional<qint64> retention,
                     std::optional<RankBucket> epoch, std::optional<qint64> grammar,
                     std::optional<qint64> generation) {
        return SyncStatusWire{token, retention, epoch, grammar, generation};
    };
    // An unusable number leaves its own field absent and raises no error. Retention allows a plus
    // sign and padding, so " \t14 " gives 14, but 0 and -3 give nothing. Epoch matches the exact
    // text after trimming, so " 1" is taken and "01" is not. Generation takes bare digits: "0" is
    // a real value, "0042" gives 42 and "+4" gives nothing. 9223372036854775808 is one above the
    // largest qint64 and must come out absent, not wrapped. An etag wins over last-modified even
    // when it is empty.
    const std::vector<StatusCase> cases{
        {"nothing", {}, status({}, {}, {}, {}, {})},
        {"etag over last-modified",
         {{"etag", "\"v1\""}, {"last-modified", "Wed, 01 May 2024 12:00:00 GMT"}},
         status("\"v1\"", {}, {}, {}, {})},
        {"last-modified alone", {{"last-modified", " Wed "}}, status(" Wed ", {}, {}, {}, {})},
        {"empty etag is taken", {{"etag", ""}, {"last-modified", "x"}}, status("", {}, {}, {}, {})},
        {"retention 30", {{"x-vorlenk-trash-retention-days", "30"}}, status({}, 30, {}, {}, {})},
        {"retention +7", {{"x-vorlenk-trash-retention-days", "+7"}}, status({}, 7, {}, {}, {})},
        {"retention padded", {{"x-vorlenk-trash-retention-days", " \t14 "}}, status({}, 14, {}, {}, {})},
        {"retention 0", {{"x-vorlenk-trash-retention-days", "0"}}, status({}, {}, {}, {}, {})},
        {"retention negative", {{"x-vorlenk-trash-retention-days", "-3"}}, status({}, {}, {}, {}, {})},
        {"retention with a word",
         {{"x-vorlenk-trash-retention-days", "14 days"}},
         status({}, {}, {}, {}, {})},
        {"retention too large",
         {{"x-vorlenk-trash-retention-days", "9223372036854775808"}},
         status({}, {}, {}, {}, {})},
        {"epoch 1 after a space", {{"x-vorlenk-rank-epoch", " 1"}}, status({}, {}, RankBucket::one, {}, {})},
        {"epoch 2", {{"x-vorlenk-rank-epoch", "2"}}, status({}, {}, RankBucket::two, {}, {})},
        {"epoch 01", {{"x-vorlenk-rank-epoch", "01"}}, status({}, {}, {}, {}, {})},
        {"epoch 3", {{"x-vorlenk-rank-epoch", "3"}}, status({}, {}, {}, {}, {})},
        {"epoch x", {{"x-vorlenk-rank-epoch", "x"}}, status({}, {}, {}, {}, {})},
        {"epoch empty", {{"x-vorlenk-rank-epoch", ""}}, status({}, {}, {}, {}, {})},
        {"grammar 2", {{"x-vorlenk-capture-grammar", "2"}}, status({}, {}, {}, 2, {})},
        {"grammar 0", {{"x-vorlenk-capture-grammar", "0"}}, status({}, {}, {}, {}, {})},
        {"generation 0", {{"x-vorlenk-data-generation", "0"}}, status({}, {}, {}, {}, 0)},
        {"generation 0042", {{"x-vorlenk-data-generation", "0042"}}, status({}, {}, {}, {}, 42)},
        {"generation signed", {{"x-vorlenk-data-generation", "+4"}}, status({}, {}, {}, {}, {})},
        {"generation 12a", {{"x-vorlenk-data-generation", "12a"}}, status({}, {}, {}, {}, {})},
        {"generation empty", {{"x-vorlenk-data-generation", ""}}, status({}, {}, {}, {}, {})},
        {"generation too large",
         {{"x-vorlenk-data-generation", "9223372036854775808"}},
         status({}, {}, {}, {}, {})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClientSyncAPI::readStatus(c.headers), c.expected);
    }
}

TEST_F(ClientSyncAPITest, TheStatusRouteIsAskedWithHeadAndReadFromAnyCapitalisation) {
    server.setDataGeneration(7);
    // A HEAD answer has no body, so the values checked below can only have come from headers.
    const auto status = run(api.status(stop.get_token()));
    EXPECT_EQ(status.dataGeneration, 7);
    // The test sets the generation alone. The 30 days and epoch zero rest on the test server's own
    // defaults, and changing those means changing these lines.
    EXPECT_EQ(status.trashRetentionDays, 30);
    EXPECT_EQ(status.rankEpoch, RankBucket::zero);
    EXPECT_TRUE(status.changeToken);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "HEAD");
    EXPECT_EQ(requests[0].path, "sync/status");
}

TEST_F(ClientSyncAPITest, ChangesAreAskedSinceAnInstantWithMilliseconds) {
    server.putRow("areas", JsonObject{{"id", "a1"}, {"name", "Home"}});
    const auto page =
        run(api.changes(QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc()), stop.get_token()));
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.path, "sync/changes");
    // Compared after decoding, so it does not matter whether the colons were percent-encoded. The
    // .000 must be written even though the instant has no fraction.
    EXPECT_EQ(request.query.queryItemValue("since", QUrl::FullyDecoded), "2024-05-01T12:00:00.000Z");
    ASSERT_EQ(page.areas.size(), 1u);
    EXPECT_EQ(page.areas[0].name, QStringLiteral("Home"));
}

TEST_F(ClientSyncAPITest, DeltaPagesCarryOnlyLaterChangesAndAreCutAtThePageSize) {
    for (const char* id : {"a1", "a2", "a3"})
        server.putRow("areas", JsonObject{{"id", id}, {"name", id}});
    // With three rows and a page size of 2, the first page holds two and is marked truncated, and
    // the second holds only a3 and is not.
    server.setPageSize(2);
    const auto first =
        run(api.changes(QDateTime(QDate(2024, 1, 1), QTime(0, 0), QTimeZone::utc()), stop.get_token()));
    ASSERT_EQ(first.areas.size(), 2u);
    EXPECT_TRUE(first.truncated);
    // Must stop the test here when empty, because nextSince is dereferenced for the second call.
    ASSERT_TRUE(first.nextSince);
    const auto second = run(api.changes(*first.nextSince, stop.get_token()));
    ASSERT_EQ(second.areas.size(), 1u);
    EXPECT_EQ(second.areas[0].id, QStringLiteral("a3"));
    EXPECT_FALSE(second.truncated);
    // The page size of 2 is still in force, so three rows show that the full download is not cut
    // by it.
    EXPECT_EQ(run(api.full(stop.get_token())).areas.size(), 3u);
}

TEST_F(ClientSyncAPITest, TheGenericRoutesRefuseRemindersAndRecurrencesWithoutSending) {
    // An area payload fits neither kind tried below, so the refusal has to come from the kind
    // alone.
    const EntityPayload payload{AreaWritePayload{}};
    for (const auto& [kind, code] : {std::pair{EntityKind::reminders, "reminder_route"},
                                     std::pair{EntityKind::recurrences, "recurrence_route"}}) {
        SCOPED_TRACE(code);
        // All three calls finish while this list is being built, before the first check runs. The
        // delete and the fetch carry no payload, yet must be refused the same way.
        for (const APIError& error : {errorOf(api.upsert(kind, "x", payload, stop.get_token())),
                                      errorOf(api.deleteRecord(kind, "x", stop.get_token())),
                                      errorOf(api.fetchOne(kind, "x", stop.get_token()))}) {
            const auto* http = error.as<APIError::Http>();
            ASSERT_TRUE(http);
            EXPECT_EQ(http->status, 405);
            EXPECT_EQ(http->code, QString::fromLatin1(code));
        }
    }
    // The 405 looks like a server's answer but is made by the client: after six calls over both
    // kinds, the server has seen nothing.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ClientSyncAPITest, AnUpsertAnswersWithTheKindsWireAndAFetchReadsItBack) {
    TagWritePayload tag;
    tag.name = QStringLiteral("Errands");
    const EntityWire stored =
        run(api.upsert(EntityKind::tags, "Tag-1", EntityPayload{tag}, stop.get_token()));
    // Must hold before std::get below, which throws when the variant carries another kind.
    ASSERT_EQ(stored.kind(), EntityKind::tags);
    EXPECT_EQ(std::get<TagWire>(stored.value).name, QStringLiteral("Errands"));
    EXPECT_EQ(server.requests().at(0).rawPath, "tags/Tag-1") << "the generic routes keep the id's case";
    // Whole-value equality, so what the upsert returned has to match the stored row in each
    // compared field, not just the name.
    EXPECT_EQ(run(api.fetchOne(EntityKind::tags, "Tag-1", stop.get_token())), stored);
    run(api.deleteRecord(EntityKind::tags, "Tag-1", stop.get_token()));
    EXPECT_EQ(errorOf(api.fetchOne(EntityKind::tags, "Tag-1", stop.get_token())).status(), 404);

    // A 200 is not enough for an upsert: a body without an id has to surface as a decoding error
    // instead of a half-filled tag.
    server.route("PUT", "tags/bad", [](const TestServer::Request&) {
        return TestServer::Reply::json(200, JsonObject{{"name", "no id"}});
    });
    EXPECT_TRUE(errorOf(api.upsert(EntityKind::tags, "bad", EntityPayload{tag}, stop.get_token()))
                    .as<APIError::Decoding>());
}

TEST_F(ClientSyncAPITest, ReminderRoutesKeepTheTaskIdAndUpdateWithPatch) {
    // The id has a capital letter on purpose, so a client that lowered it would show up in the
    // path and the reply.
    server.putRow("tasks", JsonObject{{"id", "Task-A"}, {"title", "a"}});
    ReminderWritePayload payload;
    payload.id = QStringLiteral("r1");
    payload.scheduledAt = QStringLiteral("2024-05-02T09:00:00+00:00");
    const auto created = run(api.createReminder("Task-A", payload, stop.get_token()));
    EXPECT_EQ(created.taskId, QStringLiteral("Task-A"));
    payload.message = QStringLiteral("call");
    // The same payload is sent again with only the message added, and the reminder's id is also
    // given for the route.
    EXPECT_EQ(run(api.updateReminder("Task-A", "r1", payload, stop.get_token())).message,
              QStringLiteral("call"));
    run(api.deleteReminder("Task-A", "r1", stop.get_token()));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].rawPath, "tasks/Task-A/reminders");
    EXPECT_EQ(requests[1].method, "PATCH");
    EXPECT_EQ(requests[1].header("Content-Type"), "application/json");
    EXPECT_EQ(requests[2].method, "DELETE");
    // Looks at the server's own store, so the delete is proven by its effect and not only by the
    // request that was sent.
    EXPECT_TRUE(server.reminders("Task-A").empty());
}

TEST_F(ClientSyncAPITest, RepeatRuleRoutesLowerCaseTheTemplateId) {
    // The row is stored in lower case while the calls pass 9F1C-AB, so the two meet only if the
    // client lowers the id.
    server.putRow("tasks", JsonObject{{"id", "9f1c-ab"}, {"title", "tpl"}});
    const auto reply =
        run(api.putRecurrence(ID<TaskItem>("9F1C-AB"), RecurrenceWriteBody{}, stop.get_token()));
    EXPECT_EQ(reply.templateId, QStringLiteral("9f1c-ab"));
    EXPECT_EQ(run(api.getRecurrenceTemplate(ID<TaskItem>("9F1C-AB"), stop.get_token())).id,
              QStringLiteral("9f1c-ab"));
    run(api.stopRecurrence(ID<TaskItem>("9F1C-AB"), true, stop.get_token()));
    // This overload leaves the flag out, and the last check shows that it still sends trashOpen=0
    // instead of omitting the parameter.
    run(api.stopRecurrence(ID<TaskItem>("9F1C-AB"), stop.get_token()));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    // Only the start of the path is compared, because the routes may add a further segment after
    // it.
    for (const auto& request : requests)
        EXPECT_TRUE(request.rawPath.startsWith("tasks/9f1c-ab/recurrence")) << request.rawPath.toStdString();
    EXPECT_EQ(requests[2].method, "DELETE");
    EXPECT_EQ(requests[2].query.queryItemValue("trashOpen"), "1");
    EXPECT_EQ(requests[3].query.queryItemValue("trashOpen"), "0");
}

// The three bodies are empty, JSON with a number where the id should be, and no JSON at all. None
// may turn a successful stop into an error, since the status alone decides.
TEST_F(ClientSyncAPITest, AnyTwoHundredAnswerToAStopIsSuccess) {
    for (const QByteArray& body : {QByteArray(), QByteArray("{\"templateId\": 4}"), QByteArray("not json")}) {
        SCOPED_TRACE(body.toStdString());
        // The body is captured by value, so the handler owns its bytes and does not lean on the
        // loop's temporary list.
        server.route("DELETE", "tasks/t1/recurrence", [body](const TestServer::Request&) {
            return TestServer::Reply{200, {}, body};
        });
        const auto reply = run(api.stopRecurrence(ID<TaskItem>("T1"), stop.get_token()));
        // No usable id came back, so t1 has to be the requested T1 in lower case, and the stop
        // time stays absent instead of being made up.
        EXPECT_EQ(reply.templateId, QStringLiteral("t1"));
        EXPECT_EQ(reply.stoppedAt, std::nullopt);
    }
    // Replaces the lenient route for the same path and marks the limit of the leniency: an error
    // status must still reach the caller.
    server.route("DELETE", "tasks/t1/recurrence",
                 [](const TestServer::Request&) { return TestServer::Reply::error(500, "boom"); });
    EXPECT_EQ(errorOf(api.stopRecurrence(ID<TaskItem>("T1"), stop.get_token())).status(), 500);
}

TEST_F(ClientSyncAPITest, ServerMisbehaviourSurfacesAsTheClientsErrors) {
    struct Case {
        const char* name;
        TestServer::Fault fault;
        // A predicate and not a fixed value, because the errors differ in type and one case
        // accepts either of two.
        std::function<bool(const APIError&)> expected;
        // Picks the client with the 1500 ms limit. With the 60 second one, the delayed answer
        // would arrive normally and errorOf would find no error.
        bool briefTimeout = false;
    };
    // Both 503 and 429 carry Retry-After as seconds, but 503 stays a plain Http error while 429
    // has its own type. A reply cut short may be noticed either as a broken transfer or as broken
    // JSON, so that case allows both.
    const std::vector<Case> cases{
        {"503 with Retry-After", TestServer::Fault::status(503, {{"Retry-After", "12"}}),
         [](const APIError& e) {
             const auto* http = e.as<APIError::Http>();
             return http && http->status == 503 && http->retryAfter == 12.0;
         }},
        {"429", TestServer::Fault::status(429, {{"Retry-After", "3"}}),
         [](const APIError& e) {
             const auto* limited = e.as<APIError::RateLimited>();
             return limited && limited->retryAfter == 3.0;
         }},
        {"dropped connection", TestServer::Fault::drop(),
         [](const APIError& e) { return bool(e.as<APIError::Network>()); }},
        {"delay past the timeout", TestServer::Fault::delayed(std::chrono::milliseconds(4000)),
         [](const APIError& e) { return bool(e.as<APIError::Network>()); }, true},
        {"malformed JSON", TestServer::Fault::malformed(),
         [](const APIError& e) { return bool(e.as<APIError::Decoding>()); }},
        {"truncated JSON", TestServer::Fault::truncated(),
         [](const APIError& e) { return e.as<APIError::Decoding>() || e.as<APIError::Network>(); }},
    };
    // One row gives the recovery check at the end of each pass something to count.
    server.putRow("areas", JsonObject{{"id", "a1"}, {"name", "Home"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Until cleared: the network stack sends a GET again once when its connection drops unanswered.
        TestServer::Fault fault = c.fault;
        // If the drop applied just once, the resent GET would succeed and the case would end
        // without an error.
        fault.times = -1;
        server.addFault("GET", "sync/full", fault);
        const APIError error = errorOf((c.briefTimeout ? impatient : api).full(stop.get_token()));
        EXPECT_TRUE(c.expected(error)) << error.what();
        // Has to come before the next call, as the fault would otherwise hit that one too, and
        // also before the next case adds its own.
        server.clearFaults();
        EXPECT_EQ(run(api.full(stop.get_token())).areas.size(), 1u) << "the route behaves again";
    }
}

// The same client is asked three times, so an answer kept from an earlier call would show. After 1
// and 2, a server without a generation must read as absent, not as the last known 2.
TEST_F(ClientSyncAPITest, AChangedDataGenerationIsSeenOnTheNextStatus) {
    server.setDataGeneration(1);
    EXPECT_EQ(run(api.status(stop.get_token())).dataGeneration, 1);
    server.setDataGeneration(2);
    EXPECT_EQ(run(api.status(stop.get_token())).dataGeneration, 2);
    server.setDataGeneration(std::nullopt);
    EXPECT_EQ(run(api.status(stop.get_token())).dataGeneration, std::nullopt);
}

} // namespace vorlenk
