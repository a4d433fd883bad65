#pragma once

#include "Vorlenk/HotKeys/HotKeyGrabber.h"

#include <QAbstractNativeEventFilter>
#include <optional>

namespace vorlenk {

// The global hot key on an X11 session: a passive key grab on the root window, taken also with Caps Lock
// and Num Lock held so they do not hide the press. Unavailable when the application does not run on X11.
// Main thread only.
class X11HotKeyGrabber final : public HotKeyGrabber, private QAbstractNativeEventFilter {
public:
    X11HotKeyGrabber();
    ~X11HotKeyGrabber() override;

    bool isAvailable() const override;
    Result grab(std::uint32_t keyCode, std::uint32_t carbonModifiers) override;
    void release() override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    struct Grab {
        std::uint8_t keycode;
        std::uint16_t modifiers;
    };
    std::optional<Grab> grabbed_;
};

} // namespace vorlenk
