#pragma once

#include "Vorlenk/AutomationService.h"
#include "Vorlenk/DesktopApplicationService.h"

#include <QDBusConnection>
#include <memory>

namespace vorlenk {

class AppEnvironment;

// The running application on the session bus: the name "app.vorlenk.Vorlenk" and, on the object
// "/app/vorlenk/Vorlenk", the automation interface and the desktop's activation interface. Only one
// process of the user holds the name; a later one (another server environment) runs without it. Main
// thread only.
class AutomationBus {
public:
    AutomationBus(AppEnvironment& environment, QDBusConnection bus);
    ~AutomationBus();

    // Registers the objects and asks for the name; false (logged) when the bus refused either.
    bool publish();

private:
    QDBusConnection bus_;
    std::unique_ptr<AutomationService> automation_;
    std::unique_ptr<DesktopApplicationService> desktop_;
    bool registered_ = false;
};

} // namespace vorlenk
