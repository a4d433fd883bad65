#include "VorlenkSystem/CaptureQueueImport.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "VorlenkSystem/CaptureQueueImporting.h"
#include "support/EventLoop.h"
#include "support/PlantedEntries.h"
#include "support/RunTask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

TEST_F(CaptureQueueImporting, UnreadableFilesAreSetAsideNeverDeletedAndReadableOnesStillImport) {
    queue.enqueue(request("Readable"));
    for (const char* name : {"broken.json", "0a-missing-keys.json"}) {
        QFile file(QDir(queue.queueDirectory()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name[0] == 'b' ? "{not json" : R"({"text":"no id"})");
    }
    // Neither a hidden temporary file nor another extension is the queue's to touch.
    for (const char* name : {".pending.tmp", "notes.txt", "upper.JSON"}) {
        QFile file(QDir(queue.queueDirectory()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const CaptureQueueImport::Counts counts = runTask(import.process());
    EXPECT_EQ(counts, (CaptureQueueImport::Counts{1, 0, 2, 0}));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Readable")});
    EXPECT_EQ(QDir(queue.failedDirectory()).entryList(QDir::Files),
              (QStringList{QStringLiteral("0a-missing-keys.json"), QStringLiteral("broken.json")}));
    EXPECT_EQ(QDir(queue.queueDirectory()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".pending.tmp"), QStringLiteral("notes.txt"),
                           QStringLiteral("upper.JSON")}));

    // A second unreadable file of the same name keeps the first one beside it.
    QFile again(QDir(queue.queueDirectory()).filePath(QStringLiteral("broken.json")));
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    again.write("still broken");
    again.close();
    runTask(import.process());
    EXPECT_EQ(QDir(queue.failedDirectory()).entryList(QDir::Files).size(), 3);
}

// Another process of the user put entries that are no request files into the queue, among them a link to
// a well-formed request of the user's elsewhere: none is followed or waited on, none is imported, each is
// set aside as it stands, and the request beside them still imports.
TEST_F(CaptureQueueImporting, WhatIsNotARegularFileIsSetAsideUnreadAndTheRestImports) {
    const QString elsewhere = dir.file(QStringLiteral("documents"));
    const QDir folder(queue.queueDirectory());
    for (const PlantedEntries::Kind kind : PlantedEntries::all())
        ASSERT_NO_FATAL_FAILURE(PlantedEntries::plant(
            kind, folder.filePath(QStringLiteral("%1.json").arg(int(kind))), elsewhere));
    const QString usersRequest = QDir(elsewhere).filePath(QStringLiteral("request.json"));
    const QByteArray usersBytes = request("Through a link").encoded();
    {
        QFile file(usersRequest);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(usersBytes);
    }
    ASSERT_EQ(QFile::link(usersRequest, folder.filePath(QStringLiteral("linked.json"))), true);
    queue.enqueue(request("Readable"));

    const CaptureQueueImport::Counts counts = runTask(import.process());
    const int planted = int(PlantedEntries::all().size()) + 1;
    EXPECT_EQ(counts, (CaptureQueueImport::Counts{1, 0, planted, 0}));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Readable")});
    const QDir failed(queue.failedDirectory());
    EXPECT_EQ(failed.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), planted);
    EXPECT_TRUE(QFileInfo(failed.filePath(QStringLiteral("linked.json"))).isSymLink());
    EXPECT_TRUE(
        folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(PlantedEntries::userFileNow(elsewhere), PlantedEntries::userBytes());
    QFile users(usersRequest);
    ASSERT_TRUE(users.open(QIODevice::ReadOnly));
    EXPECT_EQ(users.readAll(), usersBytes);
}

// A link in the place of the queue's folder, or of a folder in it, to a folder of the user's that holds
// files named like requests is refused: nothing behind it is imported, moved or deleted, the link stays,
// and what the import can still do it does.
TEST_F(CaptureQueueImporting, ALinkInAFoldersPlaceLeavesTheUsersFilesAsTheyWere) {
    struct Case {
        const char* folder;
        QStringList titles;
    };
    const std::vector<Case> cases{
        {"", {}},
        {"queue", {}},
        {"failed", {QStringLiteral("Queued")}},
    };
    const CaptureRequest users = request("The user's own");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = QString::fromUtf8(c.folder);
        const QString link = folder.isEmpty() ? queue.root() : QDir(queue.root()).filePath(folder);
        const QString elsewhere = dir.file(QStringLiteral("documents-") + folder);
        const QString usersFolder = PlantedEntries::plantFolderLink(
            link, elsewhere,
            {{users.id.toString(QUuid::WithoutBraces).toLower() + QStringLiteral(".json"), users.encoded()},
             {QStringLiteral("broken.json"), QByteArrayLiteral("{")}});
        const auto before = PlantedEntries::everythingIn(usersFolder);
        if (folder == QStringLiteral("failed")) {
            queue.enqueue(request("Queued"));
            QFile broken(QDir(queue.queueDirectory()).filePath(QStringLiteral("broken.json")));
            ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
            broken.write("{");
        } else {
            EXPECT_THROW(queue.enqueue(request("Queued")), SharedFileError);
            EXPECT_THROW(queue.makeQueueFolder(), SharedFileError);
        }

        runTask(import.process());
        EXPECT_EQ(PlantedEntries::everythingIn(usersFolder), before);
        EXPECT_TRUE(PlantedEntries::isSymlink(link));
        EXPECT_EQ(titles(), c.titles);
        ::unlink(QFile::encodeName(link).constData());
    }
}

TEST_F(CaptureQueueImporting, ARequestMetAgainIsNotImportedTwice) {
    const CaptureRequest once = request("Only once");
    queue.enqueue(once);
    EXPECT_EQ(runTask(import.importNow()), 1);
    // As when a run was cut short before deleting the file, or a writer sent it twice.
    queue.enqueue(once);
    queue.enqueue(once);
    EXPECT_EQ(QDir(queue.queueDirectory()).entryList(QDir::Files).size(), 1);
    const CaptureQueueImport::Counts counts = runTask(import.process());
    EXPECT_EQ(counts, (CaptureQueueImport::Counts{0, 1, 0, 0}));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Only once")});
    EXPECT_TRUE(QDir(queue.queueDirectory()).entryList(QDir::Files).isEmpty());
}

TEST_F(CaptureQueueImporting, RequestsImportOldestFirstAndAFailedImportStaysQueued) {
    queue.enqueue(request("Second", 2));
    queue.enqueue(request("First", 1));
    const std::vector<CaptureQueue::Item> items = queue.load();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].request->text, QStringLiteral("First"));

    CaptureQueueImport failing{queue, [](const CaptureRequest&) -> CaptureImportOutcome {
                                   throw std::runtime_error("database busy");
                               }};
    EXPECT_EQ(runTask(failing.process()), (CaptureQueueImport::Counts{0, 0, 0, 2}));
    EXPECT_EQ(queue.load().size(), 2u);
    EXPECT_EQ(runTask(import.importNow()), 2);
}

TEST_F(CaptureQueueImporting, TriggersBeforeTheGateOpensImportNothing) {
    queue.enqueue(request("Waiting"));
    import.trigger();
    settle(100);
    EXPECT_TRUE(titles().isEmpty());
    import.start(std::chrono::milliseconds(10));
    ASSERT_TRUE(waitUntil([&] { return !titles().isEmpty(); }));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Waiting")});
}

} // namespace
} // namespace vorlenk::test
