#include "Vorlenk/HotKeys/PortalHotKeyGrabber.h"

#include "Platform/HotKey/X11KeyTable.h"
#include "VorlenkUI/Model/UiText.h"

#include <QStringList>
#include <X11/Xlib.h>

namespace vorlenk {

PortalHotKeyGrabber::PortalHotKeyGrabber(QDBusConnection bus) : portal_(std::move(bus)) {
    QObject::connect(&portal_, &GlobalShortcutsPortal::activated, &portal_, [this](const QString& id) {
        if (id == shortcutId && onPress)
            onPress();
    });
    QObject::connect(&portal_, &GlobalShortcutsPortal::offered, &portal_, [this] {
        if (onAvailable)
            onAvailable();
    });
}

std::optional<QString> PortalHotKeyGrabber::trigger(std::uint32_t keyCode, std::uint32_t carbonModifiers) {
    const std::optional<std::uint32_t> keySym = X11KeyTable::keySym(keyCode);
    // The key's name in the keyboard table, which needs no display.
    const char* name = keySym ? XKeysymToString(KeySym(*keySym)) : nullptr;
    if (!name)
        return std::nullopt;
    // The modifiers as the X11 key table maps the stored bits, so both desktops take the same keys.
    const std::uint32_t mask = X11KeyTable::modifierMask(carbonModifiers);
    QStringList parts;
    if (mask & Mod4Mask)
        parts << QStringLiteral("LOGO");
    if (mask & ControlMask)
        parts << QStringLiteral("CTRL");
    if (mask & Mod1Mask)
        parts << QStringLiteral("ALT");
    if (mask & ShiftMask)
        parts << QStringLiteral("SHIFT");
    parts << QString::fromLatin1(name);
    return parts.join(u'+');
}

bool PortalHotKeyGrabber::isAvailable() const {
    return portal_.isOffered();
}

HotKeyGrabber::Result PortalHotKeyGrabber::grab(std::uint32_t keyCode, std::uint32_t carbonModifiers) {
    release();
    const std::optional<QString> preferred = trigger(keyCode, carbonModifiers);
    if (!preferred || !portal_.isOffered())
        return Result::failed;
    portal_.bind(shortcutId, uiText("settings.quickEntry.portalDescription", "Open Vorlenk's quick entry"),
                 *preferred);
    return Result::grabbed;
}

void PortalHotKeyGrabber::release() {
    portal_.close();
}

} // namespace vorlenk
