#include "VorlenkCore/API/Requests/ClientIdentity.h"
#include "VorlenkCore/Watch/Protocol/WatchCommandDirectSend.h"
#include "VorlenkCore/Watch/Protocol/WatchDirectRead.h"
#include "VorlenkCore/Watch/Protocol/WatchDirectSend.h"
#include "VorlenkCore/Wire/Records/TaskWire.h"
#include "support/RunTask.h"
#include "support/TestServer.h"

#include <QNetworkAccessManager>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;
using test::TestServer;

namespace {

QDateTime at(int hour, int minute, int second = 0) {
    return QDateTime(QDate(2025, 3, 1), QTime(hour, minute, second), Qt::UTC);
}

// A server that answers the watch's three direct routes itself and records what it was sent.
class WatchDirectCallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* method : {"PATCH", "PUT"}) {
            server.route(method, "(tasks|projects)/[^/]+", [](const TestServer::Request&) {
                return TestServer::Reply::json(200, JsonObject{{"id", "x"}});
            });
        }
        server.route("GET", "tasks/[^/]+", [](const TestServer::Request& request) {
            return TestServer::Reply::json(200, JsonObject{{"id", request.path.section(u'/', 1)},
                                                           {"title", "From the server"},
                                                           {"notes", "Server notes"},
                                                           {"createdAt", "2025-03-01T08:00:00Z"}});
        });
        credential = WatchCredential{"prod", "secret-token", at(12, 0), server.baseUrl(), 3};
    }

    TestServer::Request only(const char* method) {
        const auto all = server.requests();
        EXPECT_EQ(all.size(), 1u);
        EXPECT_EQ(all.empty() ? QString() : all.front().method, QString::fromLatin1(method));
        return all.empty() ? TestServer::Request{} : all.front();
    }

    static WatchCommand command(WatchCommand::Action action) {
        return {QUuid::createUuid(), at(14, 7, 9), std::move(action)};
    }

    TestServer server;
    QNetworkAccessManager session;
    WatchCredential credential;
};

void expectIdentified(const TestServer::Request& request) {
    EXPECT_EQ(request.header("authorization"), QStringLiteral("Bearer secret-token"));
    EXPECT_EQ(request.header("accept"), QStringLiteral("application/json"));
    EXPECT_EQ(request.header("user-agent"), ClientIdentity::current().userAgent);
    EXPECT_EQ(request.header(QString::fromLatin1(ClientIdentity::header).toLower()),
              ClientIdentity::current().headerValue());
}

} // namespace

TEST_F(WatchDirectCallsTest, CommandsPatchTheirTaskOrProject) {
    struct Case {
        const char* name;
        WatchCommand::Action action;
        QString path;
        JsonObject body;
    };
    const std::vector<Case> cases = {
        {"complete",
         WatchCommand::SetCompleted{"t1", true},
         "tasks/t1",
         {{"isCompleted", true}, {"completedAt", "2025-03-01T14:07:09Z"}}},
        {"reopen",
         WatchCommand::SetCompleted{"t1", false},
         "tasks/t1",
         {{"isCompleted", false}, {"completedAt", JsonValue()}}},
        {"review",
         WatchCommand::MarkReviewed{"p1"},
         "projects/p1",
         {{"lastReviewedAt", "2025-03-01T14:07:09Z"}}},
        {"flag", WatchCommand::SetFlagged{"t1", true}, "tasks/t1", {{"isFlagged", true}}},
        {"rename", WatchCommand::Rename{"t1", "Old", "  Plan trip \n"}, "tasks/t1", {{"title", "Plan trip"}}},
        {"notes",
         WatchCommand::SetNotes{"t1", "a", " keep spaces "},
         "tasks/t1",
         {{"notes", " keep spaces "}}},
        {"clear notes", WatchCommand::SetNotes{"t1", "a", std::nullopt}, "tasks/t1", {{"notes", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        const auto outcome =
            test::runTask(WatchCommandDirectSend::send(command(c.action), credential, session));
        EXPECT_EQ(outcome, WatchDirectSend::Outcome(WatchDirectSend::Sent{}));
        const TestServer::Request request = only("PATCH");
        EXPECT_EQ(request.path, c.path);
        EXPECT_EQ(request.header("content-type"), QStringLiteral("application/merge-patch+json"));
        EXPECT_EQ(CanonicalJson::parseObject(QByteArrayView(request.body)), c.body);
        expectIdentified(request);
    }
}

TEST_F(WatchDirectCallsTest, CommandsWithoutADirectFormAreNotSent) {
    const std::vector<std::pair<WatchCommand::Action, WatchCredential>> cases = {
        {WatchCommand::SetCompletion{"t1", 0.5}, credential},
        {WatchCommand::RemoveTag{"t1", "g"}, credential},
        {WatchCommand::SetDue{"t1", std::nullopt, DayDate{2025, 3, 2}}, credential},
        {WatchCommand::Rename{"t1", "Old", "   "}, credential},
        {WatchCommand::SetFlagged{"t1", true}, WatchCredential{"prod", "", at(12, 0), server.baseUrl(), 3}},
        {WatchCommand::SetFlagged{"t1", true}, WatchCredential{"prod", "token", at(12, 0), std::nullopt, 3}},
    };
    for (const auto& [action, cred] : cases) {
        EXPECT_FALSE(WatchCommandDirectSend::request(command(action), cred).has_value());
        EXPECT_EQ(test::runTask(WatchCommandDirectSend::send(command(action), cred, session)),
                  WatchDirectSend::Outcome(WatchDirectSend::Failed{"no usable credential"}));
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(WatchDirectCallsTest, ServerAnswersAreJudgedAlike) {
    using Fault = TestServer::Fault;
    struct Case {
        const char* name;
        std::optional<Fault> fault;
        WatchDirectSend::Outcome send;
        WatchDirectRead::Outcome read;
    };
    const auto found = [] {
        TaskWire wire;
        wire.id = "t1";
        wire.title = "From the server";
        wire.notes = "Server notes";
        wire.createdAt = QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC);
        return WatchDirectRead::Outcome(WatchDirectRead::Found{WatchTaskDetailPayload::make(wire)});
    }();
    const std::vector<Case> cases = {
        {"ok", std::nullopt, WatchDirectSend::Sent{}, found},
        {"no content", Fault::status(204), WatchDirectSend::Sent{}, WatchDirectRead::Unavailable{}},
        {"server error", Fault::status(500), WatchDirectSend::Failed{"HTTP 500"},
         WatchDirectRead::Unavailable{}},
        {"not found", Fault::status(404), WatchDirectSend::Failed{"HTTP 404"},
         WatchDirectRead::Unavailable{}},
        {"outdated, header", Fault::status(426, {{"X-Vorlenk-Min-Version", "3.1.0"}}),
         WatchDirectSend::ClientOutdated{"3.1.0"}, WatchDirectRead::ClientOutdated{"3.1.0"}},
        {"outdated, body", Fault::status(426, {}, R"({"error":"upgrade","minimumVersion":"4.0.0"})"),
         WatchDirectSend::ClientOutdated{"4.0.0"}, WatchDirectRead::ClientOutdated{"4.0.0"}},
        {"outdated, nothing said", Fault::status(426), WatchDirectSend::ClientOutdated{std::nullopt},
         WatchDirectRead::ClientOutdated{std::nullopt}},
        {"malformed", Fault::malformed(), WatchDirectSend::Sent{}, WatchDirectRead::Unavailable{}},
    };
    const CaptureRequest capture{QUuid::createUuid(),           "Buy milk", std::nullopt, std::nullopt,
                                 CaptureRequest::Source::watch, at(9, 0)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearFaults();
        if (c.fault) {
            server.addFault("PUT", "tasks/[^/]+", *c.fault);
            server.addFault("GET", "tasks/[^/]+", *c.fault);
        }
        EXPECT_EQ(test::runTask(WatchDirectSend::send(capture, credential, Calendar::utc(), session)),
                  c.send);
        EXPECT_EQ(test::runTask(WatchDirectRead::read("t1", credential, session)), c.read);
    }
    // A dropped connection is a transport failure, told in the transport's own words. The network layer
    // sends an idempotent request once more on its own, so the connection drops every time.
    server.clearFaults();
    Fault dropped = Fault::drop();
    dropped.times = -1;
    server.addFault("PUT", "tasks/[^/]+", dropped);
    server.addFault("GET", "tasks/[^/]+", dropped);
    const auto failed = test::runTask(WatchDirectSend::send(capture, credential, Calendar::utc(), session));
    ASSERT_TRUE(std::holds_alternative<WatchDirectSend::Failed>(failed));
    EXPECT_FALSE(std::get<WatchDirectSend::Failed>(failed).reason.isEmpty());
    EXPECT_NE(std::get<WatchDirectSend::Failed>(failed).reason, QStringLiteral("HTTP 0"));
    EXPECT_EQ(test::runTask(WatchDirectRead::read("t1", credential, session)),
              WatchDirectRead::Outcome(WatchDirectRead::Unavailable{}));
}

TEST_F(WatchDirectCallsTest, ACapturePutsItsTaskUnderItsOwnIdentifier) {
    const QUuid id = QUuid::fromString(QStringLiteral("A1B2C3D4-0000-4000-8000-00000000ABCD"));
    const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    struct Case {
        QString text;
        std::optional<QString> notes;
        QDateTime createdAt;
        JsonObject body;
        QString day;
    };
    const std::vector<Case> cases = {
        {"Buy milk", std::nullopt, at(9, 0), {{"title", "Buy milk"}}, "2025-03-01"},
        {"Call Bob\nabout the car",
         "  bring keys  ",
         at(9, 0),
         {{"title", "Call Bob"}, {"notes", "about the car\n\nbring keys"}},
         "2025-03-01"},
        // 23:30 in Berlin on 1 March is 22:30 UTC.
        {"Late", "   ", at(22, 30), {{"title", "Late"}}, "2025-03-01"},
        {"Later", std::nullopt, at(23, 30), {{"title", "Later"}}, "2025-03-02"},
    };
    for (const Case& c : cases) {
        server.clearRequests();
        const CaptureRequest capture{id,         c.text, c.notes, std::nullopt, CaptureRequest::Source::watch,
                                     c.createdAt};
        EXPECT_EQ(test::runTask(WatchDirectSend::send(capture, credential, berlin, session)),
                  WatchDirectSend::Outcome(WatchDirectSend::Sent{}));
        const TestServer::Request request = only("PUT");
        EXPECT_EQ(request.path, QStringLiteral("tasks/a1b2c3d4-0000-4000-8000-00000000abcd"));
        EXPECT_EQ(CanonicalJson::parseObject(QByteArrayView(request.body)), c.body);
        EXPECT_EQ(request.header("content-type"), QStringLiteral("application/json"));
        EXPECT_EQ(request.header("x-vorlenk-capture-date"), c.day);
        expectIdentified(request);
    }
    const auto fetched = test::runTask(WatchDirectRead::fetch("t9", credential, session));
    ASSERT_TRUE(fetched.has_value());
    EXPECT_EQ(fetched->taskId, ID<TaskItem>("t9"));
    EXPECT_EQ(server.requests().back().path, QStringLiteral("tasks/t9"));
    expectIdentified(server.requests().back());
}
