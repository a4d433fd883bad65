#pragma once

#include <cstdint>
#include <functional>

namespace vorlenk {

// The display server's side of the global hot key: takes one key combination (in the hot key's stored
// codes) for the whole desktop and calls onPress when it is pressed. A session that offers no such thing
// (Wayland, no display) is unavailable and grabs nothing.
class HotKeyGrabber {
public:
    struct Result {
        enum class Outcome { grabbed, taken, failed };
        Outcome outcome = Outcome::failed;
        // The window system's own code for a refusal (an X error code), told to the person; 0 when it
        // gave none.
        int status = 0;

        static const Result grabbed;
        static const Result taken;
        static const Result failed;

        bool operator==(const Result&) const = default;
    };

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

inline const HotKeyGrabber::Result HotKeyGrabber::Result::grabbed{Outcome::grabbed};
inline const HotKeyGrabber::Result HotKeyGrabber::Result::taken{Outcome::taken};
inline const HotKeyGrabber::Result HotKeyGrabber::Result::failed{Outcome::failed};

} // namespace vorlenk
