#include "AccountSyncFixture.h"
#include "VorlenkCore/API/Attachments/AttachmentService.h"
#include "VorlenkCore/API/Attachments/ClientAttachmentAPI.h"
#include "VorlenkCore/Database/Queries/AttachmentQueries.h"
#include "VorlenkCore/Sync/Transition/WorkspaceTransition.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorlenk {

namespace {

class ReplaceAttachmentsTest : public test::AccountSyncFixture {
protected:
    ReplaceAttachmentsTest() { server.setListsAttachments(true); }
    ~ReplaceAttachmentsTest() override { onA->stop(); }

    // A text file attached to a task of `a`, sent at once while `a` is signed in.
    Attachment attachTo(const QString& task, const QString& filename, const QByteArray& bytes) {
        const AttachmentAttachResult attached = onA->attach(
            {AttachmentDraft{filename, QStringLiteral("text/plain"), AttachmentDraft::Data{bytes}}},
            AttachmentOwner::task(ID<TaskItem>(task)));
        EXPECT_EQ(attached.attached.size(), 1u);
        EXPECT_TRUE(test::waitUntil([&] { return !onA->isDraining(); }));
        return attached.attached.empty() ? Attachment{} : attached.attached.front();
    }
    QSet<QString> idsWithBytes() const {
        QSet<QString> ids;
        for (const ID<Attachment>& id : onA->idsWithBytes())
            ids.insert(id.rawValue);
        return ids;
    }
    std::vector<Attachment> attachmentsOfA() const {
        return a.database->reader().read([](Connection& db) { return AttachmentQueries::fetchAll(db); });
    }
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString folderOf(const Attachment& attachment) const { return onA->store().directory(attachment.id); }

    std::shared_ptr<AttachmentService> onA =
        AttachmentService::make(a.database, AttachmentByteStore{dir.file(QStringLiteral("a-attachments"))},
                                std::make_shared<ClientAttachmentAPI>(client), clock);
};

} // namespace

// `a` sent a file attached to a task, signed out keeping a local copy, and signs in again choosing
// Replace. The account's attachment opens from the file `a` already has, with no download; the files of
// the attachments the account does not have (one of a task the account no longer holds, one attached
// while signed out) go, except what the program did not write there; nothing is sent to the account.
TEST_F(ReplaceAttachmentsTest, ReplaceKeepsTheFilesOfTheAccountsAttachmentsAndOnlyThose) {
    const QString invoice = addTask(a, QStringLiteral("Pay the invoice"));
    const QString passport = addTask(a, QStringLiteral("Renew passport"));
    ASSERT_EQ(syncNow(a), (PushComplete{2, 0}));
    const QByteArray invoiceBytes("Invoice 2027-014\nTotal: 120.00\n");
    const Attachment kept = attachTo(invoice, QStringLiteral("invoice-2027.txt"), invoiceBytes);
    const Attachment ofGoneTask = attachTo(passport, QStringLiteral("passport-scan.txt"), "scan");
    ASSERT_EQ(server.attachments().size(), 2u);
    const QString accountCopy = server.attachments().front().id;
    ASSERT_EQ(server.attachments().front().data, invoiceBytes);

    test::runTask(a.engine->stopAndWait());
    WorkspaceTransition::detach(*a.database, WorkspaceTransition::DetachStrategy::keepLocalCopy,
                                idsWithBytes());
    const Attachment neverSent = attachTo(invoice, QStringLiteral("receipt.txt"), "Paid");
    // Another computer deleted the passport task from the account meanwhile.
    server.removeRow(QStringLiteral("tasks"), passport);
    // What the person keeps in a folder of ours, and a link standing for a thumbnail there.
    QFile own(QDir(folderOf(ofGoneTask)).filePath(QStringLiteral("my-notes.txt")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mine");
    own.close();
    const QString outside = dir.file(QStringLiteral("outside.png"));
    QFile outsideFile(outside);
    ASSERT_TRUE(outsideFile.open(QIODevice::WriteOnly));
    outsideFile.write("not ours");
    outsideFile.close();
    ASSERT_TRUE(
        QFile::link(outside, QDir(folderOf(ofGoneTask)).filePath(QStringLiteral("thumbnail@64x64.png"))));

    clock->advance(60'000);
    server.clearRequests();
    WorkspaceTransition::attach(*a.database, *auth->session(), WorkspaceTransition::AttachStrategy::replace,
                                clock->now(), idsWithBytes());
    ASSERT_TRUE(syncNow(a));
    // As the account store does after every sync.
    onA->releaseHeldAttachments();

    const std::vector<Attachment> rows = attachmentsOfA();
    ASSERT_EQ(rows.size(), 1u);
    const Attachment& there = rows.front();
    EXPECT_EQ(there.remoteId, accountCopy);
    EXPECT_EQ(there.taskId, ID<TaskItem>(invoice));
    const std::optional<QUrl> local = onA->localFileURL(there);
    ASSERT_TRUE(local) << "the account's attachment is there to open from the file this computer has";
    EXPECT_EQ(contents(local->toLocalFile()), invoiceBytes);
    EXPECT_EQ(test::runTask(onA->fileURL(there, false, {})), *local);
    EXPECT_TRUE(server
                    .requests(QStringLiteral("GET"),
                              QStringLiteral("attachments/") + accountCopy + QStringLiteral("/download"))
                    .empty());
    EXPECT_TRUE(server.requests(QStringLiteral("POST"), QStringLiteral("attachments")).empty());
    EXPECT_EQ(server.attachments().size(), 2u);

    // Nothing written for a row that is gone stays behind; the person's own file and the link stay.
    EXPECT_FALSE(QFileInfo::exists(folderOf(neverSent)));
    EXPECT_EQ(QDir(folderOf(ofGoneTask)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              (QStringList{QStringLiteral("my-notes.txt"), QStringLiteral("thumbnail@64x64.png")}));
    EXPECT_EQ(contents(outside), QByteArray("not ours"));
    QStringList folders{kept.id.rawValue, ofGoneTask.id.rawValue};
    folders.sort();
    EXPECT_EQ(
        QDir(dir.file(QStringLiteral("a-attachments"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        folders);
    // Kept once: a later sync finds nothing more to let go.
    ASSERT_TRUE(syncNow(a));
    onA->releaseHeldAttachments();
    EXPECT_EQ(attachmentsOfA(), rows);
}

} // namespace vorlenk
