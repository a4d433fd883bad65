#pragma once

#include "Platform/CrossProcessSignal/CrossProcessSignal.h"
#include "Platform/Desktop/DesktopDisplaySettings.h"
#include "Platform/Handoff/HandoffService.h"
#include "Platform/Network/NetworkPathMonitor.h"
#include "Platform/Process/SingleInstance.h"
#include "Platform/Update/SelfUpdater.h"
#include "Vorlenk/HotKeys/GlobalHotKey.h"
#include "Vorlenk/MainWindowPresenter.h"
#include "Vorlenk/PerfDrive.h"
#include "Vorlenk/ReminderImportBridge.h"
#include "Vorlenk/ServicesProvider.h"
#include "Vorlenk/SettingsWindow.h"
#include "Vorlenk/TrayIcon.h"
#include "VorlenkSystem/AppServices.h"
#include "VorlenkSystem/WidgetActionDrain.h"
#include "VorlenkUI/Account/ServiceAuthenticator.h"
#include "VorlenkUI/Design/Appearance/AppliedAppearance.h"
#include "VorlenkUI/Design/Appearance/InterfacePreferences.h"
#include "VorlenkUI/Shell/AboutAndUpdates/AboutPanelModel.h"
#include "VorlenkUI/Shell/AboutAndUpdates/CheckForUpdatesModel.h"
#include "VorlenkUI/Shell/AppStores.h"
#include "VorlenkUI/Shell/QuickEntry/QuickEntryController.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <memory>

namespace vorlenk {

class SyncLock;

// The running application: the services, the interface stores made from them, the main window, the
// quick-entry panel and the global hot key that opens it, built in that order and started once, and
// finished once at quit. The menu bar reaches the panel, the hot key and quitting through its hooks.
// Arguments of this start and of every later start (handed over by the single-instance socket) come in
// through handleArguments. One per process; main thread only.
class AppEnvironment : public QObject {
    Q_OBJECT

public:
    // How much of the application the constructor makes.
    enum class Start {
        whole,
        // What answers the automation calls: the services, the read model, the stores and their command
        // layer. The window, quick entry, the hot key, the tray, notifications, sync and the imports wait
        // for completeStart(), which the first thing that needs them calls.
        answeringFirst,
    };

    // The main window runs in the view read ahead while the services opened, when one is given.
    // Its first sync waits for `syncLock` when one is given.
    explicit AppEnvironment(std::unique_ptr<AppServices> services,
                            std::unique_ptr<WindowEngine> windowEngine = {}, SyncLock* syncLock = nullptr,
                            Start start = Start::whole, QObject* parent = nullptr);
    ~AppEnvironment() override;

    // Makes and starts what the start left for later; nothing once done.
    void completeStart();
    bool isStartComplete() const { return window_ != nullptr; }

    AppServices& services() { return *services_; }
    AppStores& stores() { return *stores_; }
    MainWindow& window() { return completeStart(), *window_; }
    QuickEntryController& quickEntry() { return completeStart(), *quickEntry_; }
    GlobalHotKey& hotKey() { return completeStart(), *hotKey_; }
    SettingsWindow& settings() { return completeStart(), *settings_; }
    InterfacePreferences& preferences() { return preferences_; }
    AppliedAppearance& appearance() { return *appearance_; }
    TrayIcon& tray() { return completeStart(), *tray_; }
    AboutPanelModel& about() { return completeStart(), *about_; }
    CheckForUpdatesModel& updates() { return completeStart(), *updates_; }
    const MainWindowPresenter& presenter() const { return presenter_; }
    const ServicesProvider& servicesProvider() const { return servicesProvider_; }
    // The scripted performance run, when "--perf-drive" asked for it.
    PerfDrive* perfDrive() { return perfDrive_.get(); }
    // Feeds the network path from the system; none when "--fake-api" is given or before the start is
    // complete.
    const NetworkPathMonitor* networkMonitor() const { return networkMonitor_.get(); }
    // Applies the widgets' check-offs; none for an ephemeral run or without the shared folder.
    WidgetActionDrain* widgetActions() { return widgetActions_.get(); }

    // How long a thread of the shared pool waits for work before it ends.
    static constexpr int idleWorkerExpiryMs = 1000;
    // The longest quick-entry delay, in seconds: what a timer can wait.
    static constexpr double maxQuickEntryDelay = 2'147'483.0;
    // The seconds after "--quick-entry-after" when they read as a number and nothing else, at most
    // maxQuickEntryDelay; none otherwise.
    static std::optional<double> quickEntryDelay(const QStringList& arguments);

    // The alert text for a workspace that could not be opened; none when it opened.
    static std::optional<QString> databaseUnavailableMessage(const AppServices& services);
    // An activity continued from elsewhere: one of ours brings the main window forward and opens the
    // place its route names (nothing when it has none) and counts as handled; any other is left alone.
    bool continueActivity(const UserActivity& activity);
    // Opens the links among the arguments in order and brings the main window forward, unless every
    // link only opened the quick-entry panel. Refused, with the reason, when a link is none of ours, or
    // asks to add a task while the workspace cannot be opened (nothing is added then); refused without
    // one when a link asked to add a task and none was added.
    SingleInstance::Outcome handleArguments(const QStringList& arguments);
    // At quit, once the event loop has ended: writes a waiting save of the navigation state, ends the
    // account store's observers and stops sync, returning once a running cycle has been through its end.
    QCoro::Task<> finish();

private:
    void makeWidgetActionDrain();
    // Imports queued captures after launch, when the queue folder changes and when the application
    // comes forward.
    void startCaptureImport();
    // The Settings window's panes over the stores and services.
    SettingsWindow::Panes makeSettingsPanes();
    void startReminderImport();
    // Watches the reminders folder and each list in it.
    void rewatchReminders();

    std::unique_ptr<AppServices> services_;
    // Kept for completeStart() while the window is not made.
    std::unique_ptr<WindowEngine> windowEngine_;
    SyncLock* syncLock_ = nullptr;
    // Row density, reading font and appearance preferences; the desktop's display settings.
    InterfacePreferences preferences_;
    std::unique_ptr<DesktopDisplaySettings> display_;
    // The palette of the appearance in force, following the desktop while the choice is System.
    std::unique_ptr<AppliedAppearance> appearance_;
    std::unique_ptr<AppStores> stores_;
    // Feeds the stores' network path (and through it the account store) from the system.
    std::unique_ptr<NetworkPathMonitor> networkMonitor_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<QuickEntryController> quickEntry_;
    std::unique_ptr<GlobalHotKey> hotKey_;
    // The Reminders Import pane's way to the import; outlives the Settings window.
    std::unique_ptr<ReminderImportBridge> remindersBridge_;
    // The attachment cache preferences the Attachments pane edits.
    std::unique_ptr<AttachmentCacheSettingsStore> attachmentCache_;
    std::unique_ptr<SettingsWindow> settings_;
    std::unique_ptr<TrayIcon> tray_;
    std::unique_ptr<AboutPanelModel> about_;
    // Neither is offered by a Linux desktop; both say so once at start.
    SelfUpdater updater_;
    HandoffService handoff_;
    std::unique_ptr<CheckForUpdatesModel> updates_;
    MainWindowPresenter presenter_;
    ServicesProvider servicesProvider_;
    std::unique_ptr<PerfDrive> perfDrive_;
    std::unique_ptr<WidgetActionDrain> widgetActions_;
    std::unique_ptr<CrossProcessSignal> widgetSignal_;
    QFileSystemWatcher remindersWatcher_;
    QFileSystemWatcher captureWatcher_;
};

} // namespace vorlenk
