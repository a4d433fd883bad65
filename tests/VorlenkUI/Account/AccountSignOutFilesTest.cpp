/*
 * Signs an account out with its data removed and compares the attachments folder, entry by entry,
 * with what the person had put there. Each round starts a signed-in account, plants the person's
 * files, adds one synced attachment through the byte store, and answers the sign-out question with
 * `remove`. It runs once with an ordinary folder and once with a link to another folder, where the
 * contents must come through unchanged.
 */
#include "AccountFixture.h"
#include "VorlenkCore/API/Attachments/AttachmentService.h"
#include "VorlenkCore/API/Attachments/ClientAttachmentAPI.h"
#include "VorlenkCore/Database/Attachments/AttachmentByteStore.h"
#include "VorlenkCore/Database/Rows/AttachmentRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Settings/AttachmentCacheSettingsStore.h"
#include "VorlenkUI/Attachments/AttachmentsStore.h"
#include "support/PlantedEntries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>

namespace vorlenk::test {
namespace {

using DetachStrategy = WorkspaceTransition::DetachStrategy;

// A signed-in account whose window has its attachments store, over an attachments folder that also
// holds what the person put there themselves.
class AccountSignOutFilesTest : public AccountFixture {
protected:
    // One line per entry, "name: contents", for a failure that reads.
    static QStringList listing(const std::map<QString, QByteArray>& entries) {
        // The map is sorted by name, so two listings of the same entries come out in the same
        // order and can be compared directly.
        QStringList lines;
        for (const auto& [name, bytes] : entries)
            lines << name + QStringLiteral(": ") + QString::fromUtf8(bytes);
        return lines;
    }
    static void writeFile(const QString& path, const QByteArray& bytes) {
        // The planted names contain folders, which have to exist before the file can be opened.
        // The fatal assertion below leaves only this helper, so callers wrap the call in
        // `ASSERT_NO_FATAL_FAILURE`.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A synced attachment of `taskId`, its original and a thumbnail written by the store.
    void attachmentWithBytes(const AttachmentByteStore& store, const char* id, const QString& taskId,
                             const QString& filename) {
        Attachment attachment;
        attachment.id = ID<Attachment>(id);
        attachment.remoteId = QStringLiteral("r-") + QLatin1String(id);
        attachment.taskId = ID<TaskItem>(taskId);
        attachment.filename = filename;
        attachment.mimeType = QStringLiteral("application/pdf");
        // The length of "bytes", the content stored below, so the row and the file agree.
        attachment.size = 5;
        attachment.createdAt = attachment.updatedAt = clock->now();
        // Saved directly in the synced state, together with a remote id, so the row looks like one
        // the server already knows.
        database->writer().write([&](Connection& db) {
            TableRows::save(
                db, Synced<Attachment>{attachment, SyncMeta{SyncState::synced, clock->now(), {}, {}, 0, {}}});
        });
        store.store("bytes", attachment.id, filename, false);
        store.storeThumbnail("png", attachment.id, AttachmentThumbnailSize::small);
    }
};

// Signing out with Remove takes the files the account's attachments wrote, and nothing else of the
// attachments folder: the person's own folders and files (some in folders named like attachments) stay.
// With the attachments folder a link to the person's pictures, nothing is deleted through it at all.
TEST_F(AccountSignOutFilesTest, RemovingTheAccountDeletesOnlyTheFilesItsAttachmentsWrote) {
    // None of these gets an attachment row, including the two files in the folder whose name is
    // shaped like an id.
    const std::map<QString, QByteArray> theirs{
        {QStringLiteral("MyStuff/a.txt"), "mine"},
        {QStringLiteral("Photos/holiday.jpg"), "holiday"},
        {QStringLiteral("Photos/keep.jpg"), "keep"},
        {QStringLiteral("Holiday/beach.jpg"), "beach"},
        {QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c3301/scan.pdf"), "scan"},
        {QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c3301/thumbnail@64x64.png"), "their thumbnail"},
        {QStringLiteral("notes.txt"), "notes"},
    };
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "the attachments folder is a link to the person's pictures" : "a folder");
        runTask(engine->stopAndWait());
        database->writer().write([](Connection& db) {
            db.execute(QStringLiteral("DELETE FROM attachment"));
            db.execute(QStringLiteral("DELETE FROM task"));
            db.execute(QStringLiteral("DELETE FROM workspace"));
        });
        // The trailing underscore is there because `case` is a keyword. The name gives each round
        // its own subfolder, so the first leaves no files in the way of the second.
        const QString case_ = linked ? QStringLiteral("linked") : QStringLiteral("plain");
        const QString root = dir.file(case_ + QStringLiteral("/Attachments"));
        const QString pictures = dir.file(case_ + QStringLiteral("/Pictures"));
        // Created in both rounds: it also creates the parent folder that the link or the
        // attachments folder goes into, and it is read for `before` either way.
        ASSERT_TRUE(QDir().mkpath(pictures));
        if (linked)
            ASSERT_TRUE(QFile::link(pictures, root));
        else
            ASSERT_TRUE(QDir().mkpath(root));
        // In the linked round these writes pass through the link and land in the pictures folder.
        for (const auto& [name, bytes] : theirs)
            ASSERT_NO_FATAL_FAILURE(writeFile(QDir(root).filePath(name), bytes));

        // The session is stored and the workspace bound before the store is built and started, so
        // the account comes up signed in without a sign-in call.
        AccountStore& account = [&]() -> AccountStore& {
            storeSession(email);
            bindWorkspace(email);
            AccountStore& made = makeStore();
            made.start();
            idle();
            return made;
        }();
        const AttachmentByteStore store(root);
        const std::shared_ptr<AttachmentService> service =
            AttachmentService::make(database, store, std::make_shared<ClientAttachmentAPI>(client), clock);
        WorkspaceStore workspace(database, Calendar::gregorian(QTimeZone::utc()), clock);
        workspace.start();
        // Waits for the first snapshot, so the attachments store is built over a workspace that
        // has loaded.
        ASSERT_TRUE(waitUntil([&] { return workspace.snapshotVersion() >= 1; }));
        const std::shared_ptr<UserDefaults> defaults =
            UserDefaults::atPath(dir.file(case_ + QStringLiteral("/defaults.json")));
        AttachmentCacheSettingsStore settings(defaults);
        AttachmentsStore attachments(workspace, service, nullptr, &settings);
        const QString taskId = addTask(QStringLiteral("Receipts"), SyncState::synced);
        ASSERT_NO_FATAL_FAILURE(
            attachmentWithBytes(store, "att-receipt", taskId, QStringLiteral("receipt.pdf")));
        // The account gets a plain pointer to an object that lives only for this round.
        account.setAttachments(&attachments);
        // Taken after the attachment's bytes are stored, so anything that went through the link is
        // part of what must survive the sign-out.
        const std::map<QString, QByteArray> before = PlantedEntries::everythingIn(pictures);

        // This only raises the question. The removal happens in the `signOut` call that answers
        // it.
        runTask(account.requestSignOut());
        ASSERT_TRUE(account.prompt() && account.prompt()->is<AccountPrompt::Detach>());
        runTask(account.signOut(DetachStrategy::remove));
        EXPECT_FALSE(account.isSignedIn());

        std::map<QString, QByteArray> expected = theirs;
        if (linked) {
            EXPECT_TRUE(QFileInfo(root).isSymLink());
            expected = before;
        } else {
            EXPECT_FALSE(QFileInfo::exists(store.directory("att-receipt")));
            // The folder listing also has an entry for each folder, so the parents of the planted
            // files are added. "Photos/keep.jpg" yields "Photos" and then ".", which ends the
            // walk; "notes.txt" starts at "." and adds nothing. `emplace` ignores "Photos" the
            // second time.
            for (const auto& [name, bytes] : theirs)
                for (QString folder = QFileInfo(name).path(); folder != u".";
                     folder = QFileInfo(folder).path())
                    expected.emplace(folder, QByteArray("(folder)"));
        }
        // Compares everything at once, so a deleted file of the person's and a leftover of the
        // attachment both fail, with names and contents in the message.
        EXPECT_EQ(listing(PlantedEntries::everythingIn(linked ? pictures : root)), listing(expected));
        // Taken back before `attachments` is destroyed at the end of the round, since the account
        // store is not owned by this scope and would keep the pointer.
        account.setAttachments(nullptr);
        runTask(engine->stopAndWait());
    }
}

} // namespace
} // namespace vorlenk::test
