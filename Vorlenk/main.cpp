// The application program the `vorlenk` command becomes: one instance per user and server environment,
// which opens the workspace and shows the main window. A later start hands its arguments (links among
// them) to the running one.
#include "Platform/Desktop/GraphicalSession.h"
#include "Platform/Desktop/WindowRenderer.h"
#include "Platform/Memory/HeapTuning.h"
#include "Platform/Process/LaunchArguments.h"
#include "Platform/Process/QuitOnSignal.h"
#include "Platform/Process/SingleInstance.h"
#include "Platform/Text/ProgramLocale.h"
#include "Vorlenk/AppEnvironment.h"
#include "Vorlenk/Automation/AutomationBus.h"
#include "Vorlenk/BackgroundRun.h"
#include "Vorlenk/CommandLine/CommandLine.h"
#include "Vorlenk/CommandLine/CommandLineFront.h"
#include "Vorlenk/FirstFrameReport.h"
#include "Vorlenk/QueuedCapture.h"
#include "Vorlenk/SyncLock.h"
#include "Vorlenk/TextAhead.h"
#include "VorlenkCore/Database/Schema/APIEnvironment.h"
#include "VorlenkCore/Database/Schema/WorkspaceFolders.h"
#include "VorlenkUI/Design/Type/InterfaceFont.h"
#include "VorlenkUI/Design/Windows/PopupGrab.h"
#include "VorlenkUI/Shell/Menus/AccessibleApplication.h"
#include "VorlenkUI/Shell/Pages/PageKeeping.h"
#include "VorlenkUI/Shell/Window/WindowEngine.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

using namespace vorlenk;

namespace {

// Everything but the application itself runs without a display and exits at once.
std::optional<int> runWithoutWindow(int& argc, char** argv) {
    const CommandLine line = CommandLine::checkEnvironment(CommandLine::parse(argc, argv),
                                                           qEnvironmentVariable(apiEnvironmentVariable));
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

// Whether this start came from the session bus, which may have been started before any display.
bool startedByBus(int argc, char** argv) {
    for (int index = 1; index < argc; ++index)
        if (std::strcmp(argv[index], "--service") == 0)
            return true;
    return false;
}

bool platformChosen(int argc, char** argv) {
    for (int index = 1; index < argc; ++index)
        if (std::strcmp(argv[index], "-platform") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    HeapTuning::apply();
    // Before anything formats a date: every format follows the user's region, in the texts' language.
    QLocale::setDefault(ProgramLocale::forSystem(QLocale::system()));
    // Our debug lines (one per edit, key or drag) are a developer's: normal use keeps stderr quiet, and
    // QT_LOGGING_RULES, which Qt reads after this, turns them on.
    QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.*.debug=false"));
    if (const std::optional<int> status = runWithoutWindow(argc, argv))
        return *status;
    // Qt ends the process when its platform cannot connect; a start without a display says so instead.
    // One started by the bus still answers the automation commands, without a window.
    const GraphicalSession session =
        GraphicalSession::probe(QProcessEnvironment::systemEnvironment(), platformChosen(argc, argv));
    const bool headless = !session.isAvailable();
    if (headless) {
        if (!startedByBus(argc, argv)) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(session.problem));
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        session.apply();
    }
    if (WindowRenderer::forThisProcess(headless ? QStringLiteral("offscreen") : session.platform) ==
        WindowRenderer::Choice::software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication application(argc, argv);
    // Before any text is laid out: the English texts in the interface face whatever the desktop's language.
    InterfaceFont::apply();
    // Before the accessibility bridge first asks for the application's object.
    AccessibleApplication::install();
    // The menus take the keys and the first click elsewhere on every desktop, Wayland's too.
    const PopupGrab popupGrab;
    WindowRenderer::letGoOfDisplay();
    QApplication::setApplicationName(QStringLiteral("Vorlenk"));
    QApplication::setDesktopFileName(QStringLiteral("app.vorlenk.Vorlenk"));
    QApplication::setApplicationVersion(QStringLiteral(VORLENK_VERSION));
    const QStringList arguments = LaunchArguments::of(argc, argv).arguments;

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
    // A stop asked for from now on ends the program as at quit, never halfway through opening the file.
    // Before the instance is claimed, so a program that can be reached can also be stopped.
    QuitOnSignal quitOnSignal;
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
    case SingleInstance::Role::notResponding:
        std::fprintf(stderr, "The running Vorlenk does not respond (%s).\n",
                     qUtf8Printable(instance.failure()));
        return 1;
    case SingleInstance::Role::refused:
        std::fprintf(stderr, "%s\n", qUtf8Printable(instance.failure()));
        return 1;
    }

    // This process runs the workspace: its file opens on a thread of its own while the window's engine
    // imports its modules here, and the window's view is read on the engine's thread while the rest of
    // the program is made.
    // A start that shows its window keeps free space at the top of each heap from here on, as the window's
    // idle collector has the heaps do once it is made, and hands it back at rest the same way: the read
    // beside the window's build then grows its heaps a few large steps at a time instead of many small
    // ones, each of which stalls the page faults of every thread of the process.
    const bool byBus = startedByBus(argc, argv);
    if (!byBus)
        HeapTuning::keepWhileWorking();
    AppServices::Opening opening = AppServices::openAhead(arguments);
    // A start by the session bus answers the call that started it first: the window's view and text are
    // read only once that call is answered, and then on the main thread, rather than beside the read of
    // the workspace the answer waits for.
    std::optional<TextAhead> text;
    std::unique_ptr<WindowEngine> windowEngine;
    if (!byBus) {
        text.emplace();
        windowEngine = std::make_unique<WindowEngine>();
    }

    // The window's own sync and a background run never overlap: whoever syncs holds the lock. The window
    // shows at once; its first sync waits for a background run to let go.
    SyncLock syncLock(options.ephemeral ? QString() : BackgroundRun::lockPath());
    syncLock.acquire();

    // The main pages are built ahead while the user is idle, so switching to them is immediate.
    PageKeeping::current().buildAhead = true;
    AppEnvironment environment(
        AppServices::make(arguments, AppServices::Locations::standard(), std::move(opening)),
        std::move(windowEngine), &syncLock,
        byBus ? AppEnvironment::Start::answeringFirst : AppEnvironment::Start::whole);
    instance.setHandler(
        [&environment, &instance, headless](const QStringList& handed) -> SingleInstance::Outcome {
            // Without a display no window can be shown here: a start that has one runs in this one's place.
            if (headless && !handed.contains(QStringLiteral("--service"))) {
                instance.handOverRun();
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
                return false;
            }
            return environment.handleArguments(handed);
        });
    // A retried add is recognised after a restart too, except on a throw-away workspace.
    std::optional<QString> answersPath;
    if (!options.ephemeral)
        answersPath = QDir(WorkspaceFolders::standard().workspaceFolder(resolveAPIEnvironmentFromProcess()))
                          .filePath(QString::fromLatin1(AnsweredAdds::fileName));
    AutomationBus bus(environment, QDBusConnection::sessionBus(), answersPath);
    bus.publish();
    // A program the bus started belongs to that bus's session: once the bus has gone, nothing can reach
    // it, and the next session's bus starts its own.
    if (byBus) {
        bus.quitWhenBusEnds();
        // The rest of the program (the window, notifications, sync, the imports) is made once the call
        // is answered, or after a while without one.
        bus.afterFirstCall([&environment] { environment.completeStart(); }, std::chrono::seconds(1));
    }
    if (headless)
        bus.refuseWindows();
    // The main window opens at launch, also when the first start only asks for quick entry; a start by
    // the session bus (a call to a program not yet running) opens none until it is asked to.
    std::unique_ptr<FirstFrameReport> firstFrame;
    if (FirstFrameReport::isRequested(arguments))
        firstFrame = std::make_unique<FirstFrameReport>(environment.services().store(),
                                                        *environment.window().window());
    if (!byBus) {
        environment.window().show();
        // The window runs all the same; what it refused of its own start is said where it was asked.
        if (const SingleInstance::Outcome outcome = environment.handleArguments(arguments);
            !outcome.refusal.isEmpty())
            std::fprintf(stderr, "%s\n", qUtf8Printable(outcome.refusal));
    }
    const int status = QApplication::exec();
    // No call may be lost while the program winds down. A later start hears that this one quits and runs
    // in its place once the lock below is free; the bus name goes first, so a call from now on starts
    // that new program instead of reaching this one. Calls the bus delivered before are still answered.
    instance.handOverRun();
    bus.releaseName();
    QCoro::waitFor(environment.finish());
    return status;
}
