#include "Vorlenk/BackgroundRun.h"

#include "VorlenkCore/Database/Schema/APIEnvironment.h"
#include "VorlenkCore/Database/Schema/WorkspaceFolders.h"
#include "VorlenkIntents/IntentError.h"
#include "VorlenkSystem/AppServices.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTimer>
#include <cstdio>

namespace vorlenk {

QString BackgroundRun::lockPath() {
    const QString product = QDir(AppServices::Locations::standard().dataRoot)
                                .filePath(QString::fromLatin1(WorkspaceFolders::productFolderName));
    const QString environment = toRaw(resolveAPIEnvironmentFromProcess());
    return QDir(QDir(product).filePath(environment)).filePath(QStringLiteral("sync.lock"));
}

int BackgroundRun::run(int& argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vorlenk"));
    const QStringList arguments = QCoreApplication::arguments();
    const QString path = lockPath();
    QDir().mkpath(QFileInfo(path).path());
    QLockFile lock(path);
    // Held for as long as the holder runs; a crashed holder's lock is taken over by its process id.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        std::fputs("Vorlenk is syncing already; nothing to do.\n", stdout);
        return 0;
    }
    std::unique_ptr<AppServices> services = AppServices::make(arguments);
    // Nothing to refresh: the queues wait for a run whose workspace opens.
    if (const std::optional<QString>& reason = services->openFailureReason()) {
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(IntentError::text(IntentError::Case::workspaceUnavailable, reason)));
        return 1;
    }
    services->start();
    std::unique_ptr<BackgroundCoordinator> coordinator = services->makeBackgroundCoordinator(nullptr);
    bool succeeded = false;
    services->connectTokenProvider([&] {
        QTimer::singleShot(0, [&] {
            const RefreshOutcome refreshed = QCoro::waitFor(coordinator->refresh());
            const RefreshOutcome reconciled = QCoro::waitFor(coordinator->reconcile());
            succeeded = refreshed.isSuccess() && reconciled.isSuccess();
            std::fprintf(stdout, "Refresh: %s; reconcile: %s\n",
                         qUtf8Printable(BackgroundCoordinator::describe(refreshed)),
                         qUtf8Printable(BackgroundCoordinator::describe(reconciled)));
            QCoreApplication::quit();
        });
    });
    QCoreApplication::exec();
    QCoro::waitFor(services->stopAndWait());
    return succeeded ? 0 : 1;
}

} // namespace vorlenk
