/*
 * Exercises the two ways an attachment enters the byte store, from a path on disk and from bytes
 * in memory, against real folders in a temporary directory. The tests put an AttachmentIntake over
 * an AttachmentByteStore, then look at both the outcome and the store, because a refused file must
 * leave nothing behind. A refusal arrives as a thrown AttachmentRejection, which a helper turns
 * into an optional so that success and refusal compare in one expression. The current time is
 * passed in as a fixed instant, so the creation stamp can be checked exactly.
 */
#include "VorlenkCore/Database/Attachments/AttachmentIntake.h"

#include "VorlenkCore/Database/Attachments/AttachmentStoreError.h"
#include "VorlenkCore/Records/Attachments/AttachmentLimits.h"
#include "VorlenkCore/Records/Attachments/AttachmentRejection.h"
#include "support/TempDir.h"
#include "support/UnprivilegedScope.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const QDateTime now(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc());

// Uses EXPECT rather than ASSERT because gtest's fatal assertions need a function that returns
// void. The file is closed when the local QFile goes out of scope, before a caller uses the
// returned path.
QString writeFile(const QString& path, qint64 size) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Sparse: a file past the limit costs no disk.
    EXPECT_TRUE(file.resize(size));
    return path;
}

// Only a refusal becomes a value. An exception of an unrelated type passes through and fails the
// calling test, so a store failure cannot be mistaken for a refusal.
std::optional<AttachmentRejection> rejection(const std::function<void()>& attach) {
    try {
        attach();
    } catch (const AttachmentRejection& refused) {
        return refused;
    }
    return std::nullopt;
}

} // namespace

TEST(AttachmentIntakeTest, ChecksTypeThenSizeThenReadability) {
    test::TempDir dir;
    const AttachmentByteStore store(dir.file(QStringLiteral("Attachments")));
    const AttachmentIntake intake(store);
    const QString fine = writeFile(dir.file(QStringLiteral("fine.pdf")), 10);
    const QString huge =
        writeFile(dir.file(QStringLiteral("huge.pdf")), AttachmentLimits::maxUploadBytes + 1);
    // Nothing is created at this path, so opening it must fail.
    const QString missing = dir.file(QStringLiteral("missing.pdf"));
    const QString pdf = QStringLiteral("application/pdf");
    const QString exe = QStringLiteral("application/x-executable");

    struct Case {
        const char* name;
        QString source;
        std::optional<QString> mimeType;
        std::optional<AttachmentRejection> expected;
    };
    // Rows with two faults pin the order of the checks: the huge executable and the missing
    // executable must both be reported by type, not by size or readability.
    const std::vector<Case> cases = {
        {"accepted", fine, pdf, std::nullopt},
        {"type before size", huge, exe,
         AttachmentRejection(AttachmentRejection::UnsupportedType{QStringLiteral("x"), exe})},
        {"no type", fine, std::nullopt,
         AttachmentRejection(AttachmentRejection::UnsupportedType{QStringLiteral("x"), std::nullopt})},
        {"type before readability", missing, exe,
         AttachmentRejection(AttachmentRejection::UnsupportedType{QStringLiteral("x"), exe})},
        {"too large", huge, pdf,
         AttachmentRejection(AttachmentRejection::TooLarge{
             QStringLiteral("x"), AttachmentLimits::maxUploadBytes + 1, AttachmentLimits::maxUploadBytes})},
        {"unreadable", missing, pdf,
         AttachmentRejection(AttachmentRejection::Unreadable{QStringLiteral("x")})},
        {"a folder is unreadable", dir.path(), pdf,
         AttachmentRejection(AttachmentRejection::Unreadable{QStringLiteral("x")})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The display name "x" differs from the name of each source file, which shows that a
        // refusal carries the name given here and not one taken from the path.
        const NewAttachmentFile file{AttachmentOwner::task("t1"), QStringLiteral("x"), c.mimeType};
        std::optional<Attachment> made;
        // When acceptFile throws, the assignment never runs and made stays empty.
        EXPECT_EQ(rejection([&] { made = intake.acceptFile(file, c.source, now); }), c.expected);
        if (!c.expected) {
            // Fatal, because the lines below dereference made.
            ASSERT_TRUE(made);
            EXPECT_EQ(made->taskId, ID<TaskItem>("t1"));
            EXPECT_EQ(made->projectId, std::nullopt);
            EXPECT_EQ(made->size, 10);
            EXPECT_EQ(made->mimeType, pdf);
            EXPECT_EQ(made->createdAt, now);
            EXPECT_FALSE(made->isUploaded());
            EXPECT_TRUE(store.storedFilePath(*made));
        }
    }
    // Only the accepted file reached the store.
    EXPECT_EQ(store.inventory().size(), 1u);
}

TEST(AttachmentIntakeTest, AFileThatCannotBeReadIsRefusedAndNothingIsStored) {
    test::TempDir dir;
    const QString root = dir.file(QStringLiteral("Attachments"));
    const QString locked = writeFile(dir.file(QStringLiteral("locked.txt")), 5);
    // Must follow the write above, since an empty permission set also takes away write access.
    QFile::setPermissions(locked, QFileDevice::Permissions());
    // On Unix, permission bits do not stop the root user from reading, so the missing read bit
    // alone would not force a refusal there. The scope lasts until the test returns.
    const test::UnprivilegedScope unprivileged(dir.path());
    const AttachmentIntake intake{AttachmentByteStore(root)};
    const NewAttachmentFile file{AttachmentOwner::project("p1"), QStringLiteral("locked.txt"),
                                 QStringLiteral("text/plain")};
    EXPECT_EQ(rejection([&] { intake.acceptFile(file, locked, now); }),
              AttachmentRejection(AttachmentRejection::Unreadable{QStringLiteral("locked.txt")}));
    // A second store over the same root looks at what is on disk, independent of the one held by
    // the intake.
    EXPECT_TRUE(AttachmentByteStore(root).idsWithBytes().isEmpty());
}

TEST(AttachmentIntakeTest, BytesInMemoryAreCheckedAndStored) {
    test::TempDir dir;
    const AttachmentByteStore store(dir.file(QStringLiteral("Attachments")));
    const AttachmentIntake intake(store);
    // The upper-case type is accepted, so type matching ignores case.
    const NewAttachmentFile file{AttachmentOwner::project("p1"), QStringLiteral("a.csv"),
                                 QStringLiteral("TEXT/CSV")};
    const Attachment made = intake.acceptData(file, "a,b\n", now);
    EXPECT_EQ(made.projectId, ID<Project>("p1"));
    // Four bytes: a, comma, b and the newline.
    EXPECT_EQ(made.size, 4);
    EXPECT_EQ(store.bytesOnDisk(made.id), 4);

    // A parameter after the type is enough for a refusal, so the text is not cut at the semicolon
    // before matching.
    const NewAttachmentFile wrong{AttachmentOwner::project("p1"), QStringLiteral("a.csv"),
                                  QStringLiteral("text/csv; charset=utf-8")};
    EXPECT_TRUE(rejection([&] { intake.acceptData(wrong, "a", now); }));

    // A store that cannot make its folder fails with its own error, not as a refusal.
    QFile blocker(dir.file(QStringLiteral("blocker")));
    // An ordinary file now occupies the path that the store below uses as its root.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const AttachmentIntake blocked{AttachmentByteStore(dir.file(QStringLiteral("blocker")))};
    // Reuses the file description accepted above, so the type check passes and the error has to
    // come from storing.
    EXPECT_THROW(blocked.acceptData(file, "x", now), AttachmentStoreError);
}

// Relies on a Linux path that gets past the type and size checks, so the failure comes while bytes
// are being read. Where /proc does not exist the path is simply missing, and the same refusal
// comes without a copy.
TEST(AttachmentIntakeTest, ACopyThatFailsPartWayLeavesNoFolder) {
    test::TempDir dir;
    const AttachmentByteStore store(dir.file(QStringLiteral("Attachments")));
    const AttachmentIntake intake(store);
    // Opens, measures 0 bytes, and fails on the first read.
    const QString failing = QStringLiteral("/proc/self/mem");
    const NewAttachmentFile file{AttachmentOwner::task("t1"), QStringLiteral("mem.txt"),
                                 QStringLiteral("text/plain")};
    EXPECT_EQ(rejection([&] { intake.acceptFile(file, failing, now); }),
              AttachmentRejection(AttachmentRejection::Unreadable{QStringLiteral("mem.txt")}));
    // Lists the directory itself rather than asking the store for ids, so even an empty subfolder
    // left by the copy would show.
    EXPECT_TRUE(QDir(store.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}
