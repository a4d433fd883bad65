#include "Platform/Defaults/UserDefaults.h"

#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace vorlenk;

TEST(UserDefaultsTest, ValuesReadBackWithTheirTypeAcrossInstances) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("defaults.json"));
    {
        auto defaults = UserDefaults::atPath(path);
        defaults->set(QStringLiteral("b"), true);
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
    const auto writeFile = [&](const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    writeFile(R"({"mixed":["a",1],"n":"540","t":540.0,"ok":["a"]})");
    auto defaults = UserDefaults::atPath(path);
    EXPECT_EQ(defaults->stringListValue(QStringLiteral("mixed")), std::nullopt);
    EXPECT_EQ(defaults->integerValue(QStringLiteral("n")), std::nullopt);
    EXPECT_EQ(defaults->integerValue(QStringLiteral("t")), std::nullopt);
    EXPECT_EQ(defaults->stringListValue(QStringLiteral("ok")), QStringList{QStringLiteral("a")});

    writeFile("{not json");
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
