#pragma once

#include <QObject>
#include <functional>

namespace vorlenk {

// The switch of a setting whose feature needs a desktop permission (calendar events, reminders): it
// shows on only while the setting is on and the permission is not denied. Switching it off turns the
// setting off at once; switching it on asks for the permission first and keeps the setting on only when
// it is granted. Every switch-on asks again; when several answers are pending, the last to arrive wins.
// Main thread only.
class AccessGatedToggle : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool on READ isOn WRITE setOn NOTIFY changed)

public:
    enum class Access { notDetermined, denied, granted };
    // Asks for the permission and calls back, on the main thread, with the answer.
    using Request = std::function<void(std::function<void(Access)>)>;

    AccessGatedToggle(bool settingOn, Access access, Request request, std::function<void(bool)> onResult,
                      QObject* parent = nullptr);

    bool isOn() const { return settingOn_ && access_ != Access::denied; }
    void setOn(bool on);
    bool settingOn() const { return settingOn_; }
    Access access() const { return access_; }

signals:
    void changed();
    // The stored setting changed.
    void settingChanged(bool on);

private:
    bool settingOn_;
    Access access_;
    Request request_;
    std::function<void(bool)> onResult_;
};

// Whether a view shows its full or its reduced form.
enum class CapabilityTier { full, reduced };
enum class SizeClass { compact, regular };
// Full only for a regular size class when the condition holds.
inline CapabilityTier resolveCapabilityTier(SizeClass size, bool condition) {
    return size == SizeClass::regular && condition ? CapabilityTier::full : CapabilityTier::reduced;
}

} // namespace vorlenk
