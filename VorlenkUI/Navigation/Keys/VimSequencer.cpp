/*
 * Keeps at most one pending prefix with the time it was typed; feed decides what the next key
 * makes of it, and expire settles it when no key comes. Time is passed in, and the caller has to
 * arrange the call to expire.
 */
#include "VorlenkUI/Navigation/Keys/VimSequencer.h"

#include "VorlenkUI/Navigation/Keys/VimKeyMap.h"

namespace vorlenk {

void VimSequencer::clear() {
    pendingPrefix.reset();
    pendingSince.reset();
}

VimSequencer::Outcome VimSequencer::feed(QChar key, bool chord, const QDateTime& now) {
    if (chord) {
        clear();
        return Ignored{};
    }
    if (pendingPrefix && pendingSince) {
        const QChar prefix = *pendingPrefix;
        const qint64 elapsed = pendingSince->msecsTo(now);
        // Cleared before the window is checked, so a late prefix is dropped too. At 400 ms the key
        // still completes the sequence; at 401 ms it is read afresh below and may begin a new one.
        clear();
        // A clock set back counts as within the window.
        if (elapsed <= windowMilliseconds) {
            if (const std::optional<VimAction> action = VimKeyMap::action(prefix, key))
                return Perform{*action};
            return Cancelled{};
        }
    }
    // Prefixes are tested before single keys; the other way round, "d" would remove at once and
    // "dd" could never form.
    if (VimKeyMap::prefixes().contains(key)) {
        pendingPrefix = key;
        pendingSince = now;
        return Pending{key};
    }
    if (const std::optional<VimAction> action = VimKeyMap::action(key))
        return Perform{*action};
    return Ignored{};
}

VimSequencer::Outcome VimSequencer::expire() {
    if (!pendingPrefix)
        return Ignored{};
    const QChar prefix = *pendingPrefix;
    clear();
    if (const std::optional<VimAction> action = VimKeyMap::action(prefix))
        return Perform{*action};
    return Cancelled{};
}

} // namespace vorlenk
