#include "Vorlenk/AppEnvironment.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/CrossProcessSignal/CrossProcessSignal.h"
#include "Platform/Process/LaunchArguments.h"
#include "Vorlenk/AppIcon.h"
#include "Vorlenk/AttachmentFilePicker.h"
#include "Vorlenk/HotKeys/PortalHotKeyGrabber.h"
#include "Vorlenk/HotKeys/X11HotKeyGrabber.h"
#include "Vorlenk/NotificationPermission.h"
#include "Vorlenk/SyncLock.h"
#include "VorlenkCore/API/Attachments/ClientAttachmentAPI.h"
#include "VorlenkCore/API/Profile/ClientProfileAPI.h"
#include "VorlenkCore/Capture/Requests/URLCaptureRequest.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshotFile.h"
#include "VorlenkIntents/IntentError.h"
#include "VorlenkIntents/IntentHost.h"
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Shell/HandoffActivity.h"
#include "VorlenkUI/Shell/SystemClipboard.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace vorlenk {

namespace {

Q_LOGGING_CATEGORY(appLog, "vorlenk.app")

// An X11 session grabs the key itself; elsewhere (Wayland) the desktop's portal binds it, where the desktop
// offers one.
std::unique_ptr<HotKeyGrabber> makeHotKeyGrabber() {
    auto x11 = std::make_unique<X11HotKeyGrabber>();
    if (x11->isAvailable() || QGuiApplication::platformName() != QStringLiteral("wayland"))
        return x11;
    return std::make_unique<PortalHotKeyGrabber>();
}

} // namespace

AppEnvironment::AppEnvironment(std::unique_ptr<AppServices> services,
                               std::unique_ptr<WindowEngine> windowEngine, SyncLock* syncLock, Start start,
                               QObject* parent)
    : QObject(parent), services_(std::move(services)), windowEngine_(std::move(windowEngine)),
      syncLock_(syncLock), preferences_(InterfacePreferences::make(services_->defaults(),
                                                                   LaunchArguments{services_->arguments()})),
      display_(std::make_unique<DesktopDisplaySettings>()),
      appearance_(std::make_unique<AppliedAppearance>(
          *preferences_.appearance, appearanceLaunchOverride(LaunchArguments{services_->arguments()}))),
      presenter_([this](const QWindow* window) { return window_ && window == window_->window(); },
                 [this] { window().show(); }),
      servicesProvider_([this](const QString& line, const std::optional<QString>& notes) {
          quickEntry().show(std::nullopt, line, notes);
      }) {
    QGuiApplication::setWindowIcon(AppIcon::make());
    // The shared pool's threads wake in turn, so under the reads after each change every one of them
    // stays, and each keeps the allocator's cache of the blocks it freed and the pages of its stack.
    // Once the program has rested a second none is left.
    QThreadPool::globalInstance()->setExpiryTimeout(idleWorkerExpiryMs);
    // The workspace is read while the window is made: on a large workspace the first read takes longer
    // than the window, and the window's first frame with the workspace waits for it.
    services_->store().start();
    // Reduce motion, contrast and large text follow the desktop while the application runs.
    connect(display_.get(), &DesktopDisplaySettings::changed, this, [this] {
        const DesktopDisplaySettings::Values& desktop = display_->values();
        DisplayAccessibility settings = DisplayAccessibility::current();
        settings.reduceMotion = desktop.reduceMotion;
        settings.increaseContrast = desktop.increaseContrast;
        settings.largeText = desktop.largeText;
        DisplayAccessibility::setCurrent(settings);
        appearance_->setDesktopPrefersDark(desktop.prefersDark);
    });
    // The widgets read the stored appearance themselves; a running widget host is woken to read it again.
    connect(preferences_.appearance.get(), &AppearanceStore::appearanceChanged, this, [this] {
        if (const std::optional<QString>& group = services_->groupContainer())
            CrossProcessSignal::post(*group,
                                     WidgetSnapshotFile::reloadSignalName(services_->groupIdentifier()));
    });
    // A workspace record that cannot be read counts as local: the leader then stays on this machine.
    auto isSignedIn = [database = services_->database()] {
        try {
            return database->workspace().mode == WorkspaceMode::account;
        } catch (const std::exception&) {
            return false;
        }
    };
    // The authentication service is loaded from the keyring later; the account store asks for it per call.
    AppServices* const loaded = services_.get();
    AppStores::Services stored{services_->store(),
                               services_->handler(),
                               services_->notifications(),
                               services_->defaults(),
                               services_->arguments(),
                               services_->calendar(),
                               services_->clock(),
                               services_->database(),
                               services_->syncEngine(),
                               std::make_shared<ServiceAuthenticator>([loaded] { return loaded->auth(); }),
                               std::make_shared<ClientProfileAPI>(services_->apiClient()),
                               services_->environment(),
                               isSignedIn};
    stored.calendarSettings = &services_->calendarSettings();
    stored.calendarSource = services_->calendarSource();
    stored.attachmentsFolder = services_->attachmentsFolder();
    stored.attachmentsFolderError = services_->attachmentsFolderError();
    stored.attachmentAPI = std::make_shared<ClientAttachmentAPI>(services_->apiClient());
    stores_ = std::make_unique<AppStores>(std::move(stored));
    // Automation acts through the first window's command layer and brings that window forward. Both
    // live as long as this environment, which takes them back when it goes.
    IntentHost::install(std::shared_ptr<IntentPerforming>(std::shared_ptr<void>(), &stores_->actions()),
                        std::shared_ptr<const MainWindowPresenting>(std::shared_ptr<void>(), &presenter_),
                        {});
    if (const std::optional<QString> message = databaseUnavailableMessage(*services_))
        stores_->actions().setLastError(*message);
    if (start == Start::whole)
        completeStart();
}

void AppEnvironment::completeStart() {
    if (quickEntry_)
        return;
    // A run against a stand-in server follows no changes of the real network.
    if (!LaunchArguments{services_->arguments()}.contains(QStringLiteral("--fake-api")))
        networkMonitor_ = std::make_unique<NetworkPathMonitor>(&stores_->networkPath());
    // What needs no window is made first: the window waits for its view, which is still being read on
    // the engine's thread, and this work fills that wait instead of following it.
    quickEntry_ = std::make_unique<QuickEntryController>(stores_->actions(), stores_->actions().creation(),
                                                         services_->defaults());
    quickEntry_->isBlocked = [this] { return stores_->account() && stores_->account()->showsWelcome(); };
    quickEntry_->onBlocked = [this] { presenter_.presentMainWindow(); };
    hotKey_ = std::make_unique<GlobalHotKey>(services_->defaults(), makeHotKeyGrabber());
    hotKey_->onPress = [this] { quickEntry_->toggle(); };
    remindersBridge_ = std::make_unique<ReminderImportBridge>(services_->reminderImport());
    settings_ = std::make_unique<SettingsWindow>(*hotKey_, services_->defaults(), makeSettingsPanes());
    settings_->setMainWindowFrame([this]() -> std::optional<QRect> {
        const QWindow* main = window_ ? window_->window() : nullptr;
        return main && main->isVisible() ? std::optional(main->frameGeometry()) : std::nullopt;
    });
    tray_ = std::make_unique<TrayIcon>(
        TrayMenu(*stores_, {[this] { quickEntry_->show(CaptureDestination::inbox()); },
                            [this] { return quickEntryShortcut(hotKey_->spec()); },
                            [this] { presenter_.presentMainWindow(); }, [] { QCoreApplication::quit(); }}),
        QGuiApplication::windowIcon(), [this] { presenter_.presentMainWindow(); });
    // With the tray item shown, closing the last window leaves the program running there: reminders
    // keep coming, and the item brings the window back or quits.
    connect(tray_.get(), &TrayIcon::shownChanged, this,
            [this] { QGuiApplication::setQuitOnLastWindowClosed(!tray_->isShown()); });
    tray_->setWanted(settings_->showMenuBarExtra());
    connect(settings_.get(), &SettingsWindow::showMenuBarExtraChanged, this,
            [this] { tray_->setWanted(settings_->showMenuBarExtra()); });
    about_ = std::make_unique<AboutPanelModel>(QCoreApplication::applicationVersion(), BuildInfo::current());
    updates_ = std::make_unique<CheckForUpdatesModel>(updater_);
    window_ = std::make_unique<MainWindow>(*stores_, std::move(windowEngine_));
    quickEntry_->setMainWindow(window_->window());
    // The attachment strips' add control opens the desktop's file picker.
    window_->model().attachmentViews().setPickFiles(&AttachmentFilePicker::pick);
    AppMenuBar& menuBar = window_->model().menuBar();
    CommandHooks hooks;
    hooks.toggleQuickEntry = [this] { quickEntry_->toggle(); };
    hooks.quickEntryShortcut = [this] { return quickEntryShortcut(hotKey_->spec()); };
    hooks.isQuickEntryVisible = [this] { return quickEntry_->isVisible(); };
    hooks.openSettings = [this] { settings_->show(); };
    // Account… opens Settings on the Account tab; without an account store there is no such tab.
    if (stores_->account())
        hooks.openAccount = [this] { settings_->show(QStringLiteral("account")); };
    hooks.showAbout = [this] { about_->show(); };
    // Where the program cannot update itself the menu offers no check rather than one that never runs.
    if (updates_->isOffered()) {
        hooks.checkForUpdates = [this] { updates_->checkForUpdates(); };
        hooks.canCheckForUpdates = [this] { return updates_->canCheckForUpdates(); };
    } else {
        qCDebug(appLog, "Self-update unavailable: %s", qUtf8Printable(updater_.unavailableReason()));
    }
    if (!handoff_.isAvailable())
        qCDebug(appLog, "Handoff unavailable: %s", qUtf8Printable(handoff_.unavailableReason()));
    hooks.quit = [] { QCoreApplication::quit(); };
    hooks.readClipboard = [] { return SystemClipboard::read(); };
    hooks.writeClipboard = [](const QString& text) { SystemClipboard::write(text); };
    menuBar.setHooks(std::move(hooks));
    window_->model().addControl().setShowQuickEntry(
        [this] { quickEntry_->show(CaptureDestination::inbox()); });
    // The Quick Entry entry shows the hot key in force and Edit knows whether the panel is up.
    connect(hotKey_.get(), &GlobalHotKey::specChanged, &menuBar, &AppMenuBar::refresh);
    connect(quickEntry_.get(), &QuickEntryController::visibleChanged, &menuBar, &AppMenuBar::refresh);
    connect(updates_.get(), &CheckForUpdatesModel::canCheckForUpdatesChanged, &menuBar, &AppMenuBar::refresh);
    // Download All Attachments is there to use once the workspace has attachments the server keeps.
    if (AttachmentsStore* attachments = stores_->attachments())
        connect(attachments, &AttachmentsStore::serverAttachmentsChanged, &menuBar, &AppMenuBar::refresh);
    // A clicked notification opens its place, as a link handed to the program does.
    if (SystemNotificationCenter* center = services_->notificationCenter())
        connect(center, &SystemNotificationCenter::opened, this, [this](const QString& link) {
            handleArguments({QString(), link});
        });
    makeWidgetActionDrain();
    services_->start();
    startCaptureImport();
    // In an account workspace the server's leader replaces the one kept here; a local one asks nobody.
    stores_->tagShortcuts().refresh();
    startReminderImport();
    // Sync starts with the account store, once the stored session is loaded; and each time the
    // application comes to the front, an account workspace syncs again. In the background the engine
    // keeps no timer running.
    services_->connectTokenProvider([this, syncLock = QPointer<SyncLock>(syncLock_)] {
        auto startSync = [this] {
            if (AccountStore* account = stores_->account())
                account->start();
        };
        if (syncLock)
            syncLock->whenReady(this, startSync);
        else
            startSync();
    });
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    services_->syncEngine()->setForeground(state == Qt::ApplicationActive);
                    if (state == Qt::ApplicationActive && stores_->account())
                        stores_->account()->applicationDidBecomeActive();
                });
    hotKey_->registerHotKey();
    if (const std::optional<double> delay = quickEntryDelay(services_->arguments()))
        QTimer::singleShot(static_cast<int>(std::llround(*delay * 1000)), this,
                           [this] { quickEntry_->show(); });
    if (PerfDrive::isRequested(services_->arguments())) {
        perfDrive_ = std::make_unique<PerfDrive>(*this);
        perfDrive_->start();
    }
}

std::optional<double> AppEnvironment::quickEntryDelay(const QStringList& arguments) {
    const std::optional<QString> text =
        LaunchArguments{arguments}.valueAfter(QStringLiteral("--quick-entry-after"));
    if (!text || text->isEmpty() || text->trimmed() != *text)
        return std::nullopt;
    bool ok = false;
    const double seconds = text->toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0)
        return std::nullopt;
    // The longest a timer waits, in whole milliseconds that fit its int.
    return std::min(seconds, maxQuickEntryDelay);
}

AppEnvironment::~AppEnvironment() {
    IntentHost::install(nullptr, nullptr, {});
    // What is let go below still tells of its changes (a quick-entry panel open at quit closes as it goes),
    // and the menu bar would answer by reading the hot key, which is let go first.
    if (window_) {
        AppMenuBar& menuBar = window_->model().menuBar();
        if (quickEntry_)
            quickEntry_->disconnect(&menuBar);
        if (hotKey_)
            hotKey_->disconnect(&menuBar);
    }
}

void AppEnvironment::startCaptureImport() {
    CaptureQueueImport* import = services_->captureImport();
    if (!import)
        return;
    // The folder is made now so that a request queued later is seen.
    try {
        import->queue().makeQueueFolder();
        captureWatcher_.addPath(import->queue().queueDirectory());
    } catch (const SharedFileError& error) {
        qCWarning(appLog, "Could not watch the capture queue: %s", error.what());
    }
    connect(&captureWatcher_, &QFileSystemWatcher::directoryChanged, import, &CaptureQueueImport::trigger);
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, import,
                [import](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive)
                        import->trigger();
                });
    import->start(std::chrono::seconds(1));
}

SettingsWindow::Panes AppEnvironment::makeSettingsPanes() {
    SettingsWindow::Panes panes;
    panes.general = std::make_unique<GeneralSettingsPaneModel>(
        services_->environment(), stores_->keyboardScheme(), preferences_.density.get(),
        preferences_.readingFont.get(), preferences_.appearance.get(), &stores_->tagShortcuts());
    if (AccountStore* account = stores_->account())
        panes.account =
            std::make_unique<AccountSettingsPaneModel>(*account, [this] { presenter_.presentMainWindow(); });
    // Linux desktops share no addresses of their settings pages, so no pane offers to open them.
    const bool showsNotifications = services_->notificationCenter() != nullptr;
    panes.notifications = std::make_unique<NotificationSettingsPaneModel>(
        services_->notifications(), NotificationPermission::read(showsNotifications),
        [this, showsNotifications]() -> QCoro::Task<> {
            if (NotificationSettingsPaneModel* pane = settings_ ? settings_->notificationsPane() : nullptr)
                pane->setAuthorization(NotificationPermission::read(showsNotifications));
            co_return;
        },
        std::function<void()>{});
    panes.remindersImport = std::make_unique<RemindersImportPaneModel>(
        services_->remindersImportSettings(), *remindersBridge_, std::function<void()>{});
    panes.calendar = std::make_unique<CalendarPaneModel>(stores_->calendar(), std::function<void()>{});
    AccountStore* account = stores_->account();
    auto canDownload = [account] { return account && account->isAccountWorkspace(); };
    if (AttachmentsStore* attachments = stores_->attachments()) {
        panes.attachments = std::make_unique<AttachmentsPaneModel>(*attachments, canDownload);
    } else {
        attachmentCache_ = std::make_unique<AttachmentCacheSettingsStore>(services_->defaults());
        panes.attachments = std::make_unique<AttachmentsPaneModel>(*attachmentCache_, canDownload);
    }
    if (account)
        connect(account, &AccountStore::workspaceChanged, panes.attachments.get(),
                &AttachmentsPaneModel::refresh);
    return panes;
}

void AppEnvironment::startReminderImport() {
    ReminderImportCoordinator& import = services_->reminderImport();
    if (!services_->options().ephemeral) {
        if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            connect(application, &QGuiApplication::applicationStateChanged, &import,
                    [&import](Qt::ApplicationState state) {
                        if (state == Qt::ApplicationActive)
                            import.activated();
                    });
        // A list written by a sync tool changes files in its folder; a new or removed list changes the root.
        rewatchReminders();
        connect(&remindersWatcher_, &QFileSystemWatcher::directoryChanged, &import, [this, &import] {
            rewatchReminders();
            import.storeChanged();
        });
        connect(&remindersWatcher_, &QFileSystemWatcher::fileChanged, &import,
                &ReminderImportCoordinator::storeChanged);
    }
    import.openAfter(std::chrono::seconds(1));
}

void AppEnvironment::rewatchReminders() {
    const QDir root(services_->reminderSource()->root());
    if (!root.exists())
        return;
    QStringList wanted{root.path()};
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        wanted << root.filePath(name);
    const QStringList watched = remindersWatcher_.directories();
    for (const QString& path : wanted)
        if (!watched.contains(path))
            remindersWatcher_.addPath(path);
}

void AppEnvironment::makeWidgetActionDrain() {
    if (services_->options().ephemeral)
        return;
    const std::optional<WidgetActionQueue> queue =
        WidgetActionQueue::inContainer(services_->groupContainer());
    if (!queue)
        return;
    widgetActions_ = std::make_unique<WidgetActionDrain>(
        *queue,
        [this](const ID<TaskItem>& id) {
            return stores_->actions().completeTask(
                id, uiText("action.completeFromWidget", "Complete from Widget"));
        },
        [this](const ID<TaskItem>& id) { return services_->store().task(id); }, services_->clock());
    // The widget's wake-up call lives in the shared folder itself, where both processes look.
    widgetSignal_ = std::make_unique<CrossProcessSignal>(
        *services_->groupContainer(), WidgetActionQueue::signalName(services_->groupIdentifier()));
    connect(widgetSignal_.get(), &CrossProcessSignal::posted, widgetActions_.get(),
            &WidgetActionDrain::trigger);
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, widgetActions_.get(),
                [drain = widgetActions_.get()](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive)
                        drain->trigger();
                });
    widgetActions_->openAfter(std::chrono::seconds(1));
}

std::optional<QString> AppEnvironment::databaseUnavailableMessage(const AppServices& services) {
    if (!services.openError())
        return std::nullopt;
    return uiText("error.databaseUnavailable",
                  "Your workspace could not be opened, so changes made now will not be saved. ") +
           *services.openError();
}

QCoro::Task<> AppEnvironment::finish() {
    stores_->navigation().persistIfScheduled();
    // What was changed last is pushed before the window's sync stops, within a short budget.
    const std::unique_ptr<BackgroundCoordinator> background = services_->makeBackgroundCoordinator(nullptr);
    co_await background->flush();
    // The account store's observers end on the event loop, which runs only while sync stops below.
    if (AccountStore* account = stores_->account()) {
        account->stop();
        // Let the stopped observers run to their end, so none keeps the engine and database alive.
        QEventLoop settle;
        QTimer::singleShot(50, &settle, &QEventLoop::quit);
        settle.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    co_await services_->stopAndWait();
}

bool AppEnvironment::continueActivity(const UserActivity& activity) {
    if (activity.type != HandoffActivity::type())
        return false;
    presenter_.presentMainWindow();
    if (const std::optional<OpenRequest> request = HandoffActivity::request(activity))
        stores_->open(*request);
    return true;
}

SingleInstance::Outcome AppEnvironment::handleArguments(const QStringList& arguments) {
    // What a start asks for is shown in the window or the quick-entry panel.
    completeStart();
    // The program's path comes first.
    QStringList links;
    for (const QString& argument : arguments.mid(1))
        if (argument.startsWith(OpenRequest::scheme() + QLatin1Char(':')))
            links << argument;
    // Links that only open quick entry leave the main window where it is, as the hot key does; every
    // other start brings the window forward.
    bool panelOnly = !links.isEmpty();
    bool allApplied = true;
    std::optional<QString> refusal;
    const std::optional<QString>& unopened = services_->openFailureReason();
    for (const QString& link : links) {
        // While the workspace cannot be opened a task added would live in memory alone: nothing is added.
        if (unopened) {
            const std::optional<URLCaptureRequest> request =
                URLCaptureRequest::parse(link, services_->store().captureTargets(),
                                         services_->store().today(), stores_->actions().calendar());
            if (request && !request->show && !request->title.isEmpty()) {
                refusal =
                    refusal.value_or(IntentError::text(IntentError::Case::workspaceUnavailable, unopened));
                continue;
            }
        }
        bool presented = false;
        const AppStores::URLOutcome outcome = stores_->handleURL(
            link,
            [this, &presented](const URLCaptureRequest& request) {
                presented = true;
                const URLCaptureRequest::PanelFill fill = request.panelFill();
                qCInfo(appLog, "A link opens quick entry");
                quickEntry_->show(fill.seed, fill.line, fill.notes);
                // Tags the line cannot spell are kept beside it and added with the capture.
                quickEntry_->model().setExtraTags(fill.tags);
            },
            [this] { window().show(); });
        panelOnly = panelOnly && presented;
        allApplied =
            allApplied && !std::holds_alternative<AppStores::URLOutcome::CreatedNothing>(outcome.value);
        if (std::holds_alternative<AppStores::URLOutcome::Ignored>(outcome.value))
            refusal = refusal.value_or(tr("Vorlenk does not know the link %1.").arg(link));
    }
    if (!panelOnly)
        window().show();
    if (refusal)
        return SingleInstance::Outcome::refused(*refusal);
    return allApplied;
}

} // namespace vorlenk

#include "moc_AppEnvironment.cpp"
