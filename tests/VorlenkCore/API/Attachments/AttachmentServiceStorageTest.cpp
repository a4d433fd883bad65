/*
 * Exercises the service's handling of attachment files on disk: finding or downloading them,
 * pinning, thumbnails, access stamps and clearing up after rows that are gone. Each test seeds
 * rows, stored files and the test server separately, because the service has to cope with any of
 * the three lacking what the others have. Afterwards it compares the folder contents, the row and
 * the requests the server saw. Failure cases look at the disk as well as the error, since a
 * partial file left behind could later pass for the real one.
 */
#include "AttachmentFixture.h"
#include "VorlenkCore/Database/Attachments/AttachmentStoreError.h"
#include "VorlenkCore/Records/Attachments/AttachmentLimits.h"
#include "VorlenkCore/Records/Attachments/AttachmentRejection.h"
#include "support/LogCapture.h"

#include <QFileInfo>

namespace vorlenk {

namespace {

using test::TestServer;

// These wrappers run the service's asynchronous calls to their end with the fixture's stop token.
// Errors from the task come out of the wrapper, which the tests rely on when they expect a throw.
class AttachmentServiceStorageTest : public test::AttachmentFixture {
protected:
    QUrl fileURL(const Attachment& attachment, bool markingAccess) {
        return test::runTask(service->fileURL(attachment, markingAccess, stop.get_token()));
    }
    void setPinned(bool pinned, const Attachment& attachment) {
        test::runTask(service->setPinned(pinned, attachment, stop.get_token()));
    }
    std::optional<QUrl> thumbnail(const Attachment& attachment, AttachmentThumbnailSize size) {
        return test::runTask(service->serverThumbnailURL(attachment, size, stop.get_token()));
    }
};

} // namespace

TEST_F(AttachmentServiceStorageTest, AStoredFileIsFoundWithoutTheServer) {
    const Attachment a = attachment("a1", "a.txt", QStringLiteral("r1"));
    put(a);
    // The row exists and has a remote id, but only a file on disk gives a local URL.
    EXPECT_EQ(service->localFileURL(a), std::nullopt);
    const QString path = store.store("bytes", a.id, a.filename, true);
    EXPECT_EQ(service->localFileURL(a), QUrl::fromLocalFile(path));

    EXPECT_EQ(fileURL(a, false), QUrl::fromLocalFile(path));
    EXPECT_EQ(row(a.id)->model.lastAccessedAt, std::nullopt);
    // Time moves on before the marking call, so the stamp has to come from that call and not from
    // when the row was made.
    clock->advance(60'000);
    EXPECT_EQ(fileURL(a, true), QUrl::fromLocalFile(path));
    EXPECT_EQ(row(a.id)->model.lastAccessedAt, clock->now());
    // The attachment has a remote id and could have been downloaded, so an empty request list
    // shows that the stored file was preferred.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(AttachmentServiceStorageTest, AMissingFileIsDownloadedAndKeptOutOfBackupsUnlessPinned) {
    for (const bool pinned : {false, true}) {
        SCOPED_TRACE(pinned);
        Attachment a = attachment(pinned ? "pinned" : "plain", "report.txt", QStringLiteral("r1"));
        a.isPinned = pinned;
        put(a);
        // The explicit length of 8 keeps the zero byte and the three letters after it. Without it
        // the array would end after "line", and a download that cut binary data at a zero would go
        // unnoticed.
        serverHas("r1", QByteArray("line\0two", 8));
        const QUrl url = fileURL(a, true);
        EXPECT_EQ(url, QUrl::fromLocalFile(store.filePath(a.id, a.filename)));
        EXPECT_EQ(contents(url.toLocalFile()), QByteArray("line\0two", 8));
        // Bytes the server can give back need no backup, while a pinned file is kept in backups
        // even though it was downloaded.
        EXPECT_EQ(store.isExcludedFromBackup(a.id), !pinned);
        EXPECT_EQ(row(a.id)->model.lastAccessedAt, clock->now());
    }
}

TEST_F(AttachmentServiceStorageTest, AFileThatCannotBeHadIsAnErrorAndNothingIsStamped) {
    // Not on disk and never uploaded.
    const Attachment local = attachment("local", "a.txt", std::nullopt);
    put(local);
    try {
        fileURL(local, true);
        ADD_FAILURE() << "no rejection";
    } catch (const AttachmentRejection& rejection) {
        // With neither a file nor a remote id there is nothing to ask the server for, so the
        // refusal carries the filename and is no `APIError`.
        EXPECT_EQ(rejection, AttachmentRejection(AttachmentRejection::Unreadable{"a.txt"}));
    }

    struct Case {
        const char* name;
        std::optional<TestServer::Fault> fault;
        bool serverHasIt;
        std::optional<int> status;
    };
    // `status` is set only where the server answered with an error code. A cut body or a dropped
    // connection has to surface as an `APIError` without one.
    const std::vector<Case> cases{
        {"gone from the server", std::nullopt, false, 404},
        {"server error", TestServer::Fault::status(500), true, 500},
        {"truncated body", TestServer::Fault::truncated(), true, std::nullopt},
        {"dropped connection", dropAlways(), true, std::nullopt},
    };
    const Attachment a = attachment("a1", "a.txt", QStringLiteral("r1"));
    put(a);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The attachment is taken off the server before each case, so only cases with
        // `serverHasIt` put it back and the first one really meets a 404.
        server.removeAttachment("r1");
        if (c.serverHasIt) {
            serverHas("r1", QByteArray(4096, 'x'));
        }
        if (c.fault) {
            server.addFault("GET", "attachments/r1/download", *c.fault);
        }
        try {
            fileURL(a, true);
            ADD_FAILURE() << "no error";
        } catch (const APIError& error) {
            EXPECT_EQ(error.status(), c.status);
        }
        // Faults are cleared after each case so that one which was not used up cannot act on the
        // next case's request.
        server.clearFaults();
        // No file, whole or partial, under the attachment's name or beside it.
        EXPECT_EQ(filesOnDisk(), QStringList());
        EXPECT_EQ(row(a.id)->model.lastAccessedAt, std::nullopt);
    }
}

TEST_F(AttachmentServiceStorageTest, NamesFromTheServerStayInsideTheAttachmentsFolder) {
    struct Case {
        const char* id;
        QString filename;
        QString stored;
    };
    // Slashes and backslashes each become an underscore, so "../../escape.txt" turns into the
    // single name ".._.._escape.txt" and its dots lose their meaning. A name that is only ".." has
    // nothing usable left and is stored as "file".
    const std::vector<Case> cases{
        {"a1", "../../escape.txt", "a1/.._.._escape.txt"},
        {"a2", "/etc/passwd", "a2/_etc_passwd"},
        {"a3", "..", "a3/file"},
        {"a4", "sub\\..\\x.txt", "a4/sub_.._x.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The remote id is built from the length of the stored path, here 19, 14, 7 and 15, which
        // keeps the four apart. A new case with a path of one of these lengths would share a
        // remote id.
        const Attachment a = attachment(c.id, c.filename, QStringLiteral("r-%1").arg(c.stored.size()));
        serverHas(*a.remoteId, "inside");
        const QUrl url = fileURL(a, false);
        EXPECT_EQ(url, QUrl::fromLocalFile(QDir(store.root()).filePath(c.stored)));
        EXPECT_EQ(contents(url.toLocalFile()), QByteArray("inside"));
    }
    // An id that would name the folder itself or a place beside it has no folder of bytes at all.
    for (const char* id : {"../a5", ""}) {
        SCOPED_TRACE(id);
        const Attachment a = attachment(id, QStringLiteral("x.txt"), QStringLiteral("r-bad"));
        serverHas(*a.remoteId, "outside");
        // The server does have these bytes, so the error has to come from the store refusing the
        // id, not from a failed download.
        EXPECT_THROW(fileURL(a, false), AttachmentStoreError);
    }
    // Nothing was written beside the attachments folder.
    QStringList beside = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The workspace database and its two SQLite companion files share this directory with the
    // attachments. Taking out a name that is not there does nothing, so it does not matter which
    // companions exist at this moment.
    beside.removeAll(QStringLiteral("workspace.sqlite"));
    beside.removeAll(QStringLiteral("workspace.sqlite-wal"));
    beside.removeAll(QStringLiteral("workspace.sqlite-shm"));
    EXPECT_EQ(beside, QStringList{QStringLiteral("Attachments")});
    // Removing an attachment with such an id removes nothing.
    test::runTask(service->remove("../a5", stop.get_token()));
    // An empty id joined to the root would be the root itself, so a removal that went by the path
    // alone would delete every attachment. The four files from the cases above must all still be
    // there.
    test::runTask(service->remove("", stop.get_token()));
    EXPECT_TRUE(QDir(store.root()).exists());
    EXPECT_EQ(filesOnDisk().size(), 4);
}

TEST_F(AttachmentServiceStorageTest, PinningFetchesAMissingFileFirstAndSetsTheBackupFlag) {
    const Attachment uploaded = attachment("a1", "a.txt", QStringLiteral("r1"));
    put(uploaded);
    serverHas("r1", "pinned bytes");
    // The file is not on disk yet, so pinning has to download it before the row can promise that
    // it is available offline.
    setPinned(true, uploaded);
    EXPECT_TRUE(row(uploaded.id)->model.isPinned);
    EXPECT_EQ(contents(store.filePath(uploaded.id, uploaded.filename)), QByteArray("pinned bytes"));
    EXPECT_EQ(store.isExcludedFromBackup(uploaded.id), false);
    // The access stamp is left alone.
    EXPECT_EQ(row(uploaded.id)->model.lastAccessedAt, std::nullopt);

    setPinned(false, uploaded);
    EXPECT_FALSE(row(uploaded.id)->model.isPinned);
    // Unpinning drops only the promise: the file may leave backups again because the server holds
    // a copy.
    EXPECT_EQ(store.isExcludedFromBackup(uploaded.id), true);

    // Unpinning bytes the server does not have keeps them in backups.
    const Attachment local = attachment("a2", "b.txt", std::nullopt);
    put(local);
    // This attachment has no remote id, so the stored file is its only copy and the backup flag
    // must not follow the pin alone.
    store.store("b", local.id, local.filename, false);
    setPinned(true, local);
    setPinned(false, local);
    EXPECT_EQ(store.isExcludedFromBackup(local.id), false);
    // One download in all: unpinning fetches nothing, and pinning the second attachment uses the
    // file already on disk.
    EXPECT_EQ(server.requests("GET", "attachments/r1/download").size(), 1u);
}

TEST_F(AttachmentServiceStorageTest, APinWhoseDownloadFailsIsNotRecorded) {
    const Attachment a = attachment("a1", "a.txt", QStringLiteral("r1"));
    put(a);
    // The server was never given r1, so the download fails. The row must stay unpinned, which
    // means the pin is written only after the bytes have arrived.
    EXPECT_THROW(setPinned(true, a), APIError);
    EXPECT_FALSE(row(a.id)->model.isPinned);
    EXPECT_EQ(filesOnDisk(), QStringList());
}

TEST_F(AttachmentServiceStorageTest, ThumbnailsAreFetchedOncePerSize) {
    const Attachment local = attachment("local", "a.png", std::nullopt);
    store.store("png", local.id, local.filename, false);
    // Without a remote id there is no server rendering to ask for. That is an ordinary empty
    // result, not an error, and it costs no request.
    EXPECT_EQ(thumbnail(local, AttachmentThumbnailSize::medium), std::nullopt);
    EXPECT_TRUE(server.requests().empty());

    const Attachment a = attachment("a1", "a.png", QStringLiteral("r1"));
    serverHas("r1", "png");
    const auto medium = thumbnail(a, AttachmentThumbnailSize::medium);
    ASSERT_TRUE(medium);
    EXPECT_EQ(medium->toLocalFile(), store.thumbnailPath(a.id, AttachmentThumbnailSize::medium));
    EXPECT_EQ(contents(medium->toLocalFile()), QByteArray("thumbnail 128x128 of r1"));
    // The second call for the same size returns the file on disk, so the request count stays at
    // one. Another size has its own file and needs its own request.
    EXPECT_EQ(thumbnail(a, AttachmentThumbnailSize::medium), medium);
    EXPECT_EQ(server.requests("GET", "attachments/r1/thumbnail").size(), 1u);

    const auto small = thumbnail(a, AttachmentThumbnailSize::small);
    EXPECT_EQ(contents(small->toLocalFile()), QByteArray("thumbnail 64x64 of r1"));
    EXPECT_EQ(server.requests("GET", "attachments/r1/thumbnail").size(), 2u);
    // Thumbnails alone do not count as the attachment's bytes.
    EXPECT_EQ(service->idsWithBytes(), QSet<ID<Attachment>>{local.id});

    // The large size was not fetched before, so it has to go to the server, and the missing
    // attachment becomes an error instead of an empty result.
    server.removeAttachment("r1");
    EXPECT_THROW(thumbnail(a, AttachmentThumbnailSize::large), APIError);
}

// A rendering is streamed to its file and bounded: one up to the limit is kept, a longer one is refused
// with the sizes and leaves no file, whole or partial.
TEST_F(AttachmentServiceStorageTest, ThumbnailsPastTheLimitAreRefusedAndLeaveNothing) {
    const qint64 limit = AttachmentLimits::maxThumbnailBytes;
    struct Case {
        const char* what;
        const char* id;
        qint64 size;
        bool kept;
    };
    const Case cases[] = {{"exactly the limit", "fits", limit, true},
                          {"one byte more", "too-big", limit + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString remote = QStringLiteral("r-") + QString::fromLatin1(c.id);
        const Attachment a = attachment(c.id, "a.png", remote);
        serverHas(remote, "png");
        const QByteArray body(c.size, 'p');
        // The handler holds its own copy of the body, as it runs after this statement is done. The
        // second pass registers the same pattern again and depends on the newer route answering;
        // the older one would send a body of exactly the limit, which is kept.
        server.route("GET", "attachments/[^/]+/thumbnail", [body](const TestServer::Request&) {
            return TestServer::Reply{200, {}, body};
        });
        const QString path = store.thumbnailPath(a.id, AttachmentThumbnailSize::large);
        if (c.kept) {
            const auto url = thumbnail(a, AttachmentThumbnailSize::large);
            ASSERT_TRUE(url);
            EXPECT_EQ(QFileInfo(url->toLocalFile()).size(), c.size);
            continue;
        }
        try {
            thumbnail(a, AttachmentThumbnailSize::large);
            ADD_FAILURE() << "an oversized thumbnail was kept";
        } catch (const AttachmentRejection& rejection) {
            // `get_if` gives null when the rejection has another reason, so the assertion has to
            // come before the sizes are read.
            const auto* tooLarge = std::get_if<AttachmentRejection::TooLarge>(&rejection.reason);
            ASSERT_TRUE(tooLarge);
            // Only a size above the limit is required, not the exact byte count, so the service
            // may refuse before it has seen the whole body.
            EXPECT_GT(tooLarge->size, limit);
            EXPECT_EQ(tooLarge->limit, limit);
        }
        EXPECT_FALSE(QFileInfo::exists(path));
        // Hidden files are listed too, so a temporary file with a leading dot would also be
        // caught.
        EXPECT_EQ(QDir(store.directory(a.id)).entryList(QDir::Files | QDir::Hidden), QStringList())
            << "no partial file stays behind";
    }
}

// The files of a row that goes (a tombstone's too) go with it, and only the names the store wrote for it:
// a folder no row named, the person's own file in a gone row's folder and the rows still there stay.
TEST_F(AttachmentServiceStorageTest, TheFilesOfGoneRowsGoAndNothingElse) {
    put(attachment("live", "a.txt", QStringLiteral("r1")));
    // A deleted state still means that the row exists, so its files stay until the row itself is
    // removed.
    put(attachment("tombstone", "b.txt", QStringLiteral("r2")), SyncState::deleted);
    put(attachment("gone", "c.txt", QStringLiteral("r3")));
    store.store("x", "live", "a.txt", true);
    store.store("x", "tombstone", "b.txt", true);
    store.store("x", "gone", "c.txt", true);
    store.storeThumbnail("png", "gone", AttachmentThumbnailSize::small);
    // Written straight to disk and not through the store, so it stands for a file the service has
    // no right to delete.
    writeFile(QDir(store.directory("gone")).filePath(QStringLiteral("mine.txt")), "mine");
    store.store("x", "never", "d.txt", true);
    // Removal compares two readings: a row counts as gone only if an earlier call noted it and a
    // later one no longer finds it. The folder "never" had no row in either reading, so it stays.
    service->removeFilesOfGoneRows();
    EXPECT_EQ(filesOnDisk(), (QStringList{"gone/c.txt", "gone/mine.txt", "gone/thumbnail@64x64.png",
                                          "live/a.txt", "never/d.txt", "tombstone/b.txt"}))
        << "the first call only notes the rows";
    // The rows are deleted with plain SQL because the service's own `remove` would take the files
    // along and leave nothing for the second call to do.
    database->writer().write([](Connection& db) {
        db.execute(QStringLiteral("DELETE FROM attachment WHERE id IN (?, ?)"),
                   {QStringLiteral("gone"), QStringLiteral("tombstone")});
    });
    service->removeFilesOfGoneRows();
    EXPECT_EQ(filesOnDisk(), (QStringList{"gone/mine.txt", "live/a.txt", "never/d.txt"}));
}

TEST_F(AttachmentServiceStorageTest, UnreadableRowsStopTheRemovalAndFailedStampsAreOnlyLogged) {
    put(attachment("a1", "x.txt", QStringLiteral("r1")));
    store.store("x", "a1", "x.txt", true);
    // This call notes a1. Without it the second call would have nothing to compare and would keep
    // the file whatever the read did.
    service->removeFilesOfGoneRows();
    database->writer().writeWithoutTransaction(
        [](Connection& db) { db.execute(QStringLiteral("DROP TABLE attachment")); });
    const test::LogCapture log;
    service->removeFilesOfGoneRows();
    // A failed read must not be taken for an empty table: a1 was noted before, so it would count
    // as gone and lose its file.
    EXPECT_EQ(filesOnDisk(), QStringList{"a1/x.txt"});
    EXPECT_EQ(
        log.containing(QStringLiteral("Files of gone attachments kept, could not read the rows")).size(), 1);

    // The missing table makes the stamp fail, and the call has to log that and return instead of
    // throwing.
    service->noteAccess("a1");
    EXPECT_EQ(log.containing(QStringLiteral("Could not stamp access on attachment a1")).size(), 1);
    // A stored file is still handed out; only its stamp is lost.
    EXPECT_EQ(fileURL(attachment("a1", "x.txt", std::nullopt), true),
              QUrl::fromLocalFile(store.filePath("a1", "x.txt")));
}

} // namespace vorlenk
