#pragma once

#include "VorlenkSystem/AppServices.h"
#include "VorlenkUI/Shell/AppStores.h"
#include "VorlenkUI/Shell/MainWindow.h"

#include <QObject>
#include <memory>

namespace vorlenk {

// The running application: the services, the interface stores made from them and the main window, built
// in that order and started once, and finished once at quit. Arguments of this start and of every later start
// (handed over by the single-instance socket) come in through handleArguments. One per process; main thread
// only.
class AppEnvironment : public QObject {
    Q_OBJECT

public:
    explicit AppEnvironment(std::unique_ptr<AppServices> services, QObject* parent = nullptr);
    ~AppEnvironment() override;

    AppServices& services() { return *services_; }
    AppStores& stores() { return *stores_; }
    MainWindow& window() { return *window_; }

    // The alert text for a workspace that could not be opened; none when it opened.
    static std::optional<QString> databaseUnavailableMessage(const AppServices& services);
    // Opens the links among the arguments in order and brings the main window forward.
    void handleArguments(const QStringList& arguments);
    // At quit, once the event loop has ended: writes a waiting save of the navigation state and stops
    // sync, returning once a running cycle has been through its end.
    QCoro::Task<> finish();

private:
    std::unique_ptr<AppServices> services_;
    std::unique_ptr<AppStores> stores_;
    std::unique_ptr<MainWindow> window_;
};

} // namespace vorlenk
