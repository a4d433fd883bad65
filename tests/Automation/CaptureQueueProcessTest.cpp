#include "VorlenkSystem/CaptureQueueImporting.h"
#include "support/RunTask.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

TEST_F(CaptureQueueImporting, ASecondProcessWritingWhileTheImportRunsLosesAndDoublesNothing) {
    QProcess writer;
    writer.setProcessEnvironment(environment());
    const QString script =
        QStringLiteral("for i in $(seq 1 12); do \"$0\" add --queue \"Errand $i\" || exit 1; done");
    writer.start(QStringLiteral("sh"), {QStringLiteral("-c"), script, QStringLiteral(VORLENK_EXECUTABLE)});
    ASSERT_TRUE(writer.waitForStarted());
    int imported = 0;
    while (writer.state() != QProcess::NotRunning) {
        imported += runTask(import.importNow());
        writer.waitForFinished(50);
    }
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    imported += runTask(import.importNow());
    EXPECT_EQ(imported, 12);
    QStringList expected;
    for (int i = 1; i <= 12; ++i)
        expected << QStringLiteral("Errand %1").arg(i);
    expected.sort();
    EXPECT_EQ(titles(), expected);
    EXPECT_TRUE(QDir(queue.queueDirectory()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
} // namespace vorlenk::test
