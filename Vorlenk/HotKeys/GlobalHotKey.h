#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "Vorlenk/HotKeys/HotKeyGrabber.h"
#include "VorlenkUI/Model/HotKeySpec.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace vorlenk {

// The one desktop-wide shortcut that opens and closes quick entry while another application is in front.
// The shortcut is read once from the user default "quickEntryHotKey" (absent: Super+Space, "none" or
// anything unreadable: no shortcut); register() hands it to the display server, and a failure becomes a
// user text rather than an error. On a session without global shortcuts (Wayland) the service says it is
// unavailable and registers nothing; one that becomes available later (the portal answers after the start)
// registers then, when a registration was asked for. Observers hear of the shortcut, the error and the
// availability only when they change. Main thread only.
class GlobalHotKey : public QObject {
    Q_OBJECT

public:
    static inline const QString defaultsKey = QStringLiteral("quickEntryHotKey");

    GlobalHotKey(std::shared_ptr<UserDefaults> defaults, std::unique_ptr<HotKeyGrabber> grabber,
                 QObject* parent = nullptr);
    ~GlobalHotKey() override;

    // The shortcut a stored text stands for.
    static std::optional<HotKeySpec> specFromStored(const std::optional<QString>& stored);
    // The user text of a failed registration.
    static QString registrationMessage(HotKeyGrabber::Result result, const HotKeySpec& spec);

    bool isAvailable() const { return grabber_->isAvailable(); }
    const std::optional<HotKeySpec>& spec() const { return spec_; }
    // Changes the shortcut in force; the caller stores it and registers again.
    void setSpec(std::optional<HotKeySpec> spec);
    const std::optional<QString>& registrationError() const { return registrationError_; }
    // Whether a shortcut is held by the display server now.
    bool isRegistered() const { return registered_; }
    const std::shared_ptr<UserDefaults>& defaults() const { return defaults_; }

    // Drops any earlier registration and registers the shortcut in force, if any.
    void registerHotKey();
    // At quit.
    void unregister();

    std::function<void()> onPress = [] {};

signals:
    void specChanged();
    void registrationErrorChanged();
    void availabilityChanged();

private:
    void setRegistrationError(std::optional<QString> error);
    void becameAvailable();

    std::shared_ptr<UserDefaults> defaults_;
    std::unique_ptr<HotKeyGrabber> grabber_;
    std::optional<HotKeySpec> spec_;
    std::optional<QString> registrationError_;
    bool registered_ = false;
    // registerHotKey() was called and unregister() not since.
    bool wanted_ = false;
};

} // namespace vorlenk
