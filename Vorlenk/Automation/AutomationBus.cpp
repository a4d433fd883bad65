/*
 * Puts the application's objects on the session bus and settles who owns its name. The constructor
 * builds the objects around the environment; publish() exports them first and leaves the name to
 * nameWhenRead(), which waits for the store's first snapshot or a read failure. Settling the name
 * also starts the timer for work handed to afterFirstCall(), which then runs on the timer or after
 * an answered call, whichever comes first. At the end the name goes before the objects.
 */
#include "Vorlenk/Automation/AutomationBus.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Vorlenk/AppEnvironment.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDBusConnectionInterface>
#include <QLoggingCategory>

namespace vorlenk {

namespace {

Q_LOGGING_CATEGORY(busLog, "vorlenk.app")

} // namespace

AutomationBus::AutomationBus(AppEnvironment& environment, QDBusConnection bus,
                             std::optional<QString> answersPath)
    : bus_(std::move(bus)), store_(environment.services().store()),
      automation_(std::make_unique<AutomationService>(
          [&environment] {
              CaptureQueueImport* import = environment.services().captureImport();
              if (!import)
                  return 0;
              // waitFor() runs a nested event loop until the import ends, so other events are
              // handled meanwhile, while the bus call gets its count as a plain return value.
              const int imported = QCoro::waitFor(import->importNow());
              // A queue that could not be read is no empty queue: the command says why.
              if (const std::optional<QString> refused = import->queue().refusal())
                  throw SharedFileError(import->queue().queueDirectory(), *refused);
              return imported;
          },
          AnsweredAdds(std::move(answersPath)))),
      search_(std::make_unique<SearchProviderService>(
          [&environment](const QStringList& arguments) { environment.handleArguments(arguments); })) {
    // These functions hold the environment by reference, as store_ does its store, so the
    // environment must outlive this object.
    automation_->toggleQuickEntry = [&environment] { environment.quickEntry().toggle(); };
    automation_->unopenedReason = environment.services().openFailureReason();
    new DesktopApplicationService(automation_.get(), [&environment](const QStringList& arguments) {
        environment.handleArguments(arguments);
    });
}

AutomationBus::~AutomationBus() {
    releaseName();
    if (registered_) {
        bus_.unregisterObject(SearchProviderService::objectPath());
        bus_.unregisterObject(AutomationService::objectPath());
    }
}

void AutomationBus::releaseName() {
    // Disconnected first, so that a later change in the store cannot take the name again after it
    // was given up. A second call, such as the destructor's after one at quit, finds named_ false
    // and leaves the bus alone.
    QObject::disconnect(versions_);
    QObject::disconnect(failures_);
    if (named_)
        bus_.unregisterService(AutomationService::serviceName());
    named_ = false;
}

void AutomationBus::quitWhenBusEnds() {
    // The bus library sends the connection this signal on its local path when the bus goes away.
    bus_.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                 QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"),
                 QCoreApplication::instance(), SLOT(quit()));
}

bool AutomationBus::publish() {
    if (!bus_.isConnected()) {
        qCInfo(busLog, "No session bus: automation is off (%s)", qUtf8Printable(bus_.lastError().message()));
        return false;
    }
    // A path holds one object: the automation slots are its own, the desktop's interface its adaptor.
    registered_ = bus_.registerObject(AutomationService::objectPath(), automation_.get(),
                                      QDBusConnection::ExportAllSlots | QDBusConnection::ExportAdaptors) &&
                  bus_.registerObject(SearchProviderService::objectPath(), search_.get(),
                                      QDBusConnection::ExportAllSlots);
    if (!registered_) {
        qCWarning(busLog, "Could not publish automation on %s",
                  qUtf8Printable(AutomationService::objectPath()));
        return false;
    }
    // Either signal can settle the name. The direct call after them covers a store that was read
    // before publish(), for which no further signal need come.
    versions_ = QObject::connect(&store_, &WorkspaceStore::snapshotVersionChanged, automation_.get(),
                                 [this] { nameWhenRead(); });
    failures_ = QObject::connect(&store_, &WorkspaceStore::observationFailureChanged, automation_.get(),
                                 [this] { nameWhenRead(); });
    nameWhenRead();
    return true;
}

void AutomationBus::nameWhenRead() {
    // Version 0 without a failure text returns and keeps both connections for the next signal;
    // version 1, or version 0 with a failure text, goes on to ask for the name.
    if (named_ || (store_.snapshotVersion() < 1 && store_.observationFailure().isEmpty()))
        return;
    QObject::disconnect(versions_);
    QObject::disconnect(failures_);
    named_ = bus_.registerService(AutomationService::serviceName());
    if (!named_)
        qCWarning(busLog, "Another Vorlenk holds %s: automation reaches that one",
                  qUtf8Printable(AutomationService::serviceName()));
    // Set whether the name was won or not, so that the work held by afterFirstCall() still runs
    // after its wait in a process that no call reaches by name.
    nameSettled_ = true;
    if (afterFirstCall_)
        firstCallWait_.start();
}

void AutomationBus::afterFirstCall(std::function<void()> then, std::chrono::milliseconds wait) {
    afterFirstCall_ = std::move(then);
    firstCallWait_.setSingleShot(true);
    firstCallWait_.setInterval(wait);
    QObject::connect(&firstCallWait_, &QTimer::timeout, automation_.get(), [this] { runAfterFirstCall(); });
    // Queued, so the reply has gone to the bus before `then` runs.
    QObject::connect(
        automation_.get(), &AutomationService::answered, automation_.get(), [this] { runAfterFirstCall(); },
        Qt::QueuedConnection);
    // The name may be settled before or after this call: if before, the timer starts here,
    // otherwise nameWhenRead() starts it.
    if (nameSettled_)
        firstCallWait_.start();
}

void AutomationBus::runAfterFirstCall() {
    firstCallWait_.stop();
    if (!afterFirstCall_)
        return;
    // Emptied before it runs, so that later answers and the timer find nothing left to do. A
    // moved-from std::function has an unspecified value, hence the explicit null.
    const std::function<void()> then = std::move(afterFirstCall_);
    afterFirstCall_ = nullptr;
    then();
}

} // namespace vorlenk
