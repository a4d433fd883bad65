#pragma once

#include <utility>

namespace vorlenk {

// The setter of a store that notifies only on a real change: stores the value in the owner's field and
// emits the owner's change signal when it differs from what the field held. Returns whether it differed.
template <class Owner, class T, class Value>
bool assignNotifying(Owner* owner, T& field, Value&& value, void (Owner::*changed)()) {
    const bool differs = !(field == value);
    field = std::forward<Value>(value);
    if (differs)
        (owner->*changed)();
    return differs;
}

} // namespace vorlenk
