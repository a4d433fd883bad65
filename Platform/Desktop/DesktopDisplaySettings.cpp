/*
 * Follows the desktop's display settings over D-Bus and reduces them to a few plain values. The
 * constructor subscribes to changes before it asks for the current settings, so a change made
 * while the answer is on its way is heard. The answer and each change both end in apply, which
 * keeps the raw settings, derives the values from them and signals only when those differ.
 */
#include "Platform/Desktop/DesktopDisplaySettings.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

namespace vorlenk {

namespace {
Q_LOGGING_CATEGORY(lcDisplay, "vorlenk.display")

const QString interfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString a11yGroup = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");

// Portal values may arrive wrapped in a variant once more.
QVariant unwrapped(QVariant value) {
    // Peels one wrapper per pass until a plain value is left; a value that has none passes through
    // unchanged.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// Reads a map of group names to maps of keys and values. The argument is a cursor: each begin
// needs its matching end, and the group must be taken before its values.
QMap<QString, QVariantMap> readAllReply(const QDBusArgument& argument) {
    QMap<QString, QVariantMap> settings;
    argument.beginMap();
    while (!argument.atEnd()) {
        QString group;
        QVariantMap values;
        argument.beginMapEntry();
        argument >> group >> values;
        argument.endMapEntry();
        settings.insert(group, values);
    }
    argument.endMap();
    return settings;
}
} // namespace

DesktopDisplaySettings::DesktopDisplaySettings(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    // Without a bus the values stay at their defaults and changed() is never emitted.
    if (!bus_.isConnected())
        return;
    // The change signal's value type must be known before the bus can match the slot to it.
    qRegisterMetaType<QDBusVariant>();
    // Matched by path and interface, whoever sends it: matching the portal's well-known name would drop
    // changes sent before the bus told us its owner.
    if (!bus_.connect(QString(), QString::fromLatin1(path), QString::fromLatin1(interface),
                      QStringLiteral("SettingChanged"), this,
                      SLOT(onSettingChanged(QString, QString, QDBusVariant))))
        qCWarning(lcDisplay) << "cannot follow the settings portal's changes";
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                       QString::fromLatin1(interface), QStringLiteral("ReadAll"));
    call << QStringList{interfaceGroup, a11yGroup, appearanceGroup};
    // The call does not block. The watcher is a child of this object, so destroying the object
    // while the answer is pending also drops the callback.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        const QDBusMessage reply = done->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            // Many desktops run without the portal; the defaults then hold, and nothing needs doing.
            qCDebug(lcDisplay) << "no settings portal:" << reply.errorName();
            return;
        }
        const QVariant first = reply.arguments().constFirst();
        if (!first.canConvert<QDBusArgument>())
            return;
        // The merge below lets signals win over the answer: if contrast 1 was signalled and the
        // answer still says 0, 1 is kept.
        QMap<QString, QVariantMap> read = readAllReply(first.value<QDBusArgument>());
        // Changes heard before the answer stay.
        for (auto group = settings_.cbegin(); group != settings_.cend(); ++group)
            for (auto it = group->cbegin(); it != group->cend(); ++it)
                read[group.key()].insert(it.key(), it.value());
        apply(read);
    });
}

void DesktopDisplaySettings::onSettingChanged(const QString& group, const QString& key,
                                              const QDBusVariant& value) {
    QMap<QString, QVariantMap> settings = settings_;
    // Keys that fromSettings does not read are kept too, without effect on the values.
    settings[group].insert(key, value.variant());
    apply(settings);
}

void DesktopDisplaySettings::apply(const QMap<QString, QVariantMap>& settings) {
    // Kept even when the values come out equal: text scaling going from 1.0 to 1.1 changes the raw
    // settings but not largeText, so nothing is emitted.
    settings_ = settings;
    const Values values = fromSettings(settings_);
    if (values == values_)
        return;
    // Stored before the signal, so a slot that calls values() sees the new ones.
    values_ = values;
    emit changed();
}

DesktopDisplaySettings::Values
DesktopDisplaySettings::fromSettings(const QMap<QString, QVariantMap>& settings) {
    // A missing group or key gives an invalid QVariant, which the lines below treat as not set.
    const auto value = [&](const QString& group, const char* key) {
        return unwrapped(settings.value(group).value(QString::fromLatin1(key)));
    };
    Values values;
    const QVariant animations = value(interfaceGroup, "enable-animations");
    // The validity check matters: a missing setting also converts to false and would otherwise
    // turn reduced motion on.
    values.reduceMotion = animations.isValid() && !animations.toBool();
    const QVariant contrast = value(appearanceGroup, "contrast");
    // Either source is enough, so high-contrast set to true counts even when the portal's contrast
    // is 0.
    values.increaseContrast =
        (contrast.isValid() && contrast.toUInt() == 1) || value(a11yGroup, "high-contrast").toBool();
    bool scaled = false;
    const double scale = value(interfaceGroup, "text-scaling-factor").toDouble(&scaled);
    // 1.25 itself counts as large, 1.2 does not; a value that is no number leaves this off.
    values.largeText = scaled && scale >= 1.25;
    // 1 asks for dark, 2 for light; 0 and anything else state no preference.
    const QVariant scheme = value(appearanceGroup, "color-scheme");
    bool known = false;
    const uint schemeValue = scheme.toUInt(&known);
    if (known && schemeValue == 1)
        values.prefersDark = true;
    else if (known && schemeValue == 2)
        values.prefersDark = false;
    return values;
}

} // namespace vorlenk

#include "moc_DesktopDisplaySettings.cpp"
