/*
 * Exercises the attachments store from reading and attaching to opening, pinning, thumbnails,
 * download runs, cache upkeep and prefetch, with small checks of the thumbnail scale and the
 * preview source at the end. A typical test creates rows with remote() or local(), runs a store
 * task to its end with runTask, then looks at the published state, the stored files, the database
 * row or the requests the server received. Rows reach the store through the read model, so they
 * must be published before it can list them.
 */
#include "VorlenkUI/Attachments/AttachmentsStore.h"

#include "AttachmentsStoreFixture.h"
#include "VorlenkUI/Attachments/AttachmentImageProvider.h"
#include "VorlenkUI/Attachments/AttachmentThumbnails.h"
#include "VorlenkUI/Attachments/ThumbnailRenderer.h"
#include "support/LogCapture.h"
#include "support/SignalCount.h"

#include <QDir>
#include <QFileInfo>

namespace vorlenk::test {
namespace {

class AttachmentsStoreTest : public AttachmentsStoreFixture {
protected:
    // The store exists only after start(), which first waits for the workspace's first snapshot,
    // so test bodies can use it at once.
    void SetUp() override { start(); }

    // An attachment of t1 the server keeps as "r-<id>" with those bytes, published to the read model.
    Attachment remote(const char* id, const QByteArray& bytes, qint64 size = 0) {
        // The recorded size is whatever the caller passes, 0 by default, and isn't taken from the
        // bytes. Tests that add up sizes have to pass it.
        Attachment a = attachment(id, QStringLiteral("%1.txt").arg(QString::fromLatin1(id)),
                                  QStringLiteral("r-%1").arg(QString::fromLatin1(id)), size);
        // The server gets the bytes before the row is published, so a fetch set off by the new row
        // would already find them.
        serverHas(*a.remoteId, bytes, a.filename);
        published([&] { put(a); });
        return a;
    }
    // An attachment of t1 the server never had, its bytes stored here.
    Attachment local(const char* id, const QByteArray& bytes) {
        Attachment a =
            attachment(id, QStringLiteral("%1.txt").arg(QString::fromLatin1(id)), std::nullopt, bytes.size());
        // Storing the bytes first means the row is never published without its file.
        store.store(bytes, a.id, a.filename, false);
        // With no remote id and the created state, the row counts as an upload still to be sent;
        // the last store test drains one.
        published([&] { put(a, SyncState::created); });
        return a;
    }
    // Order is kept, so comparing the result with an expected list checks the sequence as well as
    // the members.
    static std::vector<ID<Attachment>> ids(const std::vector<Attachment>& list) {
        std::vector<ID<Attachment>> result;
        for (const Attachment& a : list)
            result.push_back(a.id);
        return result;
    }
    QStringList filesIn(const QString& folder) const {
        QStringList names;
        QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            names << name;
        return names;
    }
};

TEST_F(AttachmentsStoreTest, ReadsTheOwnersAttachmentsFromTheReadModel) {
    const Attachment a = remote("a", "1");
    Attachment onProject = attachment("b", QStringLiteral("plan.txt"), std::nullopt);
    // The fixture's attachment() ties a new row to t1. Without this reset the file would carry two
    // owners and could turn up in the task's list too.
    onProject.taskId.reset();
    onProject.projectId = ID<Project>("p1");
    published([&] { put(onProject, SyncState::created); });

    // An owner that doesn't exist is answered like one without attachments: with an empty list,
    // not an error.
    const struct {
        const char* name;
        AttachmentOwner owner;
        std::vector<ID<Attachment>> expected;
    } cases[] = {
        {"task", AttachmentOwner::task(ID<TaskItem>("t1")), {a.id}},
        {"project", AttachmentOwner::project(ID<Project>("p1")), {onProject.id}},
        {"task without any", AttachmentOwner::task(ID<TaskItem>("t2")), {}},
        {"unknown project", AttachmentOwner::project(ID<Project>("nope")), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ids(attachments->attachments(c.owner)), c.expected);
    }
    EXPECT_TRUE(attachments->hasAttachments(ID<TaskItem>("t1")));
    EXPECT_FALSE(attachments->hasAttachments(ID<TaskItem>("t2")));
    EXPECT_EQ(attachments->allAttachments().size(), 2u);
    EXPECT_EQ(attachments->attachment(a.id), a);
    EXPECT_FALSE(attachments->attachment(ID<Attachment>("gone")));
    // One row with a remote id is enough; the project's file has none.
    EXPECT_TRUE(attachments->hasServerAttachments());
}

TEST_F(AttachmentsStoreTest, AttachPublishesRefusalsAndAnAcceptedAttachClearsAnEarlierBanner) {
    const QString readable = writeFile(dir.file(QStringLiteral("notes.txt")), "hello");
    const AttachmentOwner owner = AttachmentOwner::task(ID<TaskItem>("t1"));
    // Both counters are connected before the empty attach, so even a brief on and off of the flag
    // would be counted.
    SignalCount attaching(attachments.get(), &AttachmentsStore::isAttachingChanged);
    SignalCount banner(attachments.get(), &AttachmentsStore::rejectionsChanged);

    // Nothing to attach changes nothing at all.
    runTask(attachments->attach({}, owner));
    EXPECT_EQ(attaching.count(), 0);
    EXPECT_EQ(banner.count(), 0);

    // A mixed batch: a name without extension or type, a type that is refused, and a readable text
    // file. The two refusals don't hold back the third draft.
    const std::vector<AttachmentDraft> refused{
        {QStringLiteral("mystery"), std::nullopt, AttachmentDraft::Data{"x"}},
        {QStringLiteral("tool.exe"), QStringLiteral("application/x-msdownload"), AttachmentDraft::Data{"x"}},
        {QStringLiteral("notes.txt"), QStringLiteral("text/plain"),
         AttachmentDraft::File{QUrl::fromLocalFile(readable)}},
    };
    runTask(attachments->attach(refused, owner));
    ASSERT_EQ(attachments->rejections().size(), 2u);
    EXPECT_TRUE(
        std::holds_alternative<AttachmentRejection::UnsupportedType>(attachments->rejections()[0].reason));
    EXPECT_TRUE(
        std::holds_alternative<AttachmentRejection::UnsupportedType>(attachments->rejections()[1].reason));
    EXPECT_FALSE(attachments->isAttaching());
    // The flag covers the batch as a whole: three drafts still give two changes.
    EXPECT_EQ(attaching.count(), 2) << "on, then off";
    // The finished task has committed the row, but the list comes from the read model, which
    // catches up a little later.
    ASSERT_TRUE(waitUntil([&] { return attachments->attachments(owner).size() == 1; }));

    // An unreadable file joins the two refusals already listed instead of replacing them, so it
    // lands at index 2.
    attachments->noteUnreadable({QStringLiteral("locked.pdf")});
    ASSERT_EQ(attachments->rejections().size(), 3u);
    EXPECT_EQ(attachments->rejections()[2].filename(), QStringLiteral("locked.pdf"));

    // A batch without refusals leaves the list empty, including the entry for the unreadable file
    // that had nothing to do with attaching.
    runTask(attachments->attach(
        {{QStringLiteral("more.txt"), QStringLiteral("text/plain"), AttachmentDraft::Data{"more"}}}, owner));
    EXPECT_TRUE(attachments->rejections().empty());
    EXPECT_FALSE(attachments->lastError());
    settleDrains();
}

TEST_F(AttachmentsStoreTest, FilesBecomeDraftsWithTheirTypeAndUnreadableOnesAreNamed) {
    const QString text = writeFile(dir.file(QStringLiteral("list.txt")), "milk");
    const QString picture = writePicture(dir.file(QStringLiteral("photo.png")), QSize(4, 4));
    QStringList unreadable;
    // Drafts and unreadable names both keep the order of the input. The web address isn't a local
    // file, so it is reported by the last part of its path, a.png.
    const std::vector<AttachmentDraft> drafts =
        AttachmentsStore::draftsFromFiles({QUrl::fromLocalFile(text), QUrl::fromLocalFile(picture),
                                           QUrl::fromLocalFile(dir.file(QStringLiteral("missing.doc"))),
                                           QUrl(QStringLiteral("https://x.test/a.png"))},
                                          &unreadable);
    ASSERT_EQ(drafts.size(), 2u);
    EXPECT_EQ(drafts[0].filename, QStringLiteral("list.txt"));
    EXPECT_EQ(drafts[0].mimeType, QStringLiteral("text/plain"));
    EXPECT_EQ(drafts[1].mimeType, QStringLiteral("image/png"));
    EXPECT_EQ(unreadable, (QStringList{QStringLiteral("missing.doc"), QStringLiteral("a.png")}));

    // The invokable face attaches the readable ones and lists the others as refusals.
    attachments->startAttachFiles(
        {QUrl::fromLocalFile(text), QUrl::fromLocalFile(dir.file(QStringLiteral("no.txt")))},
        QStringLiteral("task"), QStringLiteral("t2"));
    // startAttachFiles hands back no task to wait for, so the test polls. The attachment and the
    // refusal are waited for separately because they needn't appear together.
    ASSERT_TRUE(waitUntil([&] { return attachments->hasAttachments(ID<TaskItem>("t2")); }));
    ASSERT_TRUE(waitUntil([&] { return attachments->rejections().size() == 1; }));
    EXPECT_EQ(attachments->rejections()[0].filename(), QStringLiteral("no.txt"));
    // Only task and project are owner kinds used here; an unknown kind such as "area" must attach
    // nothing, even though t2 is a real id.
    attachments->startAttachFiles({QUrl::fromLocalFile(text)}, QStringLiteral("area"), QStringLiteral("t2"));
    // Nothing is expected to happen, so there is no condition to poll; a short pause gives a wrong
    // attach time to show up in the count.
    settle(50);
    EXPECT_EQ(attachments->attachments(AttachmentOwner::task(ID<TaskItem>("t2"))).size(), 1u);
    attachments->clearRejections();
    EXPECT_TRUE(attachments->rejections().empty());
    settleDrains();
}

TEST_F(AttachmentsStoreTest, OpeningShowsTheFileOrMarksItExpiredOrSaysWhy) {
    const Attachment here = local("here", "on disk");
    const Attachment there = remote("there", "from the server");
    const Attachment gone = remote("gone", "x");
    // The row stays published with its remote id, so the store can learn of the loss only by
    // asking the server.
    server.removeAttachment(*gone.remoteId);
    Attachment stub = remote("stub", "y");
    stub.expiredAt = at(8);
    // Saving the row again publishes the expiry, so this one is known to be expired before it is
    // opened.
    published([&] { put(stub); });

    runTask(attachments->open(here));
    runTask(attachments->open(there));
    ASSERT_EQ(preview->shown.size(), 2u);
    EXPECT_EQ(preview->shown[0], QUrl::fromLocalFile(store.filePath(here.id, here.filename)));
    // The file was not on disk beforehand; opening fetched it and then showed the stored copy.
    EXPECT_EQ(contents(preview->shown[1].toLocalFile()), QByteArray("from the server"));
    EXPECT_EQ(preview->item(7), preview->shown[1]) << "the preview's one item is the last file shown";
    EXPECT_TRUE(row(there.id)->model.lastAccessedAt) << "opening marks the access the cache orders by";

    // Expired: not opened and nothing said; gone on the server: marked expired, nothing said.
    runTask(attachments->open(stub));
    runTask(attachments->open(gone));
    EXPECT_EQ(preview->shown.size(), 2u);
    EXPECT_FALSE(attachments->lastError());
    // This copy was taken before the failed fetch and has no expiredAt, so the answer has to come
    // from what the store learned, not from the argument.
    EXPECT_TRUE(attachments->isExpired(gone));
    EXPECT_TRUE(attachments->isExpired(stub));
    EXPECT_FALSE(attachments->isExpired(there));
    EXPECT_TRUE(attachments->isExpiredId(gone.id.rawValue));

    // A network failure is said; so is a file no application on this computer takes.
    const Attachment failing = remote("failing", "z");
    // The drop stays in force until clearFaults(), so repeating the request can't rescue this
    // open.
    server.addFault("GET", "attachments/r-failing/download", dropAlways());
    const LogCapture log;
    runTask(attachments->open(failing));
    server.clearFaults();
    ASSERT_TRUE(attachments->lastError());
    // A dropped connection says nothing about whether the file still exists, so it must not be
    // taken for expiry.
    EXPECT_FALSE(attachments->isExpired(failing));
    EXPECT_EQ(log.containing(QStringLiteral("attachment fetch failed")).size(), 1);
    attachments->dismissError();
    EXPECT_FALSE(attachments->lastError());
    // The file is on disk, so no fetch is involved and the error can come only from the preview
    // turning it down. Its text names the file.
    preview->accepts = false;
    runTask(attachments->open(here));
    ASSERT_TRUE(attachments->lastError());
    EXPECT_TRUE(attachments->lastError()->contains(QStringLiteral("here.txt")));
}

TEST_F(AttachmentsStoreTest, KeepingOnThisComputerSkipsExpiredOnesButLetsThemGo) {
    Attachment stub = remote("stub", "y");
    stub.expiredAt = at(8);
    // Pinned and expired at once: the state in which letting go must still work although keeping
    // is refused.
    stub.isPinned = true;
    published([&] { put(stub); });
    const Attachment gone = remote("gone", "x");
    server.removeAttachment(*gone.remoteId);
    const Attachment kept = remote("kept", "bytes");

    runTask(attachments->setPinned(true, stub));
    EXPECT_TRUE(row(stub.id)->model.isPinned) << "asking to keep an expired one does nothing";
    runTask(attachments->setPinned(false, stub));
    EXPECT_FALSE(row(stub.id)->model.isPinned) << "letting it go works";

    // Keeping a file includes fetching it: nothing was stored for this row before, and afterwards
    // both the pin and the file are there.
    runTask(attachments->setPinned(true, kept));
    EXPECT_TRUE(row(kept.id)->model.isPinned);
    EXPECT_TRUE(store.storedFilePath(kept));
    // The fetch finds the file missing on the server. The attachment is marked expired, no pin is
    // left on a file that can't be had, and no error is shown.
    runTask(attachments->setPinned(true, gone));
    EXPECT_TRUE(attachments->isExpired(gone));
    EXPECT_FALSE(row(gone.id)->model.isPinned);
    EXPECT_FALSE(attachments->lastError());
}

TEST_F(AttachmentsStoreTest, ThumbnailsAreMadeOnceFromTheLocalPictureAtTheTileSize) {
    Attachment photo = attachment("photo", QStringLiteral("photo.png"), std::nullopt);
    photo.mimeType = QStringLiteral("image/png");
    const QString source = writePicture(dir.file(QStringLiteral("source.png")), QSize(400, 200));
    // The row has no remote id, so the thumbnail can be made only from this stored copy.
    store.storeCopy(source, photo.id, photo.filename, false);
    published([&] { put(photo, SyncState::created); });
    const Attachment text = local("text", "not a picture");
    SignalCount rendering(attachments.get(), &AttachmentsStore::renderingChanged);

    // Two tiles ask at once: one rendering.
    auto first = attachments->loadThumbnail(photo, 2.0);
    auto second = attachments->loadThumbnail(photo, 2.0);
    // The second request is awaited first, so it must complete by itself even though the first one
    // started the rendering.
    runTask(std::move(second));
    runTask(std::move(first));
    ASSERT_TRUE(attachments->thumbnail(photo));
    // The tile side is 44 × 2 = 88 pixels. The longer edge shrinks from 400 to 88, a factor of
    // 0.22, which takes 200 down to 44.
    EXPECT_EQ(attachments->thumbnail(photo)->size(), QSize(88, 44))
        << "44 points at scale 2, proportions kept";
    EXPECT_EQ(rendering.count(), 2) << "one rendering: in, then out";
    EXPECT_TRUE(attachments->rendering().isEmpty());

    // The views' provider serves the same picture under the revisioned address.
    const QString address = attachments->thumbnailSource(photo.id.rawValue);
    EXPECT_TRUE(address.startsWith(QStringLiteral("image://attachments/photo/")));
    // The provider shares the store's images rather than copying them at this point, so the
    // removal below shows through the same provider.
    AttachmentImageProvider provider(attachments->thumbnailImages());
    QSize size;
    // Qt passes an image provider the address without its scheme and provider name, so the test
    // cuts that prefix off first.
    EXPECT_EQ(
        provider.requestImage(address.mid(QStringLiteral("image://attachments/").size()), &size, {}).size(),
        QSize(88, 44));
    EXPECT_TRUE(provider.requestImage(QStringLiteral("text/1"), &size, {}).isNull());

    // A file no image reader knows gets none, and leaves no entry.
    runTask(attachments->loadThumbnail(text, 1.0));
    EXPECT_FALSE(attachments->thumbnail(text));
    EXPECT_TRUE(attachments->thumbnailSource(text.id.rawValue).isEmpty());

    // Removing drops the thumbnail and the row.
    runTask(attachments->remove(photo));
    EXPECT_FALSE(attachments->thumbnail(photo));
    // The revision in this address was never handed out. It must still give a null image, because
    // the entry for the id is gone.
    EXPECT_TRUE(provider.requestImage(QStringLiteral("photo/9"), &size, {}).isNull());
    ASSERT_TRUE(waitUntil([&] { return !attachments->attachment(photo.id); }));
}

TEST_F(AttachmentsStoreTest, ServerThumbnailFailuresAreQuietAndTriedAgain) {
    const Attachment gone = remote("gone", "x");
    server.removeAttachment(*gone.remoteId);
    const Attachment flaky = remote("flaky", "y");
    Attachment stub = remote("stub", "z");
    // Only this copy is marked expired; the published row is not. Skipping the request therefore
    // has to follow from the attachment passed in.
    stub.expiredAt = at(8);

    server.addFault("GET", "attachments/r-flaky/thumbnail", TestServer::Fault::status(500));
    runTask(attachments->loadThumbnail(flaky, 1.0));
    EXPECT_FALSE(attachments->thumbnail(flaky));
    // A server error is no proof of a missing file, so the attachment keeps its normal state and
    // no banner appears.
    EXPECT_FALSE(attachments->isExpired(flaky));
    EXPECT_FALSE(attachments->lastError());
    // Counting requests shows whether the server was asked again, which the missing thumbnail
    // alone couldn't tell.
    const auto asked = server.requests().size();
    runTask(attachments->loadThumbnail(flaky, 1.0));
    EXPECT_GT(server.requests().size(), asked) << "no entry was left, so the next showing asks again";

    // Here the thumbnail request itself reveals that the file is gone, and it marks the expiry
    // just as opening does.
    runTask(attachments->loadThumbnail(gone, 1.0));
    EXPECT_TRUE(attachments->isExpired(gone));
    EXPECT_FALSE(attachments->lastError());

    const auto before = server.requests().size();
    runTask(attachments->loadThumbnail(stub, 1.0));
    EXPECT_EQ(server.requests().size(), before) << "an expired attachment gets no thumbnail";
}

TEST_F(AttachmentsStoreTest, ADownloadRunPublishesProgressAndItsFailures) {
    const Attachment first = remote("first", "one");
    const Attachment gone = remote("gone", "two");
    server.removeAttachment(*gone.remoteId);
    const Attachment here = local("here", "three");
    std::vector<AttachmentTransferProgress> seen;
    QObject::connect(attachments.get(), &AttachmentsStore::transferChanged, [&] {
        // The last change clears the transfer, so the empty state is skipped and the final entry
        // is the last real progress.
        if (attachments->transfer())
            seen.push_back(*attachments->transfer());
    });

    // A file already on disk isn't missing, so the local one is left out and the run's total is 2.
    EXPECT_EQ(ids(attachments->missingAttachments()), (std::vector<ID<Attachment>>{first.id, gone.id}));
    const AttachmentTransferResult result = runTask(attachments->downloadAll());
    EXPECT_EQ(result.succeeded, std::vector<ID<Attachment>>{first.id});
    // A missing file doesn't end the run or undo the one that arrived; it is listed as a failure
    // marked as gone.
    ASSERT_EQ(result.failed.size(), 1u);
    EXPECT_TRUE(result.failed[0].isGone);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), (AttachmentTransferProgress{0, 2, QStringLiteral("first.txt")}));
    // Completed counts the files dealt with, not the successes: one arrived and one failed, yet
    // the count reaches 2.
    EXPECT_EQ(seen.back().completed, 2);
    EXPECT_FALSE(attachments->transfer());
    EXPECT_FALSE(attachments->isRunning());
    EXPECT_EQ(attachments->transferFailures(), result.failed);
    EXPECT_EQ(attachments->transferFailureLines().size(), 1);
    EXPECT_FALSE(attachments->lastError()) << "a run's failures are its own, not the banner's";

    // Nothing left to fetch: an empty result that keeps the last run's failures and shows no progress.
    seen.clear();
    // Both files are on disk by now, the first from the run above, so no run is started.
    const AttachmentTransferResult again = runTask(attachments->materialize({first, here}));
    EXPECT_EQ(again, AttachmentTransferResult{});
    EXPECT_EQ(attachments->transferFailures().size(), 1u);
    EXPECT_TRUE(seen.empty());
}

TEST_F(AttachmentsStoreTest, OneRunAtATimeAndCancellingKeepsWhatArrived) {
    const Attachment first = remote("first", "one");
    const Attachment slow = remote("slow", "two");
    const Attachment last = remote("last", "three");
    // The delay sits on the middle file, which leaves one finished, one in flight and one not
    // started at the moment of cancelling.
    server.addFault("GET", "attachments/r-slow/download",
                    TestServer::Fault::delayed(std::chrono::milliseconds(3000)));

    auto run = attachments->materialize({first, slow, last});
    // Files are taken in the order given, so once this request is seen the first file has already
    // arrived.
    ASSERT_TRUE(waitUntil([&] { return !server.requests("GET", "attachments/r-slow/download").empty(); }));
    EXPECT_TRUE(attachments->isRunning());
    EXPECT_TRUE(attachments->transfer());
    // A second request while one runs returns at once, empty and not cancelled.
    EXPECT_EQ(runTask(attachments->materialize({last})), AttachmentTransferResult{});

    attachments->cancelTransfer();
    const AttachmentTransferResult result = runTask(std::move(run));
    // Cancelling is reported as a flag on an ordinary result, which still lists what succeeded
    // before it.
    EXPECT_TRUE(result.wasCancelled);
    EXPECT_EQ(result.succeeded, std::vector<ID<Attachment>>{first.id});
    EXPECT_FALSE(attachments->transfer());
    EXPECT_FALSE(attachments->isRunning());
    EXPECT_TRUE(store.storedFilePath(first));
    EXPECT_FALSE(store.storedFilePath(last));
    server.clearFaults();
}

TEST_F(AttachmentsStoreTest, TheCacheIsMeasuredPassedAndClearedKeepingPinnedAndUnsentFiles) {
    // The recorded size matches the byte count in these rows, so the totals below can be added up
    // by hand: 3000, 2000 and 1000.
    Attachment cached = remote("cached", QByteArray(3000, 'c'), 3000);
    Attachment pinned = remote("pinned", QByteArray(2000, 'p'), 2000);
    runTask(attachments->downloadAll());
    // The row is read back from the store because the local copy dates from before the download.
    runTask(attachments->setPinned(true, *attachments->attachment(pinned.id)));
    const Attachment unsent = local("unsent", QByteArray(1000, 'u'));
    cached = *attachments->attachment(cached.id);
    runTask(attachments->loadThumbnail(cached, 1.0));

    // Downloading and pinning don't measure the cache; the usage stays unset until something asks
    // for it.
    EXPECT_FALSE(attachments->usage());
    runTask(attachments->refreshUsage());
    ASSERT_TRUE(attachments->usage());
    // The total is 3000 + 2000 + 1000. Only the unpinned file that the server also has may be
    // evicted, and only the unsent one exists nowhere else.
    EXPECT_EQ(attachments->usage()->totalBytes, 6000);
    EXPECT_EQ(attachments->usage()->evictableBytes, 3000);
    EXPECT_EQ(attachments->usage()->localOnlyBytes, 1000);
    EXPECT_EQ(attachments->usage()->budgetBytes, settings.budgetBytes());

    // Within the budget a pass evicts nothing.
    runTask(attachments->runCachePass());
    EXPECT_TRUE(store.storedFilePath(cached));

    // Clearing takes the 3000 evictable bytes and measures again by itself: the usage below is
    // already 2000 + 1000 without another refresh.
    runTask(attachments->clearCache());
    EXPECT_FALSE(store.storedFilePath(cached));
    EXPECT_TRUE(store.storedFilePath(*attachments->attachment(pinned.id)));
    EXPECT_TRUE(store.storedFilePath(unsent));
    ASSERT_TRUE(attachments->usage());
    EXPECT_EQ(attachments->usage()->totalBytes, 3000);
    EXPECT_EQ(attachments->usage()->evictableBytes, 0);
}

TEST_F(AttachmentsStoreTest, AFailedMeasurementClearsTheUsage) {
    runTask(attachments->refreshUsage());
    // A first good measurement is needed here, otherwise an unset usage at the end would prove
    // nothing.
    ASSERT_TRUE(attachments->usage());
    // A workspace whose attachment table is gone cannot be measured.
    database->writer().write([](Connection& db) { db.execute(QStringLiteral("DROP TABLE attachment")); });
    const LogCapture log;
    runTask(attachments->refreshUsage());
    // The earlier figures are dropped rather than left standing as if they were current. The
    // failure goes to the log.
    EXPECT_FALSE(attachments->usage());
    EXPECT_EQ(log.containing(QStringLiteral("cache usage failed")).size(), 1);
}

TEST_F(AttachmentsStoreTest, PrefetchFetchesCurrentWorkWithinTheRulesAndCountsItsPasses) {
    settings.setPrefetchEnabled(true);
    const Attachment current = remote("current", "now"); // on t1, changed today
    Attachment old = remote("old", "then");
    old.taskId = ID<TaskItem>("t2"); // on t2, changed long ago
    // The row was first published on t1, which counts as current work; it must be moved before the
    // first pass runs.
    published([&] { put(old); });
    const QDateTime now = at(10);

    const struct {
        const char* name;
        bool prefetch;
        bool wifiOnly;
        bool costly;
        bool runs;
    } gates[] = {
        {"prefetch off", false, false, false, false},
        {"Wi-Fi only on a costly network", true, true, true, false},
        {"Wi-Fi only on a free network", true, true, false, true},
        {"costly network without Wi-Fi only", true, false, true, true},
    };
    // The gates run in sequence on one store, so each compares the pass counter with its value
    // just before. The third row is the first to fetch; in the fourth the file is already there,
    // and the pass still counts.
    for (const auto& gate : gates) {
        SCOPED_TRACE(gate.name);
        settings.setPrefetchEnabled(gate.prefetch);
        settings.setWifiOnly(gate.wifiOnly);
        network.setIsExpensive(gate.costly);
        // Whether downloads are allowed depends on the network rule alone: the first row has
        // prefetch off and downloads allowed.
        EXPECT_EQ(attachments->downloadsAllowed(), !(gate.wifiOnly && gate.costly));
        const qint64 before = attachments->prefetchPasses();
        runTask(attachments->prefetch(now));
        EXPECT_EQ(attachments->prefetchPasses(), before + (gate.runs ? 1 : 0));
        EXPECT_FALSE(attachments->isPrefetching());
    }
    EXPECT_TRUE(store.storedFilePath(*attachments->attachment(current.id)));
    EXPECT_FALSE(store.storedFilePath(*attachments->attachment(old.id))) << "old work is not fetched ahead";
    // No refresh was asked for in this test, so the usage comes from the passes themselves.
    EXPECT_TRUE(attachments->usage());

    // A cache over its budget fetches nothing but still counts the pass.
    const Attachment another = remote("another", "more");
    // The last gate left prefetch on and Wi-Fi only off, so the budget is the one thing that can
    // hold back the next pass.
    settings.setBudgetBytes(AttachmentCacheSettingsStore::minimumBudgetBytes);
    // The filler alone is as large as the budget; the few bytes fetched above push the stored
    // files over it.
    local("filler", QByteArray(int(AttachmentCacheSettingsStore::minimumBudgetBytes), 'f'));
    const qint64 before = attachments->prefetchPasses();
    runTask(attachments->prefetch(now));
    EXPECT_EQ(attachments->prefetchPasses(), before + 1);
    EXPECT_FALSE(store.storedFilePath(*attachments->attachment(another.id)));
}

TEST_F(AttachmentsStoreTest, WithoutACacheTheCacheOperationsAndPrefetchDoNothing) {
    // Both the cache and the network path are null here. The settings are real, so the operations
    // stop for lack of a cache and not because prefetch is off.
    AttachmentsStore bare(workspace, service, nullptr, &settings, nullptr, preview);
    settings.setPrefetchEnabled(true);
    settings.setWifiOnly(true);
    EXPECT_TRUE(bare.downloadsAllowed()) << "without a network path nothing is held back";
    runTask(bare.refreshUsage());
    runTask(bare.runCachePass());
    runTask(bare.clearCache());
    runTask(bare.prefetch(at(10)));
    EXPECT_FALSE(bare.usage());
    // A pass without a cache isn't counted, unlike one that finds the cache over its budget.
    EXPECT_EQ(bare.prefetchPasses(), 0);
}

TEST_F(AttachmentsStoreTest, AFolderThatCannotBeMadeRefusesAttachingAndSaysSo) {
    const QString blocked = dir.file(QStringLiteral("blocked"));
    // A plain file in the place of the parent folder makes creating the folder fail whatever
    // rights the user has.
    writeFile(blocked, "a file where the folder should be");
    const QString folder = blocked + QStringLiteral("/Attachments");
    const AttachmentByteStore nowhere(folder);
    // The last argument is the folder's error text. Passing it makes the store start with that
    // text as its error and with attaching turned off.
    AttachmentsStore unusable(
        workspace,
        AttachmentService::make(database, nowhere, std::make_shared<ClientAttachmentAPI>(client), clock),
        nullptr, &settings, &network, preview, QStringLiteral("Cannot make %1").arg(folder));
    EXPECT_FALSE(unusable.canAttach());
    EXPECT_EQ(unusable.lastError(), QStringLiteral("Cannot make %1").arg(folder));
    // Clearing the first error means the one found after attach must have been set by attach
    // itself.
    unusable.dismissError();
    runTask(
        unusable.attach({{QStringLiteral("a.txt"), QStringLiteral("text/plain"), AttachmentDraft::Data{"a"}}},
                        AttachmentOwner::task(ID<TaskItem>("t1"))));
    EXPECT_TRUE(unusable.lastError());
    EXPECT_FALSE(unusable.isAttaching());
    EXPECT_TRUE(unusable.attachments(AttachmentOwner::task(ID<TaskItem>("t1"))).empty());
    EXPECT_FALSE(QFileInfo::exists(folder));
    // Cleaning up must cope with a folder that doesn't exist and leave the file in its place
    // alone.
    unusable.removeFilesOfGoneRows();
    EXPECT_TRUE(QFileInfo(blocked).isFile());
}

TEST_F(AttachmentsStoreTest, ForwardsTheServiceOperationsTheAccountStoreUses) {
    const Attachment here = local("here", "bytes");
    const Attachment gone = local("gone", "bytes");
    EXPECT_EQ(attachments->idsWithBytes(), (QSet<ID<Attachment>>{here.id, gone.id}));
    // Both rows still exist, so this first call has nothing to remove; the same call after the
    // delete removes one file.
    attachments->removeFilesOfGoneRows();
    published([&] {
        // Deleting the row directly in the database leaves its file behind, the state
        // removeFilesOfGoneRows is there to tidy. It has to be published first, so the store knows
        // the row is gone.
        database->writer().write([&](Connection& db) {
            db.execute(QStringLiteral("DELETE FROM attachment WHERE id = ?"), {gone.id.rawValue});
        });
    });
    attachments->removeFilesOfGoneRows();
    EXPECT_EQ(attachments->idsWithBytes(), QSet<ID<Attachment>>{here.id});
    // Draining sends the created row to the server, and the remote id it gets back is saved in the
    // row.
    runTask(attachments->drainPending());
    EXPECT_TRUE(row(here.id)->model.remoteId) << "the pending upload was sent";
}

// A scale below one counts as one, so 44 points stay 44 pixels at 0.5 and at 0, while 2.0 gives
// 88. NaN compares false with every number, so the lower bound has to be written in a way that
// still ends at one for it.
TEST(ThumbnailRendererTest, TheScaleIsAtLeastOne) {
    const struct {
        double scale;
        int pixels;
    } cases[] = {{0.5, 44}, {1.0, 44}, {2.0, 88}, {0.0, 44}, {std::numeric_limits<double>::quiet_NaN(), 44}};
    for (const auto& c : cases)
        EXPECT_EQ(ThumbnailRenderer::pixelSide(44, c.scale), c.pixels) << c.scale;
}

TEST(PreviewSourceTest, ShowsTheLastFileWhateverTheIndex) {
    std::vector<QUrl> opened;
    // The callback stands in for the application that opens the file, and its return value becomes
    // the result of show().
    PreviewSource source([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_EQ(source.itemCount(), 0);
    // Before the first show there is no item at all, whatever index is asked for.
    EXPECT_FALSE(source.item(0));
    EXPECT_TRUE(source.show(QUrl::fromLocalFile(QStringLiteral("/tmp/a.pdf"))));
    EXPECT_TRUE(source.show(QUrl::fromLocalFile(QStringLiteral("/tmp/b.pdf"))));
    // A second file replaces the first instead of joining it, so the count stays at one although
    // the callback ran twice.
    EXPECT_EQ(source.itemCount(), 1);
    EXPECT_EQ(source.item(0), QUrl::fromLocalFile(QStringLiteral("/tmp/b.pdf")));
    EXPECT_EQ(source.item(5), QUrl::fromLocalFile(QStringLiteral("/tmp/b.pdf")));
    EXPECT_EQ(opened.size(), 2u);
    // With an empty callback show() reports a refusal instead of calling it, yet the file is still
    // remembered as the current item.
    PreviewSource refusing({});
    EXPECT_FALSE(refusing.show(QUrl::fromLocalFile(QStringLiteral("/tmp/c.pdf"))));
    EXPECT_EQ(refusing.itemCount(), 1);
}

} // namespace
} // namespace vorlenk::test
