#pragma once

#include "Platform/HotKey/GlobalShortcutsPortal.h"
#include "Vorlenk/HotKeys/HotKeyGrabber.h"

#include <QDBusConnection>
#include <QString>
#include <optional>

namespace vorlenk {

// The global hot key where the desktop's portal offers global shortcuts (Wayland desktops): the stored
// combination is the shortcut's preferred trigger, which the desktop may let the user confirm or change.
// Unavailable where the portal offers none, and until it has said that it offers them. Main thread only.
class PortalHotKeyGrabber final : public HotKeyGrabber {
public:
    // The one shortcut's identifier on the portal.
    static inline const QString shortcutId = QStringLiteral("quick-entry");

    explicit PortalHotKeyGrabber(QDBusConnection bus = QDBusConnection::sessionBus());

    // The portal's form of a stored combination ("CTRL+ALT+k", "LOGO+space"); none for a key the table
    // does not know.
    static std::optional<QString> trigger(std::uint32_t keyCode, std::uint32_t carbonModifiers);

    bool isAvailable() const override;
    Result grab(std::uint32_t keyCode, std::uint32_t carbonModifiers) override;
    void release() override;

private:
    mutable GlobalShortcutsPortal portal_;
};

} // namespace vorlenk
