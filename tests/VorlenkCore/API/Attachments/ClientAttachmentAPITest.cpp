#include "VorlenkCore/API/Attachments/ClientAttachmentAPI.h"

#include "AttachmentFixture.h"
#include "Platform/Concurrency/CancellationError.h"
#include "VorlenkCore/API/Attachments/UnavailableAttachmentAPI.h"

#include <QRegularExpression>

namespace vorlenk {

namespace {

using test::TestServer;

class ClientAttachmentAPITest : public test::AttachmentFixture {
protected:
    ClientAttachmentAPI api{client};
};

} // namespace

TEST_F(ClientAttachmentAPITest, AnUploadIsOneMultipartBodyNamingItsOwner) {
    struct Case {
        AttachmentOwner owner;
        QString field;
        QString id;
    };
    const QByteArray bytes("\x89PNG\r\n\x1a\n\0\xff", 10);
    QSet<QString> boundaries;
    for (const Case& c : {Case{AttachmentOwner::task("t-1"), "taskId", "t-1"},
                          Case{AttachmentOwner::project("p-1"), "projectId", "p-1"}}) {
        SCOPED_TRACE(c.field.toStdString());
        server.clearRequests();
        const AttachmentWire reply = test::runTask(
            api.uploadAttachment(c.owner, "Photo \"1\".png", "image/png", bytes, stop.get_token()));
        const auto requests = server.requests("POST", "attachments");
        ASSERT_EQ(requests.size(), 1u);
        const QString contentType = requests[0].header("Content-Type").value_or(QString());
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^multipart/form-data; boundary=vorlenk-[0-9a-f-]{36}$"))
                .match(contentType)
                .hasMatch())
            << contentType.toStdString();
        boundaries.insert(contentType);
        EXPECT_EQ(requests[0].header("Authorization"), QStringLiteral("Bearer token-1"));

        const auto stored = server.attachment(reply.id);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->ownerField, c.field);
        EXPECT_EQ(stored->ownerId, c.id);
        // Quotes in a file name cannot end the header's value early.
        EXPECT_EQ(stored->filename, QStringLiteral("Photo '1'.png"));
        EXPECT_EQ(stored->mimeType, QStringLiteral("image/png"));
        EXPECT_EQ(stored->data, bytes);
        EXPECT_EQ(reply.size, 10);
        EXPECT_EQ(reply.mimeType, QStringLiteral("image/png"));
        EXPECT_TRUE(reply.uploadedAt);
    }
    // Each upload has a boundary of its own.
    EXPECT_EQ(boundaries.size(), 2);
}

TEST_F(ClientAttachmentAPITest, DownloadsThumbnailsAndDeletesUseTheServersId) {
    const QByteArray bytes("a\0b\r\n--vorlenk", 14);
    serverHas("r 1", bytes);
    EXPECT_EQ(test::runTask(api.downloadAttachment("r 1", stop.get_token())), bytes);
    EXPECT_EQ(test::runTask(api.attachmentThumbnail("r 1", AttachmentThumbnailSize::large, stop.get_token())),
              QByteArray("thumbnail 256x256 of r 1"));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].rawPath, QStringLiteral("attachments/r%201/download"));
    EXPECT_EQ(requests[1].rawPath, QStringLiteral("attachments/r%201/thumbnail"));
    EXPECT_EQ(requests[1].query.queryItemValue("size"), QStringLiteral("256x256"));

    test::runTask(api.deleteAttachment("r 1", stop.get_token()));
    EXPECT_FALSE(server.attachment("r 1"));
    try {
        test::runTask(api.deleteAttachment("r 1", stop.get_token()));
        ADD_FAILURE() << "no error";
    } catch (const APIError& error) {
        EXPECT_EQ(error.status(), 404);
    }
}

TEST_F(ClientAttachmentAPITest, CancellingAbortsTheReplyUnderWay) {
    serverHas("r1", "bytes");
    server.addFault("GET", "attachments/r1/download",
                    TestServer::Fault::delayed(std::chrono::milliseconds(3000)));
    auto download = api.downloadAttachment("r1", stop.get_token());
    ASSERT_TRUE(test::waitUntil([&] { return !server.requests().empty(); }));
    stop.request_stop();
    EXPECT_THROW(test::runTask(std::move(download)), CancellationError);
}

TEST(UnavailableAttachmentAPITest, EveryCallFailsAsNotSignedIn) {
    UnavailableAttachmentAPI api;
    const std::stop_source stop;
    const APIError expected(APIError::Unauthenticated{});
    auto failure = [&](auto task) -> std::optional<APIError> {
        try {
            test::runTask(std::move(task));
        } catch (const APIError& error) {
            return error;
        }
        return std::nullopt;
    };
    EXPECT_EQ(
        failure(api.uploadAttachment(AttachmentOwner::task("t"), "a", "text/plain", "x", stop.get_token())),
        expected);
    EXPECT_EQ(failure(api.deleteAttachment("r", stop.get_token())), expected);
    EXPECT_EQ(failure(api.downloadAttachment("r", stop.get_token())), expected);
    EXPECT_EQ(failure(api.attachmentThumbnail("r", AttachmentThumbnailSize::small, stop.get_token())),
              expected);
}

} // namespace vorlenk
