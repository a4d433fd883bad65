// The program a person runs: one instance per user and server environment, which opens the workspace
// and shows the main window. A later start hands its arguments (links among them) to the running one.
#include "Platform/Process/SingleInstance.h"
#include "Vorlenk/AppEnvironment.h"
#include "Vorlenk/QuitOnSignal.h"
#include "VorlenkCore/Database/Schema/APIEnvironment.h"
#include "VorlenkUI/Shell/Pages/PageKeeping.h"

#include <QApplication>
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
    SingleInstance instance(SingleInstance::socketPath(key));
    if (instance.claim(arguments) == SingleInstance::Role::handedOff)
        return 0;

    QuitOnSignal quitOnSignal;
    // The main pages are built ahead while the user is idle, so switching to them is immediate.
    PageKeeping::current().buildAhead = true;
    AppEnvironment environment(AppServices::make(arguments));
    QObject::connect(&instance, &SingleInstance::argumentsReceived, &environment,
                     &AppEnvironment::handleArguments);
    // The main window opens at launch, also when the first start only asks for quick entry.
    environment.window().show();
    environment.handleArguments(arguments);
    const int status = QApplication::exec();
    QCoro::waitFor(environment.finish());
    return status;
}
