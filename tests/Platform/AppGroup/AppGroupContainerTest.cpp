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

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

TEST(AppGroupContainerTest, PublishNeverOverwrites) {
    TempDir dir;
    struct Case {
        const char* label;
        bool targetExists;
        bool published;
    };
    const std::vector<Case> cases = {{"free name", false, true}, {"taken name", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString from = dir.file(QStringLiteral(".new.tmp"));
        const QString to = dir.file(QStringLiteral("final.json"));
        QFile::remove(to);
        AtomicFile::replace(from, "new");
        if (c.targetExists)
            AtomicFile::replace(to, "old");
        if (c.published) {
            AppGroupContainer::publish(from, to);
            EXPECT_FALSE(QFileInfo::exists(from));
            EXPECT_EQ(contents(to), QByteArray("new"));
        } else {
            EXPECT_THROW(AppGroupContainer::publish(from, to), SharedFileError);
            EXPECT_EQ(contents(to), QByteArray("old"));
            EXPECT_TRUE(QFileInfo::exists(from));
            QFile::remove(from);
        }
    }
    const QString moved = dir.file(QStringLiteral("moved.json"));
    AtomicFile::replace(moved, "moved");
    AppGroupContainer::replace(moved, dir.file(QStringLiteral("final.json")));
    EXPECT_EQ(contents(dir.file(QStringLiteral("final.json"))), QByteArray("moved"));
    AppGroupContainer::remove(dir.file(QStringLiteral("final.json")));
    EXPECT_THROW(AppGroupContainer::remove(dir.file(QStringLiteral("final.json"))), SharedFileError);
}
