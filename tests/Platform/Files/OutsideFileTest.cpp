/*
 * Runs `OutsideFile::read` against real entries in a temporary directory and checks the status,
 * the bytes and the log it leaves. Reads that might block go through `readOrFail`, which runs them
 * on a second thread and waits with a timeout, while the plain-file test calls `read` directly.
 * The growing-file test adds a writer thread that shares only the file and an atomic flag with the
 * reading loop.
 */
#include "Platform/Files/OutsideFile.h"

#include "support/LogCapture.h"
#include "support/PlantedEntries.h"
#include "support/TempDir.h"

#include <QFile>
#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

using namespace vorlenk;
using vorlenk::test::LogCapture;
using vorlenk::test::PlantedEntries;
using vorlenk::test::TempDir;
using Kind = PlantedEntries::Kind;

namespace {

constexpr qint64 limit = 1 << 20;

// Reads on a thread of its own, so a reader that blocks fails the test instead of hanging it: after the
// failure timeout a writer opens the pipe, which lets the blocked reader go.
OutsideFile readOrFail(const QString& path, const QString& pipe = {}) {
    std::future<OutsideFile> read =
        std::async(std::launch::async, [path] { return OutsideFile::read(path, limit); });
    if (read.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "the read of " << path.toStdString() << " blocked";
        if (!pipe.isEmpty()) {
            // Without a reader on the pipe, O_NONBLOCK makes this open fail at once instead of
            // blocking too. With a reader waiting it succeeds, and the close then gives that
            // reader end of file.
            const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
    }
    // Waits for the read to finish, even after a reported timeout, and rethrows anything it threw.
    return read.get();
}

} // namespace

TEST(OutsideFileTest, ReadsARegularFileWholeAndTellsAMissingOne) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("request.json"));
    EXPECT_EQ(OutsideFile::read(path, limit).status, OutsideFile::Status::missing);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The limit is inclusive: 1,048,576 bytes are read whole, and the single byte appended below
    // makes 1,048,577, which is refused.
    file.write(QByteArray(limit, 'x'));
    file.close();
    const OutsideFile read = OutsideFile::read(path, limit);
    ASSERT_TRUE(read.isRead()) << read.reason.toStdString();
    EXPECT_EQ(read.bytes, QByteArray(limit, 'x'));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("y");
    file.close();
    EXPECT_EQ(OutsideFile::read(path, limit).status, OutsideFile::Status::refused);
}

TEST(OutsideFileTest, RefusesAndLogsWhatIsNotARegularFileWithoutWaitingOrFollowing) {
    PlantedEntries::forEachKind(QStringLiteral("group/widgets/current.json"),
                                [](Kind kind, const QString& path, const QString& elsewhere) {
                                    const LogCapture log;
                                    // Only the two pipe kinds can leave a reader blocked. For a
                                    // link the pipe itself lies in `elsewhere`; other kinds pass
                                    // an empty path, so no writer is opened.
                                    const QString pipe = kind == Kind::namedPipe ? path
                                                         : kind == Kind::symlinkToPipe
                                                             ? elsewhere + QStringLiteral("/pipe")
                                                             : QString();
                                    const OutsideFile read = readOrFail(path, pipe);
                                    EXPECT_EQ(read.status, OutsideFile::Status::refused);
                                    EXPECT_TRUE(read.bytes.isEmpty());
                                    // Exactly one entry must name the file, so a silent refusal
                                    // fails and so does one logged twice.
                                    EXPECT_EQ(log.containing(QStringLiteral("current.json")).size(), 1)
                                        << log.captured().join('\n').toStdString();
                                    EXPECT_EQ(PlantedEntries::userFileNow(elsewhere),
                                              kind == Kind::symlinkToUserFile ? PlantedEntries::userBytes()
                                                                              : QByteArray("(missing)"));
                                });
}

// A writer keeps appending while the file is read, past the limit: every read ends, with what it found
// or refusing the file once it outgrows the limit, and none takes more than the limit.
TEST(OutsideFileTest, AFileGrowingWhileReadEndsTheRead) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("growing.json"));
    QFile seed(path);
    // Creates the file empty before the first read, which could otherwise find it missing, a
    // status the loop does not accept.
    ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
    seed.close();
    std::atomic<bool> writing = true;
    std::thread writer([&] {
        QFile file(path);
        if (file.open(QIODevice::Append)) {
            const QByteArray chunk(512, 'g');
            while (file.size() < 2 * limit) {
                file.write(chunk);
                // Pushes the chunk out of QFile's buffer so the reader sees the file grow in
                // 512-byte steps.
                file.flush();
            }
        }
        writing = false;
    });
    // Reads at least once, even if the writer has already finished.
    do {
        const OutsideFile read = readOrFail(path);
        // EXPECT rather than ASSERT: an early return would destroy a joinable thread, which
        // terminates the program.
        EXPECT_TRUE(read.isRead() || read.status == OutsideFile::Status::refused);
        EXPECT_LE(read.bytes.size(), limit);
    } while (writing);
    // After the join the size is settled at twice the limit, so the last read has one possible
    // outcome.
    writer.join();
    EXPECT_EQ(readOrFail(path).status, OutsideFile::Status::refused);
}
