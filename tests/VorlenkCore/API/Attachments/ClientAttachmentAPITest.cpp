#include "VorlenkCore/API/Attachments/ClientAttachmentAPI.h"

#include "AttachmentFixture.h"
#include "Platform/Concurrency/CancellationError.h"
#include "VorlenkCore/API/Attachments/UnavailableAttachmentAPI.h"
#include "VorlenkCore/Records/Attachments/AttachmentRejection.h"
#include "support/PlantedEntries.h"

#include <QRegularExpression>
#include <unistd.h>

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
        EXPECT_TRUE(QRegularExpression(
                        QStringLiteral(
                            "^multipart/form-data; "
                            "boundary=vorlenk-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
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
    const QString into = dir.file(QStringLiteral("r1.bin"));
    test::runTask(api.downloadAttachment("r 1", into, stop.get_token()));
    EXPECT_EQ(contents(into), bytes);
    const QString thumbnail = dir.file(QStringLiteral("r1.png"));
    test::runTask(api.downloadThumbnail("r 1", AttachmentThumbnailSize::large, thumbnail, stop.get_token()));
    EXPECT_EQ(contents(thumbnail), QByteArray("thumbnail 256x256 of r 1"));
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
    auto download = api.downloadAttachment("r1", dir.file(QStringLiteral("r1.bin")), stop.get_token());
    ASSERT_TRUE(test::waitUntil([&] { return !server.requests().empty(); }));
    stop.request_stop();
    EXPECT_THROW(test::runTask(std::move(download)), CancellationError);
}

// A download reaches its file whole or not at all: a body past the limit (announced or not), a
// connection that drops part-way or a missing file leave what was there before, and no temporary file.
TEST_F(ClientAttachmentAPITest, DownloadsReachTheirFileWholeOrNotAtAll) {
    constexpr qint64 limit = 1000;
    using Fault = TestServer::Fault;
    struct Case {
        const char* what;
        qint64 size;
        std::optional<Fault> fault;
        // "" when the download completes.
        const char* failure;
    };
    const std::vector<Case> cases = {
        {"exactly the limit", limit, std::nullopt, ""},
        {"exactly the limit, length not announced", limit, Fault::unannounced(), ""},
        {"empty", 0, std::nullopt, ""},
        {"one byte past the limit", limit + 1, std::nullopt, "too large: 1001 of 1000"},
        {"far past the limit, length not announced", 50 * limit, Fault::unannounced(), "too large"},
        {"connection dropped half-way", limit, Fault::truncated(), "network"},
        {"missing on the server", -1, std::nullopt, "http 404"},
    };
    ClientAttachmentAPI limited(client, limit);
    const QDir folder(dir.file(QStringLiteral("downloads")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    const QString into = folder.filePath(QStringLiteral("file.bin"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.clearFaults();
        server.removeAttachment(QStringLiteral("r1"));
        QByteArray bytes;
        for (qint64 i = 0; i < c.size; ++i) {
            bytes.append(char('a' + i % 26));
        }
        if (c.size >= 0) {
            serverHas(QStringLiteral("r1"), bytes);
        }
        if (c.fault) {
            server.addFault("GET", "attachments/r1/download", *c.fault);
        }
        writeFile(into, "earlier");
        QString failure;
        try {
            test::runTask(limited.downloadAttachment(QStringLiteral("r1"), into, stop.get_token()));
        } catch (const AttachmentRejection& rejection) {
            const auto* tooLarge = std::get_if<AttachmentRejection::TooLarge>(&rejection.reason);
            ASSERT_NE(tooLarge, nullptr);
            EXPECT_EQ(tooLarge->filename, QStringLiteral("file.bin"));
            EXPECT_EQ(tooLarge->limit, limit);
            EXPECT_GT(tooLarge->size, limit);
            failure = c.fault
                          ? QStringLiteral("too large")
                          : QStringLiteral("too large: %1 of %2").arg(tooLarge->size).arg(tooLarge->limit);
        } catch (const APIError& error) {
            failure = error.as<APIError::Network>()
                          ? QStringLiteral("network")
                          : QStringLiteral("http %1").arg(error.status().value_or(0));
        }
        EXPECT_EQ(failure.toStdString(), c.failure);
        EXPECT_EQ(contents(into), *c.failure ? QByteArray("earlier") : bytes);
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("file.bin")});
    }
}

// A download's folder lies beside the workspace, where other programs of the user write too: a symlink
// planted under the file's name is replaced by the downloaded file, and the file of the user's it points
// at is left as it was, for a body or an empty one.
TEST_F(ClientAttachmentAPITest, ADownloadNeverWritesThroughASymlinkPlantedAtItsFile) {
    using Planted = test::PlantedEntries;
    for (const QByteArray& bytes : {QByteArray("downloaded bytes"), QByteArray()}) {
        SCOPED_TRACE(bytes.isEmpty() ? "empty" : "a body");
        server.removeAttachment(QStringLiteral("r1"));
        serverHas(QStringLiteral("r1"), bytes);
        const QString folder = dir.file(QStringLiteral("downloads"));
        const QString into = QDir(folder).filePath(QStringLiteral("file.bin"));
        const QString elsewhere = dir.file(QStringLiteral("documents"));
        QFile::remove(into);
        ASSERT_NO_FATAL_FAILURE(Planted::plant(Planted::Kind::symlinkToUserFile, into, elsewhere));
        test::runTask(api.downloadAttachment(QStringLiteral("r1"), into, stop.get_token()));
        EXPECT_EQ(Planted::userFileNow(elsewhere), Planted::userBytes());
        EXPECT_TRUE(Planted::isRegularFile(into));
        EXPECT_EQ(contents(into), bytes);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("file.bin")});
    }
}

// Stopping a download while its body is arriving removes the part written so far and keeps the earlier
// file.
TEST_F(ClientAttachmentAPITest, StoppingADownloadPartWayLeavesTheEarlierFile) {
    serverHas(QStringLiteral("r1"), QByteArray(64 * 1024, 'x'));
    server.addFault("GET", "attachments/r1/download", TestServer::Fault::stalled());
    const QDir folder(dir.file(QStringLiteral("downloads")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    const QString into = folder.filePath(QStringLiteral("file.bin"));
    writeFile(into, "earlier");
    auto download = api.downloadAttachment(QStringLiteral("r1"), into, stop.get_token());
    // The half of the body that came is being written beside the destination (into a file that may have
    // no name yet, so it is looked for among the files this process holds open).
    const auto writingBeside = [&] {
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            char target[4096];
            const ssize_t length =
                readlink(fds.filePath(fd).toLocal8Bit().constData(), target, sizeof target);
            const QString path = QString::fromLocal8Bit(target, length > 0 ? length : 0);
            if (path.startsWith(folder.path() + u'/') && path != into) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(test::waitUntil(writingBeside));
    stop.request_stop();
    EXPECT_THROW(test::runTask(std::move(download)), CancellationError);
    EXPECT_EQ(contents(into), QByteArray("earlier"));
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("file.bin")});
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
    EXPECT_EQ(failure(api.downloadAttachment("r", "r.bin", stop.get_token())), expected);
    EXPECT_EQ(failure(api.downloadThumbnail("r", AttachmentThumbnailSize::small, "r.png", stop.get_token())),
              expected);
}

} // namespace vorlenk
