// The widget host a person keeps running beside the application: Today, Inbox, Forecast and Summary as
// small windows on the desktop, drawn from the folder the application shares with it.
#include "Platform/AppGroup/AppGroupContainer.h"
#include "Platform/Desktop/GraphicalSession.h"
#include "Platform/Desktop/WindowRenderer.h"
#include "Platform/Process/LaunchArguments.h"
#include "Platform/Process/QuitOnSignal.h"
#include "Platform/Process/SingleInstance.h"
#include "Platform/Text/ProgramLocale.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshotFile.h"
#include "VorlenkUI/Design/Type/InterfaceFont.h"
#include "VorlenkUI/Design/Windows/DesktopWindowHints.h"
#include "VorlenkUI/Design/Windows/PopupGrab.h"
#include "VorlenkWidgets/WidgetAppearance.h"
#include "VorlenkWidgets/WidgetHost.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>

using namespace vorlenk;

namespace {

// The options are read before any window system is needed, so --help and --version answer without a
// display, and an unknown option is an error with the usage, never a window.
struct Options {
    // Shows again every widget the user removed.
    bool showAll = false;
};

Options parseOptions(int argc, char** argv) {
    QCoreApplication parsing(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorlenk-widgets"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VORLENK_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows Vorlenk's widgets on the desktop."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption showAll(QStringLiteral("show-all"), QStringLiteral("Show every widget again."));
    parser.addOption(showAll);
    parser.process(parsing);
    return {parser.isSet(showAll)};
}

} // namespace

int main(int argc, char** argv) {
    // Before anything formats a date: every format follows the user's region, in the texts' language.
    QLocale::setDefault(ProgramLocale::forSystem(QLocale::system()));
    // Our debug lines (one per edit, key or drag) are a developer's: normal use keeps stderr quiet, and
    // QT_LOGGING_RULES, which Qt reads after this, turns them on.
    QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.*.debug=false"));
    const Options options = parseOptions(argc, argv);
    // Qt ends the process when its platform cannot connect; without a display the host says so instead.
    bool platformChosen = false;
    for (int index = 1; index < argc; ++index)
        platformChosen = platformChosen || std::strcmp(argv[index], "-platform") == 0;
    const GraphicalSession session =
        GraphicalSession::probe(QProcessEnvironment::systemEnvironment(), platformChosen);
    if (!session.isAvailable()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(session.problem));
        return 1;
    }
    session.apply();
    if (WindowRenderer::forThisProcess(session.platform) == WindowRenderer::Choice::software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // A widget's menu is a popup window of the widgets module, which needs its application object.
    QApplication application(argc, argv);
    // Before any text is laid out: the English texts in the interface face whatever the desktop's language.
    InterfaceFont::apply();
    // The widget's menu takes the keys and the first click elsewhere on every desktop, Wayland's too.
    const PopupGrab popupGrab;
    WindowRenderer::letGoOfDisplay();
    QGuiApplication::setApplicationName(QStringLiteral("Vorlenk"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vorlenk Widgets"));
    // Its windows belong to its own launcher (the Wayland app id), not the application's.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.vorlenk.Vorlenk.Widgets"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VORLENK_VERSION));
    // The last widget window closed is not the end: the host stays until it is told to quit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The desktop ends the host at logout with SIGTERM, its ordinary end: it quits as when told to.
    // Before the instance is claimed, so a host that can be reached can also be stopped.
    QuitOnSignal quitOnSignal;

    const QString key = QStringLiteral("vorlenk-widgets");
    SingleInstance instance(SingleInstance::socketPath(key),
                            QDir(SingleInstance::privateFolder()).filePath(key + QStringLiteral(".lock")));
    switch (instance.claim(LaunchArguments::of(argc, argv).arguments)) {
    case SingleInstance::Role::primary:
        break;
    case SingleInstance::Role::handedOff:
        return 0;
    case SingleInstance::Role::handOffFailed:
        std::fprintf(stderr, "Vorlenk Widgets is already running, but could not hand over to it: %s\n",
                     qUtf8Printable(instance.failure()));
        return 1;
    case SingleInstance::Role::notResponding:
        std::fprintf(stderr, "The running Vorlenk Widgets does not respond (%s).\n",
                     qUtf8Printable(instance.failure()));
        return 1;
    case SingleInstance::Role::refused:
        std::fprintf(stderr, "%s\n", qUtf8Printable(instance.failure()));
        return 1;
    }
    // The private shared folder, made when the application has not run yet, so its signals are heard.
    const std::optional<QString> container = AppGroupContainer::open(WidgetHost::standardContainerPath());
    auto settings =
        std::make_unique<QSettings>(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                        QStringLiteral("/Vorlenk/widgets.conf"),
                                    QSettings::IniFormat);
    const auto clock = std::make_shared<SystemClock>();
    // Light or dark as the application is: its stored choice, the desktop's preference under System.
    WidgetAppearance appearance(UserDefaults::standard(), std::make_unique<DesktopDisplaySettings>());
    WidgetHost host(container, WidgetSnapshotFile::groupIdentifier(std::nullopt), clock,
                    Calendar::gregorian(clock->timeZone()), std::move(settings),
                    &WidgetHost::openInApplication);
    // The application wakes the widgets when it changes its appearance, as when it writes a snapshot.
    QObject::connect(&host, &WidgetHost::reloaded, &appearance, &WidgetAppearance::refresh);
    QObject::connect(&host, &WidgetHost::quitRequested, &application, &QGuiApplication::quit);
    host.look().setComposited(DesktopWindowHints::isComposited());
    host.start();
    if (options.showAll)
        host.showAll();
    // A second start hands its options to the running host, so the widgets never show twice.
    instance.setHandler([&host](const QStringList& arguments) {
        if (arguments.contains(QStringLiteral("--show-all")))
            host.showAll();
        return true;
    });
    return QGuiApplication::exec();
}
