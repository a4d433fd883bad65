#include "Vorlenk/AppEnvironment.h"

#include "VorlenkUI/Model/UiText.h"

#include <QLoggingCategory>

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
            [](const URLCaptureRequest&) {
                // Quick entry is not part of the application yet; the request is dropped.
                qCInfo(appLog, "No quick entry to show a capture request");
            },
            [this] { window_->show(); });
    }
}

} // namespace vorlenk
