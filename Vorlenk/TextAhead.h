#pragma once

#include <thread>

namespace vorlenk {

// Reads what the window's first text needs, each on a thread of its own begun as soon as the application
// object exists, instead of on the main thread while the window is made: the desktop's fonts (the font
// configuration, the list of installed faces and the faces that stand in for the interface font) and the
// locale's date patterns (the rows' due days). The font database and the pattern cache take their own
// locks, so the window's first text waits only for what is left of each read. Lives no longer than the
// application object.
class TextAhead {
public:
    TextAhead();
    TextAhead(const TextAhead&) = delete;
    TextAhead& operator=(const TextAhead&) = delete;

private:
    std::jthread fonts_;
    std::jthread datePatterns_;
};

} // namespace vorlenk
