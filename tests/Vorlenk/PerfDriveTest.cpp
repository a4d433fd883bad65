/*
 * Checks the performance drive at three levels: its argument and list of views, its script run
 * inside the test without waits, and the built program run at its real pace. The runs are judged
 * by the lines they log, which progressLines picks out and which must be a window count followed
 * by `driveLines`. One test also records navigation and quick find signals during the script, so
 * it connects its observers before it calls drive().
 */
#include "Vorlenk/PerfDrive.h"

#include "Vorlenk/AppEnvironment.h"
#include "support/EventLoop.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The window count line is left out because its numbers depend on the run. A complete run
// therefore logs five lines: the count and these four.
const QStringList driveLines{"perf drive: view walk", "perf drive: quick find",
                             "perf drive: selection walk + complete", "perf drive: done"};

// The drive's own lines in the order they were written, the window count line first.
QStringList progressLines(const QStringList& log) {
    QStringList lines;
    for (const QString& line : log) {
        // Drops whatever the logging puts in front: "x: perf drive: done" gives "perf drive:
        // done". Lines without the marker are skipped.
        const qsizetype at = line.indexOf(QStringLiteral("perf drive: "));
        if (at >= 0)
            lines << line.mid(at).trimmed();
    }
    return lines;
}

// The argument must match as a whole but may stand at any place in the list. A value, a longer or
// shorter word and a single dash are all refused.
TEST(PerfDrive, OnlyTheExactArgumentAsksForTheDrive) {
    const struct {
        QStringList arguments;
        bool requested;
    } cases[] = {
        {{"vorlenk", "--perf-drive"}, true},
        {{"vorlenk", "--ephemeral", "--perf-drive"}, true},
        {{"vorlenk"}, false},
        {{"vorlenk", "--perf-drive=1"}, false},
        {{"vorlenk", "--perf-drives"}, false},
        {{"vorlenk", "--perf"}, false},
        {{"vorlenk", "-perf-drive"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(PerfDrive::isRequested(c.arguments), c.requested);
    }
    // Neighbouring entries always differ, so each step is a real change of view. The run test
    // below relies on this when it compares the recorded signals with this list. The walk ends on
    // the lists.
    EXPECT_EQ(PerfDrive::viewWalk(),
              (std::vector<AppView>{AppView::tags, AppView::forecast, AppView::review, AppView::collections,
                                    AppView::logbook, AppView::lists, AppView::logbook, AppView::lists,
                                    AppView::forecast, AppView::tags, AppView::lists}));
}

// The application as main() builds it, driven without the waits.
class PerfDriveRunTest : public ::testing::Test {
public:
    // Declared before `locations`, whose paths are built from it. The app lives in the test body,
    // so it is gone before the directory is.
    TempDir dir;
    AppServices::Locations locations{dir.file(QStringLiteral("data")),
                                     dir.file(QStringLiteral("config/defaults.json")),
                                     dir.file(QStringLiteral("config/ephemeral.json"))};

    // Returns once the store has its first snapshot, so that a test starts from a loaded store.
    // The check is an EXPECT because ASSERT can't be used in a function that returns a value.
    std::unique_ptr<AppEnvironment> launch() {
        auto app = std::make_unique<AppEnvironment>(
            AppServices::make({QStringLiteral("vorlenk"), QStringLiteral("--ephemeral")}, locations));
        EXPECT_TRUE(waitUntil([&] { return app->services().store().snapshotVersion() >= 1; }));
        return app;
    }
    // Runs the whole script at once; the lines it logged. The script builds every view for the first
    // time, which a loaded machine can stretch to minutes: the wait allows for that.
    QStringList drive(AppEnvironment& app) {
        // Capturing starts before the drive does, or the window count, its first line, would be
        // missed.
        LogCapture log;
        PerfDrive drive(app, 0);
        drive.start();
        EXPECT_TRUE(waitUntil([&] { return drive.isFinished(); }, 300000));
        return progressLines(log.captured());
    }
};

// Starts with two inbox tasks, so that the script has something to select and complete.
TEST_F(PerfDriveRunTest, TheScriptWalksTheViewsAndCompletesTheSelectedTask) {
    const auto app = launch();
    app->handleArguments({QStringLiteral("vorlenk"), QStringLiteral("vorlenk://add?title=Call%20mum"),
                          QStringLiteral("vorlenk://add?title=Buy%20bread")});
    // Both tasks must have reached the store first, as the drive does not wait for them.
    ASSERT_TRUE(waitUntil([&] { return app->services().store().tasksIn(GtdList::inbox).size() == 2; }));
    // The walk begins with tags; starting from another view makes that first step a change that is
    // signalled. This change comes before the connection below and is not recorded.
    app->stores().navigation().show(AppView::review);

    std::vector<AppView> shown;
    QObject::connect(&app->stores().navigation().selectionChanges(), &SelectionChanges::shownViewChanged,
                     app.get(), [&] { shown.push_back(app->stores().navigation().shownView()); });
    // What the window's quick-find field showed each time quick find changed.
    QuickFindStore& quickFind = app->stores().quickFind();
    QStringList quickFindSteps;
    // Gives a text such as `open "an" 3 lines`. The rows are counted inside the handler, so the
    // window's model must have answered the change by the time this runs.
    const auto note = [&] {
        quickFindSteps << QStringLiteral("%1 \"%2\" %3 lines")
                              .arg(quickFind.isPresented() ? "open" : "closed", quickFind.query())
                              .arg(app->window().model().quickFind().rowCount());
    };
    QObject::connect(&quickFind, &QuickFindStore::presentedChanged, app.get(), note);
    QObject::connect(&quickFind, &QuickFindStore::queryChanged, app.get(), note);
    const QStringList lines = drive(*app);
    ASSERT_EQ(lines.size(), 5) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("perf drive: 1 window(s), 1 visible"));
    EXPECT_EQ(lines.mid(1), driveLines);

    // Eleven changes come from the walk itself. The script then goes to the logbook and back to
    // the lists, which makes thirteen.
    std::vector<AppView> expected = PerfDrive::viewWalk();
    expected.push_back(AppView::logbook);
    expected.push_back(AppView::lists);
    EXPECT_EQ(shown, expected);
    // Quick find opened empty, its panel listed what "an" finds, and it closed cleared.
    ASSERT_EQ(quickFindSteps.size(), 4) << quickFindSteps.join(u'\n').toStdString();
    EXPECT_EQ(quickFindSteps[0], QStringLiteral("open \"\" 0 lines"));
    // The number of matches is left open; the next check only rules out zero.
    EXPECT_TRUE(quickFindSteps[1].startsWith(QStringLiteral("open \"an\" ")))
        << quickFindSteps[1].toStdString();
    EXPECT_NE(quickFindSteps[1], QStringLiteral("open \"an\" 0 lines"));
    // Closing comes before clearing: the third step still has the query and the same number of
    // lines, so `open "an" 3 lines` is followed by `closed "an" 3 lines`. Clearing the query is
    // the fourth step.
    EXPECT_EQ(quickFindSteps[2],
              QString(quickFindSteps[1]).replace(QStringLiteral("open"), QStringLiteral("closed")));
    EXPECT_EQ(quickFindSteps[3], QStringLiteral("closed \"\" 0 lines"));
    EXPECT_EQ(app->stores().navigation().focusedColumn(), KeyboardColumn::content);
    // The walk ran on the Inbox the Lists view showed, and the selected task was completed there.
    EXPECT_EQ(app->stores().navigation().currentItem(), SidebarItem::list(GtdList::inbox));
    // Takes the inbox afresh on each call, so polling sees later snapshots. A completed task has
    // to be counted by its flag because it is still listed in the inbox.
    const auto completed = [&] {
        qsizetype count = 0;
        const SnapshotTasks inbox = app->services().store().tasksIn(GtdList::inbox);
        for (size_t index = 0; index < inbox.size(); ++index)
            count += inbox[index].isCompleted ? 1 : 0;
        return count;
    };
    // Completing reaches the store with a delay, hence the wait. Exactly one is expected: the
    // other task must stay open.
    EXPECT_TRUE(waitUntil([&] { return completed() == 1; })) << completed();
}

// With no task to select and no window to draw, the script must neither stall nor skip a line.
TEST_F(PerfDriveRunTest, AnEmptyWorkspaceAndNoVisibleWindowStillRunEveryStep) {
    const auto app = launch();
    // Hidden before the drive starts, since the window count is the first thing it logs.
    app->window().window()->hide();
    const QStringList lines = drive(*app);
    ASSERT_EQ(lines.size(), 5) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("perf drive: "))) << lines[0].toStdString();
    // Only the visible count is fixed here; the total may be any number.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" window(s), 0 visible"))) << lines[0].toStdString();
    EXPECT_EQ(lines.mid(1), driveLines);
    EXPECT_EQ(app->stores().navigation().shownView(), AppView::lists);
}

// The program itself, started with the drive on a throw-away workspace, writes the lines in order at the
// pace of a real run and keeps running afterwards.
TEST(PerfDriveExecutable, ARunWithTheDriveLogsItsLinesAndKeepsRunning) {
    TempDir dir;
    const QString runtime = dir.file(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    // A runtime directory is expected to be open to its owner alone.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Home, data and configuration all point into the temporary directory, so the run neither
    // reads nor changes those of the person running the tests. The offscreen platform and software
    // rendering let it run without a display or a graphics card.
    environment.insert(QStringLiteral("HOME"), dir.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.file(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vorlenk.perf.info=true"));
    // A value inherited from the shell would otherwise reach the program.
    environment.remove(QStringLiteral("VORLENK_ENV"));

    // Declared after `dir`: if an assertion ends the test early, the QProcess destructor kills the
    // program before the directory is removed.
    QProcess app;
    app.setProcessEnvironment(environment);
    app.start(QStringLiteral(VORLENK_EXECUTABLE),
              {QStringLiteral("--ephemeral"), QStringLiteral("--perf-drive"),
               QStringLiteral("vorlenk://add?title=Call%20mum"),
               QStringLiteral("vorlenk://add?title=Buy%20bread")});
    ASSERT_TRUE(app.waitForStarted(10000));
    QString errors;
    // The script's waits come to 38.5 s, and a loaded machine stretches the start and every view's first
    // build far beyond them: the run is given minutes of room.
    const QDeadlineTimer deadline(PerfDrive::totalMilliseconds + 300000);
    // Ends when the last line is seen, the program exits or time runs out; the checks below tell
    // which. Output is gathered in `errors`, so a line split between two reads is still
    // recognised.
    while (!errors.contains(QStringLiteral("perf drive: done")) && app.state() != QProcess::NotRunning &&
           !deadline.hasExpired()) {
        // Waits a second at most, so that the program's state and the deadline are looked at again
        // even when nothing is written.
        app.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 1000)));
        errors += QString::fromUtf8(app.readAllStandardError());
    }
    const QStringList lines = progressLines(errors.split(u'\n'));
    ASSERT_EQ(lines.size(), 5) << errors.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("perf drive: 1 window(s), 1 visible"));
    EXPECT_EQ(lines.mid(1), driveLines);
    // The drive must leave the program open when it finishes.
    EXPECT_EQ(app.state(), QProcess::Running);

    // On Unix this sends SIGTERM. The program has to turn it into an orderly exit with code 0;
    // being killed by the signal would count as CrashExit.
    app.terminate();
    ASSERT_TRUE(app.waitForFinished(60000));
    // Collects what was written while closing, so that a failure below shows it.
    errors += QString::fromUtf8(app.readAllStandardError());
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(app.exitCode(), 0) << errors.toStdString();
}

} // namespace
} // namespace vorlenk::test
