#pragma once

#include <functional>

namespace vorlenk {

// A Boolean face over "is it shown?" and "dismiss it", for presenters that want one: reading asks the
// test; writing false dismisses, but only while the thing is still shown; writing true does nothing.
struct PresenceBinding {
    std::function<bool()> isPresent;
    std::function<void()> dismiss;

    bool get() const { return isPresent(); }
    void set(bool value) const {
        if (!value && isPresent())
            dismiss();
    }
};

} // namespace vorlenk
