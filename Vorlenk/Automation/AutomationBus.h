#pragma once

#include "Vorlenk/Automation/AutomationService.h"
#include "Vorlenk/Automation/DesktopApplicationService.h"
#include "Vorlenk/Automation/SearchProviderService.h"

#include <QDBusConnection>
#include <QMetaObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

namespace vorlenk {

class AppEnvironment;
class WorkspaceStore;

// The running application on the session bus: the name "app.vorlenk.Vorlenk" and, on the object
// "/app/vorlenk/Vorlenk", the automation interface and the desktop's activation interface, and the
// desktop shell's search provider on "/app/vorlenk/Vorlenk/SearchProvider". The name is
// taken only once the read model holds the workspace (or could not read it), so a call that started the
// program is answered from the workspace, never from the empty model before its first read. Only one
// process of the user holds the name; a later one (another server environment) runs without it. Main
// thread only.
class AutomationBus {
public:
    // `answersPath` keeps the keyed adds' answers across restarts; none keeps them in memory.
    AutomationBus(AppEnvironment& environment, QDBusConnection bus, std::optional<QString> answersPath);
    ~AutomationBus();

    // Registers the objects and takes the name now or once the workspace is read; false (logged) when
    // the bus refused the objects.
    bool publish();
    // Whether this process holds the name.
    bool holdsName() const { return named_; }
    // Gives the name up (at quit), so the next call starts a new program; calls already delivered are
    // still answered while the objects stay.
    void releaseName();
    // Ends the application's event loop once the bus connection is lost.
    void quitWhenBusEnds();
    // Without a display: calls that would show a window are refused with the reason.
    void refuseWindows() { automation_->showsWindows = false; }
    // Runs `then` once: after the first automation call has been answered, or `wait` after the name
    // was settled (taken or found held) when no call came first. What a program started for a call
    // leaves for later runs after its answer, not before.
    void afterFirstCall(std::function<void()> then, std::chrono::milliseconds wait);

private:
    void nameWhenRead();
    void runAfterFirstCall();

    QDBusConnection bus_;
    WorkspaceStore& store_;
    // The one object on the bus path; the desktop's interface is an adaptor it owns.
    std::unique_ptr<AutomationService> automation_;
    std::unique_ptr<SearchProviderService> search_;
    QMetaObject::Connection versions_;
    QMetaObject::Connection failures_;
    bool registered_ = false;
    bool named_ = false;
    // Whether the name was asked for.
    bool nameSettled_ = false;
    std::function<void()> afterFirstCall_;
    QTimer firstCallWait_;
};

} // namespace vorlenk
