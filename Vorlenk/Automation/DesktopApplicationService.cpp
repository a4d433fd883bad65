/*
 * Turns each desktop call into an argument list and passes it to handleArguments_, so all three
 * slots share one way in. Activate sends no link, Open sends the links it was given, and
 * ActivateAction first looks up the link for the action's name.
 */
#include "Vorlenk/Automation/DesktopApplicationService.h"

#include <QLoggingCategory>

namespace vorlenk {

namespace {

Q_LOGGING_CATEGORY(desktopLog, "vorlenk.app")

} // namespace

DesktopApplicationService::DesktopApplicationService(QObject* object,
                                                     std::function<void(const QStringList&)> handleArguments)
    : QDBusAbstractAdaptor(object), handleArguments_(std::move(handleArguments)) {}

QString DesktopApplicationService::actionLink(const QString& action) {
    if (action == QStringLiteral("quick-entry"))
        return QStringLiteral("vorlenk://add");
    if (action == QStringLiteral("inbox"))
        return QStringLiteral("vorlenk://open/list/inbox");
    if (action == QStringLiteral("today"))
        return QStringLiteral("vorlenk://open/list/today");
    return {};
}

void DesktopApplicationService::Activate(const QVariantMap&) {
    handleArguments_({QString()});
}

void DesktopApplicationService::Open(const QStringList& uris, const QVariantMap&) {
    // The empty string stands where the program's path would, so the links start at index 1.
    handleArguments_(QStringList{QString()} + uris);
}

void DesktopApplicationService::ActivateAction(const QString& action, const QVariantList&,
                                               const QVariantMap&) {
    const QString link = actionLink(action);
    // An action without an entry in actionLink() ends here: it is logged, and the caller still
    // gets a normal reply.
    if (link.isEmpty()) {
        qCWarning(desktopLog, "Unknown desktop action %s", qUtf8Printable(action));
        return;
    }
    handleArguments_({QString(), link});
}

} // namespace vorlenk

#include "moc_DesktopApplicationService.cpp"
