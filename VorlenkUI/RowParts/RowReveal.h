#pragma once

#include <functional>

namespace vorlenk {

// Whether a row shows its task's notes now, and what a click on the notes badge does; made by the row's
// host, which owns what the toggle changes.
struct RowReveal {
    bool isRevealed = false;
    std::function<void()> toggle;
};

} // namespace vorlenk
