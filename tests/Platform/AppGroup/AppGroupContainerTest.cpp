#include "Platform/AppGroup/AppGroupContainer.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/OwnFolder.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vorlenk;
using vorlenk::test::TempDir;

namespace {

mode_t permissions(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

} // namespace

TEST(AppGroupContainerTest, OpensAPrivateFolderBesideTheData) {
    TempDir dir;
    const QString wanted = AppGroupContainer::pathIn(dir.file(QStringLiteral("Vorlenk")));
    EXPECT_EQ(wanted, dir.file(QStringLiteral("Vorlenk/group")));
    // A folder someone else could read is narrowed to the owner.
    QDir().mkpath(wanted);
    ::chmod(QFile::encodeName(wanted).constData(), 0755);
    const auto opened = AppGroupContainer::open(wanted);
    ASSERT_TRUE(opened);
    EXPECT_EQ(permissions(*opened), mode_t(0700));

    AppGroupContainer::makeFolder(dir.file(QStringLiteral("Vorlenk/group/a/b")));
    EXPECT_EQ(permissions(dir.file(QStringLiteral("Vorlenk/group/a/b"))), mode_t(0700));

    // A plain file where the folder should be cannot be opened.
    QFile blocker(dir.file(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(AppGroupContainer::open(dir.file(QStringLiteral("blocked"))));
}

// An entry set aside keeps its name in the folder while the name is free there and takes a fresh prefix
// once it is not; what the folder held stays as it was.
TEST(AppGroupContainerTest, SetsAsideUnderAFreshNameWhenItsOwnIsTaken) {
    TempDir dir;
    const QString folder = dir.file(QStringLiteral("failed"));
    const OwnFolder queue = OwnFolder::make(dir.path(), QStringLiteral("queue"));
    for (const char* bytes : {"first", "second"}) {
        SCOPED_TRACE(bytes);
        AtomicFile::replace(queue, QStringLiteral("request.json"), bytes);
        AppGroupContainer::setAside(queue, QStringLiteral("request.json"),
                                    OwnFolder::make(dir.path(), QStringLiteral("failed")));
        EXPECT_FALSE(QFileInfo::exists(queue.filePath(QStringLiteral("request.json"))));
    }
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), 2);
    EXPECT_TRUE(names.contains(QStringLiteral("request.json")));
    const QString fresh = names.at(names.indexOf(QStringLiteral("request.json")) == 0 ? 1 : 0);
    EXPECT_TRUE(fresh.endsWith(QStringLiteral("-request.json"))) << fresh.toStdString();
    QFile kept(QDir(folder).filePath(QStringLiteral("request.json")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("first"));
    EXPECT_EQ(permissions(folder), mode_t(0700));
}
