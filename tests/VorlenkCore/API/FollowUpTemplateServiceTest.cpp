#include "VorlenkCore/API/Profile/FollowUpTemplateService.h"

#include "support/FixedBearerToken.h"
#include "support/RunTask.h"
#include "support/TestServer.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <mutex>

namespace vorlenk {
namespace {

using test::TestServer;

// The server side of the templates: a list it keeps and the routes that change it, served from the test
// server on 127.0.0.1 through its route hook.
class FollowUpTemplateServiceTest : public ::testing::Test {
protected:
    FollowUpTemplateServiceTest()
        : client(std::make_shared<APIClient>(
              server.baseUrl(),
              std::make_shared<ManualClock>(QDateTime(QDate(2024, 5, 1), QTime(9, 0), QTimeZone::utc())),
              ClientIdentity::make("linux", "1.4.2", "debian", "12.0.0", "x86_64"), std::chrono::seconds(5))),
          service(client) {
        client->setTokenProvider(&token);
        server.route("GET", "task-option-templates", [this](const TestServer::Request&) {
            std::lock_guard lock(mutex);
            return TestServer::Reply::json(200, listReply);
        });
        server.route("POST", "task-option-templates", [](const TestServer::Request& request) {
            JsonObject created = request.json();
            created.insert(QStringLiteral("id"), "tpl-new");
            return TestServer::Reply::json(201, created);
        });
        server.route("PATCH", "task-option-templates/[^/]+", [](const TestServer::Request& request) {
            JsonObject updated{{"id", request.path.section(u'/', 1)},
                               {"name", "Stored name"},
                               {"action", JsonObject{{"type", "createTask"}}}};
            for (const JsonMember& member : request.json())
                updated.insert(member.key, member.value);
            return TestServer::Reply::json(200, updated);
        });
        server.route("DELETE", "task-option-templates/[^/]+", [](const TestServer::Request&) {
            return TestServer::Reply{200, {{"Content-Type", "text/plain"}}, "gone, not JSON"};
        });
    }

    void setList(JsonValue reply) {
        std::lock_guard lock(mutex);
        listReply = std::move(reply);
    }

    APIError listError() {
        try {
            test::runTask(service.list(stop.get_token()));
        } catch (const APIError& error) {
            return error;
        }
        ADD_FAILURE() << "the list should have failed";
        return APIError(APIError::Decoding{});
    }

    TestServer server;
    test::FixedBearerToken token{QStringLiteral("token-1"), QStringLiteral("token-2")};
    std::shared_ptr<APIClient> client;
    FollowUpTemplateService service;
    std::stop_source stop;
    std::mutex mutex;
    JsonValue listReply = JsonArray{};
};

CreateTaskAction action(FollowUpGtd gtd, const char* title) {
    CreateTaskAction result;
    result.gtd = gtd;
    result.title = QString::fromUtf8(title);
    return result;
}

TEST_F(FollowUpTemplateServiceTest, ListsTheServersTemplatesInItsOrder) {
    EXPECT_TRUE(test::runTask(service.list(stop.get_token())).empty());

    const AnyJSON chase = action(FollowUpGtd::today, "Chase {title}").json();
    setList(JsonArray{JsonObject{{"id", "b"}, {"name", "Chase"}, {"action", chase.toJsonValue()}},
                      JsonObject{{"id", "a"}, {"name", "Odd"}, {"action", JsonValue()}}});
    const std::vector<FollowUpTemplate> listed = test::runTask(service.list(stop.get_token()));
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], (FollowUpTemplate{"b", "Chase", chase}));
    EXPECT_EQ(listed[0].createTaskAction(), action(FollowUpGtd::today, "Chase {title}"));
    EXPECT_EQ(listed[1].id, QStringLiteral("a"));
    EXPECT_EQ(listed[1].createTaskAction(), CreateTaskAction::defaultAction());

    const auto request = server.requests("GET", "task-option-templates").back();
    EXPECT_EQ(request.header("Authorization"), "Bearer token-1");
    EXPECT_TRUE(request.body.isEmpty());
}

TEST_F(FollowUpTemplateServiceTest, AReplyThatDoesNotReadAsTemplatesFailsTheWholeList) {
    const JsonObject good{{"id", "a"}, {"name", "Fine"}, {"action", JsonObject{}}};
    struct Case {
        const char* what;
        JsonValue reply;
    };
    for (const Case& c : std::vector<Case>{
             {"an object instead of an array", JsonObject{{"templates", JsonArray{good}}}},
             {"no id", JsonArray{good, JsonObject{{"name", "x"}, {"action", JsonObject{}}}}},
             {"no name", JsonArray{JsonObject{{"id", "x"}, {"action", JsonObject{}}}}},
             {"no action", JsonArray{JsonObject{{"id", "x"}, {"name", "x"}}}},
             {"a number for the name",
              JsonArray{JsonObject{{"id", "x"}, {"name", 3}, {"action", JsonObject{}}}}},
             {"a string element", JsonArray{good, "x"}},
         }) {
        SCOPED_TRACE(c.what);
        setList(c.reply);
        EXPECT_NE(listError().as<APIError::Decoding>(), nullptr);
    }
    server.addFault("GET", "task-option-templates", TestServer::Fault::status(503));
    EXPECT_EQ(listError().status(), 503);
}

TEST_F(FollowUpTemplateServiceTest, TheActionReadsAsTheDefaultUnlessItIsACreateTaskObject) {
    struct Case {
        const char* what;
        std::optional<AnyJSON> action;
        CreateTaskAction expected;
    };
    const CreateTaskAction flagged = [] {
        CreateTaskAction a = action(FollowUpGtd::inbox, "Again");
        a.flagged = true;
        return a;
    }();
    for (const Case& c : std::vector<Case>{
             {"another type", AnyJSON::fromJsonString(R"({"type":"sendMail","title":"x"})"), {}},
             {"no type", AnyJSON::fromJsonString(R"({"title":"x"})"), {}},
             {"not an object", AnyJSON::fromJsonString(R"(["createTask"])"), {}},
             {"null", AnyJSON::fromJsonString("null"), {}},
             {"a create-task action", flagged.json(), flagged},
         }) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.action.has_value());
        EXPECT_EQ((FollowUpTemplate{"id", "name", *c.action}).createTaskAction(), c.expected);
    }
    const CreateTaskAction fallback = CreateTaskAction::defaultAction();
    EXPECT_EQ(fallback.gtd, FollowUpGtd::waitingFor);
    EXPECT_EQ(fallback.title, QStringLiteral("{title}"));
    EXPECT_TRUE(fallback.inheritProject && fallback.inheritArea && fallback.inheritTags);
    EXPECT_FALSE(fallback.flagged);
    EXPECT_EQ(fallback.notes, std::nullopt);
    EXPECT_EQ(fallback.dueOffsetDays, std::nullopt);
}

TEST_F(FollowUpTemplateServiceTest, CreateSendsTheNameAndTheWholeActionAsJson) {
    const CreateTaskAction chase = action(FollowUpGtd::waitingFor, "Chase {title}");
    const FollowUpTemplate created =
        test::runTask(service.create(QStringLiteral("Chase"), chase, stop.get_token()));
    EXPECT_EQ(created.id, QStringLiteral("tpl-new"));
    EXPECT_EQ(created.name, QStringLiteral("Chase"));
    EXPECT_EQ(created.createTaskAction(), chase);

    const auto request = server.requests("POST", "task-option-templates").at(0);
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.json(), (JsonObject{{"action", chase.json().toJsonValue()}, {"name", "Chase"}}));
    EXPECT_TRUE(request.body.startsWith(R"({"action":{"dueOffsetDays":null,)")) << request.body.toStdString();
    // All seven action keys go out, absent notes and offset as null.
    EXPECT_EQ(request.json().value(QStringLiteral("action")).toObject().size(), 7);
}

TEST_F(FollowUpTemplateServiceTest, UpdateSendsAMergePatchOfOnlyWhatIsGiven) {
    const CreateTaskAction today = action(FollowUpGtd::today, "Call {title}");
    struct Case {
        const char* what;
        std::optional<QString> name;
        std::optional<CreateTaskAction> action;
        JsonObject body;
    };
    for (const Case& c : std::vector<Case>{
             {"rename", QStringLiteral("Renamed"), std::nullopt, JsonObject{{"name", "Renamed"}}},
             {"new action", std::nullopt, today, JsonObject{{"action", today.json().toJsonValue()}}},
             {"both", QStringLiteral("Both"), today,
              JsonObject{{"action", today.json().toJsonValue()}, {"name", "Both"}}},
             {"neither", std::nullopt, std::nullopt, JsonObject{}},
         }) {
        SCOPED_TRACE(c.what);
        server.clearRequests();
        const FollowUpTemplate updated =
            test::runTask(service.update(QStringLiteral("tpl 7"), c.name, c.action, stop.get_token()));
        EXPECT_EQ(updated.id, QStringLiteral("tpl 7"));
        EXPECT_EQ(updated.name, c.name.value_or(QStringLiteral("Stored name")));
        if (c.action) {
            EXPECT_EQ(updated.createTaskAction(), *c.action);
        }
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "PATCH");
        EXPECT_EQ(requests[0].rawPath, "task-option-templates/tpl%207");
        EXPECT_EQ(requests[0].header("Content-Type"), "application/merge-patch+json");
        // Exactly the members given: nothing else, and nothing sent as null.
        EXPECT_EQ(requests[0].json(), c.body);
        EXPECT_EQ(requests[0].json().keys(), c.body.keys());
    }
}

TEST_F(FollowUpTemplateServiceTest, DeleteSucceedsWhateverTheBodyAndFailsOnAFailureStatus) {
    test::runTask(service.remove(QStringLiteral("tpl-1"), stop.get_token()));
    const auto requests = server.requests("DELETE", "task-option-templates/tpl-1");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].body.isEmpty());

    server.addFault("DELETE", "task-option-templates/[^/]+", TestServer::Fault::status(404));
    try {
        test::runTask(service.remove(QStringLiteral("tpl-2"), stop.get_token()));
        FAIL() << "a 404 should fail the call";
    } catch (const APIError& error) {
        EXPECT_EQ(error.status(), 404);
    }
}

} // namespace
} // namespace vorlenk
