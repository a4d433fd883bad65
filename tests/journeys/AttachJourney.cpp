#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/PanelDesktop.h"
#include "journeys/ScreenReader.h"
#include "journeys/WorkspaceFile.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

// The title as written to the workspace, which the editor keeps to itself until its edit ends.
const QString title = QStringLiteral("SELECT title FROM task");

// The files under the folder whose bytes are `bytes`.
QStringList filesHolding(const QString& folder, const QByteArray& bytes) {
    QStringList found;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
            found << QFileInfo(file.fileName()).fileName();
    }
    return found;
}

// A new user attaches a file from the paperclip of a task's editor, in the program's own file dialog,
// on a desktop whose window manager gives that dialog the keyboard. Qt's own dialog, not a desktop
// portal's: the journeys' program runs with no platform theme. The file's bare name is typed, which
// finds it only because the dialog opens in the home folder (the program is started from the build
// folder). The file lands in the workspace's attachments table and folder, and the editor, still open,
// shows it.
TEST(AttachJourney, TheEditorsPaperclipAttachesTheFileChosenInTheDialog) {
    PanelDesktop desktop;
    ASSERT_TRUE(desktop.isReady());
    AppProcess app;
    // The paperclip is clicked where the screen shows it, as the accessible tree places it.
    const ScreenReader reader{app};
    ASSERT_EQ(reader.error(), QString());
    const QString home = QFileInfo(app.configFolder()).path();
    const QByteArray bytes = "Invoice 2027-014\nTotal: 120.00\n";
    {
        QFile file(home + QStringLiteral("/invoice-2027.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());
    const auto rest = [&] { ASSERT_TRUE(app.waitAtRest()); };

    Desktop::key(QStringLiteral("ctrl+n"));
    ASSERT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM task"), {QStringLiteral("1")}),
              QStringList{QStringLiteral("1")});
    rest();
    Desktop::type(QStringLiteral("Pay the invoice"));
    rest();
    Desktop::picture(QStringLiteral("attach-1-editor"));
    ASSERT_EQ(workspace.column(title), QStringList{QString()});

    // The paperclip at the end of the editor's bar.
    ASSERT_TRUE(reader.click(QStringLiteral("push button"), QStringLiteral("Attach File…")));
    const QString dialog = Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Attach File"));
    ASSERT_FALSE(dialog.isEmpty()) << "no file dialog came up";
    ASSERT_TRUE(Desktop::waitAtRest(Desktop::geometry(dialog)));
    Desktop::picture(QStringLiteral("attach-2-dialog"));
    Desktop::type(QStringLiteral("invoice-2027.txt"));
    Desktop::key(QStringLiteral("Return"));
    ASSERT_TRUE(Desktop::waitHidden(dialog));

    const QString attached = QStringLiteral("SELECT a.filename || '|' || a.mimeType || '|' || a.size FROM "
                                            "attachment a JOIN task t ON t.id = a.taskID");
    const QString expected = QStringLiteral("invoice-2027.txt|text/plain|%1").arg(bytes.size());
    EXPECT_EQ(workspace.waitFor(attached, {expected}), QStringList{expected});
    const QString folder = QFileInfo(app.workspaceFile()).path() + QStringLiteral("/Attachments");
    QDeadlineTimer deadline(60000);
    while (filesHolding(folder, bytes).isEmpty() && !deadline.hasExpired())
        QThread::msleep(100);
    EXPECT_EQ(filesHolding(folder, bytes).size(), 1) << folder.toStdString();
    // The editor stayed open over the dialog, its edit going on (an end would have written the title),
    // and shows the file's tile under the notes.
    rest();
    Desktop::picture(QStringLiteral("attach-3-attached"));
    EXPECT_EQ(workspace.column(title), QStringList{QString()});
    Desktop::key(QStringLiteral("Escape"));
    EXPECT_EQ(workspace.waitFor(title, {QStringLiteral("Pay the invoice")}),
              QStringList{QStringLiteral("Pay the invoice")});
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
