/*
 * Checks the attachment store against real files in temporary directories: what name and path an
 * attachment gets, what storing, copying, evicting and removing leave on disk, and how sizes and
 * the backup flag are read back. Apart from the cases on names and paths, each test builds its own
 * store under a fresh temporary directory, acts on it, then reads the disk through the small
 * helpers below instead of trusting the store's answers alone. Later tests plant symlinks, foreign
 * files or unusable ids first and compare the surroundings before and after. Order matters inside
 * a test, since later steps build on files that earlier ones stored.
 */
#include "VorlenkCore/Database/Attachments/AttachmentByteStore.h"

#include "VorlenkCore/Database/Attachments/AttachmentStoreError.h"
#include "VorlenkCore/Database/Schema/WorkspaceFolders.h"
#include "support/PlantedEntries.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// A file that can't be opened reads as empty, the same as a file with no bytes, so callers compare
// against non-empty content to prove that the file exists.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it. A failed open ends this helper but not the calling
// test. The file is flushed and closed when it leaves scope, so the bytes can be read as soon as
// the call returns.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Hidden and system entries are included so that a leftover temporary file with a leading dot
// would show up in the comparisons. Sorting makes the result independent of directory order, so
// expected lists must be written in sorted order too.
QStringList filesIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

// Leaving out remoteId gives an attachment without one, while passing QString() gives one whose
// remote id is present but null. The eviction test relies on that difference.
Attachment attachment(const char* id, const QString& filename,
                      std::optional<QString> remoteId = std::nullopt) {
    Attachment a;
    a.id = ID<Attachment>(id);
    a.filename = filename;
    a.remoteId = std::move(remoteId);
    return a;
}

// Repeats whole pieces, whatever their length: ten times the 18-byte family emoji is 180 bytes of
// UTF-8.
QString repeated(const QString& piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

} // namespace

// A name is cleaned in several ways: separators and NUL become underscores, surrounding whitespace
// goes, and a name that is blank or just dots becomes "file". What is left is cut to 200 bytes of
// UTF-8, between visible characters and, where it fits, in front of the extension.
TEST(AttachmentByteStoreTest, SafeFilenamesStayInTheFolderAndWithinTheByteLimit) {
    struct Case {
        const char* name;
        QString filename;
        QString expected;
    };
    const QString family = QString::fromUtf8("👨‍👩‍👧"); // 18 bytes, one character
    const QString accented = QString::fromUtf8("e\u0301");          // 3 bytes, one character
    // Lengths follow from the 200-byte limit less the extension. With ".txt", 196 bytes remain: 98
    // Cyrillic letters of 2 bytes, or 65 accented ones of 3 bytes (195, as a 66th would need 198).
    // ".docx" leaves 195 bytes, so 97 Arabic letters. The family emoji takes 18 bytes, so 10 fit
    // in 196 and the 11th is dropped whole. The NUL case passes its length explicitly, because the
    // text would otherwise end at the NUL.
    const std::vector<Case> cases = {
        {"slash", QStringLiteral("../secret"), QStringLiteral(".._secret")},
        {"backslash", QStringLiteral("a\\b.txt"), QStringLiteral("a_b.txt")},
        {"nul", QString::fromUtf16(u"a\0b", 3), QStringLiteral("a_b")},
        {"empty", QString(), QStringLiteral("file")},
        {"blanks", QStringLiteral(" \t\n "), QStringLiteral("file")},
        {"dot", QStringLiteral("."), QStringLiteral("file")},
        {"dot dot", QStringLiteral(".."), QStringLiteral("file")},
        {"slash alone", QStringLiteral("/"), QStringLiteral("_")},
        {"trimmed", QStringLiteral("  report.pdf \n"), QStringLiteral("report.pdf")},
        {"exactly 200 bytes", repeated(QStringLiteral("a"), 196) + ".pdf",
         repeated(QStringLiteral("a"), 196) + ".pdf"},
        {"300 letters, no extension", repeated(QStringLiteral("a"), 300), repeated(QStringLiteral("a"), 200)},
        {"300 letters keep the extension", repeated(QStringLiteral("a"), 300) + ".pdf",
         repeated(QStringLiteral("a"), 196) + ".pdf"},
        {"Cyrillic, two bytes each", repeated(QString::fromUtf8("ж"), 150) + ".txt",
         repeated(QString::fromUtf8("ж"), 98) + ".txt"},
        {"Han, three bytes each", repeated(QString::fromUtf8("漢"), 100) + ".png",
         repeated(QString::fromUtf8("漢"), 65) + ".png"},
        {"Arabic", repeated(QString::fromUtf8("ع"), 120) + ".docx",
         repeated(QString::fromUtf8("ع"), 97) + ".docx"},
        {"emoji sequences are not split", repeated(family, 15) + ".jpg", repeated(family, 10) + ".jpg"},
        {"combining marks stay with their letter", repeated(accented, 100) + ".txt",
         repeated(accented, 65) + ".txt"},
        {"four-byte emoji", repeated(QString::fromUtf8("😀"), 60), repeated(QString::fromUtf8("😀"), 50)},
        {"an extension too long to keep is cut with the name", "a." + repeated(QStringLiteral("b"), 250),
         "a." + repeated(QStringLiteral("b"), 198)},
        {"a leading dot is no extension", "." + repeated(QStringLiteral("c"), 250),
         "." + repeated(QStringLiteral("c"), 199)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString safe = AttachmentByteStore::safeFilename(c.filename);
        EXPECT_EQ(safe, c.expected);
        EXPECT_LE(safe.toUtf8().size(), AttachmentByteStore::maxFilenameBytes);
        // Half of a surrogate pair can't survive the trip through UTF-8, so equality shows that
        // the cut never fell inside a character stored as two UTF-16 units.
        EXPECT_EQ(QString::fromUtf8(safe.toUtf8()), safe);
        EXPECT_FALSE(safe.contains(u'/'));
    }
}

// Paths are worked out from the root, the id and the cleaned filename, so nothing has to be stored
// under /data for these to hold. Parsing a thumbnail size is case-sensitive: "128X128" is no size.
TEST(AttachmentByteStoreTest, LocationsFollowTheLayout) {
    const AttachmentByteStore store(QStringLiteral("/data/Attachments"));
    EXPECT_EQ(store.directory("a1"), u"/data/Attachments/a1");
    EXPECT_EQ(store.filePath("a1", QStringLiteral("../x.pdf")), u"/data/Attachments/a1/.._x.pdf");
    EXPECT_EQ(store.thumbnailPath("a1", AttachmentThumbnailSize::large),
              u"/data/Attachments/a1/thumbnail@256x256.png");
    EXPECT_EQ(attachmentThumbnailSizeFromRaw(QStringLiteral("128x128")), AttachmentThumbnailSize::medium);
    EXPECT_EQ(attachmentThumbnailSizeFromRaw(QStringLiteral("128X128")), std::nullopt);
}

TEST(AttachmentByteStoreTest, StoresReplacesAndMeasuresOnDisk) {
    test::TempDir dir;
    const AttachmentByteStore store(WorkspaceFolders(dir.path()), APIEnvironment::prod);
    // The root already exists once the store is constructed from the workspace folders, before
    // anything is stored.
    EXPECT_TRUE(QFileInfo(store.root()).isDir());
    EXPECT_TRUE(store.inventory().empty());
    EXPECT_TRUE(store.idsWithBytes().isEmpty());
    EXPECT_EQ(store.bytesOnDisk("a1"), 0);
    // An attachment without a folder has no flag at all, which is kept apart from a flag that is
    // false.
    EXPECT_EQ(store.isExcludedFromBackup("a1"), std::nullopt);

    // 80 characters of 3 bytes plus ".pdf" make 244 bytes, over the limit, so the lookups below
    // work only if storing and finding shorten the name in the same way.
    const QString name = repeated(QString::fromUtf8("日本"), 40) + ".pdf";
    const QString path = store.store("first", "a1", name, false);
    EXPECT_EQ(path, store.filePath("a1", name));
    // Storing under the same name replaces the file at the same path; the listing below proves
    // that no second or temporary file stays behind.
    EXPECT_EQ(store.store("second!", "a1", name, false), path);
    EXPECT_EQ(readAll(path), "second!");
    EXPECT_EQ(filesIn(store.directory("a1")), QStringList{AttachmentByteStore::safeFilename(name)});
    EXPECT_EQ(store.storedFilePath(attachment("a1", name)), path);
    // The folder holds a file, but not one of this name: the lookup goes by filename and doesn't
    // settle for whatever the folder contains.
    EXPECT_EQ(store.storedFilePath(attachment("a1", QStringLiteral("other.pdf"))), std::nullopt);

    store.store("xy", "a1", QStringLiteral("other.pdf"), false);
    store.storeThumbnail("1234", "a1", AttachmentThumbnailSize::small);
    store.storeThumbnail("12345", "a2", AttachmentThumbnailSize::large);
    EXPECT_EQ(store.storedThumbnailPath("a2", AttachmentThumbnailSize::large),
              QDir(store.directory("a2")).filePath(QStringLiteral("thumbnail@256x256.png")));
    EXPECT_EQ(store.storedThumbnailPath("a2", AttachmentThumbnailSize::small), std::nullopt);
    // A name that reads as a thumbnail counts as one.
    store.store("abc", "a3", QStringLiteral("thumbnail@mine.png"), false);

    // The inventory promises no order, so it is sorted by id before it is compared.
    std::vector<AttachmentBytes> inventory = store.inventory();
    std::sort(inventory.begin(), inventory.end(), [](const AttachmentBytes& l, const AttachmentBytes& r) {
        return l.id.rawValue < r.id.rawValue;
    });
    // For a1 the originals add up to 9 bytes ("second!" is 7, "xy" is 2) and the thumbnail to 4,
    // 13 in total. a2 has just a 5-byte thumbnail. The 3 bytes of a3 count as thumbnail because of
    // the file's name, although they were stored as an original.
    EXPECT_EQ(inventory,
              (std::vector<AttachmentBytes>{{"a1", true, 9, 4}, {"a2", false, 0, 5}, {"a3", false, 0, 3}}));
    EXPECT_EQ(inventory.front().totalBytes(), 13);
    // Thumbnails don't make an id count here: a2 and a3 have files on disk but no original.
    EXPECT_EQ(store.idsWithBytes(), (QSet<ID<Attachment>>{"a1"}));
    EXPECT_EQ(store.bytesOnDisk("a1"), 13);
}

// A copy that fails has to leave the previous file complete and readable, and a later good copy
// must still be able to replace it.
TEST(AttachmentByteStoreTest, AFailedCopyLeavesTheEarlierOriginalWhole) {
    test::TempDir dir;
    const AttachmentByteStore store(dir.file(QStringLiteral("Attachments")));
    const QString source = dir.file(QStringLiteral("dropped.txt"));
    writeFile(source, "original bytes");
    const QString path = store.storeCopy(source, "a1", QStringLiteral("notes.txt"), false);
    EXPECT_EQ(readAll(path), "original bytes");

    const QString folder = dir.file(QStringLiteral("a folder"));
    QDir().mkpath(folder);
    // Two ways for a source to be unreadable: a path where nothing exists, and a path that exists
    // but is a folder.
    for (const QString& bad : {dir.file(QStringLiteral("missing.txt")), folder}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_THROW(store.storeCopy(bad, "a1", QStringLiteral("notes.txt"), false), AttachmentStoreError);
        EXPECT_EQ(readAll(path), "original bytes");
        // No temporary file is left beside the original.
        EXPECT_EQ(filesIn(store.directory("a1")), QStringList{QStringLiteral("notes.txt")});
    }

    writeFile(source, "replacement");
    EXPECT_EQ(store.storeCopy(source, "a1", QStringLiteral("notes.txt"), false), path);
    EXPECT_EQ(readAll(path), "replacement");
}

// The attachments folder lies beside the workspace, where other programs of the user write too: a symlink
// planted where a file goes is replaced by our own file, and the file of the user's it points at is left
// as it was.
TEST(AttachmentByteStoreTest, StoringNeverWritesThroughASymlinkPlantedAtTheFile) {
    using Planted = test::PlantedEntries;
    const struct {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers and the three
        // ways of writing share one loop. The source path matters to storeCopy alone.
        QString (*write)(const AttachmentByteStore&, const QString& source);
        const char* name;
    } cases[] = {
        {"store",
         [](const AttachmentByteStore& store, const QString&) {
             return store.store("ours", "a1", QStringLiteral("notes.txt"), false);
         },
         "notes.txt"},
        {"storeCopy",
         [](const AttachmentByteStore& store, const QString& source) {
             return store.storeCopy(source, "a1", QStringLiteral("notes.txt"), false);
         },
         "notes.txt"},
        {"storeThumbnail",
         [](const AttachmentByteStore& store, const QString&) {
             return store.storeThumbnail("ours", "a1", AttachmentThumbnailSize::small);
         },
         "thumbnail@64x64.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const AttachmentByteStore store(dir.file(QStringLiteral("Attachments")));
        const QString source = dir.file(QStringLiteral("dropped.txt"));
        writeFile(source, "ours");
        const QString elsewhere = dir.file(QStringLiteral("documents"));
        const QString planted = QDir(store.directory("a1")).filePath(QString::fromUtf8(c.name));
        // The link has to be in place before the write. A fatal assertion inside a helper returns
        // just from that helper, so this wrapper is what stops the test if planting fails.
        ASSERT_NO_FATAL_FAILURE(Planted::plant(Planted::Kind::symlinkToUserFile, planted, elsewhere));

        EXPECT_EQ(c.write(store, source), planted);
        // Reading "ours" at the planted path would also succeed if the write had gone through the
        // link. The untouched user file and the regular file in the link's place are what rule
        // that out.
        EXPECT_EQ(Planted::userFileNow(elsewhere), Planted::userBytes());
        EXPECT_TRUE(Planted::isRegularFile(planted));
        EXPECT_EQ(readAll(planted), "ours");
        EXPECT_EQ(filesIn(store.directory("a1")), QStringList{QString::fromUtf8(c.name)});
    }
}

TEST(AttachmentByteStoreTest, EvictsAndRemovesWhatItWrote) {
    test::TempDir dir;
    const AttachmentByteStore store(dir.file(QStringLiteral("Attachments")));
    const Attachment local = attachment("local", QStringLiteral("a.txt"));
    // The remote id is present but null, and that is enough to count as uploaded: eviction looks
    // at whether there is a remote id, not at its text.
    const Attachment uploaded = attachment("up", QStringLiteral("b.txt"), QString());
    for (const Attachment& a : {local, uploaded}) {
        store.store("bytes", a.id, a.filename, false);
        store.storeThumbnail("png", a.id, AttachmentThumbnailSize::medium);
    }
    // Stored as an original, but its name makes it a thumbnail, so the eviction below passes over
    // it.
    store.store("x", "up", QStringLiteral("thumbnail@kept.txt"), false);

    // Without a remote id the original may be the sole copy, so eviction leaves this attachment as
    // it is.
    store.evictCache(local);
    EXPECT_EQ(filesIn(store.directory("local")), (QStringList{"a.txt", "thumbnail@128x128.png"}));
    // The original b.txt goes and both thumbnail-named files stay, after which "up" no longer has
    // bytes of its own.
    store.evictCache(uploaded);
    EXPECT_EQ(filesIn(store.directory("up")), (QStringList{"thumbnail@128x128.png", "thumbnail@kept.txt"}));
    EXPECT_EQ(store.idsWithBytes(), (QSet<ID<Attachment>>{"local"}));

    store.remove("up");
    EXPECT_FALSE(QFileInfo::exists(store.directory("up")));
    // Removing an id that was never stored does nothing and doesn't throw.
    store.remove("never");

    const Attachment gone = attachment("gone", QStringLiteral("c.txt"));
    store.store("b", gone.id, gone.filename, false);
    store.storeThumbnail("png", gone.id, AttachmentThumbnailSize::large);
    writeFile(QDir(store.root()).filePath(QStringLiteral("stray")), "s");
    store.removeWritten(gone);
    store.removeWritten(local);
    // A file beside the folders is no attachment's: removing leaves it.
    EXPECT_EQ(QDir(store.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"stray"});
    // Nothing was stored under this root, and removing from it must still pass quietly.
    AttachmentByteStore(dir.file(QStringLiteral("none"))).removeWritten(gone);
    // The names cover the cleaned filename (" a/b.txt " is trimmed and its slash replaced) and a
    // thumbnail in each of the three sizes, whether or not such files exist.
    EXPECT_EQ(
        AttachmentByteStore::writtenNames(attachment("a", QStringLiteral(" a/b.txt "))),
        (QSet<QString>{"a_b.txt", "thumbnail@64x64.png", "thumbnail@128x128.png", "thumbnail@256x256.png"}));
}

// Removing what was written and removing a folder delete the files an attachment's folder holds and then
// the folder, and nothing this store does not write: a link in a folder's place or in a file's is never
// followed nor deleted, a folder inside stays with what it holds, and so does the attachment folder around
// them.
TEST(AttachmentByteStoreTest, RemovingDeletesOnlyWhatTheStoreWrites) {
    using Planted = test::PlantedEntries;
    // Both ways of removing run over the same four ids and must leave the same result, though one
    // is given a whole attachment and the other just an id.
    const struct {
        const char* what;
        void (*clear)(const AttachmentByteStore&);
    } ways[] = {
        {"removeWritten",
         [](const AttachmentByteStore& store) {
             for (const char* id : {"gone", "linked", "nested", "beside"})
                 store.removeWritten(attachment(id, QStringLiteral("a.txt")));
         }},
        {"remove",
         [](const AttachmentByteStore& store) {
             for (const char* id : {"gone", "linked", "nested", "beside"})
                 store.remove(ID<Attachment>(id));
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        test::TempDir dir;
        const AttachmentByteStore store(dir.file(QStringLiteral("Attachments")));
        const QString elsewhere = dir.file(QStringLiteral("documents"));
        // Three folders start with the same two files: "gone" stays plain, "linked" gains a
        // symlink and "nested" a subfolder. "beside" is never stored, as its folder is itself a
        // link.
        for (const char* id : {"gone", "linked", "nested"}) {
            store.store("bytes", ID<Attachment>(id), QStringLiteral("a.txt"), false);
            store.storeThumbnail("png", ID<Attachment>(id), AttachmentThumbnailSize::small);
        }
        const QString papers = Planted::plantFolderLink(store.directory("beside"), elsewhere);
        // Taken before the removal, so the comparison afterwards covers whatever the linked folder
        // held.
        const auto papersBefore = Planted::everythingIn(papers);
        ASSERT_NO_FATAL_FAILURE(Planted::plant(Planted::Kind::symlinkToUserFile,
                                               QDir(store.directory("linked")).filePath("thesis.txt"),
                                               elsewhere));
        const QString nested = QDir(store.directory("nested")).filePath(QStringLiteral("kept"));
        ASSERT_TRUE(QDir().mkpath(nested));
        writeFile(QDir(nested).filePath(QStringLiteral("mine.txt")), "mine");

        way.clear(store);

        EXPECT_FALSE(QFileInfo::exists(store.directory("gone")));
        EXPECT_EQ(Planted::everythingIn(papers), papersBefore);
        EXPECT_TRUE(QFileInfo(store.directory("beside")).isSymLink());
        EXPECT_EQ(Planted::userFileNow(elsewhere), Planted::userBytes());
        // The stored text and thumbnail are gone; the link is still there and keeps its folder
        // from being removed.
        EXPECT_EQ(
            QDir(store.directory("linked")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"thesis.txt"});
        // Lists files alone, so the empty result shows that the store's files went while the
        // subfolder, checked next, stayed.
        EXPECT_EQ(filesIn(store.directory("nested")), QStringList{});
        EXPECT_EQ(readAll(QDir(nested).filePath(QStringLiteral("mine.txt"))), "mine");
    }
}

// An attachments folder that is itself a link (to the person's pictures) is never deleted through:
// removing, removing what was written and evicting leave every file behind it, the store's own too.
TEST(AttachmentByteStoreTest, NothingIsDeletedThroughALinkedAttachmentsFolder) {
    using Planted = test::PlantedEntries;
    test::TempDir dir;
    const QString pictures = dir.file(QStringLiteral("Pictures"));
    ASSERT_TRUE(QDir().mkpath(QDir(pictures).filePath(QStringLiteral("Holiday"))));
    writeFile(QDir(pictures).filePath(QStringLiteral("Holiday/beach.jpg")), "beach");
    // QFile::link takes the target first and the link's name second: Attachments becomes a link to
    // Pictures.
    ASSERT_TRUE(QFile::link(pictures, dir.file(QStringLiteral("Attachments"))));
    const AttachmentByteStore store(dir.file(QStringLiteral("Attachments")));
    // The remote id makes the attachment one that eviction would normally act on. Without it
    // evictCache would keep the original anyway and prove nothing about the link.
    const Attachment written = attachment("a1", QStringLiteral("a.txt"), QStringLiteral("r1"));
    store.store("bytes", written.id, written.filename, false);
    store.storeThumbnail("png", written.id, AttachmentThumbnailSize::small);
    const auto before = Planted::everythingIn(pictures);
    // Guards against an empty comparison. Writing through the linked root does work, so the five
    // entries are Holiday with beach.jpg and a1 with its text file and thumbnail.
    ASSERT_EQ(before.size(), 5u);
    store.evictCache(written);
    store.removeWritten(written);
    store.remove(written.id);
    EXPECT_EQ(Planted::everythingIn(pictures), before);
}

// The flag belongs to the attachment's folder, not to single files: storing an original sets it
// from the last argument, and setting the same value twice changes nothing.
TEST(AttachmentByteStoreTest, BackupExclusionIsKeptOnTheFolder) {
    test::TempDir dir;
    const AttachmentByteStore store(dir.file(QStringLiteral("Attachments")));
    store.store("a", "a1", QStringLiteral("a.txt"), true);
    EXPECT_EQ(store.isExcludedFromBackup("a1"), true);
    store.setExcludedFromBackup(false, "a1");
    EXPECT_EQ(store.isExcludedFromBackup("a1"), false);
    store.setExcludedFromBackup(false, "a1");
    EXPECT_EQ(store.isExcludedFromBackup("a1"), false);
    // Storing a thumbnail takes no flag and must leave the folder's present one alone.
    store.storeThumbnail("t", "a1", AttachmentThumbnailSize::small);
    EXPECT_EQ(store.isExcludedFromBackup("a1"), false);
    // Flagging an id without a folder is ignored, and it creates no folder to carry the flag.
    store.setExcludedFromBackup(true, "missing");
    EXPECT_EQ(store.isExcludedFromBackup("missing"), std::nullopt);
}

// An id from a damaged row that would name the root, its parent or a path is no attachment folder: storing
// under it throws, and reading, flagging, evicting and removing leave everything on disk as it was.
TEST(AttachmentByteStoreTest, AnIdThatIsNoFolderNameNeverReachesOutsideTheStore) {
    test::TempDir dir;
    // The root lies one level down so that its parent holds a file of its own, beside.txt, which
    // would show damage from an id that climbs out of the store.
    const AttachmentByteStore store(dir.file(QStringLiteral("data/Attachments")));
    store.store("kept", "a1", QStringLiteral("a.txt"), false);
    writeFile(dir.file(QStringLiteral("data/beside.txt")), "beside");
    // Joined to the root as they stand, the null id and "." would name the root itself, ".." the
    // data folder, and "a1/.." the root again by way of a real attachment. The NUL id needs its
    // explicit length to keep the part after the NUL.
    const QString bad[]{QString(),
                        QStringLiteral("."),
                        QStringLiteral(".."),
                        QStringLiteral("../data"),
                        QStringLiteral("a1/.."),
                        QStringLiteral("a\\b"),
                        QString::fromUtf16(u"a\0b", 3)};
    for (const QString& text : bad) {
        SCOPED_TRACE(text.toStdString());
        const ID<Attachment> id(text);
        EXPECT_THROW(store.store("x", id, QStringLiteral("x.txt"), false), AttachmentStoreError);
        EXPECT_THROW(
            store.storeCopy(dir.file(QStringLiteral("data/beside.txt")), id, QStringLiteral("x.txt"), false),
            AttachmentStoreError);
        EXPECT_THROW(store.storeThumbnail("x", id, AttachmentThumbnailSize::small), AttachmentStoreError);
        // The id is assigned afterwards because the helper takes a C string, which would end at
        // the NUL in the last case. A remote id is given so that evictCache can't skip the
        // attachment for lacking one.
        Attachment damaged = attachment("", QStringLiteral("a.txt"), QStringLiteral("remote"));
        damaged.id = id;
        EXPECT_EQ(store.storedFilePath(damaged), std::nullopt);
        EXPECT_EQ(store.storedThumbnailPath(id, AttachmentThumbnailSize::small), std::nullopt);
        EXPECT_EQ(store.bytesOnDisk(id), 0);
        EXPECT_EQ(store.isExcludedFromBackup(id), std::nullopt);
        // Unlike storing, these three calls must return without throwing; the checks below show
        // that they changed nothing.
        store.setExcludedFromBackup(true, id);
        store.evictCache(damaged);
        store.remove(id);
        EXPECT_EQ(readAll(store.filePath("a1", QStringLiteral("a.txt"))), "kept");
        EXPECT_EQ(readAll(dir.file(QStringLiteral("data/beside.txt"))), "beside");
        // No loose file and no folder besides a1 may appear in the root, so a rejected store must
        // not leave a partly made folder or temporary file there.
        EXPECT_EQ(filesIn(store.root()), QStringList{});
        EXPECT_EQ(QDir(store.root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"a1"});
    }
}
