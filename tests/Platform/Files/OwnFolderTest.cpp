#include "Platform/Files/OwnFolder.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/OutsideFile.h"
#include "support/PlantedEntries.h"
#include "support/TempDir.h"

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
