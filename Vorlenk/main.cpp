// The program a person runs: one instance per user and server environment, which opens the workspace
// and shows the main window. A later start hands its arguments (links among them) to the running one.
#include "Platform/Process/SingleInstance.h"
#include "Vorlenk/AppEnvironment.h"
#include "Vorlenk/QuitOnSignal.h"
#include "VorlenkCore/Database/Schema/APIEnvironment.h"
#include "VorlenkCore/Database/Schema/WorkspaceFolders.h"
#include "VorlenkUI/Shell/Pages/PageKeeping.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <qcoro/qcorotask.h>

using namespace vorlenk;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorlenk"));
    QApplication::setDesktopFileName(QStringLiteral("vorlenk"));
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

    QuitOnSignal quitOnSignal;
    // The main pages are built ahead while the user is idle, so switching to them is immediate.
    PageKeeping::current().buildAhead = true;
    AppEnvironment environment(AppServices::make(arguments));
    instance.setHandler(
        [&environment](const QStringList& handed) { return environment.handleArguments(handed); });
    // The main window opens at launch, also when the first start only asks for quick entry.
    environment.window().show();
    environment.handleArguments(arguments);
    const int status = QApplication::exec();
    // Whatever arrives while the program winds down is not applied, and its start hears so.
    instance.setHandler({});
    QCoro::waitFor(environment.finish());
    return status;
}
