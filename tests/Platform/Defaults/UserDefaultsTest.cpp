/*
 * Checks a key-value store kept as a JSON file, working on real files in temporary directories.
 * Values set through one handle are read back through another opened on the same path, and a
 * getter yields std::nullopt for a key that is missing or holds another type. A suite is opened
 * from a store and has a file of its own in the same directory. The last test compares the file's
 * metadata before and after the store has been used on it.
 */
#include "Platform/Defaults/UserDefaults.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <QFile>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorlenk;

TEST(UserDefaultsTest, ValuesReadBackWithTheirTypeAcrossInstances) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("defaults.json"));
    {
        auto defaults = UserDefaults::atPath(path);
        defaults->set(QStringLiteral("b"), true);
        // 50 times 2^30, beyond the 4,294,967,295 that 32 bits can hold, so a store that narrowed
        // integers on the way to or from the file would fail here.
        defaults->set(QStringLiteral("n"), qint64(53'687'091'200));
        defaults->set(QStringLiteral("s"), QStringLiteral("complete"));
        defaults->set(QStringLiteral("l"), QStringList{QStringLiteral("x"), QStringLiteral("y")});
        defaults->set(QStringLiteral("gone"), true);
        defaults->remove(QStringLiteral("gone"));
    }
    const auto defaults = UserDefaults::atPath(path);
    EXPECT_EQ(defaults->boolValue(QStringLiteral("b")), true);
    EXPECT_EQ(defaults->integerValue(QStringLiteral("n")), 53'687'091'200);
    EXPECT_EQ(defaults->stringValue(QStringLiteral("s")), QStringLiteral("complete"));
    EXPECT_EQ(defaults->stringListValue(QStringLiteral("l")),
              (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    // A removed key is absent, which is not the same as false: the removal has to reach the file
    // as the set before it did.
    EXPECT_EQ(defaults->boolValue(QStringLiteral("gone")), std::nullopt);
    // A value of another type reads as absent.
    EXPECT_EQ(defaults->integerValue(QStringLiteral("s")), std::nullopt);
    EXPECT_EQ(defaults->boolValue(QStringLiteral("n")), std::nullopt);
    EXPECT_EQ(defaults->stringValue(QStringLiteral("b")), std::nullopt);
    EXPECT_EQ(defaults->stringListValue(QStringLiteral("s")), std::nullopt);
}

TEST(UserDefaultsTest, AHandWrittenFileIsReadStrictlyAndADamagedOneReadsAsEmpty) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("defaults.json"));
    // The QFile closes when the lambda returns, so the text is on disk before the store is opened
    // on it. ASSERT_TRUE leaves only the lambda.
    const auto writeFile = [&](const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    // Nothing is converted or dropped to make a value fit: the 1 makes the whole of "mixed" absent
    // instead of leaving ["a"], and neither the string "540" nor 540.0 reads as an integer.
    writeFile(R"({"mixed":["a",1],"n":"540","t":540.0,"ok":["a"]})");
    auto defaults = UserDefaults::atPath(path);
    EXPECT_EQ(defaults->stringListValue(QStringLiteral("mixed")), std::nullopt);
    EXPECT_EQ(defaults->integerValue(QStringLiteral("n")), std::nullopt);
    EXPECT_EQ(defaults->integerValue(QStringLiteral("t")), std::nullopt);
    EXPECT_EQ(defaults->stringListValue(QStringLiteral("ok")), QStringList{QStringLiteral("a")});

    writeFile("{not json");
    // The earlier instance is still held while this one opens, so "ok" being absent also shows
    // that the file was read afresh and nothing carried over.
    defaults = UserDefaults::atPath(path);
    EXPECT_EQ(defaults->stringListValue(QStringLiteral("ok")), std::nullopt);
}

TEST(UserDefaultsTest, ASuiteIsItsOwnFileBesideTheDefaultsAndEmptiesWithoutTouchingThem) {
    test::TempDir dir;
    const auto defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    defaults->set(QStringLiteral("kept"), true);
    const auto suite = defaults->suite(QStringLiteral("app.example.window"));
    ASSERT_TRUE(suite);
    suite->set(QStringLiteral("kept"), false);
    suite->set(QStringLiteral("other"), QStringLiteral("x"));
    // The suite is still open and sync() has not been called, so its file has to appear without
    // either.
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("app.example.window.json"))));
    EXPECT_EQ(defaults->boolValue(QStringLiteral("kept")), true);
    EXPECT_EQ(UserDefaults::atPath(dir.file(QStringLiteral("app.example.window.json")))
                  ->stringValue(QStringLiteral("other")),
              QStringLiteral("x"));

    suite->removeAll();
    EXPECT_FALSE(suite->contains(QStringLiteral("kept")));
    EXPECT_FALSE(defaults->suite(QStringLiteral("app.example.window"))->contains(QStringLiteral("other")));
    EXPECT_EQ(defaults->boolValue(QStringLiteral("kept")), true);

    for (const char* name : {"", "a/b", ".", ".."})
        EXPECT_EQ(defaults->suite(QString::fromUtf8(name)), nullptr) << name;
}

// What stands at the preferences' name but is no preferences file (a named pipe, which a read would
// wait on until someone writes it, or a huge sparse file) is neither read nor written: the defaults
// hold, changes live for the run, a log line says why, and the file stays as it was.
TEST(UserDefaultsTest, AFileThatIsNotARegularFileOfBoundedSizeIsLeftAsItIs) {
    struct Case {
        const char* name;
        std::function<bool(const QString&)> plant;
    };
    const Case cases[] = {
        {"a named pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path), 0600) == 0; }},
        {"a 2 GiB sparse file",
         [](const QString& path) {
             // The cast comes before the shift because 2 << 30 is 2,147,483,648, one more than a
             // 32-bit int holds. Growing the file by resize() writes no data.
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.resize(qint64(2) << 30);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test::TempDir dir;
        const QString path = dir.file(QStringLiteral("defaults.json"));
        ASSERT_TRUE(test.plant(path));
        struct stat before {};
        ASSERT_EQ(::lstat(QFile::encodeName(path), &before), 0);
        // Has to exist before the store is opened, or a line logged during the opening would be
        // missed.
        test::LogCapture log;
        // Opened on a thread: should the opening wait on the pipe, a writer that comes and goes lets it go.
        std::future<std::shared_ptr<UserDefaults>> opening =
            std::async(std::launch::async, [path] { return UserDefaults::atPath(path); });
        if (opening.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
            // Not a fatal assertion: leaving the test here would block in the future's destructor,
            // which waits for the thread still stuck on the pipe.
            ADD_FAILURE() << "the preferences wait on the file";
            // With O_NONBLOCK this open fails at once if nobody is reading the pipe. If the
            // opening is waiting there, it succeeds, and the close then gives the reader end of
            // file, so get() can return.
            const int writer = ::open(QFile::encodeName(path), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        const std::shared_ptr<UserDefaults> defaults = opening.get();
        EXPECT_FALSE(defaults->contains(QStringLiteral("appearance")));
        defaults->set(QStringLiteral("appearance"), QStringLiteral("dark"));
        EXPECT_EQ(defaults->stringValue(QStringLiteral("appearance")), QStringLiteral("dark"));
        defaults->sync();
        EXPECT_EQ(log.containing(QStringLiteral("are not read")).size(), 1)
            << log.captured().join(u'\n').toStdString();
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(path), &after), 0);
        // The inode would change if a new file were renamed over this one; size and modification
        // time would show a write in place.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock")));
    }
}
