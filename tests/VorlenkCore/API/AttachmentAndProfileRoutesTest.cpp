/*
 * Drives the attachment and profile clients over HTTP against a local test server, within a
 * signed-in session. The fixture signs in through AuthService, which then serves as the client's
 * token provider, and adds routes for uploads, downloads and deletions. Tests compare the value a
 * call returns with the request the server recorded, so both directions are covered. The last test
 * needs no server: it checks that the unavailable variants fail as not signed in.
 */
#include "VorlenkCore/API/APIClient.h"
#include "VorlenkCore/API/AuthService.h"
#include "VorlenkCore/API/ClientAttachmentAPI.h"
#include "VorlenkCore/API/ClientProfileAPI.h"
#include "VorlenkCore/API/InMemoryCredentialStore.h"
#include "VorlenkCore/API/UnavailableAttachmentAPI.h"
#include "VorlenkCore/API/UnavailableProfileAPI.h"
#include "support/RunTask.h"
#include "support/TestServer.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {

namespace {

using test::runTask;
using test::TestServer;

class AttachmentAndProfileRoutesTest : public ::testing::Test {
protected:
    // The account has to exist before signIn() runs, and runTask() finishes the sign-in here, so
    // each test body starts with a session in place.
    AttachmentAndProfileRoutesTest() {
        server.addAccount(QStringLiteral("alice@example.test"), QStringLiteral("correct horse"));
        auth = runTask(AuthService::make(client, std::make_shared<InMemoryCredentialStore>(),
                                         APIEnvironment::dev, clock));
        client->setTokenProvider(auth.get());
        runTask(auth->signIn(QStringLiteral("alice@example.test"), QStringLiteral("correct horse")));
        server.route("POST", "attachments", [](const TestServer::Request&) {
            return TestServer::Reply::json(201, JsonObject{{"id", "att-1"}, {"filename", "a.txt"}});
        });
        // The reply body is the request path itself, so the returned bytes show which route was
        // asked. The HTML content type must not stop or alter the download.
        server.route("GET", "attachments/[^/]+/(download|thumbnail)", [](const TestServer::Request& request) {
            return TestServer::Reply{200, {{"Content-Type", "text/html"}}, request.path.toUtf8()};
        });
        server.route("DELETE", "attachments/[^/]+",
                     [](const TestServer::Request&) { return TestServer::Reply::empty(204); });
    }
    // The client was given a raw pointer to auth. Members are destroyed in reverse order, auth
    // before client, so the pointer is cleared while both still exist.
    ~AttachmentAndProfileRoutesTest() override { client->setTokenProvider(nullptr); }

    // Declaration order matters: the client's initialiser reads the server's address and the
    // clock, and both API objects are built from the client.
    TestServer server;
    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(QDateTime(QDate(2025, 3, 1), QTime(12, 0), QTimeZone::utc()));
    std::shared_ptr<APIClient> client = std::make_shared<APIClient>(
        server.baseUrl(), clock, ClientIdentity::make("linux", "1.0.0", "debian", "12", "x86_64"),
        std::chrono::milliseconds(3000));
    std::shared_ptr<AuthService> auth;
    ClientAttachmentAPI attachments{client};
    ClientProfileAPI profile{client};
};

} // namespace

TEST_F(AttachmentAndProfileRoutesTest, AnUploadNamesItsOwnerBeforeTheFileUnderAFreshBoundary) {
    struct Case {
        const char* name;
        AttachmentOwner owner;
        QByteArray field;
    };
    // Each expected field runs from its name through the blank line to the line break after the
    // value, so a longer id such as "t-10" would not match "t-1".
    const std::vector<Case> cases{
        {"task", AttachmentOwner{AttachmentOwner::Task{ID<TaskItem>("t-1")}},
         "name=\"taskId\"\r\n\r\nt-1\r\n"},
        {"project", AttachmentOwner{AttachmentOwner::Project{ID<Project>("p-1")}},
         "name=\"projectId\"\r\n\r\np-1\r\n"},
    };
    QStringList boundaries;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests of the earlier case are dropped, so exactly one upload is expected below.
        server.clearRequests();
        // The file name holds quotes and a line break, which would end the quoted name or the
        // header line early. Quotes become apostrophes and CR and LF a space each, hence the two
        // spaces before ".txt" in the expected part.
        const AttachmentWire reply =
            runTask(attachments.uploadAttachment(c.owner, QStringLiteral("say \"hi\"\r\n.txt"),
                                                 QStringLiteral("text/plain"), QByteArray("hello"), {}));
        EXPECT_EQ(reply.id, QStringLiteral("att-1"));
        const auto sent = server.requests("POST", "attachments");
        ASSERT_EQ(sent.size(), 1u);
        const QString contentType = sent[0].header(QStringLiteral("Content-Type")).value_or(QString());
        ASSERT_TRUE(contentType.startsWith(u"multipart/form-data; boundary=vorlenk-"));
        const QString boundary = contentType.section(u'=', 1);
        // The prefix "vorlenk-" takes 8 of the 44 characters, leaving 36 that vary.
        EXPECT_EQ(boundary.size(), 44);
        // Upper-casing the whole and restoring the prefix gives the same string only when the part
        // after the prefix has no lower-case letter.
        EXPECT_EQ(boundary,
                  boundary.toUpper().replace(QStringLiteral("VORLENK-"), QStringLiteral("vorlenk-")));
        boundaries.append(boundary);
        const QByteArray body = sent[0].body;
        const qsizetype field = body.indexOf(c.field);
        const qsizetype file = body.indexOf("name=\"file\"; filename=\"say 'hi'  .txt\"\r\n"
                                            "Content-Type: text/plain\r\n\r\nhello\r\n");
        EXPECT_GE(field, 0);
        // Comparing offsets proves the order of the parts: the owner field comes before the file.
        EXPECT_GT(file, field);
        // The closing delimiter has two more hyphens after the boundary; without it a multipart
        // body is incomplete.
        EXPECT_TRUE(body.endsWith("--" + boundary.toUtf8() + "--\r\n"));
    }
    EXPECT_NE(boundaries[0], boundaries[1]);
}

TEST_F(AttachmentAndProfileRoutesTest, DownloadsAndThumbnailsGiveTheBytesAsTheyCame) {
    EXPECT_EQ(runTask(attachments.downloadAttachment(QStringLiteral("a1"), {})),
              QByteArray("attachments/a1/download"));
    EXPECT_EQ(
        runTask(attachments.attachmentThumbnail(QStringLiteral("a1"), AttachmentThumbnailSize::medium, {})),
        QByteArray("attachments/a1/thumbnail"));
    const auto thumbnail = server.requests("GET", "attachments/a1/thumbnail");
    ASSERT_EQ(thumbnail.size(), 1u);
    // The size travels in the query, not in the path, and medium is written as 128x128.
    EXPECT_EQ(thumbnail[0].query.queryItemValue(QStringLiteral("size")), QStringLiteral("128x128"));
    // The route answers 204 with no body, which has to count as success.
    runTask(attachments.deleteAttachment(QStringLiteral("a1"), {}));
    EXPECT_EQ(server.requests("DELETE", "attachments/a1").size(), 1u);
}

// The steps build on each other: unset, set to "g", read back, then cleared. Both the getter and
// the setter give nullopt for no leader.
TEST_F(AttachmentAndProfileRoutesTest, TheLeaderIsSetClearedAndReadBackAsTheServerKeepsIt) {
    EXPECT_EQ(runTask(profile.tagShortcutLeader({})), std::nullopt);
    EXPECT_EQ(runTask(profile.setTagShortcutLeader(QStringLiteral("g"), {})), QStringLiteral("g"));
    EXPECT_EQ(runTask(profile.tagShortcutLeader({})), QStringLiteral("g"));
    EXPECT_EQ(runTask(profile.setTagShortcutLeader(std::nullopt, {})), std::nullopt);
    const auto patches = server.requests("PATCH", "users/me");
    ASSERT_EQ(patches.size(), 2u);
    // Clearing sends an explicit null, because a patch without the key would not ask for any
    // change.
    EXPECT_EQ(patches[1].body, QByteArray(R"({"tagShortcutLeader":null})"));
}

TEST(UnavailableRoutesTest, EveryOperationFailsAsNotSignedIn) {
    UnavailableAttachmentAPI attachments;
    UnavailableProfileAPI profile;
    const std::vector<std::pair<const char*, std::function<void()>>> calls{
        {"upload", [&] { runTask(attachments.uploadAttachment({}, "a", "b", {}, {})); }},
        {"delete", [&] { runTask(attachments.deleteAttachment("a", {})); }},
        {"download", [&] { runTask(attachments.downloadAttachment("a", {})); }},
        {"thumbnail",
         [&] { runTask(attachments.attachmentThumbnail("a", AttachmentThumbnailSize::small, {})); }},
        {"leader", [&] { runTask(profile.tagShortcutLeader({})); }},
        {"set leader", [&] { runTask(profile.setTagShortcutLeader(std::nullopt, {})); }},
    };
    // runTask() rethrows the error of the task it ran, so ADD_FAILURE is reached only when a call
    // succeeds. An exception of another type leaves the loop and fails the test.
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
