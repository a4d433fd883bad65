/*
 * Follows attachments through the service's upload queue, from `attach` through the drain that
 * sends pending rows to removal on the server. Rows, stored files and the test server come from
 * the shared fixture, and most tests check all three, since an upload is finished only when they
 * agree. Faults placed on the server before a drain play out lost replies, errors and slow
 * transfers. In a synced workspace `attach` starts a drain by itself, so tests that call it wait
 * with `settleDrains`, while tests that seed rows directly run the drain themselves.
 */
#include "VorlenkCore/API/Attachments/AttachmentService.h"

#include "AttachmentFixture.h"
#include "Platform/Concurrency/CancellationError.h"
#include "VorlenkCore/API/Attachments/UnavailableAttachmentAPI.h"
#include "VorlenkCore/Records/Attachments/AttachmentLimits.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"

namespace vorlenk {

namespace {

using test::TestServer;

// The bytes travel inside the draft, unlike `fileDraft`, which carries only a URL, so the two
// reach the service's separate paths for reading content.
AttachmentDraft dataDraft(const QString& filename, std::optional<QString> mimeType, QByteArray bytes) {
    return AttachmentDraft{filename, std::move(mimeType), AttachmentDraft::Data{std::move(bytes)}};
}

AttachmentDraft fileDraft(const QString& filename, std::optional<QString> mimeType, const QUrl& url) {
    return AttachmentDraft{filename, std::move(mimeType), AttachmentDraft::File{url}};
}

AttachmentRejection unreadable(const QString& filename) {
    return AttachmentRejection(AttachmentRejection::Unreadable{filename});
}

class AttachmentServiceTest : public test::AttachmentFixture {};

} // namespace

TEST_F(AttachmentServiceTest, AttachedFilesReachTheServerAndTheirRowsRecordIt) {
    // The content is 8 visible characters plus the bytes 0, 1 and 255, hence the length of 11. A
    // text conversion anywhere on the way would change or cut it.
    const QString source =
        writeFile(dir.file(QStringLiteral("scan.pdf")), QByteArray("%PDF-1.7\0\x01\xff", 11));
    const auto result =
        service->attach({dataDraft(QStringLiteral("notes.txt"), QStringLiteral("text/plain"), "hello"),
                         fileDraft(QStringLiteral("scan.pdf"), QStringLiteral("application/pdf"),
                                   QUrl::fromLocalFile(source))},
                        AttachmentOwner::task("t1"));
    ASSERT_EQ(result.attached.size(), 2u);
    EXPECT_TRUE(result.rejected.empty());
    // `attach` returns before the uploads are done, so the server and the rows can be compared
    // only after the drain has ended.
    settleDrains();

    const auto stored = server.attachments();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].filename, QStringLiteral("notes.txt"));
    EXPECT_EQ(stored[0].data, QByteArray("hello"));
    EXPECT_EQ(stored[0].ownerField, QStringLiteral("taskId"));
    EXPECT_EQ(stored[0].ownerId, QStringLiteral("t1"));
    EXPECT_EQ(stored[1].filename, QStringLiteral("scan.pdf"));
    EXPECT_EQ(stored[1].mimeType, QStringLiteral("application/pdf"));
    EXPECT_EQ(stored[1].data, QByteArray("%PDF-1.7\0\x01\xff", 11));

    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Attachment& made = result.attached[i];
        // Drafts of one call are a millisecond apart by position, which gives the rows a stable
        // order although the clock stands still.
        EXPECT_EQ(made.createdAt, at(9).addMSecs(qint64(i)));
        EXPECT_EQ(made.updatedAt, made.createdAt);
        const auto saved = row(made.id);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->model.remoteId, stored[i].id);
        EXPECT_EQ(saved->model.size, stored[i].data.size());
        // The upload time comes from the server's clock, which moves on one second per upload:
        // with two uploads the first is at -1 and the second at 0 from its present time. The index
        // is made signed first, because 0 - 1 in an unsigned type would wrap round.
        EXPECT_EQ(saved->model.uploadedAt, server.serverTime().addSecs(qint64(i) - 1));
        EXPECT_EQ(saved->sync.syncState, SyncState::synced);
        // The sync times come from the local clock, so they stay at nine whatever the server's
        // clock says.
        EXPECT_EQ(saved->sync.lastSyncedAt, at(9));
        EXPECT_EQ(saved->sync.locallyModifiedAt, at(9));
        EXPECT_EQ(saved->sync.failureCount, 0);
        // The server can give the bytes back now.
        EXPECT_EQ(store.isExcludedFromBackup(made.id), true);
    }
}

TEST_F(AttachmentServiceTest, DraftsAreCheckedInOrderAndRefusedOnesLeaveNothing) {
    // In a local workspace no drain changes the rows afterwards, so they can be compared with what
    // `attach` first wrote.
    setMode(WorkspaceMode::local);
    const QString fine = writeFile(dir.file(QStringLiteral("fine.txt")), "abc");
    // Sparse files: their size is read without reading them.
    const QString limit = dir.file(QStringLiteral("limit.zip"));
    const QString over = dir.file(QStringLiteral("over.zip"));
    for (const auto& [path, size] : {std::pair{limit, AttachmentLimits::maxUploadBytes},
                                     std::pair{over, AttachmentLimits::maxUploadBytes + 1}}) {
        // Resizing a new file sets its length without writing the content, which lets the limit be
        // tested to the byte at little cost.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }
    const QString zip = QStringLiteral("application/zip");

    struct Case {
        const char* name;
        AttachmentDraft draft;
        std::optional<AttachmentRejection> refused;
    };
    // Each case breaks one rule, and the order of the checks is tested by the last: its URL is
    // empty and would be unreadable, yet the refusal has to name the type. The media type must
    // match as a whole apart from letter case, so a charset parameter is enough to refuse it.
    const std::vector<Case> cases{
        {"bytes", dataDraft("a.txt", "text/plain", "a"), std::nullopt},
        {"no type", dataDraft("b.txt", std::nullopt, "b"),
         AttachmentRejection(AttachmentRejection::UnsupportedType{"b.txt", std::nullopt})},
        {"type in capitals", dataDraft("c.png", "IMAGE/PNG", "c"), std::nullopt},
        {"type not allowed", dataDraft("d.exe", "application/x-msdownload", "d"),
         AttachmentRejection(AttachmentRejection::UnsupportedType{"d.exe", "application/x-msdownload"})},
        {"type with parameters", dataDraft("e.txt", "text/plain; charset=utf-8", "e"),
         AttachmentRejection(AttachmentRejection::UnsupportedType{"e.txt", "text/plain; charset=utf-8"})},
        {"a local file", fileDraft("fine.txt", "text/plain", QUrl::fromLocalFile(fine)), std::nullopt},
        {"exactly the limit", fileDraft("limit.zip", zip, QUrl::fromLocalFile(limit)), std::nullopt},
        {"one byte over", fileDraft("over.zip", zip, QUrl::fromLocalFile(over)),
         AttachmentRejection(AttachmentRejection::TooLarge{"over.zip", AttachmentLimits::maxUploadBytes + 1,
                                                           AttachmentLimits::maxUploadBytes})},
        {"a missing file", fileDraft("gone.txt", "text/plain", QUrl::fromLocalFile(dir.file("gone.txt"))),
         unreadable("gone.txt")},
        {"a folder", fileDraft("folder.txt", "text/plain", QUrl::fromLocalFile(dir.path())),
         unreadable("folder.txt")},
        {"not a local file", fileDraft("remote.txt", "text/plain", QUrl("https://example.com/remote.txt")),
         unreadable("remote.txt")},
        {"type checked before the file", fileDraft("x.bin", "application/octet-stream", QUrl()),
         AttachmentRejection(AttachmentRejection::UnsupportedType{"x.bin", "application/octet-stream"})},
    };
    std::vector<AttachmentDraft> drafts;
    for (const Case& c : cases) {
        drafts.push_back(c.draft);
    }
    // All drafts go in one call, so a refused one must neither stop those after it nor disturb the
    // order of either result list.
    const auto result = service->attach(drafts, AttachmentOwner::project("p1"));

    std::vector<AttachmentRejection> refusals;
    // Two counters are needed because refused drafts use up a position but have no entry in
    // `attached`. The draft "limit.zip" is at position 6 and is attached entry 3, so its row is
    // created 6 ms after nine.
    qint64 attachedIndex = 0;
    for (qint64 position = 0; position < qint64(cases.size()); ++position) {
        const Case& c = cases[size_t(position)];
        SCOPED_TRACE(c.name);
        if (c.refused) {
            refusals.push_back(*c.refused);
            continue;
        }
        // Stops before the index can run past the end if the service attached fewer drafts than
        // expected.
        ASSERT_LT(attachedIndex, qint64(result.attached.size()));
        const Attachment& made = result.attached[size_t(attachedIndex++)];
        EXPECT_EQ(made.filename, c.draft.filename);
        // The type is kept as given; the check alone reads it in lower case.
        EXPECT_EQ(made.mimeType, c.draft.mimeType);
        EXPECT_EQ(made.projectId, ID<Project>("p1"));
        EXPECT_FALSE(made.taskId);
        // Positions count refused drafts too, so one call's rows sort as its drafts.
        EXPECT_EQ(made.createdAt, at(9).addMSecs(position));
        const auto saved = row(made.id);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->model, made);
        // The whole sync record is compared, so a failure count, error or upload mark set too
        // early would show here.
        EXPECT_EQ(saved->sync, SyncMeta::fresh(at(9)));
        // The only copy stays in backups.
        EXPECT_EQ(store.isExcludedFromBackup(made.id), false);
    }
    // Catches surplus entries, which the loop would never look at.
    EXPECT_EQ(attachedIndex, qint64(result.attached.size()));
    EXPECT_EQ(result.rejected, refusals);
    EXPECT_EQ(result.attached[0].size, 1);
    EXPECT_EQ(result.attached[3].size, AttachmentLimits::maxUploadBytes);
    // Refused drafts left no folder behind.
    EXPECT_EQ(QDir(store.root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
              qsizetype(result.attached.size()));
    // A local workspace uploads nothing.
    EXPECT_FALSE(service->isDraining());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(AttachmentServiceTest, NothingStoredStartsNoDrain) {
    EXPECT_EQ(service->attach({}, AttachmentOwner::task("t1")), AttachmentAttachResult{});
    const auto refused =
        service->attach({dataDraft("a.exe", "application/x-msdownload", "x")}, AttachmentOwner::task("t1"));
    EXPECT_TRUE(refused.attached.empty());
    EXPECT_EQ(refused.rejected.size(), 1u);
    EXPECT_FALSE(service->isDraining());
    // Posted events get their turn before the requests are checked, so a drain that had only been
    // queued would not be missed.
    ASSERT_TRUE(test::postedEventsRun());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(AttachmentServiceTest, ALocalWorkspaceNeverUploads) {
    setMode(WorkspaceMode::local);
    const auto result = service->attach({dataDraft("a.txt", "text/plain", "a")}, AttachmentOwner::task("t1"));
    // The drain is asked for explicitly here, so the workspace mode has to be respected by the
    // drain itself and not only by `attach`. The row stays in the created state.
    drain();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(row(result.attached[0].id)->sync.syncState, SyncState::created);
}

TEST_F(AttachmentServiceTest, ADrainAskedForWhileOneRunsReturnsAtOnce) {
    // The delay keeps the first upload open long enough for a second drain to be asked for in the
    // meantime.
    server.addFault("POST", "attachments", TestServer::Fault::delayed(std::chrono::milliseconds(300)));
    service->attach({dataDraft("a.txt", "text/plain", "a")}, AttachmentOwner::task("t1"));
    ASSERT_TRUE(service->isDraining());
    auto second = service->drainPending(stop.get_token());
    // The second call is complete at once instead of waiting for the first, and the single request
    // at the end shows that it did not send the row again. A caller cannot take its return to mean
    // that the queue is empty.
    EXPECT_TRUE(second.isReady());
    EXPECT_TRUE(service->isDraining());
    settleDrains();
    EXPECT_EQ(server.requests("POST", "attachments").size(), 1u);
}

TEST_F(AttachmentServiceTest, FailedUploadsAreCountedUntilOneSucceeds) {
    put(attachment("a1", "a.txt", std::nullopt), SyncState::created);
    store.store("payload", "a1", "a.txt", false);
    // The two faults are used up in order, one per drain: the first gets the 500, the second the
    // 503, and the third drain reaches a working server.
    server.addFault("POST", "attachments",
                    TestServer::Fault::status(500, {{"Content-Type", "application/json"}},
                                              R"({"code":"boom","message":"first"})"));
    server.addFault("POST", "attachments",
                    TestServer::Fault::status(503, {{"Content-Type", "application/json"}},
                                              R"({"code":"busy","message":"second"})"));
    const test::LogCapture log;
    drain();
    drain();
    auto failed = row("a1");
    EXPECT_EQ(failed->sync.failureCount, 2);
    // Only the latest error is kept on the row, put together from status, code and message. The
    // earlier one can be found only in the log.
    EXPECT_EQ(failed->sync.lastError, QStringLiteral("HTTP 503 busy: second"));
    EXPECT_EQ(failed->sync.syncState, SyncState::created);
    EXPECT_FALSE(failed->model.remoteId);
    EXPECT_EQ(log.containing(QStringLiteral("attachment a1 failed: HTTP 500 boom: first")).size(), 1);

    drain();
    const auto uploaded = row("a1");
    EXPECT_EQ(uploaded->model.remoteId, QStringLiteral("att-1"));
    // Success clears the count and the error together, so a row that has been synced carries no
    // trace of its earlier failures.
    EXPECT_EQ(uploaded->sync.failureCount, 0);
    EXPECT_EQ(uploaded->sync.lastError, std::nullopt);
    EXPECT_EQ(uploaded->sync.syncState, SyncState::synced);
    EXPECT_EQ(server.attachment("att-1")->data, QByteArray("payload"));
}

TEST_F(AttachmentServiceTest, BrokenUploadRepliesAreFailuresAndTheRowStaysPending) {
    struct Case {
        const char* name;
        TestServer::Fault fault;
    };
    // These are replies that give no usable remote id, from no answer at all to an answer that
    // cannot be read. In none of them may the row be marked as synced.
    const std::vector<Case> cases{
        {"dropped connection", dropAlways()},
        {"truncated reply", TestServer::Fault::truncated()},
        {"not JSON", TestServer::Fault::malformed()},
        {"unauthorised twice",
         TestServer::Fault{
             TestServer::Fault::Kind::reply, TestServer::Reply::error(401, "unauthorized"), {}, 2}},
    };
    qint64 failures = 0;
    put(attachment("a1", "a.txt", std::nullopt), SyncState::created);
    store.store("payload", "a1", "a.txt", false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.addFault("POST", "attachments", c.fault);
        drain();
        server.clearFaults();
        const auto pending = row("a1");
        // The same row goes through all cases, so the count has to rise by exactly one per drain
        // and reach 4. A refusal met twice within one drain is still a single failure.
        EXPECT_EQ(pending->sync.failureCount, ++failures);
        EXPECT_TRUE(pending->sync.lastError);
        EXPECT_FALSE(pending->model.remoteId);
        EXPECT_EQ(store.storedFilePath(pending->model), store.filePath("a1", "a.txt"));
    }
}

TEST_F(AttachmentServiceTest, AnUploadWhoseAnswerIsLostLeavesOneCopyOnTheServer) {
    // The lookup that finds a lost upload reads the task and its attachments from the server, so
    // the test server needs the task row and has to list its attachments.
    server.setListsAttachments(true);
    server.putRow(QStringLiteral("tasks"), JsonObject{{QStringLiteral("id"), QStringLiteral("t1")}});
    // The size of 7 is the length of "payload". It has to match the stored copy, or the row would
    // not recognise that copy as its own.
    put(attachment("a1", "a.txt", std::nullopt, 7), SyncState::created);
    store.store("payload", "a1", "a.txt", false);
    server.addFault("POST", "attachments", TestServer::Fault::storedThenDropped());
    drain();
    // Stored once; the network layer did not send it again on its own.
    EXPECT_EQ(server.requests("POST", "attachments").size(), 1u);
    EXPECT_EQ(server.attachments().size(), 1u);
    const auto unanswered = row("a1");
    EXPECT_FALSE(unanswered->model.remoteId);
    EXPECT_EQ(unanswered->sync.failureCount, 1);
    // The mark says that an upload was sent and its outcome is unknown. It survives the failure
    // because the next drain needs it to decide whether to look before sending.
    EXPECT_EQ(unanswered->sync.inflightSince, at(9)) << "the server may hold a copy";

    // The next drain finds that copy under the task and takes it instead of uploading again.
    drain();
    EXPECT_EQ(server.requests("POST", "attachments").size(), 1u);
    ASSERT_EQ(server.attachments().size(), 1u);
    const auto adopted = row("a1");
    EXPECT_EQ(adopted->model.remoteId, QStringLiteral("att-1"));
    EXPECT_EQ(adopted->sync.syncState, SyncState::synced);
    // Once the copy has been adopted the outcome is known, so the mark goes. The total of one
    // upload request shows that no duplicate was made.
    EXPECT_EQ(adopted->sync.inflightSince, std::nullopt);
    EXPECT_EQ(adopted->sync.failureCount, 0);
}

TEST_F(AttachmentServiceTest, AnUploadTheServerSurelyDidNotStoreIsSentAgainWithoutALookup) {
    server.setListsAttachments(true);
    server.putRow(QStringLiteral("tasks"), JsonObject{{QStringLiteral("id"), QStringLiteral("t1")}});
    // Same name and size as ours, already another row's: never taken for our copy.
    serverHas(QStringLiteral("att-other"), "payload");
    // This row already claims the look-alike on the server. Were it matched by name and size
    // alone, two rows would share one remote id, and removing one would delete the other's file.
    put(attachment("other", "a.txt", QStringLiteral("att-other"), 7));
    put(attachment("a1", "a.txt", std::nullopt, 7), SyncState::created);
    store.store("payload", "a1", "a.txt", false);
    // An error reply is an answer, so the service can rule out a stored copy and clear the mark.
    // The next drain then uploads directly, without the extra request for the task.
    server.addFault("POST", "attachments", TestServer::Fault::status(503));
    drain();
    EXPECT_EQ(row("a1")->sync.inflightSince, std::nullopt) << "the server answered: it holds no copy";
    drain();
    EXPECT_TRUE(server.requests("GET", "tasks/t1").empty());
    EXPECT_EQ(row("a1")->model.remoteId, QStringLiteral("att-1"));

    // An unanswered upload whose copy is not listed is sent again.
    put(attachment("a2", "b.txt", std::nullopt, 7), SyncState::created);
    store.store("payload", "a2", "b.txt", false);
    // Here the connection drops without an answer, which leaves the mark in place, and the next
    // drain has to look first. The list holds only files named "a.txt", so "b.txt" is uploaded.
    server.addFault("POST", "attachments", dropAlways());
    drain();
    server.clearFaults();
    drain();
    EXPECT_EQ(server.requests("GET", "tasks/t1").size(), 1u);
    EXPECT_EQ(row("a2")->model.remoteId, QStringLiteral("att-2"));
    // The total is the look-alike, a1 and a2, each stored once.
    EXPECT_EQ(server.attachments().size(), 3u);
}

TEST_F(AttachmentServiceTest, APendingFileThatExistsButCannotBeReadKeepsItsRowAndBytes) {
    put(attachment("a1", "a.txt", std::nullopt), SyncState::created);
    // A folder where the file should be: present, yet unreadable as a file, even for root.
    ASSERT_TRUE(QDir().mkpath(store.filePath("a1", "a.txt")));
    drain();
    const auto kept = row("a1");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->sync.failureCount, 1);
    EXPECT_TRUE(kept->sync.lastError);
    EXPECT_TRUE(QFileInfo::exists(store.filePath("a1", "a.txt")));
    // Reading fails before anything is sent. Unlike a file that is missing, one that is present
    // but unreadable may recover, so the row counts a failure and is kept.
    EXPECT_TRUE(server.requests().empty());

    // Readable again: it goes up.
    ASSERT_TRUE(QDir().rmdir(store.filePath("a1", "a.txt")));
    store.store("payload", "a1", "a.txt", false);
    drain();
    EXPECT_EQ(row("a1")->model.remoteId, QStringLiteral("att-1"));
}

TEST_F(AttachmentServiceTest, PendingRowsWithoutBytesOrOwnerAreHandledApart) {
    // No file is stored for this row. As it was never uploaded either, there is nothing left to
    // send or recover, and the drain may drop it.
    put(attachment("gone", "a.txt", std::nullopt), SyncState::created);
    Attachment orphan = attachment("orphan", "b.txt", std::nullopt);
    // Clearing the task leaves the row with no owner to upload it under, though its bytes are
    // there.
    orphan.taskId.reset();
    put(orphan, SyncState::created);
    store.store("b", "orphan", "b.txt", false);
    const test::LogCapture log;
    drain();
    // The row whose file went is dropped, with a line that names it.
    EXPECT_FALSE(row("gone"));
    EXPECT_EQ(log.containing(QStringLiteral("pending attachment has no bytes, dropping: gone")).size(), 1);
    // A row with neither task nor project stays as it was.
    const auto untouched = row("orphan");
    ASSERT_TRUE(untouched);
    // Being skipped is not a failure, so the count stays at zero and the row can still be sent
    // once it has an owner.
    EXPECT_EQ(untouched->sync.failureCount, 0);
    EXPECT_EQ(untouched->sync.syncState, SyncState::created);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(AttachmentServiceTest, RemovingAnAttachmentThatNeverReachedTheServerIsLocal) {
    put(attachment("a1", "a.txt", std::nullopt), SyncState::created);
    store.store("x", "a1", "a.txt", false);
    // Without a remote id the server has nothing to confirm, so row and folder go at once and no
    // tombstone is written.
    test::runTask(service->remove("a1", stop.get_token()));
    EXPECT_FALSE(row("a1"));
    EXPECT_FALSE(QDir(store.directory("a1")).exists());
    EXPECT_TRUE(server.requests().empty());
    // An id with no row still loses any folder it has.
    store.store("y", "stray", "y.txt", false);
    test::runTask(service->remove("stray", stop.get_token()));
    EXPECT_FALSE(QDir(store.directory("stray")).exists());
}

TEST_F(AttachmentServiceTest, RemovingAnUploadedAttachmentWaitsForTheServer) {
    struct Case {
        const char* name;
        std::optional<TestServer::Fault> fault;
        bool serverHasIt;
        bool cleared;
    };
    // Success and "not found" both mean that the server no longer has the file, so both clear the
    // row. An error or a lost connection leaves that open, and the row has to stay as a tombstone.
    const std::vector<Case> cases{
        {"confirmed", std::nullopt, true, true},
        {"already gone on the server", std::nullopt, false, true},
        {"server error", TestServer::Fault::status(500), true, false},
        {"dropped connection", dropAlways(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reuses the same id, which works because each one ends with its row and folder
        // gone, either at once or after the second drain.
        put(attachment("a1", "a.txt", QStringLiteral("r1")));
        store.store("x", "a1", "a.txt", true);
        server.removeAttachment("r1");
        if (c.serverHasIt) {
            serverHas("r1", "x");
        }
        if (c.fault) {
            server.addFault("DELETE", "attachments/r1", *c.fault);
        }
        // Time moves on so that the tombstone's change time can be told apart from the time the
        // row was made.
        clock->advance(1000);
        test::runTask(service->remove("a1", stop.get_token()));
        EXPECT_FALSE(server.requests("DELETE", "attachments/r1").empty());
        server.clearRequests();
        // Cleared before the retry below, which has to meet a working server for the tombstone to
        // go.
        server.clearFaults();
        if (c.cleared) {
            EXPECT_FALSE(row("a1"));
            EXPECT_FALSE(QDir(store.directory("a1")).exists());
            EXPECT_FALSE(server.attachment("r1"));
            continue;
        }
        const auto tombstone = row("a1");
        ASSERT_TRUE(tombstone);
        EXPECT_EQ(tombstone->sync.syncState, SyncState::deleted);
        EXPECT_EQ(tombstone->sync.locallyModifiedAt, clock->now());
        EXPECT_EQ(tombstone->sync.failureCount, 1);
        // The bytes stay while the deletion is unconfirmed; the row and its folder are cleared
        // together later.
        EXPECT_TRUE(store.storedFilePath(tombstone->model));
        // The next drain sends it again and clears it.
        drain();
        EXPECT_FALSE(row("a1"));
        EXPECT_FALSE(QDir(store.directory("a1")).exists());
        EXPECT_FALSE(server.attachment("r1"));
        server.clearRequests();
    }
}

TEST_F(AttachmentServiceTest, AnAttachmentRemovedDuringItsUploadIsDeletedOnTheServerToo) {
    server.addFault("POST", "attachments", TestServer::Fault::delayed(std::chrono::milliseconds(300)));
    const auto result = service->attach({dataDraft("a.txt", "text/plain", "a")}, AttachmentOwner::task("t1"));
    const ID<Attachment> id = result.attached[0].id;
    // Waiting until the request has arrived puts the removal between sending and answer. Any
    // earlier and it would only take a pending row out of the queue.
    ASSERT_TRUE(test::waitUntil([&] { return !server.requests("POST", "attachments").empty(); }));
    test::runTask(service->remove(id, stop.get_token()));
    // The row has no remote id yet, so the removal treats it as local and deletes it at once,
    // without waiting for the upload under way.
    EXPECT_FALSE(row(id));
    settleDrains();
    EXPECT_FALSE(row(id));
    // Otherwise the next pull would bring it back as a new attachment.
    EXPECT_TRUE(server.attachments().empty());
    // When the upload returns with att-1 and finds its row gone, the service itself has to delete
    // that copy, since nothing local remembers the id any more.
    EXPECT_EQ(server.requests("DELETE", "attachments/att-1").size(), 1u);
}

TEST_F(AttachmentServiceTest, StoppingTheServiceAbortsTheUploadUnderWayWithoutCountingAFailure) {
    // The delay is long enough for `stop` to arrive while the upload is still waiting for its
    // answer.
    server.addFault("POST", "attachments", TestServer::Fault::delayed(std::chrono::milliseconds(2000)));
    const auto result = service->attach({dataDraft("a.txt", "text/plain", "a")}, AttachmentOwner::task("t1"));
    ASSERT_TRUE(test::waitUntil([&] { return !server.requests("POST", "attachments").empty(); }));
    service->stop();
    settleDrains();
    const auto pending = row(result.attached[0].id);
    EXPECT_FALSE(pending->model.remoteId);
    // An upload the service broke off says nothing about the file or the server, so it must not
    // look like a failure to the user. The row stays pending.
    EXPECT_EQ(pending->sync.failureCount, 0);
    EXPECT_EQ(pending->sync.syncState, SyncState::created);
    // A stopped service starts no more transfers.
    drain();
    // The count still stands at the aborted request, so the later drain sent nothing. Stopping is
    // final for this service object, unlike a caller's stop, which ends only that caller's drain.
    EXPECT_EQ(server.requests("POST", "attachments").size(), 1u);
}

TEST_F(AttachmentServiceTest, ACallerStopEndsItsDrainAndTheRowIsTriedAgainLater) {
    put(attachment("a1", "a.txt", std::nullopt), SyncState::created);
    store.store("a", "a1", "a.txt", false);
    server.addFault("POST", "attachments", TestServer::Fault::delayed(std::chrono::milliseconds(2000)));
    auto task = service->drainPending(stop.get_token());
    ASSERT_TRUE(test::waitUntil([&] { return !server.requests("POST", "attachments").empty(); }));
    stop.request_stop();
    // The stopped drain ends normally instead of throwing at its caller, and the row is left as
    // pending with no failure counted.
    test::runTask(std::move(task));
    EXPECT_FALSE(row("a1")->model.remoteId);
    EXPECT_EQ(row("a1")->sync.failureCount, 0);

    // A stop source cannot be reset once stop has been requested, so the second drain needs a new
    // one. That it uploads shows the service itself was not stopped.
    std::stop_source again;
    test::runTask(service->drainPending(again.get_token()));
    EXPECT_TRUE(row("a1")->model.remoteId);
}

TEST_F(AttachmentServiceTest, WithoutAServerEveryTransferFailsAsNotSignedIn) {
    // This second service shares the database and store with the fixture, so its effects can be
    // read through `row`. Only the API behind it differs.
    auto offline =
        AttachmentService::make(database, store, std::make_shared<UnavailableAttachmentAPI>(), clock);
    put(attachment("up", "a.txt", std::nullopt), SyncState::created);
    store.store("a", "up", "a.txt", false);
    // One row waits for an upload and the other for a deletion, so both directions of the queue
    // meet the missing server, and the first failure must not keep the second row from being
    // tried.
    put(attachment("down", "b.txt", QStringLiteral("r2")), SyncState::deleted);
    test::runTask(offline->drainPending(stop.get_token()));
    for (const char* id : {"up", "down"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(row(id)->sync.failureCount, 1);
        EXPECT_EQ(row(id)->sync.lastError, QStringLiteral("Not signed in"));
    }
    // No file was stored for "down", so the call has to download it and passes the error on. A
    // drain records such an error on the row instead.
    EXPECT_THROW(test::runTask(offline->fileURL(attachment("down", "b.txt", QStringLiteral("r2")), false,
                                                stop.get_token())),
                 APIError);
}

TEST_F(AttachmentServiceTest, AQueueThatCannotBeReadEndsTheDrainWithALogLine) {
    // Dropping the table makes every read of the queue fail, which stands for a database that
    // cannot be used.
    database->writer().writeWithoutTransaction(
        [](Connection& db) { db.execute(QStringLiteral("DROP TABLE attachment")); });
    const test::LogCapture log;
    drain();
    // The running mark has to be cleared on this path too, otherwise every later drain would
    // return at once as if one were still under way.
    EXPECT_FALSE(service->isDraining());
    EXPECT_EQ(log.containing(QStringLiteral("Pending drain skipped, could not read the queue")).size(), 1);
    // Writing new rows fails and is the caller's to hear.
    EXPECT_ANY_THROW(service->attach({dataDraft("a.txt", "text/plain", "a")}, AttachmentOwner::task("t1")));
}

} // namespace vorlenk
