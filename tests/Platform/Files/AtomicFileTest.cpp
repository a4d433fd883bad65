/*
 * Exercises AtomicFile on real files in temporary folders, one way of writing or moving after the
 * other. The operations differ in what they do with a name already in use: replace() and move()
 * take it over from a file, while publish() and moveNew() refuse it. A refusal or failure arrives
 * as SharedFileError, and the tests then look at the folder again, because the old entry must
 * still be there and no temporary may remain.
 */
#include "Platform/Files/AtomicFile.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "support/PlantedEntries.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vorlenk;
using vorlenk::test::PlantedEntries;
using vorlenk::test::TempDir;
using Kind = PlantedEntries::Kind;

namespace {

// A file that cannot be opened reads as empty, so a missing file fails a comparison with expected
// bytes. That works only while the expected bytes are not empty themselves.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The entry under the name itself, not what it points at.
std::pair<ino_t, mode_t> identity(const QString& path) {
    // Zeroed first, so a name with no entry gives {0, 0} and not whatever was on the stack.
    struct stat entry {};
    ::lstat(QFile::encodeName(path).constData(), &entry);
    // The mode carries the type of the entry besides its permissions, so a change of kind shows
    // even if the inode number is the same.
    return {entry.st_ino, entry.st_mode};
}

// Hidden and System are needed to see everything: without them Qt leaves out dot files, sockets,
// FIFOs and broken links, and a leftover temporary could go unnoticed.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

TEST(AtomicFileTest, ReplacesWholeFilesAndLeavesNoTemporary) {
    // Both ways of flushing must look the same to a reader. Whether the bytes would survive a
    // power cut is not something this test can tell.
    for (const AtomicFile::Flush flush : {AtomicFile::Flush::toDisk, AtomicFile::Flush::toSystem}) {
        TempDir dir;
        const QString path = dir.file(QStringLiteral("current.json"));
        AtomicFile::replace(path, "first", flush);
        AtomicFile::replace(path, "second", flush);
        EXPECT_EQ(contents(path), QByteArray("second"));
        EXPECT_EQ(entries(dir.path()), QStringList{"current.json"});
        // Only the owner may read what is shared between the user's processes.
        EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    }
    TempDir dir;
    // A missing parent folder is an error, so callers create the folder first, as the publishing
    // test does with mkpath.
    EXPECT_THROW(AtomicFile::replace(dir.file(QStringLiteral("missing/x.json")), "x"), SharedFileError);
}

TEST(AtomicFileTest, WrittenInPiecesTheNameHoldsNothingUntilCommitted) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("answers.json"));
    {
        AtomicFile file(path);
        file.write("[1,");
        file.write("2]");
        EXPECT_FALSE(QFileInfo::exists(path));
        file.commit();
    }
    // Read after the block has ended, so it also shows that destroying a committed file does not
    // undo the commit.
    EXPECT_EQ(contents(path), QByteArray("[1,2]"));
    {
        // Dropped before it was committed: the old file stays, the temporary goes.
        AtomicFile abandoned(path);
        abandoned.write("half");
    }
    EXPECT_EQ(contents(path), QByteArray("[1,2]"));
    EXPECT_EQ(entries(dir.path()), QStringList{"answers.json"});
}

// Whatever another process planted under the name is replaced as an entry; nothing it points to is
// opened or written, and a folder there makes the write fail without touching it.
TEST(AtomicFileTest, ReplacingNeverWritesThroughWhatWasPlantedUnderTheName) {
    PlantedEntries::forEachKind(
        QStringLiteral("group/widgets/current.json"),
        [](Kind kind, const QString& path, const QString& elsewhere) {
            if (kind == Kind::folder) {
                // POSIX does not let a file be renamed over a folder, so this kind is the one
                // expected to fail.
                EXPECT_THROW(AtomicFile::replace(path, "snapshot"), SharedFileError);
                EXPECT_TRUE(QFileInfo(path).isDir());
            } else {
                AtomicFile::replace(path, "snapshot");
                // contents() follows links, so by itself it would also accept a snapshot written
                // into a link's target. The name must hold a regular file of its own.
                EXPECT_TRUE(PlantedEntries::isRegularFile(path));
                EXPECT_EQ(contents(path), QByteArray("snapshot"));
            }
            // Checked for the folder as well: a replace that fails has to clear its temporary away
            // too.
            EXPECT_EQ(entries(QFileInfo(path).absolutePath()), QStringList{"current.json"});
            if (kind == Kind::symlinkToUserFile) {
                EXPECT_EQ(PlantedEntries::userFileNow(elsewhere), PlantedEntries::userBytes());
            }
        });
}

TEST(AtomicFileTest, PublishingRefusesATakenNameWhateverTakesIt) {
    TempDir dir;
    const QString elsewhere = dir.file(QStringLiteral("documents"));
    const QString fresh = dir.file(QStringLiteral("queue/fresh.json"));
    QDir().mkpath(dir.file(QStringLiteral("queue")));
    AtomicFile::publish(fresh, "request");
    EXPECT_EQ(contents(fresh), QByteArray("request"));
    EXPECT_THROW(AtomicFile::publish(fresh, "again"), SharedFileError);
    EXPECT_EQ(contents(fresh), QByteArray("request"));
    for (const Kind kind : PlantedEntries::all()) {
        SCOPED_TRACE(PlantedEntries::label(kind));
        // The number of the kind goes into the name, so entries planted in earlier rounds can stay
        // where they are without taking the name of the next.
        const QString path = dir.file(QStringLiteral("queue/%1.json").arg(int(kind)));
        // A fatal failure inside the helper ends only the helper. This ends the test with it,
        // before an entry that was never planted is examined.
        ASSERT_NO_FATAL_FAILURE(PlantedEntries::plant(kind, path, elsewhere));
        const auto before = identity(path);
        EXPECT_THROW(AtomicFile::publish(path, "request"), SharedFileError);
        EXPECT_EQ(identity(path), before);
    }
    // The rounds share one target, so a single look at the end covers every attempt.
    EXPECT_EQ(PlantedEntries::userFileNow(elsewhere), PlantedEntries::userBytes());
    // Nothing hidden is left behind by the refusals.
    EXPECT_TRUE(QDir(dir.file(QStringLiteral("queue")))
                    .entryList(QDir::Hidden | QDir::Files)
                    .filter(".tmp")
                    .isEmpty());
}

// A whole file moves under a new name only when nothing holds it, a folder too; a move that may replace
// does.
TEST(AtomicFileTest, MovesWholeEntriesAndMoveNewNeverOverwrites) {
    TempDir dir;
    const struct {
        const char* label;
        bool folder;
        bool targetExists;
    } cases[] = {{"file to a free name", false, false},
                 {"file to a taken name", false, true},
                 {"folder to a free name", true, false},
                 {"folder to a taken name", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString from = dir.file(QStringLiteral("claimed.json"));
        const QString to = dir.file(QStringLiteral("done.json"));
        if (c.folder) {
            QDir().mkpath(from);
            AtomicFile::replace(from + QStringLiteral("/inner"), "new");
        } else {
            AtomicFile::replace(from, "new");
        }
        if (c.targetExists)
            AtomicFile::replace(to, "old");
        if (!c.targetExists) {
            AtomicFile::moveNew(from, to);
            EXPECT_FALSE(QFileInfo::exists(from));
            // For a folder the file inside is read under the new name, which shows that the
            // contents moved along with it.
            EXPECT_EQ(contents(c.folder ? to + QStringLiteral("/inner") : to), QByteArray("new"));
        } else {
            // A refused move must change neither side: the target keeps its old bytes, and the
            // source stays so that it is not lost.
            EXPECT_THROW(AtomicFile::moveNew(from, to), SharedFileError);
            EXPECT_EQ(contents(to), QByteArray("old"));
            EXPECT_TRUE(QFileInfo::exists(from));
        }
        // Every row uses the same two names, so both are cleared, as a folder and as a file; the
        // call that does not fit the entry does nothing. Without this, the "old" target of the
        // second row would make the move to a free name in the third row throw.
        QDir(from).removeRecursively();
        QFile::remove(from);
        QDir(to).removeRecursively();
        QFile::remove(to);
    }
    const QString moved = dir.file(QStringLiteral("moved.json"));
    const QString final = dir.file(QStringLiteral("final.json"));
    AtomicFile::replace(moved, "moved");
    AtomicFile::replace(final, "old");
    AtomicFile::move(moved, final);
    EXPECT_EQ(contents(final), QByteArray("moved"));
    EXPECT_FALSE(QFileInfo::exists(moved));
    // The source went with the first move, so a second has nothing to move. It must throw and
    // leave the target as it was.
    EXPECT_THROW(AtomicFile::move(moved, final), SharedFileError);
    EXPECT_EQ(contents(final), QByteArray("moved"));
}
