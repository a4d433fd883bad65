// The application program the `vorlenk` command becomes: one instance per user and server environment,
// which opens the workspace and shows the main window. A later start hands its arguments (links among
// them) to the running one.
#include "Platform/Memory/HeapTuning.h"
#include "Platform/Process/SingleInstance.h"
#include "Vorlenk/AppEnvironment.h"
#include "Vorlenk/Automation/AutomationBus.h"
#include "Vorlenk/BackgroundRun.h"
#include "Vorlenk/CommandLine/CommandLine.h"
#include "Vorlenk/CommandLine/CommandLineFront.h"
#include "Vorlenk/FirstFrameReport.h"
#include "Vorlenk/QueuedCapture.h"
#include "Vorlenk/QuitOnSignal.h"
#include "VorlenkCore/Database/Schema/APIEnvironment.h"
#include "VorlenkCore/Database/Schema/WorkspaceFolders.h"
#include "VorlenkUI/Shell/MainWindowView.h"
#include "VorlenkUI/Shell/Pages/PageKeeping.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <cstdio>
#include <memory>
#include <qcoro/qcorotask.h>

using namespace vorlenk;

namespace {

// Everything but the application itself runs without a display and exits at once.
std::optional<int> runWithoutWindow(int& argc, char** argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    const CommandLine line = CommandLine::parse(arguments);
    if (const std::optional<int> status = CommandLineFront::answer(line, argc, argv))
        return status;
    switch (line.mode) {
    case CommandLine::Mode::queueCapture: {
        QCoreApplication application(argc, argv);
        return QueuedCapture::run(line);
    }
    case CommandLine::Mode::backgroundRefresh:
        return BackgroundRun::run(argc, argv);
    default:
        return std::nullopt;
    }
}

} // namespace

int main(int argc, char** argv) {
    HeapTuning::apply();
    if (const std::optional<int> status = runWithoutWindow(argc, argv))
        return *status;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorlenk"));
    QApplication::setDesktopFileName(QStringLiteral("app.vorlenk.Vorlenk"));
    QApplication::setApplicationVersion(QStringLiteral(VORLENK_VERSION));
    const QStringList arguments = QApplication::arguments();

    const AppServices::Options options = AppServices::Options::parse(arguments);
    QString key = QStringLiteral("vorlenk-") + toRaw(resolveAPIEnvironmentFromProcess());
    if (options.ephemeral)
        key += QStringLiteral("-ephemeral");
    // The workspace folder's lock decides who runs; an ephemeral run has none, so a lock of its own.
    QString lockPath = QDir(SingleInstance::privateFolder()).filePath(key + QStringLiteral(".lock"));
    if (!options.ephemeral) {
        lockPath = WorkspaceFolders::standard().workspaceFolder(resolveAPIEnvironmentFromProcess());
        QDir().mkpath(lockPath);
    }
    SingleInstance instance(SingleInstance::socketPath(key), lockPath);
    switch (instance.claim(arguments)) {
    case SingleInstance::Role::primary:
        break;
    case SingleInstance::Role::handedOff:
        std::fputs("Handed over to the running Vorlenk.\n", stderr);
        return 0;
    case SingleInstance::Role::handOffFailed:
        std::fprintf(stderr, "Vorlenk is already running, but could not hand over to it: %s\n",
                     qUtf8Printable(instance.failure()));
        return 1;
    }

    // The window's view is read on the engine's own thread while the workspace opens here.
    auto view = std::make_unique<MainWindowView>();

    // The window's own sync and a background run never overlap: whoever syncs holds the lock. A
    // background run holds it for a few seconds at most.
    QLockFile syncLock(BackgroundRun::lockPath());
    syncLock.setStaleLockTime(0);
    if (!options.ephemeral) {
        QDir().mkpath(QFileInfo(BackgroundRun::lockPath()).path());
        syncLock.tryLock(60000);
    }

    QuitOnSignal quitOnSignal;
    // The main pages are built ahead while the user is idle, so switching to them is immediate.
    PageKeeping::current().buildAhead = true;
    AppEnvironment environment(AppServices::make(arguments), std::move(view));
    instance.setHandler(
        [&environment](const QStringList& handed) { return environment.handleArguments(handed); });
    // A retried add is recognised after a restart too, except on a throw-away workspace.
    std::optional<QString> answersPath;
    if (!options.ephemeral)
        answersPath = QDir(WorkspaceFolders::standard().workspaceFolder(resolveAPIEnvironmentFromProcess()))
                          .filePath(QString::fromLatin1(AnsweredAdds::fileName));
    AutomationBus bus(environment, QDBusConnection::sessionBus(), answersPath);
    bus.publish();
    // The main window opens at launch, also when the first start only asks for quick entry; a start by
    // the session bus (a call to a program not yet running) opens none until it is asked to.
    std::unique_ptr<FirstFrameReport> firstFrame;
    if (FirstFrameReport::isRequested(arguments))
        firstFrame = std::make_unique<FirstFrameReport>(environment.services().store(),
                                                        *environment.window().window());
    if (!arguments.contains(QStringLiteral("--service"))) {
        environment.window().show();
        environment.handleArguments(arguments);
    }
    const int status = QApplication::exec();
    // Whatever arrives while the program winds down is not applied, and its start hears so.
    instance.setHandler({});
    QCoro::waitFor(environment.finish());
    return status;
}
