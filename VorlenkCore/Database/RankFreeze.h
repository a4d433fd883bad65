#pragma once

#include <mutex>

namespace vorlenk {

// Set while a full resynchronisation rewrites every rank; edits that generate ranks are refused meanwhile.
// The lock is held only for one read, one read-and-set or one clear, never while the database is in use.
class RankFreeze {
public:
    bool isFrozen() const {
        std::lock_guard lock(mutex_);
        return frozen_;
    }
    // Sets the flag when it is clear; true when this call set it, so only that caller clears it again.
    bool freezeIfClear() {
        std::lock_guard lock(mutex_);
        if (frozen_)
            return false;
        frozen_ = true;
        return true;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        frozen_ = false;
    }

private:
    mutable std::mutex mutex_;
    bool frozen_ = false;
};

} // namespace vorlenk
