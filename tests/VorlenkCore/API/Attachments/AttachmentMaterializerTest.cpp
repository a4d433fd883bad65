/*
 * Checks how missing originals are brought from the server into the byte store. A run first clears
 * out expired attachments, then downloads what is missing one file at a time, with a progress
 * report before each file and one at the end. It returns the ids fetched, the failures with their
 * reasons, and whether it was cancelled. Tests read the server's recorded requests to prove that a
 * file was not asked for, and the folder listing to prove that nothing partial was left.
 */
#include "VorlenkCore/API/Attachments/AttachmentMaterializer.h"

#include "AttachmentFixture.h"
#include "support/LogCapture.h"

namespace vorlenk {

namespace {

using test::TestServer;

class AttachmentMaterializerTest : public test::AttachmentFixture {
protected:
    // Runs to the end before returning, so a test that has to cancel midway starts the task
    // itself. Reports pile up across calls, and the stop source is shared with the fixture.
    AttachmentTransferResult materialize(const std::vector<Attachment>& attachments) {
        return test::runTask(materializer.materialize(
            attachments, [this](const AttachmentTransferProgress& p) { reports.push_back(p); },
            stop.get_token()));
    }
    // An uploaded attachment whose bytes only the server has.
    Attachment remote(const char* id, const QByteArray& bytes) {
        // No row and no file are written here, so a run has to work from the list it is given.
        const Attachment a = attachment(id, QStringLiteral("%1.txt").arg(id), QStringLiteral("r-%1").arg(id));
        serverHas(*a.remoteId, bytes, a.filename);
        return a;
    }

    AttachmentMaterializer materializer{service};
    std::vector<AttachmentTransferProgress> reports;
};

} // namespace

TEST_F(AttachmentMaterializerTest, NothingToFetchReportsNothing) {
    Attachment stored = remote("stored", "s");
    store.store("s", stored.id, stored.filename, true);
    Attachment expired = remote("expired", "e");
    expired.expiredAt = at(7);
    const Attachment local = attachment("local", "l.txt", std::nullopt);

    // An empty list must behave like one where each entry has its own reason to be skipped:
    // already stored, expired, or without a server copy.
    for (const auto& list : {std::vector<Attachment>{}, std::vector<Attachment>{stored, expired, local}}) {
        EXPECT_TRUE(materializer.missing(list).empty());
        const auto result = materialize(list);
        EXPECT_EQ(result, AttachmentTransferResult{});
        EXPECT_TRUE(result.isComplete());
    }
    // Not even the closing report is sent when there is nothing to fetch.
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(AttachmentMaterializerTest, MissingFilesAreFetchedInTurnAndFailuresDoNotStopTheRun) {
    const Attachment first = remote("first", "one");
    Attachment gone = remote("gone", "two");
    // The attachment keeps its remote id while the server no longer has the file, so the download
    // is answered with a 404.
    server.removeAttachment(*gone.remoteId);
    Attachment pinned = remote("pinned", "three");
    pinned.isPinned = true;
    const test::LogCapture log;

    const auto result = materialize({first, gone, pinned});
    EXPECT_EQ(result.succeeded, (std::vector<ID<Attachment>>{first.id, pinned.id}));
    ASSERT_EQ(result.failed.size(), 1u);
    EXPECT_EQ(result.failed[0].id, gone.id);
    EXPECT_EQ(result.failed[0].filename, QStringLiteral("gone.txt"));
    EXPECT_EQ(result.failed[0].reason, QStringLiteral("HTTP 404 not_found: No attachment"));
    // The 404 marks the failure as gone, which separates it from failures worth another try.
    EXPECT_TRUE(result.failed[0].isGone);
    EXPECT_FALSE(result.wasCancelled);
    EXPECT_FALSE(result.isComplete());
    // Each report names the file about to be fetched and counts those already settled, failed ones
    // included: "pinned.txt" is announced at 2 although one of the two before it failed. The last
    // report has no name.
    EXPECT_EQ(reports, (std::vector<AttachmentTransferProgress>{
                           {0, 3, "first.txt"}, {1, 3, "gone.txt"}, {2, 3, "pinned.txt"}, {3, 3, ""}}));
    EXPECT_DOUBLE_EQ(reports[1].fraction(), 1.0 / 3.0);
    EXPECT_EQ(log.containing(QStringLiteral("materialise: 2 fetched, 1 failed")).size(), 1);

    EXPECT_EQ(contents(store.filePath(first.id, first.filename)), QByteArray("one"));
    EXPECT_EQ(contents(store.filePath(pinned.id, pinned.filename)), QByteArray("three"));
    EXPECT_EQ(store.isExcludedFromBackup(first.id), true);
    // Both files can be fetched again from the server, but the pinned one stays in the backup.
    EXPECT_EQ(store.isExcludedFromBackup(pinned.id), false);
    // No database row is written.
    EXPECT_FALSE(row(first.id));
}

TEST_F(AttachmentMaterializerTest, FailuresOtherThanGoneCanBeTriedAgain) {
    struct Case {
        const char* name;
        TestServer::Fault fault;
    };
    // The three faults break off at different points: an error status, a body shorter than
    // announced, and a connection that gives no answer. The short body must not be stored as if it
    // were the file.
    const std::vector<Case> cases{
        {"server error", TestServer::Fault::status(500)},
        {"truncated body", TestServer::Fault::truncated()},
        {"dropped connection", dropAlways()},
    };
    const Attachment a = remote("a1", QByteArray(10000, 'z'));
    const test::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.addFault("GET", "attachments/r-a1/download", c.fault);
        const auto result = materialize({a});
        // The fault is lifted before the next case, so each one is tested alone.
        server.clearFaults();
        ASSERT_EQ(result.failed.size(), 1u);
        EXPECT_FALSE(result.failed[0].isGone);
        EXPECT_FALSE(result.failed[0].reason.isEmpty());
        // Nothing under the file's name, and nothing half-written beside it.
        EXPECT_EQ(filesOnDisk(), QStringList());
    }
    EXPECT_EQ(log.containing(QStringLiteral("materialise: 0 fetched, 1 failed")).size(), 3);
    // With the faults gone the same attachment downloads normally, so a failed attempt leaves
    // nothing behind that blocks the next one.
    EXPECT_EQ(materialize({a}).succeeded, std::vector<ID<Attachment>>{a.id});
    EXPECT_EQ(contents(store.filePath(a.id, a.filename)), QByteArray(10000, 'z'));
}

TEST_F(AttachmentMaterializerTest, CancellingAbortsTheDownloadUnderWayAndLeavesNoFile) {
    const Attachment first = remote("first", "one");
    const Attachment second = remote("second", "two");
    const Attachment third = remote("third", "three");
    // The two-second delay holds the second answer back while the stop is sent. It is shorter than
    // the client's five-second timeout, so a timeout cannot be what ends the download.
    server.addFault("GET", "attachments/r-second/download",
                    TestServer::Fault::delayed(std::chrono::milliseconds(2000)));
    auto task = materializer.materialize(
        {first, second, third}, [this](const AttachmentTransferProgress& p) { reports.push_back(p); },
        stop.get_token());
    // The stop must arrive while the download is under way. Sent before the server has seen the
    // request, it would test a cancel between two files instead.
    ASSERT_TRUE(
        test::waitUntil([&] { return !server.requests("GET", "attachments/r-second/download").empty(); }));
    stop.request_stop();
    const auto result = test::runTask(std::move(task));

    EXPECT_EQ(result.succeeded, std::vector<ID<Attachment>>{first.id});
    // The interrupted download counts neither as fetched nor as failed, so the closing report
    // stays at 1 of 3.
    EXPECT_TRUE(result.failed.empty());
    EXPECT_TRUE(result.wasCancelled);
    EXPECT_EQ(reports.back(), (AttachmentTransferProgress{1, 3, ""}));
    EXPECT_EQ(filesOnDisk(), QStringList{"first/first.txt"});
    EXPECT_TRUE(server.requests("GET", "attachments/r-third/download").empty());
}

TEST_F(AttachmentMaterializerTest, ACancelSeenAtAProgressReportSendsNoFurtherRequest) {
    const Attachment first = remote("first", "one");
    const Attachment second = remote("second", "two");
    const auto result = test::runTask(materializer.materialize(
        {first, second},
        [this](const AttachmentTransferProgress& p) {
            reports.push_back(p);
            // The closing report also carries a count of 1, but no name. Testing for the name
            // picks out the report made just before the second download.
            if (p.completed == 1 && !p.filename.isEmpty()) {
                stop.request_stop();
            }
        },
        stop.get_token()));
    EXPECT_EQ(result.succeeded, std::vector<ID<Attachment>>{first.id});
    EXPECT_TRUE(result.wasCancelled);
    EXPECT_EQ(reports, (std::vector<AttachmentTransferProgress>{
                           {0, 2, "first.txt"}, {1, 2, "second.txt"}, {1, 2, ""}}));
    EXPECT_TRUE(server.requests("GET", "attachments/r-second/download").empty());

    // A stop already asked for ends the run before its first report.
    reports.clear();
    // The stop requested above still holds for this new token. The progress callback may be null.
    const auto none = test::runTask(materializer.materialize({second}, nullptr, stop.get_token()));
    EXPECT_TRUE(none.wasCancelled);
    EXPECT_TRUE(none.succeeded.empty());
}

TEST_F(AttachmentMaterializerTest, AFileThatAppearedMeanwhileCountsWithoutARequest) {
    const Attachment a = remote("a1", "server copy");
    // The callback runs after the file was found missing and before its download, so storing a
    // copy there imitates another part of the program getting in first.
    const auto result = test::runTask(materializer.materialize(
        {a}, [&](const AttachmentTransferProgress&) { store.store("local copy", a.id, a.filename, false); },
        stop.get_token()));
    EXPECT_EQ(result.succeeded, std::vector<ID<Attachment>>{a.id});
    EXPECT_TRUE(server.requests().empty());
    // The local bytes have to survive; a download would have replaced them with "server copy".
    EXPECT_EQ(contents(store.filePath(a.id, a.filename)), QByteArray("local copy"));
}

TEST_F(AttachmentMaterializerTest, ExpiredAttachmentsLoseTheirFolderFirst) {
    Attachment expired = remote("expired", "e");
    expired.expiredAt = at(7);
    // The expired attachment has an original and a thumbnail, and the listing below shows that
    // both are gone.
    store.store("e", expired.id, expired.filename, true);
    store.storeThumbnail("t", expired.id, AttachmentThumbnailSize::small);
    // Without a server copy nothing is the server's to expire.
    Attachment local = attachment("local", "l.txt", std::nullopt);
    local.expiredAt = at(7);
    store.store("l", local.id, local.filename, false);

    // Clearing expired files is not part of the outcome: the result equals an empty one and no
    // report is made.
    EXPECT_EQ(materialize({expired, local}), AttachmentTransferResult{});
    EXPECT_EQ(filesOnDisk(), QStringList{"local/l.txt"});
    EXPECT_TRUE(reports.empty());
}

TEST_F(AttachmentMaterializerTest, PinnedBytesOfAnExpiredAttachmentStay) {
    // Pinned as the caller read it, and pinned only in the row since the caller read it.
    Attachment pinned = remote("pinned", "p");
    pinned.expiredAt = at(7);
    pinned.isPinned = true;
    put(pinned);
    store.store("p", pinned.id, pinned.filename, false);
    Attachment pinnedSince = remote("since", "s");
    pinnedSince.expiredAt = at(7);
    // This row differs from the caller's copy only in its pin. Judged by the list alone the file
    // would be deleted, so the current row has to be read as well.
    Attachment row = pinnedSince;
    row.isPinned = true;
    put(row);
    store.store("s", pinnedSince.id, pinnedSince.filename, false);

    // Called directly, so the check covers the clearing step without any download around it.
    materializer.evictStubs({pinned, pinnedSince});
    EXPECT_EQ(filesOnDisk(), (QStringList{"pinned/pinned.txt", "since/since.txt"}));
}

} // namespace vorlenk
