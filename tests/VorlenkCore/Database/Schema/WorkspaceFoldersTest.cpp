/*
 * Checks where each environment's database and attachments live under a data root, and that asking
 * for a location also makes its folder. The tests work on real files in a temporary directory,
 * from a fresh root through repeated calls to roots that cannot be used. Failures are expected
 * from the calls that ask for a location, not from the constructor.
 */
#include "VorlenkCore/Database/Schema/WorkspaceFolders.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(WorkspaceFoldersTest, EachEnvironmentGetsItsOwnFolderWithDatabaseAndAttachments) {
    test::TempDir dir;
    // Nothing here creates "data", so its parents have to be made along with the environment's
    // folder.
    const WorkspaceFolders folders(dir.file(QStringLiteral("data")));
    for (const auto environment : allAPIEnvironments) {
        const QString folder = dir.file(QStringLiteral("data/Vorlenk/") + toRaw(environment));
        EXPECT_EQ(folders.databasePath(environment), folder + QStringLiteral("/vorlenk.sqlite"));
        EXPECT_TRUE(QFileInfo(folder).isDir());
        // The database file is the database's to create.
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/vorlenk.sqlite")));
        EXPECT_EQ(folders.attachmentsPath(environment), folder + QStringLiteral("/Attachments"));
        EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Attachments")).isDir());
    }
}

TEST(WorkspaceFoldersTest, AskingAgainSucceedsAndKeepsWhatIsThere) {
    test::TempDir dir;
    const WorkspaceFolders folders(dir.path());
    const QString path = folders.databasePath(APIEnvironment::qa);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    EXPECT_EQ(folders.databasePath(APIEnvironment::qa), path);
    // The four bytes of "kept" show that the second call neither emptied nor replaced the file.
    EXPECT_EQ(QFileInfo(path).size(), 4);
}

TEST(WorkspaceFoldersTest, AFileInTheWayMakesBothLocationsThrow) {
    test::TempDir dir;
    // A plain file takes the name that the folder needs.
    QFile blocker(dir.file(QStringLiteral("Vorlenk")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const WorkspaceFolders folders(dir.path());
    EXPECT_THROW(folders.databasePath(APIEnvironment::prod), WorkspaceFolderError);
    EXPECT_THROW(folders.attachmentsPath(APIEnvironment::prod), WorkspaceFolderError);
    try {
        folders.databasePath(APIEnvironment::dev);
    } catch (const WorkspaceFolderError& error) {
        EXPECT_EQ(error.path(), folders.workspaceFolder(APIEnvironment::dev));
    }
}

TEST(WorkspaceFoldersTest, AnEmptyDataRootIsRefusedRatherThanUsingTheWorkingDirectory) {
    // The braces matter: with round ones this line would declare a function.
    const WorkspaceFolders folders{QString()};
    EXPECT_THROW(folders.databasePath(APIEnvironment::prod), WorkspaceFolderError);
    EXPECT_THROW(folders.attachmentsPath(APIEnvironment::prod), WorkspaceFolderError);
}

TEST(WorkspaceFoldersTest, StandardRootIsTheUsersDataFolder) {
    const auto folders = WorkspaceFolders::standard();
    // Only the ending is compared, since what comes before it depends on the user and the
    // platform.
    EXPECT_TRUE(folders.workspaceFolder(APIEnvironment::dev).endsWith(QStringLiteral("/Vorlenk/dev")));
}

} // namespace
} // namespace vorlenk
