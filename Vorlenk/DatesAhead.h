#pragma once

#include <thread>

namespace vorlenk {

// Sets up the locale's date patterns (the pattern generator, which loads the locale's calendar data) on a
// thread of its own, begun as soon as the application object exists: the first row that shows a day would
// otherwise set them up on the main thread, between the workspace's first read and the first frame that
// shows it. The patterns take their own lock, so that row waits only for what is left of the set-up.
// Lives no longer than the application object.
class DatesAhead {
public:
    DatesAhead();
    DatesAhead(const DatesAhead&) = delete;
    DatesAhead& operator=(const DatesAhead&) = delete;

private:
    std::jthread reading_;
};

} // namespace vorlenk
