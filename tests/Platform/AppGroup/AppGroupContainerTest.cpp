#include "Platform/AppGroup/AppGroupContainer.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Files/AtomicFile.h"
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

TEST(AppGroupContainerTest, RemovesWhatIsThereAndSaysWhenNothingIs) {
    TempDir dir;
    const QString file = dir.file(QStringLiteral("final.json"));
    AtomicFile::replace(file, "moved");
    const QString folder = dir.file(QStringLiteral("folder/inner"));
    QDir().mkpath(folder);
    AtomicFile::replace(dir.file(QStringLiteral("folder/inner/x.json")), "x");
    for (const QString& path : {file, dir.file(QStringLiteral("folder"))}) {
        SCOPED_TRACE(path.toStdString());
        AppGroupContainer::remove(path);
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_THROW(AppGroupContainer::remove(path), SharedFileError);
    }
}
