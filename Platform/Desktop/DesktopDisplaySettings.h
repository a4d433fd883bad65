#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace vorlenk {

// The desktop's display accessibility settings, as the settings portal (org.freedesktop.portal.Settings
// on the session bus) reports them: animations switched off means reduce motion; the portal's own
// contrast preference, or the desktop's high-contrast theme, means increased contrast; text scaled to
// 125 % or more means large text; the portal's colour-scheme preference says whether the desktop asks
// for dark or light windows, or has no preference. Asked once when made, then followed through the portal's
// change signal. Without a portal (or before it answers) every setting is off. Main thread only.
class DesktopDisplaySettings : public QObject {
    Q_OBJECT

public:
    static constexpr const char* service = "org.freedesktop.portal.Desktop";
    static constexpr const char* path = "/org/freedesktop/portal/desktop";
    static constexpr const char* interface = "org.freedesktop.portal.Settings";

    struct Values {
        bool reduceMotion = false;
        bool increaseContrast = false;
        bool largeText = false;
        // True for a dark preference, false for a light one, none when the desktop states none.
        std::optional<bool> prefersDark{};
        bool operator==(const Values&) const = default;
    };

    explicit DesktopDisplaySettings(QDBusConnection bus = QDBusConnection::sessionBus(),
                                    QObject* parent = nullptr);

    const Values& values() const { return values_; }
    // The values a set of settings by namespace and key gives; keys it does not hold stay off.
    static Values fromSettings(const QMap<QString, QVariantMap>& settings);

signals:
    void changed();

private slots:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void apply(const QMap<QString, QVariantMap>& settings);

    QDBusConnection bus_;
    QMap<QString, QVariantMap> settings_;
    Values values_;
};

} // namespace vorlenk
