#include "Platform/Files/OwnFolder.h"

#include "Platform/AppGroup/AppGroupContainer.h"
#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/OutsideFile.h"
#include "support/PlantedEntries.h"
#include "support/TempDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorlenk;
using vorlenk::test::PlantedEntries;
using vorlenk::test::TempDir;

namespace {

void writeOwnFolderFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives the entry itself (a link is not followed) the last change `secondsAgo` before now.
void backdate(const QString& path, int secondsAgo) {
    const timespec when{QDateTime::currentSecsSinceEpoch() - secondsAgo, 0};
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
        << path.toStdString();
}

QDateTime aMinuteAgo() {
    return QDateTime::currentDateTimeUtc().addSecs(-60);
}

} // namespace

// Whatever stands in the place of a folder below the base (a link to a folder of the user's, a file, a
// pipe) is refused whether the folder is opened or made, and the user's folder stays as it was.
TEST(OwnFolderTest, AnythingButAFolderInAFoldersPlaceIsRefused) {
    struct Case {
        const char* name;
        const char* relative;
    };
    const std::vector<Case> cases{{"the folder itself", "queue"}, {"a folder above it", "actions/queue"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        const QString base = dir.file(QStringLiteral("group"));
        const QString elsewhere = dir.file(QStringLiteral("documents"));
        const QString linked =
            QDir(base).filePath(QString::fromUtf8(c.relative).section(QLatin1Char('/'), 0, 0));
        const QString users = PlantedEntries::plantFolderLink(linked, elsewhere);
        const auto before = PlantedEntries::everythingIn(users);
        EXPECT_THROW(OwnFolder::open(base, QString::fromUtf8(c.relative)), SharedFileError);
        EXPECT_THROW(OwnFolder::make(base, QString::fromUtf8(c.relative)), SharedFileError);
        EXPECT_TRUE(PlantedEntries::isSymlink(linked));
        EXPECT_EQ(PlantedEntries::everythingIn(users), before);
    }
    for (const PlantedEntries::Kind kind : {PlantedEntries::Kind::namedPipe, PlantedEntries::Kind::sparseFile,
                                            PlantedEntries::Kind::symlinkToUserFile}) {
        SCOPED_TRACE(PlantedEntries::label(kind));
        const TempDir dir;
        const QString base = dir.file(QStringLiteral("group"));
        ASSERT_NO_FATAL_FAILURE(PlantedEntries::plant(kind, QDir(base).filePath(QStringLiteral("queue")),
                                                      dir.file(QStringLiteral("documents"))));
        EXPECT_THROW(OwnFolder::make(base, QStringLiteral("queue")), SharedFileError);
    }
}

// A link the user made at or above the base is theirs: the folders below it are made and used through
// it; a missing folder is none when only opened.
TEST(OwnFolderTest, ALinkAtOrAboveTheBaseIsFollowed) {
    const TempDir dir;
    const QString real = dir.file(QStringLiteral("elsewhere/share"));
    ASSERT_TRUE(QDir().mkpath(real));
    const QString linked = dir.file(QStringLiteral("share"));
    ASSERT_TRUE(QFile::link(real, linked));
    const QString base = QDir(linked).filePath(QStringLiteral("group"));
    EXPECT_FALSE(OwnFolder::open(base, QStringLiteral("capture/queue")));
    const OwnFolder made = OwnFolder::make(base, QStringLiteral("capture/queue"));
    EXPECT_EQ(made.path(), QDir(base).filePath(QStringLiteral("capture/queue")));
    AtomicFile::replace(made, QStringLiteral("a.json"), "a");
    EXPECT_EQ(OutsideFile::read(QDir(real).filePath(QStringLiteral("group/capture/queue/a.json")), 16).bytes,
              QByteArray("a"));
    struct stat info {};
    ASSERT_EQ(
        ::stat(QFile::encodeName(QDir(real).filePath(QStringLiteral("group/capture"))).constData(), &info),
        0);
    EXPECT_EQ(info.st_mode & 0777, mode_t(0700));
    ASSERT_TRUE(OwnFolder::open(base, QStringLiteral("capture/queue")));
}

// The entries are listed as what they are themselves; a delete takes a file or a link, never a folder,
// and never what a link points at.
TEST(OwnFolderTest, ListsEntriesAsTheyAreAndNeverDeletesAFolder) {
    const TempDir dir;
    const QString elsewhere = dir.file(QStringLiteral("documents"));
    const OwnFolder folder = OwnFolder::make(dir.file(QStringLiteral("group")), QStringLiteral("done"));
    writeOwnFolderFile(folder.filePath(QStringLiteral("a.json")), "a");
    ASSERT_NO_FATAL_FAILURE(PlantedEntries::plant(PlantedEntries::Kind::symlinkToUserFile,
                                                  folder.filePath(QStringLiteral("b.json")), elsewhere));
    writeOwnFolderFile(folder.filePath(QStringLiteral("c.json/inside.txt")), "kept");
    ASSERT_NO_FATAL_FAILURE(PlantedEntries::plant(PlantedEntries::Kind::namedPipe,
                                                  folder.filePath(QStringLiteral("d.json")), elsewhere));
    const std::vector<OwnFolder::Entry> entries = folder.list();
    ASSERT_EQ(entries.size(), 4u);
    const std::vector<OwnFolder::Kind> kinds{OwnFolder::Kind::file, OwnFolder::Kind::link,
                                             OwnFolder::Kind::folder, OwnFolder::Kind::other};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, QString(QLatin1Char(char('a' + i))) + QStringLiteral(".json"));
        EXPECT_EQ(entries[i].kind, kinds[i]);
    }
    EXPECT_THROW(folder.remove(QStringLiteral("c.json")), SharedFileError);
    EXPECT_THROW(folder.remove(QStringLiteral("../group")), SharedFileError);
    folder.remove(QStringLiteral("b.json"));
    folder.remove(QStringLiteral("a.json"));
    EXPECT_EQ(PlantedEntries::userFileNow(elsewhere), PlantedEntries::userBytes());
    EXPECT_EQ(OutsideFile::read(folder.filePath(QStringLiteral("c.json/inside.txt")), 16).bytes,
              QByteArray("kept"));
    EXPECT_EQ(folder.list().size(), 2u);
}

// A start removes what writes cut short by a kill left: the temporary files of AtomicFile's making for the
// files the program writes, older than a minute, in the folders it writes them in. Nothing else is
// removed: not a fresh one (a write may still be going), not another file's, not one whose number
// AtomicFile would not write, not one in another folder (the user's own, or one the program only moves
// files into), not a folder or a link of that form, not what lies behind a link in a folder's place.
TEST(OwnFolderTest, LeftoversOfWritesCutShortAreRemovedOnceAMinuteOld) {
    const TempDir dir;
    const QString group = dir.file(QStringLiteral("group"));
    const QString elsewhere = dir.file(QStringLiteral("documents"));
    const auto isRequest = [](const QString& name) {
        return name == QStringLiteral("00000000-0000-4000-8000-000000000001.json");
    };
    const std::vector<AppGroupContainer::WrittenFiles> written{
        {QString(),
         [](const QString& name) { return name == QStringLiteral("app.vorlenk.Vorlenk.widgets"); }},
        {QStringLiteral("widgets"),
         [](const QString& name) { return name == QStringLiteral("current.json"); }},
        {QStringLiteral("widget-actions/queue"), isRequest},
        {QStringLiteral("capture/queue"), isRequest},
        {QStringLiteral("linked/queue"), isRequest},
        {QStringLiteral("missing/queue"), isRequest},
    };
    struct Case {
        const char* path;
        int secondsAgo;
        bool removed;
    };
    const std::vector<Case> cases{
        {".app.vorlenk.Vorlenk.widgets-3f9a0c11d2e4b5a6.tmp", 120, true},
        {"widgets/.current.json-1b2c3d4e5f60718.tmp", 3600, true},
        {"widgets/.current.json-0.tmp", 3600, true},
        {"widget-actions/queue/.00000000-0000-4000-8000-000000000001.json-a1.tmp", 61 * 60, true},
        {"capture/queue/.00000000-0000-4000-8000-000000000001.json-ffffffffffffffff.tmp", 90, true},
        {"widgets/.current.json-2b2c3d4e5f60718.tmp", 5, false},
        {"widgets/current.json", 3600, false},
        {"widgets/.notes.txt", 3600, false},
        {"widgets/.current.json-NOTHEX.tmp", 3600, false},
        {"widgets/.current.json-1B2C.tmp", 3600, false},
        {"widgets/.current.json-01b2c.tmp", 3600, false},
        {"widgets/.current.json-.tmp", 3600, false},
        {"widgets/current.json-1b2c3d.tmp", 3600, false},
        {"widgets/.current.json-1b2c3d4e5f6071800.tmp", 3600, false},
        {"widgets/.budget-2025.tmp", 3600, false},
        {".budget-2025.tmp", 3600, false},
        {".current.json-1b2c.tmp", 3600, false},
        {"capture/queue/.current.json-1b2c.tmp", 3600, false},
        {"widget-actions/done/.00000000-0000-4000-8000-000000000001.json-a1.tmp", 3600, false},
        {"photos/.holiday.jpg-2025.tmp", 3600, false},
        {"photos/2025/.current.json-1b2c.tmp", 3600, false},
        {"a/b/c/.deep.json-1b2c.tmp", 3600, false},
    };
    for (const Case& c : cases) {
        const QString path = QDir(group).filePath(QString::fromUtf8(c.path));
        ASSERT_NO_FATAL_FAILURE(writeOwnFolderFile(path, "partial"));
        ASSERT_NO_FATAL_FAILURE(backdate(path, c.secondsAgo));
    }
    // A folder and a link under such a name, and a link in a queue's place to a folder of the user's that
    // holds a file of that form.
    const QString folderNamed = QDir(group).filePath(QStringLiteral("widgets/.current.json-1b2d.tmp"));
    ASSERT_NO_FATAL_FAILURE(writeOwnFolderFile(QDir(folderNamed).filePath(QStringLiteral("inside")), "kept"));
    ASSERT_NO_FATAL_FAILURE(backdate(folderNamed, 3600));
    const QString linkNamed = QDir(group).filePath(QStringLiteral("widgets/.current.json-1b2e.tmp"));
    ASSERT_NO_FATAL_FAILURE(
        PlantedEntries::plant(PlantedEntries::Kind::symlinkToUserFile, linkNamed, elsewhere));
    ASSERT_NO_FATAL_FAILURE(backdate(linkNamed, 3600));
    const QString users = PlantedEntries::plantFolderLink(
        QDir(group).filePath(QStringLiteral("linked/queue")), elsewhere,
        {{QStringLiteral(".00000000-0000-4000-8000-000000000001.json-1b2c.tmp"),
          QByteArrayLiteral("the user's")}});
    ASSERT_NO_FATAL_FAILURE(backdate(
        QDir(users).filePath(QStringLiteral(".00000000-0000-4000-8000-000000000001.json-1b2c.tmp")), 3600));
    const auto usersBefore = PlantedEntries::everythingIn(users);

    EXPECT_EQ(AppGroupContainer::removeLeftovers(group, aMinuteAgo(), written), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PlantedEntries::isRegularFile(QDir(group).filePath(QString::fromUtf8(c.path))), !c.removed);
    }
    EXPECT_TRUE(QFileInfo(QDir(folderNamed).filePath(QStringLiteral("inside"))).isFile());
    EXPECT_TRUE(PlantedEntries::isSymlink(linkNamed));
    EXPECT_EQ(PlantedEntries::userFileNow(elsewhere), PlantedEntries::userBytes());
    EXPECT_EQ(PlantedEntries::everythingIn(users), usersBefore);

    // A folder holding its own files (beside the workspace) is swept the same way, without its folders.
    const OwnFolder workspace = OwnFolder::make(dir.file(QStringLiteral("prod")));
    const QString answers =
        workspace.filePath(QStringLiteral(".automation-answers.json-9e8d7c6b5a4f3e2d.tmp"));
    const QString backup = workspace.filePath(QStringLiteral(".vorlenk.sqlite-backup-1.tmp"));
    for (const QString& path : {answers, backup}) {
        ASSERT_NO_FATAL_FAILURE(writeOwnFolderFile(path, "partial"));
        ASSERT_NO_FATAL_FAILURE(backdate(path, 600));
    }
    EXPECT_EQ(AtomicFile::removeLeftovers(
                  workspace, aMinuteAgo(),
                  [](const QString& name) { return name == QStringLiteral("automation-answers.json"); }),
              1);
    EXPECT_FALSE(QFileInfo::exists(answers));
    EXPECT_TRUE(QFileInfo::exists(backup));
}
