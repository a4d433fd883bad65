#include "Vorlenk/Automation/AnsweredAdds.h"

#include "support/PlantedEntries.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The answers of keyed adds in a real file, read back by a new instance as by a restarted program.
class AnsweredAddsFile : public ::testing::Test {
public:
    TempDir dir;
    QString path = dir.file(QString::fromLatin1(AnsweredAdds::fileName));

    static TaskEntity task(int number) {
        return {QStringLiteral("task-%1").arg(number), QStringLiteral("Errand %1").arg(number)};
    }
};

TEST_F(AnsweredAddsFile, AnAnswerHoldsAfterARestartAndOnlyTheNewestAreKept) {
    constexpr int capacity = 5;
    {
        AnsweredAdds answers(path, capacity);
        for (int number = 0; number <= capacity; ++number)
            answers.remember(QStringLiteral("key-%1").arg(number), task(number));
        // A key answered again is the newest, so it outlives keys answered after its first answer.
        answers.remember(QStringLiteral("key-1"), task(1));
        answers.remember(QStringLiteral("key-extra"), task(9999));
    }
    const AnsweredAdds restarted(path, capacity);
    EXPECT_EQ(restarted.find(QStringLiteral("key-1")), task(1));
    EXPECT_EQ(restarted.find(QStringLiteral("key-5")), task(5));
    EXPECT_EQ(restarted.find(QStringLiteral("key-extra")), task(9999));
    EXPECT_FALSE(restarted.find(QStringLiteral("key-0")));
    EXPECT_FALSE(restarted.find(QStringLiteral("key-2")));
    EXPECT_TRUE(restarted.find(QStringLiteral("key-3")));
    EXPECT_FALSE(restarted.find(QStringLiteral("never")));
    // A file written by a program that kept more is cut to the newest on reading.
    const AnsweredAdds smaller(path, 2);
    EXPECT_TRUE(smaller.find(QStringLiteral("key-extra")));
    EXPECT_TRUE(smaller.find(QStringLiteral("key-1")));
    EXPECT_FALSE(smaller.find(QStringLiteral("key-5")));
}

TEST_F(AnsweredAddsFile, AFileThatCannotBeReadCountsAsEmptyAndIsReplacedByTheNextAnswer) {
    for (const QByteArray& unreadable :
         {QByteArray("{not json"), QByteArray(R"({"key":"k"})"), QByteArray(R"([{"key":"k"}, 3])")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(unreadable);
        file.close();
        AnsweredAdds answers(path);
        EXPECT_FALSE(answers.find(QStringLiteral("k"))) << unreadable.toStdString();
        answers.remember(QStringLiteral("k"), task(1));
        EXPECT_EQ(AnsweredAdds(path).find(QStringLiteral("k")), task(1)) << unreadable.toStdString();
    }
}

// Another process of the user put something under the file's name, or under the name an older program
// wrote through: it is neither followed nor waited on, and the next answer replaces it by a file of ours.
TEST_F(AnsweredAddsFile, WhatWasPlantedUnderItsNamesIsNeitherReadNorWrittenThrough) {
    const QString fileName = QString::fromLatin1(AnsweredAdds::fileName);
    for (const QString& name : {fileName, fileName + QStringLiteral(".new")}) {
        SCOPED_TRACE(name.toStdString());
        PlantedEntries::forEachKind(
            name, [&](PlantedEntries::Kind kind, const QString& planted, const QString& elsewhere) {
                const QString answersPath = QFileInfo(planted).dir().filePath(fileName);
                AnsweredAdds answers(answersPath);
                EXPECT_FALSE(answers.find(QStringLiteral("k")));
                answers.remember(QStringLiteral("k"), task(1));
                EXPECT_EQ(answers.find(QStringLiteral("k")), task(1));
                if (kind == PlantedEntries::Kind::symlinkToUserFile) {
                    EXPECT_EQ(PlantedEntries::userFileNow(elsewhere), PlantedEntries::userBytes());
                }
                // A folder in the file's place cannot be replaced; anywhere else the answer is kept.
                const bool kept = !(kind == PlantedEntries::Kind::folder && planted == answersPath);
                EXPECT_EQ(PlantedEntries::isRegularFile(answersPath), kept);
                if (kept) {
                    EXPECT_EQ(AnsweredAdds(answersPath).find(QStringLiteral("k")), task(1));
                }
            });
    }
}

TEST_F(AnsweredAddsFile, WithoutAFileAnswersLastAsLongAsTheProcess) {
    AnsweredAdds answers;
    answers.remember(QStringLiteral("k"), task(1));
    EXPECT_EQ(answers.find(QStringLiteral("k")), task(1));
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace vorlenk::test
