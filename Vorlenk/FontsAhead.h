#pragma once

#include <thread>

namespace vorlenk {

// Reads the desktop's fonts (the font configuration, the list of installed faces and the faces that stand
// in for the interface font) on a thread of its own, begun as soon as the application object exists: the
// window's first text would otherwise read them on the main thread while the window is made. The font
// database takes its own lock, so the window's first text waits only for what is left of the read. Lives
// no longer than the application object.
class FontsAhead {
public:
    FontsAhead();
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;

private:
    std::jthread reading_;
};

} // namespace vorlenk
