#include "Vorlenk/AppEnvironment.h"

#include "Platform/Process/LaunchArguments.h"
#include "Vorlenk/X11HotKeyGrabber.h"
#include "VorlenkUI/Model/UiText.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>

namespace vorlenk {

namespace {

Q_LOGGING_CATEGORY(appLog, "vorlenk.app")

} // namespace

AppEnvironment::AppEnvironment(std::unique_ptr<AppServices> services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
    stores_ = std::make_unique<AppStores>(AppStores::Services{
        services_->store(), services_->handler(), services_->notifications(), services_->defaults(),
        services_->arguments(), services_->calendar(), services_->clock()});
    window_ = std::make_unique<MainWindow>(*stores_);
    quickEntry_ = std::make_unique<QuickEntryController>(stores_->actions(), services_->defaults());
    hotKey_ = std::make_unique<GlobalHotKey>(services_->defaults(), std::make_unique<X11HotKeyGrabber>());
    hotKey_->onPress = [this] { quickEntry_->toggle(); };
    settings_ = std::make_unique<SettingsWindow>(*hotKey_, services_->defaults());
    tray_ = std::make_unique<TrayIcon>(TrayMenu(
        *stores_, {[this] { quickEntry_->show(CaptureDestination::inbox()); },
                   [this] { return quickEntryShortcut(hotKey_->spec()); }, [this] { window_->show(); }}));
    tray_->setWanted(settings_->showMenuBarExtra());
    connect(settings_.get(), &SettingsWindow::showMenuBarExtraChanged, this,
            [this] { tray_->setWanted(settings_->showMenuBarExtra()); });
    AppMenuBar& menuBar = window_->model().menuBar();
    CommandHooks hooks;
    hooks.toggleQuickEntry = [this] { quickEntry_->toggle(); };
    hooks.quickEntryShortcut = [this] { return quickEntryShortcut(hotKey_->spec()); };
    hooks.isQuickEntryVisible = [this] { return quickEntry_->isVisible(); };
    hooks.openSettings = [this] { settings_->show(); };
    hooks.quit = [] { QCoreApplication::quit(); };
    menuBar.setHooks(std::move(hooks));
    window_->model().addControl().setShowQuickEntry(
        [this] { quickEntry_->show(CaptureDestination::inbox()); });
    // The Quick Entry entry shows the hot key in force and Edit knows whether the panel is up.
    connect(hotKey_.get(), &GlobalHotKey::specChanged, &menuBar, &AppMenuBar::refresh);
    connect(quickEntry_.get(), &QuickEntryController::visibleChanged, &menuBar, &AppMenuBar::refresh);
    // A clicked notification opens its place, as a link handed to the program does.
    if (SystemNotificationCenter* center = services_->notificationCenter())
        connect(center, &SystemNotificationCenter::opened, this, [this](const QString& link) {
            handleArguments({QString(), link});
        });
    services_->start();
    if (const std::optional<QString> message = databaseUnavailableMessage(*services_))
        stores_->actions().setLastError(*message);
    // The account store starts here, and sync with it, once both are part of the application.
    services_->connectTokenProvider({});
    hotKey_->registerHotKey();
    if (const std::optional<double> delay = quickEntryDelay(services_->arguments()))
        QTimer::singleShot(static_cast<int>(*delay * 1000), this, [this] { quickEntry_->show(); });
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
    return seconds;
}

AppEnvironment::~AppEnvironment() = default;

std::optional<QString> AppEnvironment::databaseUnavailableMessage(const AppServices& services) {
    if (!services.openError())
        return std::nullopt;
    return uiText("error.databaseUnavailable",
                  "Your workspace could not be opened, so changes made now will not be saved. ") +
           *services.openError();
}

QCoro::Task<> AppEnvironment::finish() {
    stores_->navigation().persistIfScheduled();
    co_await services_->stopAndWait();
}

void AppEnvironment::handleArguments(const QStringList& arguments) {
    window_->show();
    // The program's path comes first.
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(OpenRequest::scheme() + QLatin1Char(':')))
            continue;
        stores_->handleURL(
            QUrl(argument),
            [this](const URLCaptureRequest& request) {
                const URLCaptureRequest::PanelFill fill = request.panelFill();
                qCInfo(appLog, "A link opens quick entry");
                quickEntry_->show(fill.seed, fill.line, fill.notes);
                // Tags the line cannot spell are kept beside it and added with the capture.
                quickEntry_->model().setExtraTags(fill.tags);
            },
            [this] { window_->show(); });
    }
}

} // namespace vorlenk
