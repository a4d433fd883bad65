#pragma once

#include <cstdint>
#include <functional>

namespace vorlenk {

// The display server's side of the global hot key: takes one key combination (in the hot key's stored
// codes) for the whole desktop and calls onPress when it is pressed. A session that offers no such thing
// (Wayland, no display) is unavailable and grabs nothing.
class HotKeyGrabber {
public:
    enum class Result { grabbed, taken, failed };

    virtual ~HotKeyGrabber() = default;
    virtual bool isAvailable() const = 0;
    // Takes the combination; any earlier one is already released.
    virtual Result grab(std::uint32_t keyCode, std::uint32_t carbonModifiers) = 0;
    virtual void release() = 0;

    std::function<void()> onPress;
    // Called when a grabber that could not tell at once becomes available (the desktop's portal
    // answers some time after the start).
    std::function<void()> onAvailable;
};

} // namespace vorlenk
