#include "support/FakeSettingsPortal.h"

#include <QDBusMetaType>

namespace vorlenk::test {

bool FakeSettingsPortal::registerOn(QDBusConnection bus) {
    qDBusRegisterMetaType<PortalSettings>();
    bus_ = bus;
    return bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop")) &&
           bus_.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
}

PortalSettings FakeSettingsPortal::ReadAll(const QStringList& groups) {
    PortalSettings asked;
    for (const QString& group : groups)
        if (settings.contains(group))
            asked.insert(group, settings.value(group));
    return asked;
}

void FakeSettingsPortal::change(const QString& group, const QString& key, const QVariant& value) {
    settings[group].insert(key, value);
    emit SettingChanged(group, key, QDBusVariant(value));
}

} // namespace vorlenk::test

#include "moc_FakeSettingsPortal.cpp"
