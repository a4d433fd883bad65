#include "Vorlenk/AutomationBus.h"

#include "Vorlenk/AppEnvironment.h"

#include <QCoroTask>
#include <QDBusConnectionInterface>
#include <QLoggingCategory>

namespace vorlenk {

namespace {

Q_LOGGING_CATEGORY(busLog, "vorlenk.app")

} // namespace

AutomationBus::AutomationBus(AppEnvironment& environment, QDBusConnection bus)
    : bus_(std::move(bus)), automation_(std::make_unique<AutomationService>([&environment] {
          CaptureQueueImport* import = environment.services().captureImport();
          return import ? QCoro::waitFor(import->importNow()) : 0;
      })),
      desktop_(std::make_unique<DesktopApplicationService>(
          [&environment](const QStringList& arguments) { environment.handleArguments(arguments); })) {}

AutomationBus::~AutomationBus() {
    if (!registered_)
        return;
    bus_.unregisterObject(AutomationService::objectPath());
    bus_.unregisterService(AutomationService::serviceName());
}

bool AutomationBus::publish() {
    if (!bus_.isConnected()) {
        qCInfo(busLog, "No session bus: automation is off (%s)", qUtf8Printable(bus_.lastError().message()));
        return false;
    }
    const QString path = AutomationService::objectPath();
    registered_ = bus_.registerObject(path, AutomationService::interfaceName(), automation_.get(),
                                      QDBusConnection::ExportAllSlots) &&
                  bus_.registerObject(path, QStringLiteral("org.freedesktop.Application"), desktop_.get(),
                                      QDBusConnection::ExportAllSlots);
    if (!registered_) {
        qCWarning(busLog, "Could not publish automation: %s", qUtf8Printable(bus_.lastError().message()));
        return false;
    }
    if (!bus_.registerService(AutomationService::serviceName())) {
        qCWarning(busLog, "Another Vorlenk holds %s: automation reaches that one",
                  qUtf8Printable(AutomationService::serviceName()));
        return false;
    }
    return true;
}

} // namespace vorlenk
