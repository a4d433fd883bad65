#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

namespace vorlenk {

// The desktop's way to start and reach a D-Bus activatable application ("org.freedesktop.Application"
// on the application's object): a launcher activates it, opens links with it and runs the actions of
// its desktop entry. Each call does what starting `vorlenk` with the same links would do. An adaptor, so
// it shares the application's one object on the bus with the automation interface. Main thread only.
class DesktopApplicationService : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    // Adds the interface to `object` (never null), which owns the adaptor. `handleArguments` gets an
    // argument list as the program's own (its path first).
    DesktopApplicationService(QObject* object, std::function<void(const QStringList&)> handleArguments);

    // The link each action of the desktop entry opens; empty for an unknown action.
    static QString actionLink(const QString& action);

public slots:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& action, const QVariantList& parameter,
                        const QVariantMap& platformData);

private:
    std::function<void(const QStringList&)> handleArguments_;
};

} // namespace vorlenk
